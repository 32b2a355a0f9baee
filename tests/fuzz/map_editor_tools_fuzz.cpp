// The map editor's tools under any bytes (the target's name picks which), on the demo map opened in the
// editor: a nations set loaded, its flag strips built and every nation's flag drawn, then the set chosen
// again from its dialog; the objective distance tables read for every objective of the map as the
// "Objective Path" click reads them; and a picture loaded into the Bitmap Utility and put through its
// tools (sprite mask, seasonal sheets, shrink, strongest channel, colour reduction, extreme contrast and
// colour replacement); and a map file opened with File > Open, a map of a larger tile sheet or terrain
// table among the known cases, then edited, tiled, drawn, saved and repaired by every tool that reads
// its tiles and terrain. A file is taken or refused with a message naming it; never a crash or a hang.

#include <algorithm>
#include <cstring>
#include <string>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_editing.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/map_section_picture.h"
#include "mapeditor/tools/nations_set.h"
#include "mapeditor/tools/objective_tables.h"
#include "mapeditor/tools/seasonal_sheets.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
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

// A map of any tiles and terrain kinds, opened as File > Open opens it: every tool that reads them keeps
// to its tables (an index outside one throws), the current tile stays on the sheet, and Verify Hex Data
// leaves nothing the tables lack. Each message but Verify's, which tells of hexes, names the map: the
// caller checks the messages from `first`, which is moved past Verify's.
void MapTools(const uint8_t* data, size_t size, size_t& first) {
  const std::string path = WriteInputFile("scenario/fuzzed.map", data, size);
  map_path = path;
  map_file_name = "fuzzed.map";
  MapEditorWindow& main = *Form1;
  if (!main.LoadMap()) return;
  const auto require_tile = [](const char* after) {
    if (!IsTile(current_tile)) StopFuzzing(std::string("The current tile is off the sheet after ") + after + ".");
  };
  // A right click on the first hex picks its tile up; then a tile placed by auto-tiling, a hexside
  // drawn with it and a tile learnt by hand, on the hexes round the middle of the map.
  main.Picture1_MouseDown(vbRightButton, 0, 30, 25);
  require_tile("a right click");
  const int16_t middle_x = static_cast<int16_t>(ed_map_max_x / 2), middle_y = static_cast<int16_t>(ed_map_max_y / 2);
  auto_tile_on = -1;
  main.SetHex(middle_x, middle_y);
  side_mode = 2;
  side_number = 1;
  main.SetHex(static_cast<int16_t>(ed_map_max_x), static_cast<int16_t>(ed_map_max_y));
  side_mode = 0;
  auto_tile_on = 0;
  main.SetHex(0, static_cast<int16_t>(ed_map_max_y));
  require_tile("placing tiles");
  for (int16_t x = 0; x <= ed_map_max_x; ++x) HexStatusText(x, middle_y);
  // F4 twice (the highlight on and off), B and R on the selected hex.
  for (const int key : {vbKeyF1 + 3, vbKeyF1 + 3, vbKeyA + 1, vbKeyA + 17}) {
    int code = key;
    main.Form_KeyDown(code, 0);
  }
  // The tile passes over the whole map, the first of them undone.
  area_entire_map = -1;
  main.autoredrawterrain_Click();
  main.mUndo_Click();
  main.autoredrawroads_Click();
  main.mAutoForest_Click();
  main.mAutoMoutains_Click();
  main.mMapRebuild_Click();
  main.doroads_Click();
  main.mRndWoods_Click();
  main.mRedoTerrain_Click();
  area_entire_map = 0;
  require_tile("the tile passes");
  Surface section;
  DrawMapSection(0, 0, std::min(5, ed_map_max_x + 1), std::min(5, ed_map_max_y + 1), section);
  main.SaveMap();
  RequireShownMessagesNameTheirFiles(first);
  main.VerifyHexData_Click();
  first = ShownMessageCount();
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y)
      if (!IsTile(ed_tile_map(x, y)) || !TerrainInTable(ed_terrain_map(x, y, 0)))
        StopFuzzing("Verify Hex Data left a tile or a terrain kind that the tables lack.");
  main.SaveMap();
  map_edited = false;
}

// The known case of the map tools: the demo map as a map made with a larger tile sheet and terrain
// table has it, a few of its hexes holding tiles beyond the sheet (and one below it) and terrain kinds
// beyond the table.
void WriteLargerTablesMap(const std::string& corpus) {
  std::string map = ReadDemoFolderFile("scenario/velmarch.map");
  if (map.size() < 14) return;
  int16_t max_x = 0, max_y = 0;
  std::memcpy(&max_x, map.data() + 10, 2);
  std::memcpy(&max_y, map.data() + 12, 2);
  const size_t hexes = static_cast<size_t>(max_x + 1) * static_cast<size_t>(max_y + 1);
  if (map.size() < 14 + 9 * hexes) return;
  const int16_t tiles[] = {9999, -1, 512, 4096};
  for (size_t n = 0; n < 4; ++n) {
    const size_t hex = n * hexes / 4;  // the first hex among them, which the right click picks up
    std::memcpy(map.data() + 14 + 7 * hexes + 2 * hex, &tiles[n], 2);
    map[14 + hex + 1] = static_cast<char>(200 + n);
  }
  WriteSeed(corpus, "known-larger-tables.map", map);
}

}  // namespace

void WriteKnownCases(const std::string& corpus) {
  if (std::string(DRAVEX_FUZZ_TARGET) == "editor_map_tools") WriteLargerTablesMap(corpus);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseDemoGameFolder();
  // The editor stays open from one input to the next, as a person keeps it open between files.
  OpenDemoMap();
  size_t first = ShownMessageCount();
  const std::string target = DRAVEX_FUZZ_TARGET;
  if (target == "editor_nations_set") NationsSet(data, size);
  else if (target == "editor_objective_tables") ObjectiveTables(data, size);
  else if (target == "bitmap_utility") BitmapUtility(data, size);
  else if (target == "editor_map_tools") MapTools(data, size, first);
  else StopFuzzing("No map editor tool is fuzzed by " + target + ".");
  RequireShownMessagesNameTheirFiles(first);
  return 0;
}
