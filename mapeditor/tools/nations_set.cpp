#include "mapeditor/tools/nations_set.h"

#include "editorcommon/name_helpers.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/control_window.h"
#include "platform/draw/blit.h"
#include "platform/draw/shapes.h"
#include "platform/forms/constants.h"
#include "platform/forms/list_box.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

std::string ed_nations_set;
int16_t ed_nation_count = 0;
VbTable<std::string> ed_nation_names(0);
VbTable<int16_t> ed_nation_tile_ids(0);
VbTable<int16_t> ed_nation_order(0);
Surface flag_dc_large;
Surface flag_dc_medium;
Surface flag_dc_small;

namespace {

// The set whose nations the tables hold; empty until a set has been read.
std::string loaded_set;

// One strip: its surface, cell size and the ending of its picture names.
struct Strip {
  Surface* surface;
  int width, height;
  const char* suffix;
};

Strip StripOf(FlagSize size) {
  switch (size) {
    case FlagSize::kLarge: return {&flag_dc_large, 21, 14, ""};
    case FlagSize::kMedium: return {&flag_dc_medium, 20, 13, "02"};
    case FlagSize::kSmall: break;
  }
  return {&flag_dc_small, 9, 9, "03"};
}

// A number cell less `less`: the number its text begins with (0 when none) less it, rounded halves to
// even, in 16 bits.
int16_t NumberOfCell(const std::string& text, double less = 0) { return ClampToInt16(RoundHalfEven(Val(text) - less)); }

// The nations file of a set as it stands on disk. A file that cannot be read, a negative count or a file
// ending before its last nation throws DataFileError naming the file; `note` tells of nations left out.
struct NationsOfSet {
  int16_t count = 0;
  VbTable<std::string> names{0};
  VbTable<int16_t> tile_ids{0};
};
NationsOfSet ReadNationsOfSet(const std::string& set, std::string& note) {
  ItemReader file(CheckedGamePath("\\" + set + "\\nations\\nations.txt", "the nations set"));
  const int16_t listed = NumberOfCell(file.ReadText());
  if (listed < 0) throw DataFileError(file.Path(), "the nation count " + std::to_string(listed) + " is below 0");
  NationsOfSet nations;
  nations.count = std::min<int16_t>(listed, kMostNations);
  if (listed > kMostNations)
    note = file.Path() + " lists " + std::to_string(listed) + " nations; a map can hold only " +
           std::to_string(kMostNations) + ", so the others are left out.";
  nations.names.Redim(nations.count);
  nations.tile_ids.Redim(nations.count);
  for (int n = 1; n <= nations.count; ++n) {
    nations.names(n) = file.ReadText();
    nations.tile_ids(n) = NumberOfCell(file.ReadText(), 1);
  }
  return nations;
}

}  // namespace

void LoadNationsSet() {
  if (ed_nations_set.empty()) ed_nations_set = "default";
  std::string note;
  NationsOfSet nations;
  try {
    nations = ReadNationsOfSet(ed_nations_set, note);
  } catch (const DataFileError& error) {
    // The tables keep the set they hold, and the map keeps naming it.
    const std::string kept = loaded_set.empty() ? " No nations are loaded." : " The nations set stays " + loaded_set + ".";
    MsgBox(AsSentence(error.what()) + kept, vbOKOnly + vbExclamation);
    if (!loaded_set.empty()) ed_nations_set = loaded_set;
    return;
  }
  if (!note.empty()) MsgBox(note, vbOKOnly + vbExclamation);
  ed_nation_count = nations.count;
  ed_nation_names = std::move(nations.names);
  ed_nation_tile_ids = std::move(nations.tile_ids);
  loaded_set = ed_nations_set;
  OrderNationsByName(ed_nation_count, ed_nation_names, ed_nation_order);
}

void BuildFlagStrips() {
  for (FlagSize size : {FlagSize::kLarge, FlagSize::kMedium, FlagSize::kSmall}) {
    const Strip strip = StripOf(size);
    strip.surface->Create((ed_nation_count + 1) * strip.width, strip.height);
    const std::string blank = GamePath(std::string("\\flags\\blank") + strip.suffix + ".bmp");
    for (int n = 1; n <= ed_nation_count; ++n) {
      // A name that would lead out of the flags folder has no picture of its own.
      const std::string own = "\\flags\\" + ed_nation_names(n) + strip.suffix + ".bmp";
      const std::string path = StaysInsideProgramFolder(own) && FileExists(GamePath(own)) ? GamePath(own) : blank;
      // A cell without any picture stays black.
      Surface flag;
      if (flag.Load(path))
        BitBlt(*strip.surface, n * strip.width, 0, strip.width, strip.height, flag, 0, 0, SRCCOPY);
    }
  }
}

void DeleteFlagStrips() {
  flag_dc_large = Surface();
  flag_dc_medium = Surface();
  flag_dc_small = Surface();
}

void FillNationLists(ListBox& list) {
  list.Clear();
  list.AddItem("-None-");
  for (int k = 1; k <= ed_nation_count; ++k) list.AddItem(ed_nation_names(ed_nation_order(k)));
  list.Refresh();
}

void CloseControlWindow() { Unload(Form3); }

void ShowControlWindow() { Form3->Show(); }

bool NationInSet(int nation) { return nation >= 1 && nation <= ed_nation_count; }

void DrawNationFlag(Surface& target, int x, int y, FlagSize size, int nation) {
  const Strip strip = StripOf(size);
  if (nation == 0) return;
  if (NationInSet(nation) && (nation + 1) * strip.width <= strip.surface->Width()) {
    BitBlt(target, x, y, strip.width, strip.height, *strip.surface, nation * strip.width, 0, SRCCOPY);
    return;
  }
  FillRect(target, x, y, strip.width, strip.height, vbWhite);
  Box(target, x, y, strip.width, strip.height, vbRed);
  Line(target, x, y, x + strip.width - 1, y + strip.height - 1, vbRed);
  Line(target, x, y + strip.height - 1, x + strip.width - 1, y, vbRed);
}

void ForgetLoadedNationsSet() { loaded_set = {}; }

bool SwitchToNationsSet(const std::string& set) {
  // The set already loaded, chosen again, is read again (its file may have changed); its nations keep
  // their numbers, so the control flags stay.
  const bool same_set = !loaded_set.empty() && UCase(set) == UCase(loaded_set);
  // A set that cannot be read is refused before anything is cleared.
  try {
    std::string note;
    ReadNationsOfSet(set, note);
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()) + std::string(" The nations set stays ") + ed_nations_set + ".", vbOKOnly + vbExclamation);
    return false;
  }
  if (!same_set) {
    if (MsgBox("This will erase all control flags. Continue ?", vbYesNo + vbDefaultButton2) != vbYes) return false;
    ed_control_map.Redim(ed_map_max_x, ed_map_max_y, 1);
    map_edited = true;
  }
  // The set chosen again keeps the name the map has for it.
  const std::string name = same_set ? loaded_set : set;
  ed_nations_set = name;
  LoadNationsSet();
  CloseControlWindow();
  BuildFlagStrips();
  Form1->RedrawBuffers();  // the flags of the cleared control go from the view
  return ed_nations_set == name;
}
