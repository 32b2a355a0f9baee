// The texts that describe a unit: the unit info window, the hovered-unit label, the active-unit label
// and the combat information label, built from a small world's tables as the player reads them.

#include "game/commands/unit_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/equipment_file.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

constexpr char kCR = '\r';

// The lines of a text, each ended by CR (a last line without one counts too).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == kCR) {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool HasLine(const std::string& text, const std::string& wanted) {
  for (const std::string& line : Lines(text))
    if (line == wanted) return true;
  return false;
}

// A world of four hexes with units of nation 1 ("Alvora", side "North"): unit 1 an infantry company,
// the others as the cases make them; a weapons table of four guns; the demo's equipment names.
class UnitLabels : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    ForgetEquipmentNames();
    CopyDemoReferenceFiles(folder_.Path());
    equipment_set = "default";
    move_mode_names.Redim(9);
    move_mode_names(3) = "Leg";
    move_mode_names(6) = "Naval";
    // Weapon rows: 1 a 75 mm long gun in a fast turret, 2 a heavy machine gun, 3 a rifle-calibre
    // machine gun, 4 a 20 mm gun with no turret and a starred barrel.
    weapons_table.Redim(12, 4);
    SetWeapon(1, 75, 1, 1, 9, 2, 5, 6);
    SetWeapon(2, 13, 0, 3, 2, 1, 0, 3);
    SetWeapon(3, 8, 0, 0, 1, 1, 0, 2);
    SetWeapon(4, 20, -1, 3, 3, 1, 1, 2);
    OpenUnitNameFile();
    MakeWorld();
  }
  void TearDown() override {
    CloseAllFiles();
    ResetTestHooks();
    EraseAllGameTables();
    weapons_table.Erase();
    move_mode_names.Erase();
    ForgetEquipmentNames();
    current_side = 0;
    cur_unit = 0;
  }
  // The world afresh: five units of nation 1, unit 1 an infantry company (soft attack 4, range 1,
  // morale 7, no gun, leg move rate 3), the others bare.
  static void MakeWorld() {
    MakeSmallWorld(4, 4, {{}, {}, {}, {}, {}});
    NationRecord.name(1) = "Alvora";
    SideRecord.name(1) = "North";
    current_side = 1;
    for (int u = 1; u <= 5; ++u) WriteUnitName(static_cast<int16_t>(u), "Unit " + std::to_string(u));
    WriteUnitName(1, "1st Rifles");
    SetUnitFields(1, {{clss, 0}, {strength, 5}, {full_strength, 10}, {ammo, 5}, {max_ammo, 8}, {uRec, 1},
                      {move_rate, 3}, {entrenchment, 25}, {exp, 0}, {weapon_range, 1}});
    SetEquipmentWords(1, {{2, 4}, {10, 7}, {13, 1}, {16, 3}, {17, 3}});
  }
  using Values = std::vector<std::pair<int, int>>;
  static void Fields(int u, const Values& values) {
    for (const auto& [field, value] : values) unit_table(u, field) = static_cast<int16_t>(value);
  }
  static void Words(int u, const Values& values) {
    for (const auto& [word, value] : values) unit_equipment(word, u) = static_cast<int16_t>(value);
  }
  static void SetWeapon(int row, int calibre, int barrel, int mount, int ap_hard, int ap_soft, int he_hard, int he_soft) {
    const int values[] = {0, 0, calibre, barrel, mount, 0, ap_hard, ap_soft, he_hard, he_soft};
    for (int column = 0; column <= 9; ++column) weapons_table(column, row) = static_cast<int16_t>(values[column]);
  }
  TempGameFolder folder_;
};

// The edge case of an infantry company with nothing but its rifles: every line in its order.
TEST_F(UnitLabels, InfoOfAPlainInfantryCompanyReadsLineByLine) {
  const std::vector<std::string> expected = {
      "Alvora: North", "Unit #  1", "1st Rifles          ", "Infantry", "Good Order", "SA-FP:  4", "Range: 1",
      "Morale: 7", "Experience:  0", "Soft Target", "Ammo  5/ 8", "Fuel  0/ 0", "Leg", "Movement:  3",
      "Supply Condition:  0"};
  const std::string text = UnitInfoText(1);
  EXPECT_EQ(Lines(text), expected);
  EXPECT_EQ(text.back(), kCR) << "every line ends with CR";
}

// One line of the info window per case: the rule that makes it and the unit it is read from.
TEST_F(UnitLabels, InfoLinesFollowTheUnitsState) {
  struct Case {
    const char* what;
    Values fields;
    Values words;
    const char* line;  // a line the text must hold
  };
  const Case cases[] = {
      {"a commander follows the number", {{cmdr, 5}}, {}, "Unit #  1/ 5"},
      {"an unknown morale state", {{morale_state, 4}}, {}, "4?"},
      {"pinned", {{morale_state, 1}}, {}, "Pinned"},
      {"experience as stored", {{exp, 250}}, {}, "Experience:  250"},
      {"a tank gun: calibre, barrel and turret in one run", {}, {{3, 1}}, "75mm LFast Turret"},
      {"its armour-piercing values", {}, {{3, 1}}, "AP H/S:9/2"},
      {"its high-explosive values", {}, {{3, 1}}, "HE H/S:5/6"},
      {"a rifle-calibre machine gun", {}, {{3, 3}}, "MG"},
      {"a 13 mm gun is told in millimetres", {}, {{3, 2}}, "13mm Hull Mount or No-Turret"},
      {"a second gun's row from word 5", {}, {{5, 4}}, "20mm *Hull Mount or No-Turret"},
      {"a bow machine gun", {}, {{60, 2}}, "BMG: 2"},
      {"an anti-aircraft machine gun", {}, {{64, 3}}, "AAMG: 3"},
      {"a hard target's armour", {}, {{9, 1}, {46, 7}}, "Hull Front:7"},
      {"the rear of a hard target", {}, {{9, 1}}, "Rear: AP to Kill + 1"},
      {"an immobilized unit", {{move_rate, -1}}, {}, "Immobilized"},
      {"a damaged ship", {{strength, 7}, {full_strength, 10}}, {{16, 6}, {17, 6}}, "Movement:  3/ 6 (Damaged)"},
      {"a wrecked ship still moves 1", {{strength, 2}, {full_strength, 10}}, {{16, 6}, {17, 6}}, "Movement:  1/ 6 (Damaged)"},
      {"a weakened land unit is not damaged", {{strength, 2}, {full_strength, 10}}, {{17, 6}}, "Movement:  6"},
      {"supply", {{supply, -1}}, {}, "Supply Condition: -1"},
      {"a formation", {{mission, 3}}, {}, "Formation:"},
  };
  for (const Case& c : cases) {
    MakeWorld();
    Fields(1, c.fields);
    Words(1, c.words);
    const std::string text = UnitInfoText(1);
    EXPECT_TRUE(HasLine(text, c.line)) << c.what << ": no line \"" << c.line << "\" in:\n" << text;
  }
}

// The move mode line shows the label the game folder's move mode file gives the unit's mode, however it
// reads: the infantry (mode 3) of a file that labels its modes in its own words, and a tracked unit (mode
// 0) of one that labels mode 0 "Wheeled".
TEST_F(UnitLabels, TheMoveModeLineShowsTheModeFilesLabel) {
  const std::string path = folder_ / "data/movemode.txt";
  const std::string demo = FileText(path);
  const struct {
    const char* row;    // the demo's row of the mode
    const char* label;  // the label it gets
    int mode;
  } cases[] = {{"3,Leg,", "A pied", 3}, {"0,Tracked,", "Wheeled", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string relabelled = demo;
    const std::string row = c.row;
    relabelled.replace(relabelled.find(row), row.size(), std::to_string(c.mode) + "," + c.label + ",");
    WriteFileText(path, relabelled);
    ASSERT_EQ(LoadStartupReferenceTables(), "");
    SetEquipmentWords(1, {{16, c.mode}});
    EXPECT_TRUE(HasLine(UnitInfoText(1), c.label)) << UnitInfoText(1);
  }
}

// A row the weapons table does not have gives no gun lines; the rows it has still give theirs.
TEST_F(UnitLabels, AWeaponRowTheTableLacksGivesNoLine) {
  SetEquipmentWords(1, {{3, 1}, {4, 99}, {7, -2}});
  const std::string text = UnitInfoText(1);
  int gun_lines = 0;
  for (const std::string& line : Lines(text)) gun_lines += line.rfind("AP H/S:", 0) == 0 ? 1 : 0;
  EXPECT_EQ(gun_lines, 1);
  EXPECT_EQ(WeaponLines(99), "");
  EXPECT_EQ(WeaponLines(0), "");
  SetEquipmentWords(1, {{3, 99}, {4, 0}, {7, 0}});
  EXPECT_EQ(CombatInfoText(1).find("mm"), std::string::npos);
}

// The load line names the first unit carried; a towed gun (with a weight) tells its weight against the
// tow's capacity, anything else is carried.
TEST_F(UnitLabels, TheLoadLineTowsOrCarriesTheFirstUnitAboard) {
  WriteUnitName(2, "AT Guns");
  WriteUnitName(3, "Riders");
  SetUnitFields(1, {{trans2, 2}});
  SetUnitFields(2, {{next_unit, 3}});
  SetEquipmentWords(2, {{37, 4}});
  SetEquipmentWords(1, {{21, 6}});
  EXPECT_TRUE(HasLine(UnitInfoText(1), "Towing AT Guns             4/6"));
  SetEquipmentWords(2, {{37, 0}});
  EXPECT_TRUE(HasLine(UnitInfoText(1), "Carrying AT Guns             "));
}

TEST_F(UnitLabels, HoveredUnitLabelByKindOfUnit) {
  struct Case {
    const char* what;
    int unit;
    Values fields;
    Values words;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"a company: strength of full strength", 1, {}, {}, "[ 1] 1st Rifles( 5/ 10)", "Ammo: 5 Fuel: 0 Ent: 2"},
      {"a good leader", 2, {{clss, 20}, {leadership, 1}}, {{10, 9}}, "[ 2] Col. Marr( 9+ 1)", "Ammo: 0 Fuel: 0 Ent: 0"},
      {"a leader of -2", 2, {{clss, 20}, {leadership, -2}}, {{10, 9}}, "[ 2] Col. Marr 9- 2", "Ammo: 0 Fuel: 0 Ent: 0"},
      {"a low bomber", 3, {{surface_or_air, 1}, {mission, 1}, {strength, 2}}, {}, "[ 3] Unit 3( 2/ 0)", "Ammo: 0 Fuel: 0 Alt: Low"},
      {"a high bomber", 3, {{surface_or_air, 1}, {mission, 3}}, {}, nullptr, "Ammo: 0 Fuel: 0 Alt: Hi"},
      {"a night mission", 3, {{surface_or_air, 1}, {mission, 4}}, {}, nullptr, "Ammo: 0 Fuel: 0 Night"},
      {"torpedoes", 3, {{surface_or_air, 1}, {mission, 5}}, {}, nullptr, "Ammo: 0 Fuel: 0 Torp"},
      {"a medium bomber says nothing more", 3, {{surface_or_air, 1}, {mission, 2}}, {}, nullptr, "Ammo: 0 Fuel: 0"},
      {"a production source", 4, {{clss, 19}}, {{22, 30}}, nullptr, "Ammo: 0 Fuel: 0 Prod: 30"},
  };
  for (const Case& c : cases) {
    MakeWorld();
    WriteUnitName(2, "  Col. Marr  ");
    Fields(c.unit, c.fields);
    Words(c.unit, c.words);
    const std::vector<std::string> lines = Lines(HoveredUnitText(static_cast<int16_t>(c.unit)));
    ASSERT_EQ(lines.size(), 3u) << c.what;
    if (c.first) {
      EXPECT_EQ(lines[0], c.first) << c.what;
    }
    EXPECT_EQ(lines[1], c.second) << c.what;
  }
  // The third line is the equipment's name as the names file holds it, without CR.
  const std::string text = HoveredUnitText(1);
  EXPECT_EQ(text.substr(text.rfind(kCR) + 1), "Alvoran Rifles      ");
}

TEST_F(UnitLabels, TheHoveredUnitIsRedWhenBrokenImmobilizedOrOwnAndUnsupplied) {
  struct Case {
    const char* what;
    Values fields;
    int rate_word;
    bool red;
  };
  const Case cases[] = {
      {"in good order", {}, 3, false},
      {"pinned", {{morale_state, 1}}, 3, false},
      {"broken", {{morale_state, 2}}, 3, true},
      {"broken, dismounted", {{morale_state, 3}}, 3, true},
      {"immobilized", {}, -3, true},
      {"own and out of supply", {{supply, -1}}, 3, true},
      {"the enemy's out of supply", {{supply, -1}, {side, 2}}, 3, false},
  };
  for (const Case& c : cases) {
    MakeWorld();
    Fields(1, c.fields);
    Words(1, {{17, c.rate_word}});
    EXPECT_EQ(HoveredUnitInTrouble(1), c.red) << c.what;
  }
}

TEST_F(UnitLabels, ActiveUnitLabelKeepsTheNameUntrimmed) {
  SetUnitFields(1, {{exp, 250}, {fuel, 12}});
  EXPECT_EQ(ActiveUnitText(1, 1), "[ 1] 1st Rifles          ( 5)\rAmmo: 5 Fuel: 12 Ent: 2\r1st Rifles           Exp: 2");
  EXPECT_EQ(ActiveUnitText(0, 0), "");
}

TEST_F(UnitLabels, CombatInfoByGunMoraleHeatOfBattleAndLoad) {
  struct Case {
    const char* what;
    Values fields;
    Values words;
    const char* text;
  };
  const Case cases[] = {
      {"rifles: fire values", {}, {}, "4-1-7\r"},
      {"no range, no fire values", {{weapon_range, 0}}, {}, ""},
      {"a long gun in a fast turret", {}, {{2, 0}, {3, 1}}, "75L Fast Turret\r"},
      {"a heavy machine gun", {}, {{2, 0}, {3, 2}}, "HMG Non-Turreted\r"},
      {"a machine gun", {}, {{2, 0}, {3, 3}}, "MG\r"},
      {"a starred 20 mm", {}, {{2, 0}, {3, 4}}, "20* Non-Turreted\r"},
      {"pinned", {{weapon_range, 0}, {morale_state, 1}}, {}, "Pinned Down\r"},
      {"routed", {{weapon_range, 0}, {morale_state, 3}}, {}, "Routed/Broken\r"},
      {"fanatic", {{weapon_range, 0}, {mission, 200}}, {}, "Fanatic\r"},
      {"heroic", {{weapon_range, 0}, {mission, 201}}, {}, "Heroic\r"},
  };
  for (const Case& c : cases) {
    MakeWorld();
    Fields(1, c.fields);
    Words(1, c.words);
    EXPECT_EQ(CombatInfoText(1), c.text) << c.what;
  }
  MakeWorld();
  SetUnitFields(1, {{weapon_range, 0}, {trans2, 2}});
  SetUnitFields(2, {{next_unit, 3}});
  EXPECT_EQ(CombatInfoText(1), "Unit 2               (prc)\rUnit 3               (prc)\r");
}

// The labels are rebuilt at every move of the mouse: the equipment names are read from the file once
// and kept, and a record past the end of the names file reads blank.
TEST_F(UnitLabels, EquipmentNamesAreReadOnceAndKept) {
  EXPECT_EQ(CachedEquipmentName(1), ReadEquipmentName(1));
  EXPECT_EQ(CachedEquipmentName(30000), std::string(20, ' '));
  EXPECT_EQ(CachedEquipmentName(-1), std::string(20, ' '));
  WriteFileText(EquipmentNamesPath(), "");
  EXPECT_EQ(CachedEquipmentName(1), "Alvoran Rifles      ") << "kept from the first reading";
  ForgetEquipmentNames();
  EXPECT_EQ(CachedEquipmentName(1), std::string(20, ' '));
}

}  // namespace
