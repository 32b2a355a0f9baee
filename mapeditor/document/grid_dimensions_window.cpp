#include "mapeditor/document/grid_dimensions_window.h"

#include <algorithm>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {
// The number at the start of a box, made whole (halves to the even neighbour). A spacing below 1
// would leave the grid test dividing by nothing, so it becomes 1.
int16_t SpacingIn(const TextBox* box) {
  return static_cast<int16_t>(std::clamp<long long>(RoundHalfEven(Val(box->Text())), 1, 32767));
}
}  // namespace

GridDimensionsWindow::GridDimensionsWindow() {
  SetCaption("Grid Dimensions");
  SetBorderStyle(vbFixedDialog);
  Move(0, 0, 240 * kTwipsPerPixel, 150 * kTwipsPerPixel);
  Label1 = Add<Label>("Label1", 16, 16, 70, 22);
  Label1->SetCaption("Width");
  Text1 = Add<TextBox>("Text1", 96, 14, 110, 22);
  Label2 = Add<Label>("Label2", 16, 48, 70, 22);
  Label2->SetCaption("Height");
  Text2 = Add<TextBox>("Text2", 96, 46, 110, 22);
  Command1 = Add<CommandButton>("Command1", 16, 84, 90, 28);
  Command1->SetCaption("Done");
  Command2 = Add<CommandButton>("Command2", 116, 84, 90, 28);
  Command2->SetCaption("Cancel");
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
}

void GridDimensionsWindow::Form_Load() {
  Text1->SetText(PlainNumber(grid_width));
  Text2->SetText(PlainNumber(grid_height));
}

void GridDimensionsWindow::Command1_Click() {
  grid_width = SpacingIn(Text1);
  grid_height = SpacingIn(Text2);
  Unload();
}

void GridDimensionsWindow::Command2_Click() {
  grid_on = 0;
  if (Form1.Loaded()) Form1->mGrid->SetChecked(false);
  Unload();
}
