#include "mapeditor/document/map_size_dialog.h"

#include <algorithm>

#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {
// The number at the start of a box (0 when there is none), to the nearest whole number, kept within
// what a map size check can tell apart from a real size.
int SizeIn(const TextBox* box) {
  const long long value = RoundHalfEven(Val(box->Text()));
  return static_cast<int>(std::clamp<long long>(value, -1000000, 1000000));
}
}  // namespace

MapSizeDialog::MapSizeDialog() {
  SetCaption("New Map");
  SetBorderStyle(vbFixedDialog);
  Move(0, 0, 260 * kTwipsPerPixel, 150 * kTwipsPerPixel);
  Label1 = Add<Label>("Label1", 16, 16, 90, 22);
  Label1->SetCaption("Map Width");
  Text1 = Add<TextBox>("Text1", 116, 14, 110, 22);
  Text1->SetText("32");
  Label2 = Add<Label>("Label2", 16, 48, 90, 22);
  Label2->SetCaption("Map Height");
  Text2 = Add<TextBox>("Text2", 116, 46, 110, 22);
  Text2->SetText("32");
  Command2 = Add<CommandButton>("Command2", 16, 84, 96, 28);
  Command2->SetCaption("OK");
  Command1 = Add<CommandButton>("Command1", 130, 84, 96, 28);
  Command1->SetCaption("Cancel");
  Command2->Click = [this] { Command2_Click(); };
  Command1->Click = [this] { Command1_Click(); };
}

void MapSizeDialog::Command2_Click() {
  const int width = SizeIn(Text1), height = SizeIn(Text2);
  if (const std::string fault = MapSizeFault(width, height); !fault.empty()) {
    MsgBox(AsSentence(fault) + " The map in memory is kept.", vbOKOnly + vbExclamation);
    return;
  }
  ed_map_max_x = static_cast<int16_t>(width);
  ed_map_max_y = static_cast<int16_t>(height);
  map_file_name = "newmap.map";
  map_path = GamePath("\\newmap.map");
  CreateNewMap();
  Unload();
}

void MapSizeDialog::Command1_Click() { Unload(); }
