// Objective distance tables: the steps from each objective through its land mass, written beside the
// map with the size and objective list they were built for, and one objective's steps read back for the
// "Objective Path" mode; stale or short tables are refused.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/land_masses.h"
#include "mapeditor/tools/objective_tables.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "tests/support/editor_map_rows.h"
#include "tests/support/map_editor_folder.h"

namespace {

using editor_map_rows::MakeMap;
using editor_map_rows::MakeUniformMap;

// The steps of one objective as rows of text: the step count, or '-' where unreached.
std::vector<std::string> StepRows(int ox, int oy) {
  std::vector<int32_t> steps;
  ComputeObjectiveSteps(ox, oy, steps);
  std::vector<std::string> rows;
  for (int y = 0; y <= ed_map_max_y; ++y) {
    std::string row;
    for (int x = 0; x <= ed_map_max_x; ++x) {
      const int32_t value = steps[static_cast<size_t>(x) * (ed_map_max_y + 1) + y];
      row += value < 0 ? '-' : static_cast<char>('0' + value);
    }
    rows.push_back(row);
  }
  return rows;
}

void PlaceObjective(int x, int y, int kind = 2) {
  ed_control_map(x, y, 0) = 1;
  ed_control_map(x, y, 1) = static_cast<uint8_t>(kind);
}

int16_t Int16In(const std::string& bytes, size_t at) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// On land without water every hex of the playing area is at its distance in hexes, however far: the
// flood reaches the far corner too. Column 0 and row 0 take no steps.
TEST(ObjectiveStepsTest, OnOpenLandEachHexIsAtItsHexDistance) {
  MakeUniformMap(7, 6, '#');
  ASSERT_TRUE(NumberLandMasses(ed_land_mass));
  for (const auto& [ox, oy] : std::vector<std::pair<int, int>>{{2, 2}, {1, 1}, {3, 4}, {6, 5}}) {
    std::vector<int32_t> steps;
    ComputeObjectiveSteps(ox, oy, steps);
    for (int x = 0; x <= ed_map_max_x; ++x)
      for (int y = 0; y <= ed_map_max_y; ++y) {
        int16_t distance = 0;
        DistanceInHexes(static_cast<int16_t>(ox), static_cast<int16_t>(oy), static_cast<int16_t>(x),
                        static_cast<int16_t>(y), distance);
        const int32_t expected = x == 0 || y == 0 ? -1 : distance;
        EXPECT_EQ(steps[static_cast<size_t>(x) * (ed_map_max_y + 1) + y], expected)
            << "from (" << ox << ", " << oy << ") to (" << x << ", " << y << ")";
      }
  }
}

TEST(ObjectiveStepsTest, StepsGoThroughTheObjectivesLandMassOnly) {
  const struct Case {
    const char* what;
    std::vector<std::string> map;
    int ox, oy;
    bool masses_numbered;
    std::vector<std::string> steps;
  } cases[] = {
      // A neighbour of (2, 2) is 1, its neighbours' neighbours 2, and so on.
      {"all land, objective at (2, 2)",
       {"######", "######", "######", "######", "######", "######"}, 2, 2, true,
       {"------", "-21223", "-10123", "-11123", "-22233", "-33344"}},
      {"objective in column 0 gives nothing", {"####", "####", "####"}, 0, 1, true, {"----", "0---", "----"}},
      {"objective at sea with land masses numbered", {"####", "#.##", "####"}, 1, 1, true,
       {"----", "-0--", "----"}},
      // With no land masses numbered every land hex counts as the objective's.
      {"objective at sea without land masses", {"####", "#.##", "####"}, 1, 1, false,
       {"----", "-012", "-122"}},
      // Column 1 is sea, so the way from (2, 5) to the bay's inner shore and to column 6 goes round the
      // water; the far side of column 0 and row 0 never counts.
      {"round a bay",
       {"#######", "#.....#", "#.###.#", "#.#.#.#", "#.#...#", "#.#####", "#......"}, 2, 5, true,
       {"-------", "------7", "--345-6", "--2-6-5", "--1---4", "--01234", "-------"}},
      {"another island stays unreached", {".....", ".#.#.", ".#.#.", "....."}, 1, 1, true,
       {"-----", "-0---", "-1---", "-----"}},
      // Land joined only through row 0 is one land mass, but row 0 carries no steps.
      {"joined only through row 0", {"#####", "##.##", "##.##", "##.##"}, 1, 1, true,
       {"-----", "-0---", "-1---", "-2---"}},
  };
  for (const Case& c : cases) {
    MakeMap(c.map);
    if (c.masses_numbered) {
      ASSERT_TRUE(NumberLandMasses(ed_land_mass));
    }
    EXPECT_EQ(StepRows(c.ox, c.oy), c.steps) << c.what;
  }
}

class ObjectiveTablesTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(7);
    Form1->Show();
    MakeUniformMap(6, 6, '#');
    PlaceObjective(2, 2);
    PlaceObjective(4, 1, 1);
    std::filesystem::create_directories(folder_ / "maps");
    map_path = folder_ / "maps/newmap.map";
    map_file_name = "newmap.map";
  }
  void TearDown() override {
    map_edited = false;
    ResetTestHooks();
  }
  size_t Boxes() const { return ShownBoxes().size(); }

  MapEditorFolder folder_;
};

// The file beside the map holds the size, the objective list and one block per objective (columns
// outer, rows inner), and the work grid keeps the last objective's steps plus 1.
TEST_F(ObjectiveTablesTest, TheTablesAreWrittenBesideTheMapWithWhatTheyWereBuiltFor) {
  folder_.Write("maps/newmap.ai", std::string(5000, 'x'));  // an older, longer file is replaced whole
  Form1->BuildAITables_Click();
  const std::string bytes = folder_.Read("maps/newmap.ai");
  const size_t block = 2 * 36;
  ASSERT_EQ(bytes.size(), 14 + 2 * 4 + 2 * block);
  EXPECT_EQ(bytes.substr(0, 4), "DVAI");
  EXPECT_EQ(Int16In(bytes, 4), 1);
  EXPECT_EQ(Int16In(bytes, 6), 5);
  EXPECT_EQ(Int16In(bytes, 8), 5);
  EXPECT_EQ(Int16In(bytes, 10), 2);
  EXPECT_EQ(Int16In(bytes, 12), 0);
  // Objectives in list order: (2, 2) then (4, 1).
  EXPECT_EQ(Int16In(bytes, 14), 2);
  EXPECT_EQ(Int16In(bytes, 16), 2);
  EXPECT_EQ(Int16In(bytes, 18), 4);
  EXPECT_EQ(Int16In(bytes, 20), 1);
  const auto value = [&bytes](int n, int x, int y) { return Int16In(bytes, 22 + (n - 1) * block + 2 * (x * 6 + y)); };
  EXPECT_EQ(value(1, 2, 2), 0);
  EXPECT_EQ(value(1, 2, 1), 1);
  EXPECT_EQ(value(1, 4, 5), 4);
  EXPECT_EQ(value(1, 0, 3), -1);
  EXPECT_EQ(value(2, 4, 1), 0);
  EXPECT_EQ(value(2, 1, 5), 5);
  EXPECT_EQ(ed_objective_path(4, 1), 1);
  EXPECT_EQ(ed_objective_path(1, 5), 6);
  EXPECT_EQ(ed_objective_path(0, 0), 0);
  EXPECT_EQ(Form1->Label3->Caption(), "Objective tables written");
}

// Every byte of the tables of a map with a bay, an island and three objectives (one on the island),
// as the writer has always laid them out: a faster writer must not move one.
TEST_F(ObjectiveTablesTest, TheTablesKeepTheirBytes) {
  MakeMap({"#######", "#.....#", "#.###.#", "#.#.#.#", "#.#...#", "#.#####", "#......", "##.#..."});
  ASSERT_TRUE(NumberLandMasses(ed_land_mass));
  PlaceObjective(2, 5);
  PlaceObjective(6, 1, 1);
  PlaceObjective(3, 7);
  BuildObjectiveList();
  const std::string tables = folder_ / "maps/newmap.ai";
  WriteObjectiveTables(tables);
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (const char byte : folder_.Read("maps/newmap.ai")) {
    hex += kHex[static_cast<uint8_t>(byte) >> 4];
    hex += kHex[static_cast<uint8_t>(byte) & 15];
  }
  EXPECT_EQ(hex,
            // the header: tag, version, size, count and the list (2, 5), (3, 7), (6, 1)
            "4456414901000600070003000000020005000300070006000100"
            // the block of (2, 5), two columns a line
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
            "ffffffff0300020001000000ffffffffffffffff0400ffffffff0100ffffffff"
            "ffffffff05000600ffff0200ffffffffffffffffffffffffffff0300ffffffff"
            "ffff07000600050004000400ffffffff"
            // the block of (3, 7), alone on its island, two columns a line
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff0000"
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
            "ffffffffffffffffffffffffffffffff"
            // the block of (6, 1), two columns a line
            "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
            "ffffffff0900080007000700ffffffffffffffff0a00ffffffff0600ffffffff"
            "ffffffff0b000c00ffff0500ffffffffffffffffffffffffffff0400ffffffff"
            "ffff00000100020003000400ffffffff");
}

TEST_F(ObjectiveTablesTest, AMapWithoutObjectivesGetsTablesOfNone) {
  ed_control_map.Redim(ed_map_max_x, ed_map_max_y, 1);
  folder_.Write("maps/newmap.ai", std::string(500, 'x'));
  BuildObjectiveAITables();
  const std::string bytes = folder_.Read("maps/newmap.ai");
  ASSERT_EQ(bytes.size(), 14u);
  EXPECT_EQ(Int16In(bytes, 10), 0);
}

TEST_F(ObjectiveTablesTest, TheTablesFileFollowsTheMapsName) {
  const std::string caption = Form1->Caption();
  const struct Case {
    const char* what;
    std::string path, name, tables, name_after, caption_after;
  } cases[] = {
      {"a saved map", folder_ / "maps/coast.map", "coast.map", folder_ / "maps/coast.ai", "coast.map", caption},
      {"a map not saved yet", "", "newmap3.map", folder_ / "newmap3.ai", "newmap3.map", caption},
      // An imported map has a place but no name: it takes its place's name first.
      {"an imported map", folder_ / "newmap.map", "", folder_ / "newmap.ai", "newmap.map",
       "Main: editing newmap.map"},
  };
  for (const Case& c : cases) {
    map_path = c.path;
    map_file_name = c.name;
    Form1->SetCaption(caption);
    EXPECT_EQ(ObjectiveTablesPath(), c.tables) << c.what;
    BuildObjectiveAITables();
    EXPECT_TRUE(FileExists(c.tables)) << c.what;
    EXPECT_EQ(map_file_name, c.name_after) << c.what;
    EXPECT_EQ(Form1->Caption(), c.caption_after) << c.what;
  }
}

// Building shows each objective in the view, as far as the scroll bars go, before its steps are made.
TEST_F(ObjectiveTablesTest, EachObjectiveIsShownWithinTheScrollRange) {
  MakeUniformMap(80, 60, '#');
  PlaceObjective(40, 30);
  PlaceObjective(79, 59);
  map_path = folder_ / "maps/newmap.map";
  BuildObjectiveAITables();
  EXPECT_EQ(ed_view_left, Form1->HScroll1->Max());
  EXPECT_EQ(ed_view_top, Form1->VScroll1->Max());
  EXPECT_EQ(Form1->HScroll1->Value(), Form1->HScroll1->Max());
  EXPECT_LT(Form1->HScroll1->Max(), 79);
}

// An objective clicked in "Objective Path" mode gets its block; a hex with an objective kind that is not
// in the list gets an empty grid without a word.
TEST_F(ObjectiveTablesTest, AClickedObjectivesStepsAreReadBack) {
  Form1->BuildAITables_Click();
  ed_objective_path.Redim(0, 0);
  LoadObjectivePath(4, 1);
  ASSERT_EQ(ed_objective_path.Upper(1), 5);
  EXPECT_EQ(ed_objective_path(4, 1), 0);
  EXPECT_EQ(ed_objective_path(1, 5), 5);
  EXPECT_EQ(ed_objective_path(0, 2), -1);
  const size_t shown = Boxes();
  LoadObjectivePath(3, 3);
  EXPECT_EQ(ed_objective_path(1, 5), 0);
  EXPECT_EQ(ed_objective_path(4, 1), 0);
  EXPECT_EQ(Boxes(), shown);
}

TEST_F(ObjectiveTablesTest, MissingStaleOrShortTablesAreRefused) {
  const std::string tables = folder_ / "maps/newmap.ai";
  LoadObjectivePath(2, 2);
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back().prompt, "Create objective file then try again");

  Form1->BuildAITables_Click();
  const std::string good = folder_.Read("maps/newmap.ai");
  const struct Case {
    const char* what;
    std::function<void()> spoil;
    const char* says;
  } cases[] = {
      {"cut short", [&] { folder_.Write("maps/newmap.ai", good.substr(0, good.size() - 1)); }, "fewer than the"},
      {"cut inside the objective list", [&] { folder_.Write("maps/newmap.ai", good.substr(0, 16)); },
       "other objectives"},
      {"not tables at all", [&] { folder_.Write("maps/newmap.ai", "hello"); }, "not a file of objective tables"},
      {"another map size", [&] { MakeUniformMap(7, 6, '#'); PlaceObjective(2, 2); PlaceObjective(4, 1, 1); BuildObjectiveList(); },
       "was built for a map of 6 x 6 hexes, and this map has 7 x 6"},
      {"other objectives", [] { PlaceObjective(5, 5); BuildObjectiveList(); }, "other objectives"},
  };
  for (const Case& c : cases) {
    MakeUniformMap(6, 6, '#');
    PlaceObjective(2, 2);
    PlaceObjective(4, 1, 1);
    BuildObjectiveList();
    map_path = folder_ / "maps/newmap.map";
    folder_.Write("maps/newmap.ai", good);
    c.spoil();
    map_path = folder_ / "maps/newmap.map";
    ed_objective_path.Fill(9);
    const size_t shown = Boxes();
    LoadObjectivePath(2, 2);
    ASSERT_EQ(Boxes(), shown + 1) << c.what;
    EXPECT_NE(ShownBoxes().back().prompt.find(c.says), std::string::npos) << c.what << ": " << ShownBoxes().back().prompt;
    EXPECT_NE(ShownBoxes().back().prompt.find(tables), std::string::npos) << c.what;
    EXPECT_EQ(ed_objective_path(1, 1), 9) << c.what;
  }
}

}  // namespace
