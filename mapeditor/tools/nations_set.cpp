#include "mapeditor/tools/nations_set.h"

#include <algorithm>

#include "editorcommon/name_helpers.h"
#include "mapeditor/document/main_window.h"
#include "platform/draw/blit.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/item_text_file.h"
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

// STAND-IN: the nations set with its own checks and windows comes with the nation tools; this reads
// what the map's control needs: the names, tile numbers and name order.
void LoadNationsSet() {
  if (ed_nations_set.empty()) ed_nations_set = "default";
  ed_nation_count = 0;
  ed_nation_names.Redim(0);
  ed_nation_tile_ids.Redim(0);
  try {
    ItemReader reader(CheckedGamePath("\\" + ed_nations_set + "\\nations\\nations.txt", "the nations set"));
    const int count = std::clamp(reader.ReadNumber(), 0, 255);
    ed_nation_names.Redim(count);
    ed_nation_tile_ids.Redim(count);
    for (int n = 1; n <= count; ++n) {
      ed_nation_names(n) = reader.ReadText();
      ed_nation_tile_ids(n) = static_cast<int16_t>(reader.ReadNumber() - 1);
    }
    ed_nation_count = static_cast<int16_t>(count);
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
  }
  OrderNationsByName(ed_nation_count, ed_nation_names, ed_nation_order);
}

// STAND-IN: the flag strips come with the nation tools; this makes strips of the right size with each
// nation's flag picture, or the blank flag where a nation has none.
void BuildFlagStrips() {
  struct Strip {
    Surface* surface;
    int width, height;
    const char* suffix;
  };
  for (const Strip& strip : {Strip{&flag_dc_large, 21, 14, ""}, Strip{&flag_dc_medium, 20, 13, "02"},
                             Strip{&flag_dc_small, 9, 9, "03"}}) {
    strip.surface->Create((ed_nation_count + 1) * strip.width, strip.height);
    for (int n = 1; n <= ed_nation_count; ++n) {
      Surface flag;
      const std::string name = RTrim(ed_nation_names(n));
      const bool loaded = StaysInsideProgramFolder("\\flags\\" + name + strip.suffix + ".bmp") &&
                          flag.Load(GamePath("\\flags\\" + name + strip.suffix + ".bmp"));
      if (!loaded) flag.Load(GamePath(std::string("\\flags\\blank") + strip.suffix + ".bmp"));
      BitBlt(*strip.surface, n * strip.width, 0, strip.width, strip.height, flag, 0, 0, SRCCOPY);
    }
  }
}

void DeleteFlagStrips() {
  flag_dc_large = Surface();
  flag_dc_medium = Surface();
  flag_dc_small = Surface();
}

// STAND-IN: the control window comes with the nation tools; until then there is none to close.
void CloseControlWindow() {}

// STAND-IN: the control window comes with the nation tools; until then key F3 says so.
void ShowControlWindow() { ShowNotYet("Control (F3)"); }
