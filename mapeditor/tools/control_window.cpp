#include "mapeditor/tools/control_window.h"

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/constants.h"
#include "platform/runtime/twips.h"

namespace {

constexpr int kListWidth = 160, kListHeight = 240;
constexpr int kButtonWidth = 120, kButtonHeight = 26;

// The nation at line `index` of a nation list (0 for "-None-" or no line).
int16_t NationAtLine(int index) {
  return index >= 1 && index <= ed_nation_order.Upper() ? ed_nation_order(index) : 0;
}

// Map clicks set control from now on, as the main window's deployment button and menu then say.
void UseControlClicks() {
  if (Form1.Loaded()) {
    Form1->SetEditMode(2);
  } else {
    edit_mode = 2;
  }
}

// An objective-type button: control clicks give that kind, in that mode (the mode labels stay as they were).
void ChooseObjectiveKind(int16_t kind, int16_t area_mode) {
  chosen_objective_kind = kind;
  UseControlClicks();
  control_area_mode = area_mode;
}

}  // namespace

ControlWindow::ControlWindow() {
  SetCaption("Control (F3)");
  SetBorderStyle(vbFixedToolWindow);
  Move(0, 0, 500 * kTwipsPerPixel, 330 * kTwipsPerPixel);

  Label1 = Add<Label>("Label1", 8, 8, kListWidth, 18);
  Label1->SetCaption("Current Control");
  List1 = Add<ListBox>("List1", 8, 28, kListWidth, kListHeight);
  Label3 = Add<Label>("Label3", 176, 8, kListWidth, 18);
  Label3->SetCaption("Original Owner");
  List2 = Add<ListBox>("List2", 176, 28, kListWidth, kListHeight);
  Label4 = Add<Label>("Label4", 352, 8, kButtonWidth, 18);
  Label4->SetCaption("Objective Type");
  const char* captions[] = {"Primary", "Secondary", "Oil Resource", "Road/None"};
  CommandButton** buttons[] = {&Command1, &Command2, &Command3, &Command4};
  for (int i = 0; i < 4; ++i) {
    *buttons[i] = Add<CommandButton>("Command" + std::to_string(i + 1), 352, 28 + 34 * i, kButtonWidth, kButtonHeight);
    (*buttons[i])->SetCaption(captions[i]);
  }
  Add(Label2, "Label2", 0, 352, 176, kButtonWidth, 20)->SetCaption("Hex Mode");
  Add(Label2, "Label2", 1, 352, 200, kButtonWidth, 20)->SetCaption("Area Mode");
  // Area mode gives the same result as hex mode, so its label cannot be chosen.
  Label2[1]->SetEnabled(false);

  List1->Click = [this] { List1_Click(); };
  List2->Click = [this] { List2_Click(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  for (int i = 0; i <= 1; ++i) Label2[i]->Click = [this, i] { Label2_Click(i); };
}

void ControlWindow::Form_Load() {
  SetKeyPreview(true);
  FillNationLists(*List1);
  FillNationLists(*List2);
  if (Label2.Exists(control_area_mode)) Label2[control_area_mode]->SetFontBold(true);
}

void ControlWindow::Form_KeyDown(int& keycode, int) {
  switch (keycode) {
    case vbKeyF1: Form5->Show(); break;
    case vbKeyF2: Form2->Show(); break;
    case vbKeyF3: Show(); break;
    default: break;
  }
}

void ControlWindow::List1_Click() {
  const int16_t previous = chosen_controller;
  chosen_controller = NationAtLine(List1->ListIndex());
  UseControlClicks();
  if (chosen_controller == 0) chosen_objective_kind = 0;
  // A new controller is usually the hex's original owner too; the person may choose another after.
  if (chosen_controller != previous) List2->SetListIndex(List1->ListIndex());
}

void ControlWindow::List2_Click() { chosen_original_owner = NationAtLine(List2->ListIndex()); }

void ControlWindow::Command1_Click() { ChooseObjectiveKind(2, 0); }

void ControlWindow::Command2_Click() { ChooseObjectiveKind(1, 0); }

void ControlWindow::Command3_Click() { ChooseObjectiveKind(3, 1); }

void ControlWindow::Command4_Click() {
  UseControlClicks();
  chosen_objective_kind = 0;
}

void ControlWindow::Label2_Click(int index) {
  control_area_mode = static_cast<int16_t>(index);
  for (int i = 0; i <= 1; ++i) Label2[i]->SetFontBold(i == index);
}
