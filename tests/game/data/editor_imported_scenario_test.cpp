// The scenario the map editor saves after importing another wargame's set: its map set, its order of
// battle in the layout the import writes, and its scenario file, written by the import writer through
// the editor's file dialog. The game reads that order of battle by the heading of its unit lines and
// plays it: the units stand where the foreign scenario (read here byte by byte from the demo's set) put
// them, of its nations, strengths and types. A file of neither layout, or one damaged in a line, is
// refused naming the file and the line, and the game played before stays as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/order_of_battle.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/unit_record.h"
#include "game/mapview/map_view.h"
#include "game/turns/game_date.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/data_file_error.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

namespace fs = std::filesystem;

// One unit of the demo's foreign scenario, as its 14-byte record holds it.
struct ForeignUnit {
  int type, nation, x, y, strength, entrenchment, experience;
};

int Byte(const std::string& bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }
int Int16(const std::string& bytes, size_t at) {
  return static_cast<int16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
}

// The units of the demo's foreign scenario: D at byte 118, D - 1 deployment hexes from byte 120, twenty
// bytes more, then the records to the end of the file.
std::vector<ForeignUnit> ForeignUnitsOfTheDemoSet() {
  const std::string scn = FileText(DemoFolder() + "/dvset/game012.scn");
  const int deployment = Int16(scn, 117);
  std::vector<ForeignUnit> units;
  for (size_t at = 119 + 4 * static_cast<size_t>(std::max(deployment - 1, 0)) + 20; at + 14 <= scn.size(); at += 14)
    units.push_back({Int16(scn, at), Byte(scn, at + 4), Int16(scn, at + 7), Int16(scn, at + 9), Byte(scn, at + 11),
                     Byte(scn, at + 12), Byte(scn, at + 13)});
  return units;
}

// The name of a type in the foreign equipment file: 20 bytes at 2 + 50 * type, trailing NULs and blanks cut.
std::string ForeignTypeName(int type) {
  std::string name = FileText(DemoFolder() + "/data/mordelix.eqp").substr(2 + 50 * static_cast<size_t>(type), 20);
  while (!name.empty() && (name.back() == '\0' || name.back() == ' ')) name.pop_back();
  return name;
}

class EditorImportedScenario : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(written_ / "done.txt")) << written_;
    CopyDemoBattleFiles(folder_.Path());
    for (const char* extension : {"map", "lev", "ctl", "bmp", "ndx", "str", "oob", "scn"})
      fs::copy_file(written_ / (std::string("ostmark.") + extension),
                    folder_ / (std::string("scenario/ostmark.") + extension));
  }
  void TearDown() override { EndDemoGame(); }
  std::string ImportedOrderOfBattle() const { return folder_.Read("scenario/ostmark.oob"); }

  const fs::path written_ = fs::path(DRAVEX_EXCHANGE_FOLDER) / "imported";
  TempGameFolder folder_;
};

// The scenario starts, and every unit is the foreign scenario's: its hex one column to the right, its
// nation, strength, entrenchment and experience scaled as the import writes them, its type the record
// of the game's equipment whose class it takes, its name the foreign type's.
TEST_F(EditorImportedScenario, ItsUnitsStandWhereTheSetPutThemOfItsNationsClassesAndStrengths) {
  ShowStartWindowAtFirstStart();
  ASSERT_TRUE(Form4->Start_Scenario("ostmark.scn"));
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().back().prompt;
  EXPECT_EQ(map_max_x, 20);
  EXPECT_EQ(map_max_y, 14);

  const std::vector<ForeignUnit> foreign = ForeignUnitsOfTheDemoSet();
  ASSERT_EQ(unit_count, static_cast<int>(foreign.size()));
  ASSERT_EQ(unit_count, 12);
  for (int16_t u = 1; u <= unit_count; ++u) {
    const ForeignUnit& f = foreign[static_cast<size_t>(u - 1)];
    SCOPED_TRACE(u);
    EXPECT_EQ(unit_table(u, UnitField::mapx), f.x + 1);
    EXPECT_EQ(unit_table(u, UnitField::mapy), f.y);
    EXPECT_EQ(unit_table(u, UnitField::nation), f.nation);
    EXPECT_EQ(unit_table(u, UnitField::side), f.nation == 2 ? 2 : 1);
    EXPECT_EQ(unit_table(u, UnitField::strength), f.strength);
    EXPECT_EQ(unit_table(u, UnitField::entrenchment), 10 * f.entrenchment);
    EXPECT_EQ(unit_table(u, UnitField::exp), 100 * f.experience);
    EXPECT_EQ(unit_table(u, UnitField::uRec), f.type);
    EXPECT_EQ(unit_table(u, UnitField::clss), unit_equipment(1, u)) << "the class of its equipment";
    EXPECT_EQ(ReadUnitName(u).substr(0, ForeignTypeName(f.type).size()), ForeignTypeName(f.type));
  }
  // The kinds the set names: rifles, a tank, a truck, guns, scout cars and a fighter of the demo's
  // equipment.
  std::vector<int> classes;
  for (int u = 1; u <= unit_count; ++u) classes.push_back(unit_table(u, UnitField::clss));
  EXPECT_EQ(classes, (std::vector<int>{0, 1, 15, 0, 0, 3, 1, 4, 2, 2, 0, 8}));
  EXPECT_EQ(SideRecord.name(1), "Alvora");
  EXPECT_EQ(SideRecord.name(2), "Belmark");
  EXPECT_EQ(NationRecord.side(3), 1) << "Corvenia fights beside Alvora";
  EXPECT_EQ(last_turn, 15);
  EXPECT_EQ((std::vector<int>{start_day, start_month, start_year}), (std::vector<int>{14, 5, 1943}));
  EXPECT_EQ(turn_length, 2);
  EXPECT_EQ(NationRecord.production_factor(0), 1.0f) << "the first-turn multiplier";
}

// As a person plays it: the saved scenario is in the start window's list of battles, opens, the first
// side deploys and finishes, and a whole turn is played with the computer moving the other side.
TEST_F(EditorImportedScenario, ItOpensFromTheStartWindowDeploysAndPlaysATurn) {
  OpenDemoBattle(folder_.Path(), "ostmark.scn");
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_TRUE(Form6.Loaded()) << "the deployment";
  EXPECT_EQ(current_side, 1);
  SideRecord.computer(2) = 1;
  ClickControl(*Form6->Label4);  // "Finished" starts turn 1
  DeleteUnloadedForms();
  EXPECT_FALSE(Form6.Loaded());
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(current_side, 1);
  // Every unit of the set is on the map on its hex, the rifles on 19,5 beside their truck, each naming
  // the other (the units that join side 1 as the game begins come after them).
  const std::vector<ForeignUnit> foreign = ForeignUnitsOfTheDemoSet();
  ASSERT_GE(unit_count, static_cast<int>(foreign.size()));
  for (int16_t u = 1; u <= static_cast<int16_t>(foreign.size()); ++u) {
    const ForeignUnit& f = foreign[static_cast<size_t>(u - 1)];
    EXPECT_EQ(unit_table(u, UnitField::mapx), f.x + 1) << u;
    EXPECT_EQ(unit_table(u, UnitField::mapy), f.y) << u;
    EXPECT_EQ(unit_table(u, UnitField::status), 0) << u;
  }
  EXPECT_EQ(unit_table(4, UnitField::trans1), 3);
  EXPECT_EQ(unit_table(3, UnitField::trans1), 4);
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;

  Form1->EndTurn();  // the computer plays Belmark's turn, and the next turn begins
  EXPECT_EQ(turn, 2);
  EXPECT_EQ(current_side, 1);
  // Belmark's imported units were moved by the computer: some stand elsewhere than the set put them.
  int moved = 0;
  for (int16_t u = 1; u <= static_cast<int16_t>(foreign.size()); ++u) {
    const ForeignUnit& f = foreign[static_cast<size_t>(u - 1)];
    if (unit_table(u, UnitField::side) == 2 &&
        (unit_table(u, UnitField::mapx) != f.x + 1 || unit_table(u, UnitField::mapy) != f.y))
      ++moved;
  }
  EXPECT_GT(moved, 0);
}

// A file of the import's layout with a single unit whose name is blank (no foreign equipment file was
// there): read whole, the unit named after its equipment.
TEST_F(EditorImportedScenario, OneUnitWithABlankNameIsNamedAfterItsEquipment) {
  const std::string text = ImportedOrderOfBattle();
  const size_t units = text.find("* number of starting units in scenario\r");
  const size_t first = text.find("Harl Rifle Company  ,19,4,");
  const size_t rest = text.find("* Side 1 Nations Available");
  ASSERT_TRUE(units != std::string::npos && first != std::string::npos && rest != std::string::npos);
  const std::string heading =
      "* unit name-mapx-mapy-strength-entrenchment-side-nation-unit type-experience-turn of entry-trans1-trans2\r";
  folder_.Write("scenario/ostmark.oob", text.substr(0, units) + "* number of starting units in scenario\r1\r\n" +
                                            heading + std::string(20, ' ') + ",19,4,10,10,1,1,1,100,0,0,0\r\n" +
                                            text.substr(rest));
  ShowStartWindowAtFirstStart();
  ASSERT_TRUE(Form4->Start_Scenario("ostmark.scn"));
  ASSERT_EQ(unit_count, 1);
  EXPECT_EQ(ReadUnitName(1).substr(0, 14), "Alvoran Rifles");
  EXPECT_EQ(unit_table(1, UnitField::mapx), 19);
  EXPECT_EQ(unit_table(1, UnitField::strength), 10);
  EXPECT_EQ(unit_table(1, UnitField::clss), 0);
  EXPECT_EQ(last_turn, 15);
}

// A damaged line of the imported order of battle, and a file of neither layout, are refused with a
// message naming the file and the line; the game opened before is untouched.
TEST_F(EditorImportedScenario, ADamagedLineIsRefusedByItsNumber) {
  const std::string text = ImportedOrderOfBattle();
  const struct Case {
    const char* what;
    std::string from, to, fault;
  } cases[] = {
      {"a unit line short of an item", "Vane M3 Tank        ,8,5,8,0,2,2,7,100,0,0,0", "Vane M3 Tank        ,8,5,8,0,2,2,7,100,0,0",
       "line 21: unit 7's line holds 11 items, not 12"},
      {"a unit line with an item too many", "Lusk Fighter        ,7,2,9,0,2,2,15,200,0,0,0",
       "Lusk Fighter        ,7,2,9,0,2,2,15,200,0,0,0,0", "line 26: unit 12's line holds 13 items, not 12"},
      {"more units counted than written", "\r12\r\n", "\r13\r\n", "line 27: unit 13's line holds 1 item, not 12"},
      {"a heading that is not the import's", "* Scenario Turns\r", "* Scenario Turn\r",
       "the heading is \"* Scenario Turn\" where the import writes \"* Scenario Turns\""},
      {"a date of two items", " 14, 5,1943", " 14, 5", "line 44: the start date's line holds 2 items, not 3"},
      {"a thirteenth month", " 14, 5,1943", " 14, 13,1943", "line 44, item "},
      // The game's heading over the import's unit lines: twelve items where the game's layout has fifteen.
      {"neither layout", "-turn of entry-trans1-trans2\r", "-EnterTurn-trans1-trans2-cmdr-clss\r",
       "line 15: unit 1's line holds 12 items, not 15"},
  };
  ShowStartWindowAtFirstStart();
  ASSERT_TRUE(Form4->Start_Scenario("velm_crossing.scn"));
  const int units = unit_count, max_x = map_max_x;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    folder_.Write("scenario/ostmark.oob", std::string(text).replace(at, c.from.size(), c.to));
    const size_t before = ShownBoxes().size();
    EXPECT_FALSE(Form4->Start_Scenario("ostmark.scn"));
    ASSERT_EQ(ShownBoxes().size(), before + 1);
    const std::string message = ShownBoxes().back().prompt;
    EXPECT_NE(message.find("/scenario/ostmark.oob: line "), std::string::npos) << message;
    EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    EXPECT_EQ(unit_count, units);
    EXPECT_EQ(map_max_x, max_x);
  }
}

}  // namespace
