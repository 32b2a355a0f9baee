#include "game/fire/unit_elimination.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "game/commands/hangar_deck.h"
#include "game/data/carrier_lists.h"
#include "game/data/game_state.h"
#include "game/data/unit_validation.h"
#include "game/purchase/new_unit_placement.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/support/fire_world.h"
#include "tests/support/move_world.h"

namespace {

class Elimination : public FireWorld {
 protected:
  static std::string Name(int u) { return ReadUnitName(static_cast<int16_t>(u)); }
  static std::vector<std::string> Boxes() {
    std::vector<std::string> prompts;
    for (const ShownBox& box : ShownBoxes()) prompts.push_back(box.prompt);
    return prompts;
  }
};

// A leader with a unit under his command in another hex goes to that unit, however far, as a
// one-factor "Replacement"; his old hex is left without him.
TEST_F(Elimination, ALeaderEscapesToAUnitUnderHisCommand) {
  Make({{.strength = 0, .clss = 20, .name = "Col. Varga"},
        {.x = 2, .y = 3, .strength = 3},
        {.x = 0, .y = 5, .strength = 2}});
  unit_table(3, UnitField::cmdr) = 1;
  int16_t u = 1;
  EliminateUnit(u);
  EXPECT_EQ(u, 1);
  EXPECT_EQ(Strength(1), 1);
  EXPECT_EQ(unit_table(1, UnitField::mapx), 0);
  EXPECT_EQ(unit_table(1, UnitField::mapy), 5);
  EXPECT_EQ(Hex(0, 5), (std::vector<int>{1, 3}));
  EXPECT_TRUE(Hex(2, 2).empty());
  EXPECT_EQ(Name(1), "Replacement         ");
  EXPECT_FALSE(FileExists(LossLogPath(1))) << "an escaping leader is not lost";
}

// Without such a unit he goes to the first friendly unit (in index order) within 11 hexes, else to the
// nearest; units not on the map, not arrived, of the other side or in his own hex do not count.
TEST_F(Elimination, ALeaderEscapesToTheFirstNearFriendOrTheNearest) {
  struct Case {
    std::vector<FireUnit> others;
    int target;
  };
  const Case cases[] = {
      {{{.x = 5, .y = 5}, {.x = 2, .y = 3}}, 2},  // both within 11: the first in index order
      {{{.x = 2, .y = 2}, {.x = 5, .y = 0, .side = 2, .nation = 2}, {.x = 4, .y = 4}}, 4},
  };
  for (const Case& c : cases) {
    std::vector<FireUnit> units = {{.clss = 20}};
    units.insert(units.end(), c.others.begin(), c.others.end());
    Make(units);
    int16_t u = 1;
    EliminateUnit(u);
    EXPECT_EQ(unit_table(1, UnitField::mapx), unit_table(c.target, UnitField::mapx));
    EXPECT_EQ(unit_table(1, UnitField::mapy), unit_table(c.target, UnitField::mapy));
  }
}

// Far apart, the nearest friend is chosen even past 11 hexes.
TEST_F(Elimination, ALeaderFarFromEveryFriendGoesToTheNearest) {
  std::vector<WorldUnit> world = {{0, 1, 1, 1, 20}, {0, 2, 1, 1, 0}, {0, 2, 1, 1, 0}};
  MakeSmallWorld(40, 40, world, 2, 2);
  PlaceUnitInHex(0, 0, 1);
  PlaceUnitInHex(39, 39, 2);
  PlaceUnitInHex(20, 20, 3);
  int16_t u = 1;
  EliminateUnit(u);
  EXPECT_EQ(unit_table(1, UnitField::mapx), 20);
}

// With no friend outside his hex the leader is killed and set off the map, even beside friends.
TEST_F(Elimination, ALeaderWithNowhereToGoIsKilled) {
  Make({{.clss = 20}, {.strength = 4}, {.x = 5, .y = 5, .side = 2, .nation = 2}});
  int16_t u = 1;
  EliminateUnit(u);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Leader Killed"});
  EXPECT_EQ(Strength(1), 0);
  EXPECT_EQ(unit_table(1, UnitField::status), -2);
  EXPECT_EQ(Hex(2, 2), std::vector<int>{2});
}

// A ship at sea is no refuge, whether the leader commands it or it is his nearest friend: he escapes to
// a unit on land beyond it, and with only ships left he is killed. An aircraft over land is a refuge.
TEST_F(Elimination, ALeaderNeverEscapesOntoTheSea) {
  struct Case {
    const char* what;
    std::vector<FireUnit> others;  // units 2 and on; unit 2 at (2, 3) is the ship he commands, on the sea
    int refuge;                    // the unit he escapes to, 0 when he is killed
  };
  const FireUnit ship{.x = 2, .y = 3, .strength = 4, .target_type = 3, .move_mode = MoveMode::naval};
  const Case cases[] = {
      {"the ship he commands, then a nearer ship, then the rifles on land", {ship, {.x = 3, .y = 3, .target_type = 3, .move_mode = MoveMode::naval}, {.x = 5, .y = 5}}, 4},
      {"only ships", {ship, {.x = 3, .y = 3, .target_type = 3, .move_mode = MoveMode::naval}}, 0},
      {"fighters over land", {ship, {.x = 4, .y = 4, .move_mode = MoveMode::air, .layer = 1}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t boxes = ShownBoxes().size();
    std::vector<FireUnit> units = {{.clss = 20}};
    units.insert(units.end(), c.others.begin(), c.others.end());
    Make(units);
    SetSmallMoveCosts();
    for (int x = 0; x <= 3; ++x) terrain_map.Cell(x, 3, 0) = MoveTerrain::sea;
    unit_table(2, UnitField::cmdr) = 1;
    int16_t u = 1;
    EliminateUnit(u);
    if (c.refuge == 0) {
      ASSERT_EQ(ShownBoxes().size(), boxes + 1);
      EXPECT_EQ(ShownBoxes().back().prompt, "Leader Killed");
      EXPECT_EQ(unit_table(1, UnitField::status), -2);
      continue;
    }
    EXPECT_EQ(Strength(1), 1);
    EXPECT_EQ(unit_table(1, UnitField::mapx), unit_table(c.refuge, UnitField::mapx));
    EXPECT_EQ(unit_table(1, UnitField::mapy), unit_table(c.refuge, UnitField::mapy));
    EXPECT_TRUE(IsUnitInHexStack(1, 0, unit_table(1, UnitField::mapx), unit_table(1, UnitField::mapy)));
  }
  move_costs.Erase();
  move_mode_uses_fuel.Erase();
}

// Two leaders at the head of the hex: the second follows the first away, and the caller's variable
// names him afterwards.
TEST_F(Elimination, TheNextLeaderAtTheHeadFollows) {
  Make({{.clss = 20}, {.clss = 20}, {.strength = 3}, {.x = 4, .y = 4, .strength = 2}});
  int16_t u = 1;
  EliminateUnit(u);
  EXPECT_EQ(u, 2);
  EXPECT_EQ(Hex(2, 2), std::vector<int>{3});
  EXPECT_EQ(Hex(4, 4), (std::vector<int>{2, 1, 4}));
}

// A unit lost during the enemy's turn is appended to its side's log: nation, name, column, row.
TEST_F(Elimination, TheLossLogRecordsUnitsLostInTheEnemysTurn) {
  Make({{.x = 3, .y = 4, .strength = 0, .nation = 1, .name = "2nd Lancers"}, {.x = 1, .y = 0, .strength = 0, .uRec = 2}});
  int16_t u = 1;
  EliminateUnit(u);
  u = 2;
  EliminateUnit(u);
  const std::string log = ReadWholeFile(LossLogPath(1));
  ASSERT_EQ(log.size(), 2u * kLossRecordSize);
  EXPECT_EQ(log.substr(0, kLossRecordSize), std::string("\x01\x00", 2) + "2nd Lancers" + std::string(9, ' ') + std::string("\x03\x00\x04\x00", 4));
  EXPECT_EQ(log.substr(kLossRecordSize + 22), std::string("\x01\x00\x00\x00", 4));
  EXPECT_TRUE(Hex(3, 4).empty());
  EXPECT_EQ(LossLogPath(1), GamePath("\\1 .log"));

  current_side = 1;
  Make({{.strength = 0}});
  u = 1;
  EliminateUnit(u);
  EXPECT_EQ(FileLength(LossLogPath(1)), 2 * kLossRecordSize) << "lost in its own side's turn: no record";
}

// A lost naval transport takes every unit it carries, and its side owns and uses one transport fewer;
// the counts never fall below 0.
TEST_F(Elimination, ALostTransportTakesEveryPassenger) {
  Make({{.strength = 0, .clss = 17, .move_mode = 6}, {.strength = 2}, {.strength = 3}, {.strength = 1, .clss = 15}});
  Load(4, 1);
  Load(3, 1);
  Load(2, 1);
  SideRecord.naval_transport_owned(1) = 2;
  SideRecord.naval_transport_used(1) = 0;
  int16_t u = 1;
  EliminateUnit(u);
  for (int passenger : {2, 3, 4}) {
    EXPECT_EQ(Strength(passenger), 0) << passenger;
    EXPECT_EQ(unit_table(passenger, UnitField::next_unit), 0) << passenger;
  }
  EXPECT_EQ(unit_table(1, UnitField::trans2), 0);
  EXPECT_EQ(SideRecord.naval_transport_owned(1), 1);
  EXPECT_EQ(SideRecord.naval_transport_used(1), 0);
  EXPECT_EQ(FileLength(LossLogPath(1)), 4 * kLossRecordSize);
  EXPECT_TRUE(Hex(2, 2).empty());
}

// What becomes of the units a lost unit carries, however they are linked to it. Unit 1 carries in each
// case and is lost in the enemy's turn. The cargo of a ship or an aircraft, and the load of a vehicle
// that is itself carried, are lost with it: no strength, in no chain, each counted in the loss tables
// with its factors, its loss logged. The riders of a vehicle that stood on the map bail out into its hex
// with their strength. Nothing names the lost unit as what carries it any more, and the validation of the
// units that follows (at the next save, load or side's end) has nothing to show, also once a new unit has
// taken the lost unit's index.
TEST_F(Elimination, WhatALostUnitCarriedIsLostWithItOrBailsOut) {
  constexpr int16_t kMountMark = 1501;
  // Cargo that names its ship or aircraft (and is named by it), as the validation of the units knows it.
  auto stow = [](int16_t cargo, int16_t transport) {
    UnlinkUnitFromHex(cargo);
    unit_table(cargo, UnitField::status) = -1;
    unit_table(cargo, UnitField::carrier) = transport;
    unit_table(transport, UnitField::trans1) = cargo;
  };
  const FireUnit freighter{.strength = 4, .clss = 17, .target_type = 3, .move_mode = MoveMode::naval};
  struct Case {
    const char* what;
    std::vector<FireUnit> units;  // unit 1 carries the others
    std::function<void()> load;
    std::vector<int> lost;      // lost with unit 1
    std::vector<int> set_down;  // standing in unit 1's hex afterwards
  };
  const Case cases[] = {
      {"a freighter's cargo", {freighter, {.strength = 3}}, [&] { stow(2, 1); }, {2}, {}},
      {"a freighter's load and its cargo", {freighter, {.strength = 3}, {.strength = 2}},
       [&] {
         Load(2, 1);
         stow(3, 1);
       },
       {2, 3}, {}},
      {"a transport plane's cargo",
       {{.strength = 2, .clss = 16, .target_type = 2, .move_mode = MoveMode::air, .layer = 1}, {.strength = 3}},
       [&] { stow(2, 1); }, {2}, {}},
      {"a lorry aboard a freighter, with its riders", {freighter, {.strength = 3, .clss = 15, .move_mode = 1}, {.strength = 2}},
       [&] {
         Load(3, 2);
         stow(2, 1);
       },
       {2, 3}, {}},
      {"a lorry's riders", {{.strength = 4, .clss = 15, .move_mode = 1}, {.strength = 2}, {.strength = 1}},
       [] {
         Load(2, 1);
         Load(3, 1);
       },
       {}, {2, 3}},
      {"a rider on its horses", {{.strength = 3, .clss = 15}, {.strength = 3}},
       [] {
         unit_equipment(25, 1) = kMountMark;
         Load(2, 1);
         unit_table(1, UnitField::cmdr) = 2;
         unit_equipment(23, 1) = unit_equipment(41, 2);
       },
       {}, {2}},
      {"a tank's rider", {{.strength = 3, .clss = 1, .target_type = 1, .move_mode = 0}, {.strength = 2}},
       [] {
         UnlinkUnitFromHex(2);
         unit_table(2, UnitField::status) = -1;
         unit_table(1, UnitField::trans1) = 2;
       },
       {}, {2}},
      {"a train's passengers", {{.strength = 4, .clss = 15, .move_mode = 9}, {.strength = 2}},
       [] { LoadUnitAboardTransport(1, 2); }, {}, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Make(c.units);
    Naval_Transport = 1;
    c.load();
    SideRecord.naval_transport_owned(1) = SideRecord.naval_transport_used(1) = 1;
    SideRecord.air_transport_owned(1) = SideRecord.air_transport_used(1) = 1;
    const int carried_strength = [&] {
      int sum = 0;
      for (int u : c.lost) sum += Strength(u);
      return sum;
    }();
    std::vector<int16_t> strengths;
    for (int u : c.set_down) strengths.push_back(Strength(u));
    std::filesystem::remove(LossLogPath(1));
    const size_t boxes = ShownBoxes().size();
    int16_t u = 1;
    EliminateUnit(u);

    EXPECT_EQ(Strength(1), 0);
    EXPECT_EQ(unit_table(1, UnitField::trans1), 0);
    EXPECT_EQ(unit_table(1, UnitField::trans2), 0);
    const std::vector<int> here = Hex(2, 2);
    int units_lost = 0, factors_lost = 0;
    for (int k = 0; k <= 17; ++k) {
      units_lost += NationRecord.units_lost(1, k);
      factors_lost += NationRecord.factors_lost(1, k);
    }
    EXPECT_EQ(units_lost, static_cast<int>(c.lost.size())) << "each lost unit counted";
    EXPECT_EQ(factors_lost, carried_strength) << "with its factors";
    EXPECT_EQ(FileLength(LossLogPath(1)), static_cast<int64_t>(1 + c.lost.size()) * kLossRecordSize);
    for (int lost : c.lost) {
      EXPECT_EQ(Strength(lost), 0) << lost;
      EXPECT_EQ(CarrierOfUnit(static_cast<int16_t>(lost)), 0) << lost;
      EXPECT_EQ(std::count(here.begin(), here.end(), lost), 0) << lost;
    }
    for (size_t i = 0; i < c.set_down.size(); ++i) {
      const int rider = c.set_down[i];
      EXPECT_EQ(Strength(rider), strengths[i]) << rider;
      EXPECT_EQ(unit_table(rider, UnitField::status), 0) << rider;
      EXPECT_EQ(unit_table(rider, UnitField::mounted_on), 0) << rider;
      EXPECT_EQ(unit_table(rider, UnitField::carrier), 0) << rider;
      EXPECT_EQ(std::count(here.begin(), here.end(), rider), 1) << rider;
    }
    const bool transport = c.units[0].clss == 16 || c.units[0].clss == 17;
    EXPECT_EQ(SideRecord.naval_transport_owned(1) + SideRecord.air_transport_owned(1), transport ? 1 : 2);

    // A new unit takes the lost unit's index, as a purchase does.
    ASSERT_EQ(FirstFreeUnitIndex(), 1);
    SetUnitFields(1, {{UnitField::strength, 2}, {UnitField::clss, 0}, {UnitField::surface_or_air, 0},
                      {UnitField::trans1, 0}, {UnitField::trans2, 0}, {UnitField::cmdr, 0}});
    PlaceUnitInHex(4, 4, 1);
    // (A ship's loss loads the map window for its explosion, which may tell of files this folder lacks.)
    for (size_t b = boxes; b < ShownBoxes().size(); ++b)
      EXPECT_EQ(ShownBoxes()[b].prompt.find("rror"), std::string::npos) << ShownBoxes()[b].prompt;
    const size_t before_validation = ShownBoxes().size();
    ValidateUnits();
    for (size_t b = before_validation; b < ShownBoxes().size(); ++b) ADD_FAILURE() << ShownBoxes()[b].prompt;
    for (int rider : c.set_down) EXPECT_GT(Strength(rider), 0) << "still in play: " << rider;
    Naval_Transport = 0;
  }
}

// A lost carrier leaves the deck table, and the aircraft on its deck are lost with it.
TEST_F(Elimination, ALostCarrierTakesItsDeck) {
  Make({{.strength = 0, .clss = 14, .move_mode = 6}, {.strength = 2, .clss = 8}, {.strength = 3, .clss = 8},
        {.x = 4, .y = 4, .strength = 1, .clss = 14, .move_mode = 6}});
  hangar_table.Redim(2, 2);
  hangar_table(0, 0) = 2;
  hangar_table(1, 0) = 1;
  hangar_table(1, 1) = 2;
  hangar_table(1, 2) = 10;
  hangar_table(2, 0) = 4;
  for (int aircraft : {2, 3}) {
    UnlinkUnitFromHex(static_cast<int16_t>(aircraft));
    unit_table(aircraft, UnitField::status) = -1;
  }
  unit_table(2, UnitField::next_unit) = 3;
  int16_t u = 1;
  EliminateUnit(u);
  EXPECT_EQ(hangar_table(1, 0), 0);
  EXPECT_EQ(hangar_table(1, 1), 0);
  EXPECT_EQ(Strength(2), 0);
  EXPECT_EQ(Strength(3), 0);
  EXPECT_EQ(hangar_table(2, 0), 4) << "another carrier keeps its row";
  hangar_table.Erase();
}

// In a battle the side's slots come free: an auxiliary unit's count goes down to 0, a core unit's
// stays at 1 when the last one goes; lines only (classes below 15).
TEST_F(Elimination, SlotCountsOfABattle) {
  Make({{.strength = 0}, {.strength = 0}, {.strength = 0}, {.strength = 0, .clss = 18}});
  unit_table(1, UnitField::core) = 1;
  unit_table(2, UnitField::core) = 1;
  SideRecord.core_used(1) = 2;
  SideRecord.aux_used(1) = 1;
  for (int16_t n : {1, 2, 3, 4}) {
    int16_t u = n;
    EliminateUnit(u);
  }
  EXPECT_EQ(SideRecord.core_used(1), 1);
  EXPECT_EQ(SideRecord.aux_used(1), 0);
}

// A naval transport lost with a chain of loads as long as the unit table: each unit of the chain is
// carried by the one before it, the first by the transport, and each is lost in turn, once, with its
// factor counted, however long the chain (the loss goes down it in a loop). A chain whose last unit
// carries its first again ends at the unit already lost.
TEST_F(Elimination, AChainOfLoadsOfAnyLengthIsLostUnitByUnit) {
  using namespace UnitField;
  constexpr int kUnits = 30000;
  // Unit u carried by unit `by`: named as its carrier, or first in its load.
  auto named_carrier = [](int u, int by) { unit_table(u, carrier) = static_cast<int16_t>(by); };
  auto in_load = [](int u, int by) {
    unit_table(u, mounted_on) = static_cast<int16_t>(by);
    unit_table(u, next_unit) = unit_table(by, trans2);
    unit_table(by, trans2) = static_cast<int16_t>(u);
  };
  const struct {
    const char* what;
    std::function<void(int, int)> carry;
    bool round;
  } cases[] = {
      {"each unit the carrier of the next", named_carrier, false},
      {"each unit in the load of the one before", in_load, false},
      {"the last unit carrying the first again", named_carrier, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All of the side moving, whose losses go to no log.
    Make({{.strength = 0, .clss = 17, .side = 2, .nation = 2, .target_type = 3, .move_mode = MoveMode::naval}});
    unit_count = kUnits;
    unit_table.RedimPreserve(kUnits, unit_field_max);
    unit_equipment.RedimPreserve(kEquipmentWordMax, kUnits);
    for (int u = 2; u <= kUnits; ++u) {
      SetUnitFields(u, {{strength, 1}, {full_strength, 1}, {side, 2}, {nation, 2}, {status, -1}, {uRec, 1},
                        {move_mode, 3}, {mapx, 2}, {mapy, 2}});
      c.carry(u, u - 1);
    }
    if (c.round) unit_table(kUnits, trans2) = 2;  // the first in the last one's load as well
    int16_t u = 1;
    EliminateUnit(u);
    int lost = 0;
    const CarryingNames names;
    for (int v = 2; v <= kUnits; ++v) {
      lost += Strength(v) == 0 ? 1 : 0;
      if (CarrierOfUnit(static_cast<int16_t>(v), &names) != 0) ADD_FAILURE() << "unit " << v << " still carried";
    }
    EXPECT_EQ(lost, kUnits - 1);
    EXPECT_EQ(NationRecord.units_lost(2, 0), kUnits - 1) << "each counted once";
    EXPECT_EQ(NationRecord.factors_lost(2, 0), kUnits - 1);
    EXPECT_EQ(unit_table(1, trans2), 0);
  }
}

// An infantry unit with support weapons asks whether they were dropped.
TEST_F(Elimination, SupportWeaponsAreAskedAbout) {
  Make({{.strength = 0}});
  unit_equipment(36, 1) = 2;
  int16_t u = 1;
  EliminateUnit(u);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"SW dropped ?"});
}

}  // namespace
