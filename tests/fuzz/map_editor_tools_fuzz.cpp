// The map editor's tools under any bytes (the target's name picks which), on the demo map opened in the
// editor: a nations set loaded, its flag strips built and every nation's flag drawn, then the set chosen
// again from its dialog; the objective distance tables read for every objective of the map as the
// "Objective Path" click reads them; and a picture loaded into the Bitmap Utility and put through its
// tools (sprite mask, seasonal sheets, shrink, strongest channel, colour reduction, extreme contrast and
// colour replacement). A file is taken or refused with a message naming it; never a crash or a hang.

#include <string>

#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/nations_set.h"
#include "mapeditor/tools/objective_tables.h"
#include "mapeditor/tools/seasonal_sheets.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/fuzz/fuzz_demo_folder.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The demo map in the editor, started as a person starts it and opened with File > Open.
void OpenDemoMap() {
  static bool opened = false;
  if (opened) return;
  opened = true;
  Form1->Show();
  map_path = GamePath("\\scenario\\velmarch.map");
  if (!Form1.Loaded() || !Form1->LoadMap()) StopFuzzing("The demo map does not open in the editor.");
}

void NationsSet(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("default/nations/nations.txt", data, size);
  ed_nations_set = "default";
  LoadNationsSet();
  if (ed_nation_count < 0 || ed_nation_count > kMostNations || ed_nation_names.Upper() != ed_nation_count ||
      ed_nation_order.Upper() != ed_nation_count)
    StopFuzzing("The nation tables do not hold the set's nations.");
  BuildFlagStrips();
  Surface target(64, 32);
  for (int n = -1; n <= ed_nation_count + 1; ++n)
    for (FlagSize size : {FlagSize::kLarge, FlagSize::kMedium, FlagSize::kSmall}) DrawNationFlag(target, 0, 0, size, n);
  // Chosen again from the nations dialog: the set is read afresh, and the control flags kept.
  SwitchToNationsSet("default");
}

void ObjectiveTables(const uint8_t* data, size_t size) {
  WriteInputFile("scenario/velmarch.ai", data, size);
  for (int k = 0; k <= ed_objective_count; ++k) {
    LoadObjectivePath(ed_objectives(k, 0), ed_objectives(k, 1));
    if (ed_objective_path.Dimensions() == 2 &&
        (ed_objective_path.Upper(1) != ed_map_max_x || ed_objective_path.Upper(2) != ed_map_max_y))
      StopFuzzing("An objective path does not cover the map.");
  }
}

void BitmapUtility(const uint8_t* data, size_t size) {
  // A name with a letter before its ending, so the seasonal sheets can be named after it.
  const std::string path = WriteInputFile("bitmaps/fuzzl.bmp", data, size);
  OnModalShown([path](Form& window) {
    // The file dialog picks the picture; the new colour window keeps the colour set below.
    chosen_file_path = path;
    bitmap_path = "fuzzl.bmp";
    window.Unload();
  });
  Form4->LoadBitmap_Click();
  if (!Form4->Picture2->Visible()) return;
  Form4->CreateMask_Click();
  // The sheets of the input before are gone, so the command asks nothing.
  for (const std::string& sheet : SeasonalOutputPaths(path)) DeleteFile(sheet);
  Form4->CreateSeasonalMaps_Click();
  Form4->red_Click();
  Form4->menuRC_Click();
  new_colour = {10, 20, 30};
  Form4->Replace_Colour_Click();
  Form4->Picture2_MouseDown(1, 0, 1, 1);
  Form4->mExtremis_Click();
  Form4->Picture2_MouseDown(1, 0, 0, 0);
  // The picture made a map of a hex a pixel, and a colour of it painted.
  map_edited = false;
  Form4->Bmp2Map_Click();
  Form4->Picture2_MouseDown(1, 0, 0, 0);
  bitmap_convert_on = 0;
  map_edited = false;
  Form4->Shrink_Image_Click();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseDemoGameFolder();
  // The editor stays open from one input to the next, as a person keeps it open between files.
  OpenDemoMap();
  const size_t first = ShownMessageCount();
  const std::string target = DRAVEX_FUZZ_TARGET;
  if (target == "editor_nations_set") NationsSet(data, size);
  else if (target == "editor_objective_tables") ObjectiveTables(data, size);
  else if (target == "bitmap_utility") BitmapUtility(data, size);
  else StopFuzzing("No map editor tool is fuzzed by " + target + ".");
  RequireShownMessagesNameTheirFiles(first);
  return 0;
}
