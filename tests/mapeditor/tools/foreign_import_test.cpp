// The import of another wargame's set as a person makes it: File > "Open DV set file", the set chosen
// in the file dialog, the map and its scenario's hexes taken over, an order of battle written for the
// game, and the imported map saved with it. The demo folder's set (dvset\map12.set and game012.scn)
// and damaged copies of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/foreign_files.h"
#include "mapeditor/tools/foreign_import.h"
#include "mapeditor/tools/foreign_order_of_battle.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "tests/support/demo_files.h"
#include "tests/support/editor_grid_changes.h"
#include "tests/support/smallest_faulty_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

using Texts = std::vector<std::string>;

// The foreign scenario's layout, for damaging it: victory hexes from byte 38, the deployment count at
// byte 118, and (four deployment hexes) the units from byte 156.
constexpr size_t kDeploymentCountOffset = 117;
constexpr size_t kFirstUnitOffset = 155;

class ForeignImportTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(12);
    file_dialog_folder.clear();
    import_set_path.clear();
    import_oob_path.clear();
    namespace fs = std::filesystem;
    for (const char* tree : {"data", "default", "mapedit", "flags", "bmp", "dvset", "dv_files"})
      fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder_.Path()) / tree,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    CopyDemoFiles(folder_.Path(), {"flags.xy"});
    Form1->Show();
    boxes_before_ = ShownBoxes().size();
  }
  void TearDown() override {
    map_edited = false;
    import_set_path.clear();
    import_oob_path.clear();
    ed_objective_count = 0;  // the saves build a list of the imported map's objectives
    ed_objectives.Redim(0, 5);
    ResetTestHooks();
  }
  // File > "Open DV set file", the folder and name typed in the dialog, "Load".
  static void Import(const std::string& folder, const std::string& name) {
    PickMenu(*Form1->opendvset);
    ASSERT_TRUE(LoadSave->Visible());
    LoadSave->Dir1->SetPath(folder);
    LoadSave->Text1->SetText(name);
    ClickControl(*LoadSave->Command1);
  }
  void ImportDemoSet() { Import(folder_ / "dvset", "map12.set"); }
  // File > "Save Map File As", the folder and name typed, "Save".
  static void SaveAs(const std::string& folder, const std::string& name) {
    PickMenu(*Form1->menu_file_save_as);
    LoadSave->Dir1->SetPath(folder);
    LoadSave->Text1->SetText(name);
    ClickControl(*LoadSave->Command2);
  }
  Texts Prompts() const {
    Texts prompts;
    for (size_t n = boxes_before_; n < ShownBoxes().size(); ++n) prompts.push_back(ShownBoxes()[n].prompt);
    return prompts;
  }
  std::string Bytes(const std::string& relative) const { return folder_.Read(relative); }

  TempGameFolder folder_;
  size_t boxes_before_ = 0;
};

// The editor hex of a foreign hex.
int Column(int foreign_x) { return foreign_x + 1; }

}  // namespace

// The demo set comes in whole: every edge of the import that the set shows, checked against its files.
TEST_F(ForeignImportTest, TheDemoSetComesInWhole) {
  ImportDemoSet();
  ASSERT_EQ(Prompts(), Texts{});
  const std::string set = Bytes("dvset/map12.set");
  const auto byte = [&set](size_t offset) { return static_cast<uint8_t>(set[offset]); };
  const int hexes = 20 * 15;
  const auto road = [&](int x, int y) { return byte(123 + 2 * hexes + static_cast<size_t>(y * 20 + x)); };
  const auto tile = [&](int x, int y) {
    const size_t at = 123 + 5 * hexes + 2 * static_cast<size_t>(y * 20 + x);
    return static_cast<int16_t>(byte(at) | byte(at + 1) << 8);
  };
  const struct Fact {
    const char* what;
    long long actual, expected;
  } facts[] = {
      {"one column more than the set: X 19 gives 20", ed_map_max_x, 20},
      {"Y 14", ed_map_max_y, 14},
      {"a tile from the set", ed_tile_map(Column(12), 5), tile(12, 5)},
      {"its terrain from the sheet's table", ed_terrain_map(Column(12), 5, 0), tile_terrain(tile(12, 5))},
      {"the port's road byte: its road leaves north-east (2)", road(5, 5), 2},
      {"the port's north-east side", ed_terrain_map(Column(5), 5, 6), 1},
      {"the port's other sides", ed_terrain_map(Column(5), 5, 1) + ed_terrain_map(Column(5), 5, 5), 0},
      {"the bridge's roads south-west and south-east", ed_terrain_map(Column(12), 5, 3) + ed_terrain_map(Column(12), 5, 1), 2},
      {"column 0 repeats the set's column 0: terrain", ed_terrain_map(0, 7, 0), ed_terrain_map(1, 7, 0)},
      {"... and tile", ed_tile_map(0, 7), ed_tile_map(1, 7)},
      {"a Belmark city: its owner", ed_control_map(Column(6), 2, 0), 2},
      {"... a victory hex: primary", ed_control_map(Column(6), 2, 1), 2},
      {"a Belmark village: secondary", ed_control_map(Column(9), 4, 1), 1},
      {"Alvora's city: owner", ed_control_map(Column(17), 6, 0), 1},
      {"no owner in column 0", ed_control_map(0, 2, 0), 0},
      {"a deployment hex is side 1's first nation", ed_deployment_nation(Column(18), 4), 1},
      {"the Corvenian guns on a deployment hex make it Corvenia's", ed_deployment_nation(Column(18), 5), 3},
      {"a Corvenian unit off the deployment hexes changes nothing", ed_deployment_nation(Column(18), 6), 0},
      {"level 0 everywhere", ed_elevation_map(0, 0) + ed_elevation_map(20, 14), 254},
      {"no original owners", ed_original_owner(Column(6), 2), 0},
      {"no land masses", ed_land_mass(Column(12), 5), 0},
      {"no objective list of the map that was open", ed_objective_count, 0},
  };
  for (const Fact& fact : facts) EXPECT_EQ(fact.actual, fact.expected) << fact.what;
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) ASSERT_EQ(ed_elevation_map(x, y), 127) << x << ", " << y;
  EXPECT_EQ(Form1->Caption(), "Main: editing map12.set");
  EXPECT_EQ(import_set_path, folder_ / "dvset/map12.set");
  EXPECT_EQ(import_oob_path, folder_ / "game012.oob");
  EXPECT_TRUE(folder_.Exists("game012.oob"));
  EXPECT_TRUE(map_edited) << "an unsaved new map";
  EXPECT_TRUE(map_path.empty()) << "it has no place until it is saved";
  EXPECT_EQ(hex_names_ndx_path, folder_ / "newmap.ndx");
  EXPECT_EQ(Bytes("newmap.ndx"), std::string(4 * 21 * 15, '\0'));
  ASSERT_TRUE(Form5.Loaded());
  EXPECT_EQ(Form5->map_picture.Width(), 20);
  EXPECT_EQ(Form5->map_picture.Height(), 14);
}

// The order of battle of the demo scenario, line by line.
TEST_F(ForeignImportTest, TheOrderOfBattleIsWrittenLineByLine) {
  ImportDemoSet();
  const std::string expected =
      "* number of sequences or sides\r"
      "2\r\n"
      "* sequence/side names\r"
      "Alvora\r\n"
      "Belmark\r\n"
      "* Total number of nations in the scenario\r"
      "3\r"
      "* Nation Number-Nation name-production-move sequence-strength tile-id number\r"
      "1,Alvora,0,1,7\r"
      "3,Corvenia,0,1,11\r"
      "2,Belmark,0,2,9\r"
      "* number of starting units in scenario\r"
      "12\r\n"
      "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of entry-trans1-trans2\r"
      "Harl Rifle Company  ,19,4,10,10,1,1,1,100,0,0,0\r\n"
      "Vane M3 Tank        ,18,5,8,0,1,1,7,200,0,0,0\r\n"
      "Bram Truck          ,20,5,6,0,1,1,22,0,0,4,0\r\n"
      "Harl Rifle Company  ,20,5,10,0,1,1,1,100,0,3,0\r\n"
      "Harl Rifle Company  ,7,3,10,20,2,2,1,100,0,0,0\r\n"
      "Ostel Field Gun     ,19,5,7,10,1,3,10,100,0,0,0\r\n"
      "Vane M3 Tank        ,8,5,8,0,2,2,7,100,0,0,0\r\n"
      "\"Howitzer, towed     \",6,4,6,10,2,2,11,0,0,0,0\r\n"
      "Carrow Scout Car    ,17,6,5,0,1,1,9,100,0,0,0\r\n"
      "Carrow Scout Car    ,10,5,5,0,2,2,9,0,0,0,0\r\n"
      "Harl Rifle Company  ,19,6,9,0,1,3,1,100,0,0,0\r\n"
      "Lusk Fighter        ,7,2,9,0,2,2,15,200,0,0,0\r\n"
      "* Side 1 Nations Available\r\n"
      " 1, 3, 0, 0, 0, 0\r\n"
      "* Side 2 Nations Available\r\n"
      " 2, 0, 0, 0, 0, 0\r\n"
      "* 6 unknown bytes\r\n"
      " 0, 0, 0, 0, 0, 0\r\n"
      "* Side 1 max Core units\r\n 12\r\n"
      "* Side 1 max Aux units\r\n 4\r\n"
      "* Side 2 Max Core units\r\n 12\r\n"
      "* Side 2 max Aux units\r\n 6\r\n"
      "* Scenario Turns\r\n 15\r\n"
      "* Day Month Year\r\n 14, 5,1943\r\n"
      "* unknown byte\r\n 0\r\n"
      "* Days per turn\r\n 2\r\n"
      "* Side 1 prestige pool\r\n 400\r\n"
      "* Side 2 prestige pool\r\n 300\r\n"
      "* Side 1 prestige interval\r\n 3\r\n"
      "* Side 2 prestige interval\r\n 3\r\n"
      "* 4 unknown bytes\r\n 1, 0, 0, 0\r\n"
      "* Side 1 prestige\r\n 120\r\n"
      "* Side 2 prestige\r\n 90\r\n"
      "* Side 1 Air transport available\r\n 1\r\n"
      "* Side 2 Air transport available\r\n 0\r\n"
      "* Side 1 Naval transport available\r\n 0\r\n"
      "* Side 2 Naval transport available\r\n 1\r\n"
      "* 8 unknown bytes\r\n 0, 0, 0, 0, 0, 0, 0, 0\r\n"
      "* first turn multiplier\r"
      "1";
  EXPECT_EQ(Bytes("game012.oob"), expected);
}

// The deployment nations go into the objective-path grid one column further right, for columns 2 to X
// only: a deployment hex in the set's last column (editor column X + 1) has no copy.
TEST_F(ForeignImportTest, TheDeploymentHexesAreCopiedIntoTheObjectivePathGrid) {
  std::string scenario = Bytes("dvset/game012.scn");
  const auto put_hex = [&scenario](size_t offset, int x, int y) {
    scenario.replace(offset, 4, std::string{static_cast<char>(x), 0, static_cast<char>(y), 0});
  };
  put_hex(kDeploymentCountOffset + 2, 3, 3);    // editor (4, 3)
  put_hex(kDeploymentCountOffset + 6, 17, 5);   // editor (18, 5)
  put_hex(kDeploymentCountOffset + 10, 18, 4);  // editor (19, 4)
  folder_.Write("dvset/game012.scn", scenario);
  ImportDemoSet();
  ASSERT_EQ(Prompts(), Texts{});
  ASSERT_EQ(ed_map_max_x, 20);
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y)
      ASSERT_EQ(ed_objective_path(x, y), x >= 2 && x <= 19 ? ed_deployment_nation(x - 1, y) : 0) << x << ", " << y;
  EXPECT_EQ(ed_objective_path(5, 3), 1);
  EXPECT_EQ(ed_objective_path(19, 5), 1);
  EXPECT_EQ(ed_deployment_nation(19, 4), 1);
  EXPECT_EQ(ed_objective_path(20, 4), 0) << "column X + 1 has no copy";
}

// Leaving the imported map before it is saved asks about it by the name of the set it came from; a map
// without any name is "untitled".
TEST_F(ForeignImportTest, LeavingTheImportedMapAsksAboutItByTheSetsName) {
  ImportDemoSet();
  ASSERT_TRUE(map_edited);
  ScriptMsgBoxAnswers({vbCancel});
  PickMenu(*Form1->opendvset);
  EXPECT_EQ(Prompts().back(), "Save the changes to map12.set ?");
  EXPECT_TRUE(map_edited) << "Cancel keeps the imported map";

  import_set_path.clear();
  ScriptMsgBoxAnswers({vbCancel});
  PickMenu(*Form1->opendvset);
  EXPECT_EQ(Prompts().back(), "Save the changes to untitled ?");
}

// The road byte's chain of thresholds: bits for the six directions, and the two amounts that are none.
TEST(ForeignRoadSides, TheChainOfThresholdsGivesTheSides) {
  const struct Case {
    int road_byte;
    std::vector<int> sides;
  } cases[] = {{0, {}},          {255, {1, 2, 3, 4, 5, 6}}, {9, {1, 5}},    {64, {1, 2, 3, 5, 6}},
               {4, {5, 6}},      {1, {5}},                  {2, {6}},       {8, {1}},
               {16, {2}},        {32, {3}},                 {128, {4}},     {130, {4, 6}}};
  for (const Case& c : cases) {
    const std::array<bool, 7> sides = ForeignRoadSides(c.road_byte);
    std::vector<int> set;
    for (int d = 1; d <= 6; ++d)
      if (sides[static_cast<size_t>(d)]) set.push_back(d);
    EXPECT_EQ(set, c.sides) << c.road_byte;
  }
}

// The scenario's edges: an empty victory list, an odd count of values, no deployment hexes, a unit area
// of whole records, none, or with a stray byte; the units announced are those written.
TEST_F(ForeignImportTest, TheScenariosListsAndUnitAreaAreReadToTheirEnds) {
  const std::string demo = Bytes("dvset/game012.scn");
  ForeignLimits limits;
  limits.nations = 5;
  limits.map_max_x = 19;
  limits.map_max_y = 14;
  const auto read = [&](const std::string& bytes) {
    const std::string path = folder_.Write("dvset/edge.scn", bytes);
    return ReadForeignScenario(path, limits);
  };
  std::string no_victory = demo;
  no_victory[37] = no_victory[38] = '\xFF';
  EXPECT_EQ(read(no_victory).victory_hexes.size(), 0u);
  std::string three_values = demo;
  three_values[43] = three_values[44] = '\xFF';  // the second pair's y becomes the end
  const ForeignScenario odd = read(three_values);
  ASSERT_EQ(odd.victory_hexes.size(), 1u);
  EXPECT_EQ(odd.victory_hexes[0], (std::pair<int16_t, int16_t>(6, 2)));

  // D = 1: no deployment hexes, and the units begin at byte 140.
  std::string no_deployment = demo.substr(0, kDeploymentCountOffset) + std::string("\x01\x00", 2) +
                              demo.substr(kDeploymentCountOffset + 2 + 16);
  const ForeignScenario plain = read(no_deployment);
  EXPECT_EQ(plain.deployment_hexes.size(), 0u);
  ASSERT_EQ(plain.units.size(), 12u);
  EXPECT_EQ(plain.units[0].x, 18);

  const std::string three_units = demo.substr(0, kFirstUnitOffset + 3 * 14);
  for (const auto& [bytes, count] : std::vector<std::pair<std::string, size_t>>{
           {three_units, 3}, {demo.substr(0, kFirstUnitOffset), 0}, {three_units + "x", 3}}) {
    const ForeignScenario scenario = read(bytes);
    EXPECT_EQ(scenario.units.size(), count);
    const std::string text = ForeignOrderOfBattle(scenario, "");
    const std::string announce = "* number of starting units in scenario\r" + std::to_string(count) + "\r\n";
    EXPECT_NE(text.find(announce), std::string::npos) << count;
  }
}

// What the order of battle makes of nations, names, sides, dates and the auxiliary count, from a nations
// set of twelve.
TEST(ForeignOrderOfBattle, NationsNamesSidesAndDates) {
  const int16_t count_before = ed_nation_count;
  const VbTable<std::string> names_before = ed_nation_names;
  const VbTable<int16_t> tiles_before = ed_nation_tile_ids;
  ed_nation_count = 12;
  ed_nation_names.Redim(12);
  ed_nation_tile_ids.Redim(12);
  for (int n = 1; n <= 12; ++n) {
    ed_nation_names(n) = "Nation " + std::to_string(n);
    ed_nation_tile_ids(n) = static_cast<int16_t>(n + 1);
  }
  ed_nation_names(7) = "Italy";
  ed_nation_tile_ids(7) = 4;
  ed_nation_names(12) = "Far, Away";
  ForeignScenario scenario;
  scenario.side1_nations = {0, 3, 7, 0, 0, 0, 0};
  scenario.side2_nations = {0, 12, 0, 0, 0, 0, 0};
  scenario.start_day = 1;
  scenario.start_month = 6;
  scenario.start_year = 5;
  scenario.side1_core_max = 10;
  scenario.side2_limit = 4;
  ForeignUnitRecord unit;
  unit.unit_type = 1;
  unit.x = 4;
  unit.y = 9;
  unit.strength = 10;
  unit.entrenchment = 2;
  unit.nation = 3;
  unit.experience = 1;
  unit.transport2 = 5;
  scenario.units = {unit};
  unit.nation = 12;  // side 2
  scenario.units.push_back(unit);
  unit.nation = 0;   // no nation: side 1
  scenario.units.push_back(unit);
  unit.nation = 7;   // side 1, after a side-2 unit
  scenario.units.push_back(unit);
  std::string equipment(2 + 100, '\0');
  equipment.replace(52, 7, "Panther");
  const std::string text = ForeignOrderOfBattle(scenario, equipment);
  for (const std::string& line : Texts{
           "* sequence/side names\rNation 3\r\n\"Far, Away\"\r\n",
           "* Total number of nations in the scenario\r3\r",
           "3,Nation 3,0,1,5\r7,Italy,0,1,5\r12,\"Far, Away\",0,2,14\r",
           "Panther             ,5,9,10,20,1,3,1,100,0,0,5\r\n",
           "Panther             ,5,9,10,20,2,12,1,100,0,0,5\r\n",
           "Panther             ,5,9,10,20,1,0,1,100,0,0,5\r\n",
           "Panther             ,5,9,10,20,1,7,1,100,0,0,5\r\n",
           "* Side 1 Nations Available\r\n 3, 7, 0, 0, 0, 0\r\n",
           "* Side 2 Nations Available\r\n 12, 0, 0, 0, 0, 0\r\n",
           "* Day Month Year\r\n 1, 6,1905\r\n",
           "* Side 2 max Aux units\r\n 0\r\n",
       })
    EXPECT_NE(text.find(line), std::string::npos) << line;
  EXPECT_EQ(ForeignUnitName(equipment, 1), "Panther             ");
  EXPECT_EQ(ForeignUnitName(equipment, 2), std::string(20, ' ')) << "beyond the file";
  EXPECT_EQ(ForeignUnitName("", 0), std::string(20, ' ')) << "no file";
  ed_nation_count = count_before;
  ed_nation_names = names_before;
  ed_nation_tile_ids = tiles_before;
}

// Damaged sets and scenarios: each is refused with a message naming the file and what is wrong, and the
// open map, its names and the files of an earlier import stay as they were.
TEST_F(ForeignImportTest, DamagedFilesAreRefusedAndTheMapStays) {
  const std::string set = Bytes("dvset/map12.set"), scenario = Bytes("dvset/game012.scn");
  const int hexes = 300;
  const auto with = [](std::string bytes, size_t offset, const std::string& replacement) {
    bytes.replace(offset, replacement.size(), replacement);
    return bytes;
  };
  const struct Case {
    const char* what;
    std::string set, scenario, fault;
  } cases[] = {
      {"a set shorter than its header", set.substr(0, 100), scenario, "/dvset/map12.set: is 100 bytes long"},
      {"a negative width", with(set, 101, std::string("\xFD\xFF", 2)), scenario, "the highest column -3 (byte 102)"},
      {"a width past the editor's largest", with(set, 101, std::string("\x10\x27", 2)), scenario,
       "the highest column 10000 (byte 102) is not within 0 to 1998"},
      {"a set that ends inside its planes", set.substr(0, set.size() - 1), scenario,
       "ends at byte 2222, before the end of the planes of 300 hexes (byte 2223)"},
      {"an owner outside the nations set", with(set, 123 + 3 * hexes + 7, "\x09"), scenario,
       "the owner of hex (7, 0) (byte 1031) is nation 9, but the nations set has nations 1 to 5"},
      {"a tile not on the sheet", with(set, 123 + 5 * hexes + 2 * 21, std::string("\x2C\x01", 2)), scenario,
       "the tile 300 of hex (1, 1) (byte 1666) is not a tile of the sheet (0 to " + std::to_string(max_tile) + ")"},
      {"a scenario shorter than its settings", set, scenario.substr(0, 30), "/dvset/game012.scn: ends at byte 30"},
      {"a victory list without its end", set, with(scenario, 37, std::string(80, '\x01')).substr(0, 117),
       "before the end of the victory hex list, which a -1 ends"},
      {"a victory hex off the map", set, with(scenario, 37, std::string("\x15\x00", 2)), "victory hex 1 stands at (21, 2)"},
      {"a deployment count past the file", set, with(scenario, kDeploymentCountOffset, std::string("\x00\x10", 2)),
       "the 4095 deployment hexes its count (byte 118) announces"},
      {"a deployment hex off the map", set, with(scenario, 119 + 2, std::string("\x40\x00", 2)),
       "deployment hex 1 stands at (18, 64)"},
      {"a unit off the map", set, with(scenario, kFirstUnitOffset + 9, std::string("\x0F\x00", 2)),
       "unit 1 (byte 156) stands at (18, 15)"},
      {"a unit of no nation of the set", set, with(scenario, kFirstUnitOffset + 4, "\x08"),
       "unit 1 (byte 156) is nation 8"},
      {"a negative unit type", set, with(scenario, kFirstUnitOffset, std::string("\xFF\xFF", 2)),
       "unit 1 (byte 156) has the unit type -1"},
      {"a side nation outside the set", set, with(scenario, 1, "\x06"), "side 2's nation slot 1 is nation 6"},
      {"no scenario", set, "", "game012.scn not found."},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  // Values out of their meaning, each in the smallest scenario that shows it; the message names the
  // scenario and, first, the fault.
  for (const SmallestFaultyFile& file : SmallestForeignScenarioFaults())
    for (size_t i = 0; i < file.message.size(); ++i)
      all.push_back({file.what, set, file.bytes, (i == 0 ? "/dvset/game012.scn: " : "") + file.message[i]});
  folder_.Write("game012.oob", "an earlier import");
  for (const Case& c : all) {
    SCOPED_TRACE(c.what);
    folder_.Write("dvset/map12.set", c.set);
    if (c.scenario.empty()) {
      std::filesystem::remove(folder_ / "dvset/game012.scn");
    } else {
      folder_.Write("dvset/game012.scn", c.scenario);
    }
    map_edited = false;
    const EditorGrids before = CaptureEditorGrids();
    const int16_t max_x = ed_map_max_x, max_y = ed_map_max_y;
    const std::string caption = Form1->Caption(), path = map_path;
    const size_t shown = ShownBoxes().size();
    ImportDemoSet();
    ASSERT_EQ(ShownBoxes().size(), shown + 1);
    const std::string message = ShownBoxes().back().prompt;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with(". The set was not imported; the open map is kept."))
        << "the fault ends its sentence before the outcome: " << message;
    ASSERT_EQ(ed_map_max_x, max_x);
    ASSERT_EQ(ed_map_max_y, max_y);
    EXPECT_EQ(ChangedCells(before), Texts{});
    EXPECT_EQ(Form1->Caption(), caption);
    EXPECT_EQ(map_path, path);
    EXPECT_TRUE(import_set_path.empty());
    EXPECT_EQ(Bytes("game012.oob"), "an earlier import");
  }
}

// A name that does not end in "set" is refused; unsaved edits are asked about before the dialog shows;
// the files of an earlier import of the scenario are replaced only on a Yes, and its .dep goes with it.
TEST_F(ForeignImportTest, TheImportAsksBeforeItReplacesAnything) {
  folder_.Write("dvset/map12.txt", "no set");
  Import(folder_ / "dvset", "map12.txt");
  EXPECT_EQ(Prompts(), Texts{folder_ / "dvset/map12.txt" + " is not a set file (its name ends in \"set\"). Nothing was imported."});
  EXPECT_TRUE(import_set_path.empty());

  map_edited = true;
  ScriptMsgBoxAnswers({vbCancel});
  PickMenu(*Form1->opendvset);
  EXPECT_EQ(Prompts().back(), "Save the changes to newmap.map ?");
  EXPECT_FALSE(LoadSave.Loaded()) << "Cancel keeps the map and shows no dialog";

  folder_.Write("game012.oob", "an earlier import");
  folder_.Write("game012.dep", "its deployment");
  ScriptMsgBoxAnswers({vbNo, vbNo});  // the edits go; the earlier import stays
  ImportDemoSet();
  EXPECT_EQ(Prompts().back(), folder_ / "game012.oob" + " and " + folder_ / "game012.dep" +
                                  " already exist. The import replaces them. Continue ?");
  EXPECT_EQ(ed_map_max_x, 32);
  EXPECT_EQ(Bytes("game012.oob"), "an earlier import");
  EXPECT_TRUE(folder_.Exists("game012.dep"));

  ScriptMsgBoxAnswers({vbNo, vbYes});
  ImportDemoSet();
  EXPECT_EQ(ed_map_max_x, 20);
  EXPECT_NE(Bytes("game012.oob"), "an earlier import");
  EXPECT_FALSE(folder_.Exists("game012.dep"));
}

// Saved through the dialog, the imported map takes its order of battle beside it under its name, with a
// scenario file; the import's copy goes only once copied elsewhere. A map saved as game012 in the
// program folder keeps the order of battle it stands beside; a declined replacement keeps the import.
TEST_F(ForeignImportTest, SavingTheImportedMapPutsItsScenarioBesideIt) {
  ImportDemoSet();
  std::filesystem::create_directories(folder_ / "scenario");
  SaveAs(folder_ / "scenario", "ostmark");
  EXPECT_TRUE(folder_.Exists("scenario/ostmark.map"));
  EXPECT_TRUE(folder_.Exists("scenario/ostmark.bmp"));
  const std::string oob = Bytes("scenario/ostmark.oob");
  EXPECT_EQ(oob.substr(0, 30), "* number of sequences or sides");
  EXPECT_EQ(Bytes("scenario/ostmark.scn"),
            "ostmark.map\rostmark.bmp\rostmark.oob\rWeather,clear\rGround Conditions,dry\rWeather Zone,moderate\r"
            "Politics,False\rScenario Type,0\r");
  EXPECT_FALSE(folder_.Exists("game012.oob"));
  EXPECT_TRUE(import_set_path.empty());
  EXPECT_FALSE(map_edited);

  // Saved beside its order of battle under the same name: nothing is copied onto itself or deleted.
  ImportDemoSet();
  SaveAs(folder_.Path(), "game012");
  EXPECT_EQ(Bytes("game012.oob"), oob);
  EXPECT_TRUE(folder_.Exists("game012.scn"));
  EXPECT_TRUE(import_set_path.empty());

  // A declined replacement keeps the import's order of battle and the import for another save.
  ScriptMsgBoxAnswers({vbYes});
  ImportDemoSet();
  ScriptMsgBoxAnswers({vbOK, vbCancel});
  const size_t shown = ShownBoxes().size();
  SaveAs(folder_ / "scenario", "ostmark");
  ASSERT_GE(ShownBoxes().size(), shown + 2);
  EXPECT_EQ(ShownBoxes().back().prompt, "The order of battle of the imported set stays in " + folder_ / "game012.oob" +
                                            "; no scenario was written.");
  EXPECT_TRUE(folder_.Exists("game012.oob"));
  EXPECT_FALSE(import_set_path.empty());
}
