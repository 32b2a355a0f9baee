#include "game/fire/fire_resolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/computer/ai_phase.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/fire/battle_markers.h"
#include "game/fire/gun_fire.h"
#include "game/fire/unit_elimination.h"
#include "game/mapview/map_view.h"
#include "game/movement/human_move.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/runtime/file_system.h"
#include "tests/support/equipment_pair.h"
#include "tests/support/fire_world.h"

namespace {

// Gun rows of the battlefield: an 8 mm machine gun, a 75 mm turret gun (AP 11, HE 6, APCR 13), a 105 mm
// howitzer without a share in small-arms fire (AP 9, HE 9).
constexpr int16_t kMachineGun = 1, kTankGun = 2, kHowitzer = 3;

// The fire tests' battlefield with every hex seen, the ground flat, the weapons above, an empty AP
// range table, and each unit with 5 rounds. The firer plays side 2, whose turn it is; the target side 1.
class FireResolution : public FireWorld {
 protected:
  void SetUp() override {
    FireWorld::SetUp();
    ai_phase = 7;
    los_hindrance = 0;
    ClearBattleMarkers();
  }
  void TearDown() override {
    weapons_table.Erase();
    ap_tk_table.Erase();
    ClearBattleMarkers();
    ai_phase = 0;
    last_fire_firer = last_fire_target = 0;
    tohit_vehicle = tohit_infantry = tohit_area = 0;
    move_stop_code = no_undo = 0;
    show_range_buffer = range_limit = 0;
    maze_kind = MazeKind::none;
    generic_build3 = generic_build4 = 0;
    los_hindrance = 0;
    message_text.clear();
    dialog_kind = dialog_answer = 0;
    command_state = computer_busy = next_message_modal = 0;
    Weather_Rules = 0;
    FireWorld::TearDown();
  }

  void Prepare(const std::vector<FireUnit>& units, int columns = 6) {
    Make(units, columns);
    elevation_map.Redim(map_max_x, map_max_y);
    elevation_map.Fill(127);
    recon_map.Redim(1, map_max_x, map_max_y);
    recon_map.Fill(1);
    weapons_table.Redim(12, 3);
    SetGun(kMachineGun, {{1, 7}, {2, 8}, {5, 2}});
    SetGun(kTankGun, {{1, 75}, {2, 75}, {4, 1}, {5, 2}, {6, 11}, {8, 6}, {10, 8}, {12, 13}});
    SetGun(kHowitzer, {{1, 105}, {2, 105}, {6, 9}, {8, 9}});
    ap_tk_table.Redim(2, 15);
    for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::ammo) = 5;
    maze_kind = MazeKind::ground_path;
  }
  static void SetGun(int row, std::initializer_list<std::pair<int, int>> columns) {
    for (const auto& [column, value] : columns) weapons_table(column, row) = static_cast<int16_t>(value);
  }

  // A tank duel over two hexes: unit 1, "Alpha Tanks" (side 2, one factor, the 75 mm gun with AP, facing
  // the target), fires at unit 2, "Bravo Tanks" (side 1, facing back; hull 3 / 2, turret 4 / 2).
  void PrepareTankDuel(int16_t target_strength = 2) {
    Prepare({{.x = 2, .y = 1, .clss = 1, .side = 2, .nation = 2, .target_type = 1, .move_mode = 0, .morale = 8,
              .name = "Alpha Tanks", .hard_attack = kTankGun},
             {.x = 2, .y = 3, .strength = target_strength, .clss = 1, .target_type = 1, .move_mode = 0,
              .name = "Bravo Tanks"}});
    unit_table(1, UnitField::vca) = 2;
    unit_equipment(51, 1) = 1;
    unit_table(2, UnitField::vca) = 5;
    unit_table(2, UnitField::move_rate) = 6;
    unit_equipment(17, 2) = 6;
    SetArmour(2, 3, 2, 4, 2);
  }
  static void SetArmour(int u, int hull_front, int hull_side, int turret_front, int turret_side) {
    unit_equipment(46, u) = static_cast<int16_t>(hull_front);
    unit_equipment(47, u) = static_cast<int16_t>(hull_side);
    unit_equipment(48, u) = static_cast<int16_t>(turret_front);
    unit_equipment(49, u) = static_cast<int16_t>(turret_side);
  }

  // ResolveFire on copies of the arguments; the copies as the fire left them.
  struct Arguments {
    int16_t firer, target, mode;
  };
  static Arguments Fire(int16_t firer, int16_t target, int16_t mode = FireMode::ordered) {
    Arguments a{firer, target, mode};
    ResolveFire(a.firer, a.target, a.mode);
    return a;
  }
  static int16_t Field(int u, int field) { return unit_table(u, field); }
  static int MarkersAt(int x, int y) {
    int n = 0;
    ForEachBattleMarkerAt(static_cast<int16_t>(x), static_cast<int16_t>(y), [&](int16_t) { ++n; });
    return n;
  }
};

// The draws of the tank duel up to the to-kill roll: range 4 (two hexes, random part 0), the unit shot at, the to-hit dice
// 3 and 3 (6 + 1 = 7, a hit), a hull or turret hit, then the to-kill dice.
std::vector<Draw> DuelDraws(bool hull, int tk1, int tk2, std::vector<Draw> more = {}) {
  std::vector<Draw> draws = {DieDraw(1), AnyDraw(), DieDraw(3), DieDraw(3)};
  if (hull) {
    draws.push_back(DieDraw(6));
    draws.push_back(AnyDraw());
  } else {
    draws.push_back(DieDraw(1));
    draws.push_back({1 / 6.0, 1});
  }
  draws.push_back(DieDraw(tk1));
  draws.push_back(DieDraw(tk2));
  draws.insert(draws.end(), more.begin(), more.end());
  return draws;
}

const std::vector<std::string> kDuelSetUpLines = {"Alpha Tanks -> Bravo Tanks", "   Range: 320 meters (+-)",
                                                  "To Hit: Vehicle: 10 Inf: 8 Area: 7", "Buttoned UP AFV: +1",
                                                  "Shot # 1", "Final To hit DRM:1"};

std::vector<std::string> DuelLines(std::vector<std::string> shot_lines) {
  std::vector<std::string> lines = kDuelSetUpLines;
  lines.insert(lines.end(), shot_lines.begin(), shot_lines.end());
  return lines;
}

// The fire range in quarter hexes: 4 a hex beyond the first plus the random part from two hexes on (2
// hexes give 4 to 7, 3 hexes 8 to 11); nearer, the random part, or point blank (1) once acquired.
TEST(FireRange, QuarterHexesByDistanceAndTheRandomPart) {
  const struct {
    int distance, r;
    bool acquired;
    int16_t range;
  } cases[] = {{2, 0, false, 4}, {2, 3, false, 7},  {2, 1, true, 5},   {3, 0, false, 8},    {3, 3, false, 11},
               {1, 2, false, 2}, {1, 2, true, 1},   {0, 3, false, 3},  {0, 0, true, 1},     {9000, 3, false, 32767}};
  for (const auto& c : cases)
    EXPECT_EQ(FireRange(c.distance, c.r, c.acquired), c.range)
        << c.distance << " hexes, random part " << c.r << (c.acquired ? ", acquired" : "");
}

// A hull hit from the front at two hexes: AP 11 less 3 of armour; a to-kill roll of 5 under 8 kills a
// factor. The firer has fired for the turn, spent a round, gained experience for firing and for the
// enemy's loss (the draw 1 to 3 comes up 3) and acquired its target; a wreck marks the hex; the map is
// back in its normal view.
TEST_F(FireResolution, AHullFrontKill) {
  PrepareTankDuel();
  // After the to-kill dice: the fire sound's pick, then the experience draw at 3.
  SeedForDraws(DuelDraws(true, 2, 3, {AnyDraw(), {2 / 3.0, 1}}));
  const Arguments after = Fire(1, 2);
  EXPECT_EQ(ResultLines(), DuelLines({"DR=6 + 1 (DRM) = 7 Target Hit (Hull) Front", "AP (TK#) = 11 - 3 (Armor) = 8",
                                      "8 (Final TK#) TKDR= 5\r", " AFV Destroyed\r"}));
  EXPECT_EQ(after.target, 2) << "the unit last shot at";
  EXPECT_EQ(Strength(2), 1);
  EXPECT_EQ(NationRecord.factors_lost(1, 1), 1);
  EXPECT_EQ(Field(1, UnitField::fired), 1);
  EXPECT_EQ(Field(1, UnitField::moved), 9);
  EXPECT_EQ(Field(1, UnitField::ammo), 4);
  EXPECT_EQ(Field(1, UnitField::acquired_target), 2);
  EXPECT_EQ(Field(1, UnitField::acquisition), 1);
  EXPECT_EQ(Field(1, UnitField::exp), 104) << "1 for firing and 3, the draw, for the enemy's loss";
  EXPECT_EQ(MarkersAt(2, 3), 1);
  EXPECT_EQ(Field(2, UnitField::attack_dir5), 1) << "fire from the north, by a firer of one factor";
  EXPECT_EQ(Field(2, UnitField::spotted), 1);
  EXPECT_EQ(no_undo, 1);
  EXPECT_EQ(ai_phase, 7) << "the computer's step word is given back";
  EXPECT_EQ(show_range_buffer, 0);
  EXPECT_EQ(maze_kind, MazeKind::none) << "the fire display took the route field through its start";
  EXPECT_EQ(tohit_vehicle, 10);
}

// An ordered fire that misses still teaches the firer: its experience goes from 100 to exactly 101, and
// no further without an enemy loss.
TEST_F(FireResolution, AMissGivesTheFirerOnePointOfExperience) {
  PrepareTankDuel();
  SeedForDraws({DieDraw(1), AnyDraw(), DieDraw(6), DieDraw(6)});
  Fire(1, 2);
  EXPECT_EQ(ResultLines(), DuelLines({"DR=12 + 1 (DRM) = 13 Missed"}));
  EXPECT_EQ(Strength(2), 2);
  EXPECT_EQ(Field(1, UnitField::fired), 1);
  EXPECT_EQ(Field(1, UnitField::exp), 101);
}

// The AP range modifier in the to-kill line: none, a loss and a gain at the same range bracket.
TEST_F(FireResolution, TheRangeModifierOfTheToKillLine) {
  const struct {
    int16_t modifier;
    const char* line;
  } cases[] = {{0, "AP (TK#) = 11 - 3 (Armor) = 8"},
               {-2, "AP (TK#) = 11-2(Range) - 3 (Armor) = 6"},
               {3, "AP (TK#) = 11 + 3(Range)  - 3 (Armor) = 11"}};
  for (const auto& c : cases) {
    PrepareTankDuel();
    ap_tk_table(2, 2) = c.modifier;  // 75 mm at fire range 4
    SeedForDraws(DuelDraws(true, 6, 6));
    Fire(1, 2);
    ASSERT_GE(ResultLines().size(), 8u);
    EXPECT_EQ(ResultLines()[7], c.line);
  }
}

// A to-kill roll equal to the final number on the hull immobilizes: a one-factor vehicle stops and its
// equipment's move rate turns negative (and stays so on a second hit); of two or three factors, one is
// left behind immobilized as a unit of its own and the rest keeps moving. The factor left behind is a
// new unit: its equipment copy comes from the set's equipment file, where the tanks' record moves 6 and
// costs 40, which leaving the factor behind charges to no nation.
TEST_F(FireResolution, ImmobilizationAtStrengthOneTwoAndThree) {
  folder_.Write("default/equipment/dvteqp.eqp", EfileBytes({{"", {}}, {"Bravo Tank", {{1, 1}, {16, 0}, {17, 6}, {22, 40}}}}));
  folder_.Write("default/equipment/dvteqp.txt", NamesBytes({{"", {}}, {"Bravo Tank", {}}}));
  const struct {
    int16_t strength, move_mode, move_rate_word;
    const char* line;
  } cases[] = {{1, 0, 6, "Track Hit -  Vehicle Immobilized."},
               {1, 2, 6, " Vehicle Immobilized."},
               {1, 0, -6, "Track Hit -  Vehicle Immobilized."},  // a second immobilizing hit
               {2, 0, 6, "Track Hit -  Vehicle Immobilized."},
               {3, 0, 6, "Track Hit -  Vehicle Immobilized."}};
  for (const auto& c : cases) {
    SCOPED_TRACE("strength " + std::to_string(c.strength) + ", move rate word " + std::to_string(c.move_rate_word));
    PrepareTankDuel(c.strength);
    SetArmour(2, 4, 2, 4, 2);
    unit_equipment(16, 2) = c.move_mode;
    unit_equipment(17, 2) = c.move_rate_word;
    for (int n = 0; n <= NationRecord.production_points.Upper(); ++n) NationRecord.production_points(n) = 500;
    SeedForDraws(DuelDraws(true, 3, 4));
    Fire(1, 2);
    for (int n = 0; n <= NationRecord.production_points.Upper(); ++n)
      EXPECT_EQ(NationRecord.production_points(n), 500) << "the factor left behind is charged to no nation";
    EXPECT_EQ(ResultLines(), DuelLines({"DR=6 + 1 (DRM) = 7 Target Hit (Hull) Front", "AP (TK#) = 11 - 4 (Armor) = 7",
                                        "7 (Final TK#) TKDR= 7\r", c.line}));
    if (c.strength == 1) {
      EXPECT_EQ(Field(2, UnitField::move_rate), 0);
      EXPECT_EQ(unit_equipment(17, 2), -6) << "an immobilized vehicle stays immobilized";
      EXPECT_EQ(unit_count, 2);
    } else {
      ASSERT_EQ(unit_count, 3) << "one factor split off";
      EXPECT_EQ(Strength(3), 1);
      EXPECT_EQ(Field(3, UnitField::move_rate), 0);
      EXPECT_EQ(unit_equipment(17, 3), -6);
      EXPECT_EQ(Hex(2, 3), (std::vector<int>{3, 2}));
      EXPECT_EQ(Strength(2), c.strength - 1);
      EXPECT_EQ(Field(2, UnitField::move_rate), 6);
      EXPECT_EQ(unit_equipment(17, 2), 6);
    }
  }
}

// A turret hit at the final number: armour shock, and a kill only on 3 or more, then 4 or more.
TEST_F(FireResolution, ArmourShock) {
  const struct {
    std::vector<Draw> shock;
    int16_t strength_after;
    bool killed;
  } cases[] = {{{DieDraw(2)}, 2, false}, {{DieDraw(3), DieDraw(4)}, 1, true}, {{DieDraw(6), DieDraw(3)}, 2, false}};
  for (const auto& c : cases) {
    PrepareTankDuel();
    SeedForDraws(DuelDraws(false, 3, 4, c.shock));
    Fire(1, 2);
    std::vector<std::string> lines = DuelLines({"DR=6 + 1 (DRM) = 7 Target Hit (Turret) Front",
                                                "AP (TK#) = 11 - 4 (Armor) = 7", "7 (Final TK#) TKDR= 7\r",
                                                "Armor Shock (Unconfirmed Kill"});
    if (c.killed) lines.push_back("AFV destroyed");
    EXPECT_EQ(ResultLines(), lines);
    EXPECT_EQ(Strength(2), c.strength_after);
  }
}

// A to-kill roll of 2 doubles the final number before the comparison: 1 becomes 2 (immobilized, where
// it would have bounced off) and 3 becomes 6 (destroyed).
TEST_F(FireResolution, ACriticalHitDoublesTheFinalNumber) {
  const struct {
    int16_t hull_front;
    const char* final_line;
    const char* outcome;
  } cases[] = {{10, "1 (Final TK#) TKDR= 2\r", "Track Hit -  Vehicle Immobilized."},
               {8, "3 (Final TK#) TKDR= 2\r", " AFV Destroyed\r"}};
  for (const auto& c : cases) {
    PrepareTankDuel();
    SetArmour(2, c.hull_front, 2, 4, 2);
    SeedForDraws(DuelDraws(true, 1, 1));
    Fire(1, 2);
    const std::vector<std::string> lines = ResultLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], c.final_line);
    EXPECT_EQ(lines[9], c.outcome);
    EXPECT_EQ(message_text.substr(message_text.size() - 14), " Critical Hit\r");
  }
}

// A miss that still makes the area number scatters the gun's fire over the hex at half its fire power:
// the 105 mm (20) at 10, with the shot's modifier, 1KIA on the infantry hit.
TEST_F(FireResolution, AMissWithAnAreaHit) {
  Prepare({{.x = 2, .y = 1, .clss = 1, .side = 2, .nation = 2, .target_type = 1, .move_mode = 0,
            .name = "Alpha Tanks", .hard_attack = kHowitzer},
           {.x = 2, .y = 5, .strength = 5, .name = "Charlie Rifles"}});
  sa_table(4, 8) = 1;
  // Range 13 (4 hexes, random part 1); to hit 3 + 4; area dice 3 + 4; the hit list 6, then lower dice.
  const Draw low = {0, 5 / 6.0};
  SeedForDraws({DieDraw(3), AnyDraw(), DieDraw(3), DieDraw(4), DieDraw(3), DieDraw(4), DieDraw(6), low, low, low, low});
  Fire(1, 2);
  EXPECT_EQ(ResultLines(),
            (std::vector<std::string>{"Alpha Tanks -> Charlie Rifles", "   Range: 640 meters (+-)",
                                      "To Hit: Infantry: 6 Vehicle: 8 Area: 8", "Buttoned UP AFV: +1", "Shot # 1",
                                      "Final To hit DRM:1", "DR=7 + 1 (DRM) = 8 Missed", "10 FP: UMDR=7 + 1 = 8: 1KIA"}));
  EXPECT_EQ(Strength(2), 3);
  EXPECT_EQ(State(2), 3);
  EXPECT_EQ(tohit_infantry, 6);
  EXPECT_EQ(tohit_area, 8);
}

// Heavy flak (class 6) never hits directly: a roll that would hit only scatters area fire (75 mm, 12, at
// half), and against armour the line says so.
TEST_F(FireResolution, HeavyFlakFiresOnlyAreaFire) {
  PrepareTankDuel();
  unit_table(1, UnitField::clss) = 6;
  unit_equipment(9, 1) = 0;
  SeedForDraws({DieDraw(1), AnyDraw(), DieDraw(1), DieDraw(2), DieDraw(2), DieDraw(2)});
  Fire(1, 2);
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"Alpha Tanks -> Bravo Tanks", "   Range: 320 meters (+-)",
                                                     "To Hit: Vehicle: 10 Inf: 8 Area: 7", "Shot # 1",
                                                     "Final To hit DRM:0", "Area Hit vs AFV",
                                                     "6 FP: UMDR=4:  -No Effect-"}));
  EXPECT_EQ(Strength(2), 2);
}

// Small arms: the unit that has stood in the hex longest decides whether the hex is soft. Rifles of
// three factors at point blank roll twice: two factors at full fire power, the odd one at half; a pinned
// firer halves first, while a broken one (morale 2 or 3), which fires only at point blank, keeps its
// full fire power under the same line. Over a hard bottom unit, adjacent rifles only close in.
TEST_F(FireResolution, SmallArmsFire) {
  struct Case {
    bool soft_bottom;
    int16_t morale_state;
    std::vector<Draw> draws;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {true, 0, {DieDraw(3), DieDraw(3), DieDraw(4), DieDraw(2), DieDraw(3)},
       {"Delta Rifles -> Bravo Tanks", "   Range: 160 meters (+-)", "6 FP (SA) ", "Point Blank Fire x 2 = 12\r",
        "12 FP: UMDR=7:  -No Effect-", "6 FP: UMDR=5:  -No Effect-"}},
      {true, 1, {DieDraw(3), DieDraw(3), DieDraw(4), DieDraw(2), DieDraw(3)},
       {"Delta Rifles -> Bravo Tanks", "   Range: 160 meters (+-)", "6 FP (SA) ", "Point Blank Fire x 2 = 12\r",
        "Point Blank Fire x 2 = 12", "Firing Unit Pinned x 1/26\r", "6 FP: UMDR=7:  -No Effect-",
        "3 FP: UMDR=5:  -No Effect-"}},
      {true, 2, {DieDraw(3), DieDraw(3), DieDraw(4), DieDraw(2), DieDraw(3)},
       {"Delta Rifles -> Bravo Tanks", "   Range: 160 meters (+-)", "6 FP (SA) ", "Point Blank Fire x 2 = 12\r",
        "Point Blank Fire x 2 = 12", "Firing Unit Pinned x 1/212\r", "12 FP: UMDR=7:  -No Effect-",
        "6 FP: UMDR=5:  -No Effect-"}},
      {true, 3, {DieDraw(3), DieDraw(3), DieDraw(4), DieDraw(2), DieDraw(3)},
       {"Delta Rifles -> Bravo Tanks", "   Range: 160 meters (+-)", "6 FP (SA) ", "Point Blank Fire x 2 = 12\r",
        "Point Blank Fire x 2 = 12", "Firing Unit Pinned x 1/212\r", "12 FP: UMDR=7:  -No Effect-",
        "6 FP: UMDR=5:  -No Effect-"}},
      {false, 0, {DieDraw(3)}, {"Delta Rifles -> Echo Rifles", "   Range: 160 meters (+-)", "Close Assault"}},
  };
  for (const Case& c : cases) {
    const FireUnit rifles{.x = 2, .y = 2, .strength = 3, .side = 2, .nation = 2, .name = "Delta Rifles",
                          .soft_attack = 6};
    const FireUnit tank{.x = 2, .y = 3, .clss = 1, .target_type = 1, .move_mode = 0, .name = "Bravo Tanks"};
    const FireUnit infantry{.x = 2, .y = 3, .strength = 4, .name = "Echo Rifles"};
    // The unit listed first heads the hex; the target is the head, as a click picks it.
    if (c.soft_bottom)
      Prepare({rifles, tank, infantry});
    else
      Prepare({rifles, infantry, tank});
    unit_table(1, UnitField::weapon_range) = 1;
    unit_table(1, UnitField::morale_state) = c.morale_state;
    SeedForDraws(c.draws);
    Fire(1, 2);
    EXPECT_EQ(ResultLines(), c.lines) << "soft bottom " << c.soft_bottom << " morale " << c.morale_state;
    EXPECT_EQ(Field(1, UnitField::fired), 1);
    EXPECT_EQ(Field(1, UnitField::ammo), 4);
    EXPECT_EQ(Field(1, UnitField::exp), 101) << "a point for firing, none for a loss";
  }
}

// Infantry without a gun beside armour that nothing in the hex leaves open to small arms closes in: of
// four factors three find the courage, so one attack of two factors and one of one. The first takes a
// factor of the tank; the tank's machine guns (defence 3) take one of the attackers.
TEST_F(FireResolution, ACatAttack) {
  Prepare({{.x = 2, .y = 2, .strength = 4, .side = 2, .nation = 2, .name = "Echo Rifles", .soft_attack = 6},
           {.x = 2, .y = 3, .strength = 3, .clss = 1, .target_type = 1, .move_mode = 0, .name = "Bravo Tanks"}});
  unit_equipment(61, 2) = 1;
  unit_equipment(62, 2) = 2;
  const Draw pass = {0, 0.5}, six = DieDraw(6), two_or_more = {1 / 6.0, 1}, three_or_more = {2 / 6.0, 1};
  SeedForDraws({AnyDraw(),                                      // range
                pass, pass, pass, pass, six, two_or_more, pass, pass,  // courage: 3 of 4 at morale 7
                DieDraw(1), DieDraw(1), AnyDraw(),              // attack of 2: hit, a wreck marker
                DieDraw(1), {0, 2 / 6.0}, AnyDraw(),            // defence 3: the attacker loses a factor
                two_or_more, AnyDraw(),                         // attack of 1: missed
                three_or_more, AnyDraw()});                     // defence: missed
  Fire(1, 2);
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"Echo Rifles -> Bravo Tanks", "   Range: 160 meters (+-)",
                                                     "CAT Attack ?", "Bravo Tanks          factor eliminated !"}));
  EXPECT_EQ(message_text, "This will be a CAT attack.\r");
  EXPECT_EQ(Strength(2), 2);
  EXPECT_EQ(Strength(1), 3);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Attacker loses one factor.");
  EXPECT_EQ(Field(1, UnitField::moved), 6);
  EXPECT_EQ(Field(1, UnitField::fired), 1);
  EXPECT_EQ(Field(1, UnitField::ammo), 4);
  EXPECT_EQ(MarkersAt(2, 3), 1);
  EXPECT_EQ(MarkersAt(2, 2), 1);
}

// A tank that has not moved drives over infantry in the open at point blank: one roll a factor at fire
// power 8 (gun 4, bow and coaxial machine guns), with the target's movement in the open against it.
// It spends no round.
TEST_F(FireResolution, AnOverRun) {
  Prepare({{.x = 2, .y = 2, .strength = 2, .clss = 1, .side = 2, .nation = 2, .target_type = 1, .move_mode = 0,
            .name = "Alpha Tanks", .hard_attack = kTankGun},
           {.x = 2, .y = 3, .strength = 4, .name = "Echo Rifles"}});
  unit_equipment(60, 1) = 1;
  unit_equipment(62, 1) = 1;
  unit_table(1, UnitField::move_rate) = 6;
  unit_table(1, UnitField::acquired_target) = 2;  // acquired: point blank for sure
  unit_table(2, UnitField::moves_used) = 2;
  SeedForDraws({AnyDraw(), DieDraw(3), DieDraw(4), DieDraw(2), DieDraw(2)});
  Fire(1, 2);
  EXPECT_EQ(ResultLines(),
            (std::vector<std::string>{"Alpha Tanks -> Echo Rifles", "   Range: 160 meters (+-)",
                                      "8 FP: UMDR=7 - 2 = 5:  -No Effect-", "8 FP: UMDR=4 - 2 = 2:  -No Effect-"}));
  EXPECT_EQ(Field(1, UnitField::fired), 1);
  EXPECT_EQ(Field(1, UnitField::moved), 6);
  EXPECT_EQ(Field(1, UnitField::ammo), 5);
}

// The fires that do not take place: no line, the computer's step word as it was, and a map shown dark
// but for the two hexes goes back to its normal view.
TEST_F(FireResolution, FiresThatDoNotTakePlace) {
  struct Case {
    const char* why;
    std::function<void()> arrange;
    bool display_shown;
  };
  const Case cases[] = {
      {"a leader", [] { unit_table(1, UnitField::clss) = 20; }, true},
      {"no fire power", [] { unit_equipment(3, 1) = 0; }, false},
      {"artillery that moved",
       [] {
         unit_table(1, UnitField::clss) = 4;
         unit_table(1, UnitField::moved) = 1;
       },
       true},
      {"fired already", [] { unit_table(1, UnitField::fired) = 1; }, true},
      {"the same side", [] { unit_table(2, UnitField::side) = 2; }, true},
      {"blocked sight", [] { elevation_map(2, 2) = 140; }, true},
      {"broken beyond point blank", [] { unit_table(1, UnitField::morale_state) = 2; }, true},
      {"no ammunition", [] { unit_table(1, UnitField::ammo) = 0; }, true},
      {"an unseen hex", [] { recon_map(1, 2, 3) = 0; }, false},
      // A firer not on the map has no hex to fire from, whatever hex its record still names.
      {"carried aboard a vehicle", [] { unit_table(1, UnitField::status) = -1; }, false},
      {"waiting to arrive, or in another window of a world map", [] { unit_table(1, UnitField::status) = -2; }, false},
  };
  for (const Case& c : cases) {
    PrepareTankDuel();
    c.arrange();
    SeedRandom(1);
    Fire(1, 2);
    EXPECT_TRUE(ResultLines().empty()) << c.why;
    EXPECT_EQ(ai_phase, 7) << c.why;
    EXPECT_EQ(show_range_buffer, 0) << c.why;
    EXPECT_EQ(maze_kind == MazeKind::none, c.display_shown) << c.why;
    EXPECT_EQ(Strength(2), 2) << c.why;
    EXPECT_EQ(Field(1, UnitField::fired) == 1, std::string(c.why) == "a leader" || std::string(c.why) == "fired already")
        << c.why;
  }
}

// Artillery that moved still fires when its move meets an enemy (contact fire), and without a sight check.
TEST_F(FireResolution, ContactFireIsNotRefusedForHavingMoved) {
  PrepareTankDuel();
  unit_table(1, UnitField::clss) = 4;
  unit_table(1, UnitField::moved) = 1;
  elevation_map(2, 2) = 140;
  SeedForDraws(DuelDraws(true, 2, 3));
  Fire(1, 2, FireMode::contact);
  EXPECT_FALSE(ResultLines().empty());
  EXPECT_EQ(Field(1, UnitField::fired), 1);
}

// Fire at a unit of a nation not at war with the firer's.
class NeutralFire : public FireResolution {
 protected:
  void SetUp() override {
    FireResolution::SetUp();
    OnModalShown([this](Form& form) {
      if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
        asked = true;
        Label& button = answer_yes ? *question->Label3 : *question->Label2;
        MouseDownOn(button, vbLeftButton, 4, 4);
        MouseUpOn(button, vbLeftButton, 4, 4);
        return;
      }
      if (auto* message = dynamic_cast<MessageWindow*>(&form)) modal_messages.push_back(message->Label2->Caption());
      form.Unload();
    });
  }
  bool answer_yes = false;
  bool asked = false;
  std::vector<std::string> modal_messages;
};

// A person attacking a neutral under a computer political leader loses 100 points and the politics; a
// person otherwise is asked; the computer is never asked. War follows unless the fire was contact fire.
TEST_F(NeutralFire, TheNeutralStepsFourCases) {
  struct Case {
    const char* who;
    uint8_t political_leader;
    int16_t busy, mode;
    bool yes;
    bool asked, fired, war;
  };
  const Case cases[] = {
      {"a person under a computer leader", 1, 0, FireMode::ordered, false, false, true, true},
      {"a person who confirms", 0, 0, FireMode::ordered, true, true, true, true},
      {"a person who declines", 0, 0, FireMode::ordered, false, true, false, false},
      {"the computer", 0, -1, FireMode::ordered, false, false, true, true},
      {"contact fire", 0, 0, FireMode::contact, true, true, true, false},
  };
  for (const Case& c : cases) {
    PrepareTankDuel();
    war_matrix(1, 2) = war_matrix(2, 1) = 0;
    NationRecord.political_leader(2) = c.political_leader;
    NationRecord.victory_points(2) = 500;
    computer_busy = c.busy;
    answer_yes = c.yes;
    asked = false;
    modal_messages.clear();
    Form21->List1->Clear();
    SeedForDraws(DuelDraws(true, 6, 6));
    Fire(1, 2, c.mode);
    EXPECT_EQ(asked, c.asked) << c.who;
    EXPECT_EQ(!ResultLines().empty(), c.fired) << c.who;
    EXPECT_EQ(war_matrix(2, 1) == 1, c.war) << c.who;
    EXPECT_EQ(ai_phase, 7) << c.who;
    EXPECT_EQ(dialog_kind, 0) << c.who;
    if (c.political_leader == 1) {
      EXPECT_EQ(NationRecord.victory_points(2), 400);
      EXPECT_EQ(NationRecord.political_leader(2), 0);
      ASSERT_FALSE(modal_messages.empty());
      EXPECT_EQ(modal_messages[0], "You have initiated an attack that the Political Commander has not authorised.");
    } else {
      EXPECT_EQ(NationRecord.victory_points(2), 500) << c.who;
    }
    computer_busy = 0;
  }
}

// An assessment works the numbers out and reports them, and changes no unit; the same pair again only
// shows the window, drawing nothing; a firer without weapons gives both arguments back as 0.
TEST_F(FireResolution, AnAssessmentChangesNoUnit) {
  PrepareTankDuel();
  const VbTable<int16_t> units = unit_table, equipment = unit_equipment;
  // A question loading as the pointer's move over an enemy runs the estimate stays for the person.
  Form13->Label1->SetCaption("Do you want to end your turn ?");
  SeedRandom(3);
  const Arguments after = Fire(1, 2, FireMode::assess);
  EXPECT_TRUE(Form13.Loaded()) << "the estimate closed the question being asked";
  Form13.Unload();
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"Alpha Tanks -> Bravo Tanks", "   Range: 320 meters (+-)",
                                                     "To Hit: Vehicle: 10 Inf: 8 Area: 7", "Buttoned UP AFV: +1",
                                                     "Firer-Base DRMs = 1"}));
  auto same = [](const VbTable<int16_t>& a, const VbTable<int16_t>& b) {
    return a.size() == b.size() && std::equal(a.data(), a.data() + a.size(), b.data());
  };
  EXPECT_TRUE(same(unit_table, units));
  EXPECT_TRUE(same(unit_equipment, equipment));
  EXPECT_EQ(after.firer, 1);
  EXPECT_EQ(after.target, 2);
  EXPECT_EQ(last_fire_firer, 1);
  EXPECT_EQ(last_fire_target, 2);
  EXPECT_EQ(ai_phase, 7);
  EXPECT_EQ(maze_kind, MazeKind::ground_path) << "nothing is drawn on the map";

  SeedRandom(3);
  const double first = Rnd();
  SeedRandom(3);
  Fire(1, 2, FireMode::assess);
  EXPECT_EQ(Rnd(), first) << "a repeated assessment draws nothing";
  EXPECT_EQ(ResultLines().size(), 5u);

  unit_equipment(3, 1) = 0;
  last_fire_firer = last_fire_target = 0;
  const Arguments unarmed = Fire(1, 2, FireMode::assess_other);
  EXPECT_EQ(unarmed.firer, 0);
  EXPECT_EQ(unarmed.target, 0);
}

// While the computer plays it weighs the same pair again after units have changed: each assessment is
// worked out afresh and opens no window.
TEST_F(FireResolution, TheComputersAssessmentsAreAlwaysFreshAndOpenNoWindow) {
  PrepareTankDuel();
  computer_busy = -1;
  Form21.Unload();
  SeedRandom(3);
  Fire(1, 2, FireMode::assess_other);
  const int16_t vehicle = tohit_vehicle;
  EXPECT_FALSE(Form21.Loaded() && Form21->Visible());
  SeedRandom(3);
  const double first = Rnd();
  SeedRandom(3);
  tohit_vehicle = 0;
  Fire(1, 2, FireMode::assess_other);
  EXPECT_NE(Rnd(), first) << "the repeated pair is worked out again";
  EXPECT_EQ(tohit_vehicle, vehicle);
  EXPECT_FALSE(Form21.Loaded() && Form21->Visible());
  EXPECT_EQ(last_fire_firer, 0);
  computer_busy = 0;
}

// The generator is seeded once per game: a fire goes on with the game's sequence.
TEST_F(FireResolution, AFireDoesNotReseedTheGenerator) {
  PrepareTankDuel();
  SeedRandom(11);
  const double first = Rnd(), second = Rnd();
  (void)first;
  SeedRandom(11);
  Fire(1, 2, FireMode::assess);  // draws the random part of the range only
  EXPECT_EQ(Rnd(), second);
}

// Fire at an aircraft classifies, and draws its shots from, the air stack it flies in, not the ground
// units below; a target stack found empty ends the shots quietly.
TEST_F(FireResolution, FireWalksTheTargetsOwnLayer) {
  // The tank's small arms would fire instead of its gun at a soft hex, as the ground below the aircraft is.
  Prepare({{.x = 2, .y = 1, .clss = 1, .side = 2, .nation = 2, .target_type = 1, .move_mode = 0,
            .name = "Alpha Tanks", .soft_attack = 4, .hard_attack = kTankGun},
           {.x = 2, .y = 3, .clss = 9, .target_type = 2, .move_mode = 5, .name = "Foxtrot Bombers", .layer = 1},
           {.x = 2, .y = 3, .strength = 5, .name = "Echo Rifles"}});
  unit_equipment(51, 1) = 1;
  SeedForDraws({DieDraw(1), AnyDraw(), DieDraw(6), DieDraw(6)});  // a miss
  const Arguments after = Fire(1, 2);
  EXPECT_EQ(after.target, 2);
  const std::vector<std::string> lines = ResultLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Shot # 1"), lines.end()) << "the gun fired at the aircraft";

  // The aircraft is no longer linked in its hex: no shot is fired and nothing else is read.
  UnlinkUnitFromHex(2);
  unit_table(1, UnitField::fired) = 0;
  const Arguments empty = Fire(1, 2);
  EXPECT_EQ(empty.target, 2);
  for (const std::string& line : ResultLines()) EXPECT_EQ(line.find("Shot #"), std::string::npos) << line;
}

// A factor the loss routines took to 0 is eliminated there, once: one unit counted lost, one record in
// its side's loss log.
TEST_F(FireResolution, AUnitIsEliminatedOnce) {
  PrepareTankDuel(1);
  SeedForDraws(DuelDraws(true, 2, 3));
  Fire(1, 2);
  EXPECT_EQ(Strength(2), 0);
  EXPECT_TRUE(Hex(2, 3).empty());
  EXPECT_EQ(NationRecord.units_lost(1, 1), 1);
  EXPECT_EQ(FileLength(LossLogPath(1)), kLossRecordSize);
}

// The range in metres is worked out wide: 250 hexes are 40000 metres.
TEST_F(FireResolution, ALongRangeIsWrittenInFull) {
  Prepare({{.x = 2, .y = 2, .clss = 1, .side = 2, .nation = 2, .target_type = 1, .move_mode = 0,
            .name = "Alpha Tanks", .hard_attack = kTankGun},
           {.x = 252, .y = 2, .clss = 1, .target_type = 1, .move_mode = 0, .name = "Bravo Tanks"}},
          260);
  Fire(1, 2, FireMode::assess);
  ASSERT_GE(ResultLines().size(), 2u);
  EXPECT_EQ(ResultLines()[0], "Alpha Tanks -> Bravo Tanks");
  EXPECT_EQ(ResultLines()[1], "   Range: 40000 meters (+-)");
  EXPECT_EQ(tohit_vehicle, 2);
}

// A minefield strikes every mover that meets it, one roll at fire power 8 a factor against the mover's
// hex, whatever the mover could do itself; the mover keeps its fire, move and rounds.
TEST_F(FireResolution, AMinefieldStrikesEveryMover) {
  struct Case {
    const char* mover;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"an armed unit", [] {}},
      {"a unit without weapons", [] { unit_equipment(2, 1) = 0; }},
      {"a unit without ammunition", [] { unit_table(1, UnitField::ammo) = 0; }},
      {"a leader", [] { unit_table(1, UnitField::clss) = 20; }},
      {"a unit moving into an unseen hex", [] { recon_map(1, 2, 3) = 0; }},
      {"a broken unit", [] { unit_table(1, UnitField::morale_state) = 2; }},
  };
  for (const Case& c : cases) {
    Prepare({{.x = 2, .y = 2, .strength = 3, .side = 2, .nation = 2, .name = "Echo Rifles", .soft_attack = 6},
             {.x = 2, .y = 3, .strength = 2, .clss = 7, .uRec = 33, .name = "Mines"}});
    generic_build3 = 33;
    c.arrange();
    SeedForDraws({DieDraw(6), DieDraw(3), DieDraw(4), DieDraw(2), DieDraw(4)});
    Fire(1, 2, FireMode::contact);
    EXPECT_EQ(ResultLines(),
              (std::vector<std::string>{"Attempting to Clear Mines", "Echo Rifles -> Mines Range: 160 meters (+-)",
                                        "Mines !", "8 FP: UMDR=7:  -No Effect-", "8 FP: UMDR=6:  -No Effect-"}))
        << c.mover;
    EXPECT_EQ(Field(1, UnitField::fired), 0) << c.mover;
    EXPECT_EQ(Field(1, UnitField::moved), 0) << c.mover;
    EXPECT_EQ(ai_phase, 7) << c.mover;
    EXPECT_EQ(show_range_buffer, 0) << c.mover;
  }
}

// A submarine that slips away costs the firer its fire and a round, never more rounds than it has; a
// firer left with none cannot fire again.
TEST_F(FireResolution, ASubmarineEvades) {
  for (int16_t rounds : {1, 0}) {
    Prepare({{.x = 2, .y = 2, .clss = 12, .side = 2, .nation = 2, .target_type = 3, .move_mode = 6,
              .name = "Golf Destroyer", .hard_attack = kTankGun},
             {.x = 2, .y = 4, .clss = 11, .target_type = 3, .move_mode = 6, .name = "Hotel Submarine"}});
    unit_table(1, UnitField::ammo) = rounds;
    SeedForDraws({DieDraw(1)});  // 1 + 1 against a light naval unit: 2, evaded
    const Arguments after = Fire(1, 2);
    EXPECT_EQ(after.mode, FireMode::evaded) << "the submarine slips away before the rounds are counted";
    EXPECT_EQ(Field(1, UnitField::ammo), 0) << "from " << rounds;
    EXPECT_EQ(Field(1, UnitField::fired), 1);
    EXPECT_TRUE(ResultLines().empty());
    EXPECT_EQ(show_range_buffer, 0);
    unit_table(1, UnitField::fired) = 0;
    SeedForDraws({DieDraw(6)});  // the submarine stays
    const Arguments again = Fire(1, 2);
    EXPECT_EQ(again.mode, FireMode::ordered);
    EXPECT_TRUE(ResultLines().empty()) << "no rounds left";
  }
}

// A gun row the weapons table lacks fires nothing: alone it leaves the unit without fire power, and
// with small arms the unit is a small-arms firer against armour.
TEST_F(FireResolution, AGunRowTheTableLacksFiresNothing) {
  PrepareTankDuel();
  unit_equipment(3, 1) = 99;
  SeedRandom(5);
  Fire(1, 2);
  EXPECT_TRUE(ResultLines().empty());
  unit_equipment(2, 1) = 4;
  SeedForDraws({DieDraw(1)});
  Fire(1, 2);
  EXPECT_EQ(ResultLines(), (std::vector<std::string>{"Alpha Tanks -> Bravo Tanks", "   Range: 320 meters (+-)",
                                                     "SA->Armor No Effect"}));
}

}  // namespace
