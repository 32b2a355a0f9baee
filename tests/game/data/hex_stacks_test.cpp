#include "game/data/hex_stacks.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "tests/support/game_world.h"

namespace {

using Units = std::vector<int>;

class HexStacks : public testing::Test {
 protected:
  void TearDown() override {
    EraseAllGameTables();
    unit_count = 0;
    cur_unit = 0;
    cur_layer_air = 0;
  }
};

// One operation on the stacks and the chains it must leave.
struct Step {
  enum Op { kPlace, kUnlink } op;
  int unit;
  int x, y;          // the hex a place puts the unit in
  Units ground;      // the ground chain of hex (1, 1) afterwards
  Units air;         // its air chain afterwards
};

TEST_F(HexStacks, PlacingAndUnlinkingKeepEachLayersChainLastInFirst) {
  // Units 1-3 on the ground, 4 in the air, 5 of a layer that no stack holds.
  MakeSmallWorld(3, 3, {{0}, {0}, {0}, {1}, {2}});
  const Step steps[] = {
      {Step::kPlace, 1, 1, 1, {1}, {}},
      {Step::kPlace, 2, 1, 1, {2, 1}, {}},
      {Step::kPlace, 4, 1, 1, {2, 1}, {4}},
      {Step::kPlace, 3, 1, 1, {3, 2, 1}, {4}},
      {Step::kPlace, 5, 1, 1, {3, 2, 1}, {4}},
      {Step::kUnlink, 2, 0, 0, {3, 1}, {4}},     // from the middle
      {Step::kUnlink, 3, 0, 0, {1}, {4}},        // the head: the next unit heads the chain
      {Step::kUnlink, 2, 0, 0, {1}, {4}},        // a unit no longer in the chain changes nothing
      {Step::kUnlink, 4, 0, 0, {1}, {}},
      {Step::kUnlink, 1, 0, 0, {}, {}},
  };
  for (const Step& step : steps) {
    const std::string what = (step.op == Step::kPlace ? "place " : "unlink ") + std::to_string(step.unit);
    if (step.op == Step::kPlace) {
      PlaceUnitInHex(static_cast<int16_t>(step.x), static_cast<int16_t>(step.y), static_cast<int16_t>(step.unit));
      EXPECT_EQ(unit_table(step.unit, UnitField::mapx), step.x) << what;
      EXPECT_EQ(unit_table(step.unit, UnitField::status), 0) << what << ": on the map, whatever its layer";
    } else {
      const int16_t x = unit_table(step.unit, UnitField::mapx);
      UnlinkUnitFromHex(static_cast<int16_t>(step.unit));
      EXPECT_EQ(unit_table(step.unit, UnitField::next_unit), 0) << what;
      EXPECT_EQ(unit_table(step.unit, UnitField::mapx), x) << what << ": the position stays";
      EXPECT_EQ(unit_table(step.unit, UnitField::status), 0) << what << ": the status stays";
    }
    EXPECT_EQ(ChainFrom(ground_stack(1, 1)), step.ground) << what;
    EXPECT_EQ(ChainFrom(air_stack(1, 1)), step.air) << what;
  }
}

TEST_F(HexStacks, UnlinkingAPassengerMendsTheVehiclesLoad) {
  struct Case {
    int rider;
    Units load_after;
  };
  // Vehicle 1 carries 2, 3 and 4 in that order.
  for (const Case& c : {Case{2, {3, 4}}, Case{3, {2, 4}}, Case{4, {2, 3}}}) {
    MakeSmallWorld(2, 2, {{}, {}, {}, {}});
    unit_table(1, UnitField::trans2) = 2;
    unit_table(2, UnitField::next_unit) = 3;
    unit_table(3, UnitField::next_unit) = 4;
    for (int rider : {2, 3, 4}) {
      unit_table(rider, UnitField::mounted_on) = 1;
      unit_table(rider, UnitField::status) = -1;
    }
    UnlinkPassenger(static_cast<int16_t>(c.rider));
    EXPECT_EQ(ChainFrom(unit_table(1, UnitField::trans2)), c.load_after) << c.rider;
    EXPECT_EQ(unit_table(c.rider, UnitField::next_unit), 0) << c.rider;
    EXPECT_EQ(unit_table(c.rider, UnitField::mounted_on), 1) << c.rider << ": still names its vehicle";
    EXPECT_EQ(unit_table(c.rider, UnitField::status), -1) << c.rider;
  }
  // An empty load is left alone.
  MakeSmallWorld(2, 2, {{}, {}});
  unit_table(2, UnitField::mounted_on) = 1;
  UnlinkPassenger(2);
  EXPECT_EQ(unit_table(1, UnitField::trans2), 0);
}

TEST_F(HexStacks, ADamagedChainThatLoopsDoesNotHoldTheGame) {
  MakeSmallWorld(2, 2, {{}, {}, {}});
  PlaceUnitInHex(0, 0, 1);
  PlaceUnitInHex(0, 0, 2);
  unit_table(1, UnitField::next_unit) = 2;  // 2 -> 1 -> 2 -> ...
  UnlinkUnitFromHex(3);                     // not in the chain: the walk must end
  unit_table(1, UnitField::next_unit) = 40; // a link naming no unit ends the chain
  UnlinkUnitFromHex(3);
  EXPECT_EQ(ground_stack(0, 0), 2);
}

// What carries what, asked with the names of carriers read once, answers as the whole unit table does,
// on random links (loads, carriers, riders, of every status and class), also after links were cleared
// as the loss of a load clears them.
TEST_F(HexStacks, TheNamesOfCarriersAnswerAsTheWholeTable) {
  std::mt19937 random(85);
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int world = 0; world < 40; ++world) {
    SCOPED_TRACE(world);
    const int count = 2 + roll(30);
    MakeSmallWorld(3, 3, std::vector<WorldUnit>(static_cast<size_t>(count), WorldUnit{0}));
    auto any_unit = [&] { return static_cast<int16_t>(roll(4) == 0 ? 0 : 1 + roll(count)); };
    for (int u = 1; u <= count; ++u) {
      using namespace UnitField;
      SetUnitFields(u, {{status, -roll(4)}, {clss, roll(4) == 0 ? 1 + roll(2) : roll(18)}, {carrier, any_unit()},
                        {trans1, any_unit()}, {trans2, any_unit()}, {next_unit, any_unit()}, {mounted_on, any_unit()}});
    }
    const CarryingNames names;
    for (int pass = 0; pass < 2; ++pass) {
      for (int16_t u = 0; u <= count + 1; ++u) {
        EXPECT_EQ(UnitsCarriedBy(u, &names), UnitsCarriedBy(u)) << "unit " << u;
        EXPECT_EQ(GroundVehicleOf(u, &names), GroundVehicleOf(u)) << "unit " << u;
        EXPECT_EQ(CarrierOfUnit(u, &names), CarrierOfUnit(u)) << "unit " << u;
      }
      // Some carriers and riders forgotten.
      for (int u = 1; u <= count; ++u) {
        if (roll(3) == 0) unit_table(u, UnitField::carrier) = 0;
        if (roll(3) == 0) unit_table(u, UnitField::trans1) = 0;
      }
    }
    EraseAllGameTables();
  }
}

TEST_F(HexStacks, JoiningAGroundStackNeedsAlliesAndRoomUnderTheLimit) {
  struct Case {
    const char* what;
    int16_t mover_strength;
    bool enemy_in_hex;
    bool mover_in_hex;
    int16_t expected;
  };
  const Case cases[] = {
      {"20 allied and 10 more fill the stack", 10, false, false, 1},
      {"20 allied and 11 more overfill it", 11, false, false, 0},
      {"an enemy in the hex", 1, true, false, 0},
      {"the mover already in the stack counts once", 10, false, true, 1},
  };
  for (const Case& c : cases) {
    // Units 1 and 2 (12 and 8) of nation 1 stand in hex (1, 0); unit 3 is the mover; 4 an enemy.
    MakeSmallWorld(3, 3, {{0, 12}, {0, 8}, {0, c.mover_strength}, {0, 1, 2}});
    alliance_matrix(2, 1) = alliance_matrix(1, 2) = 0;
    stack_limit = 30;
    current_nation = 1;
    cur_unit = 3;
    PlaceUnitInHex(1, 0, 1);
    PlaceUnitInHex(1, 0, 2);
    if (c.mover_in_hex) PlaceUnitInHex(1, 0, 3);
    if (c.enemy_in_hex) PlaceUnitInHex(1, 0, 4);
    EXPECT_EQ(CanJoinGroundStack(1, 0), c.expected) << c.what;
  }
}

// What a hex stack takes of a unit coming on (an arrival): a unit that weighs nothing comes into any
// stack, however heavy and however many like it stand there; a fighting unit while its strength stays
// within the limit, or into a hex no fighting unit holds.
TEST_F(HexStacks, AStackTakesWhatWeighsNothingAndFightingUnitsUpToTheLimit) {
  struct Case {
    const char* what;
    std::vector<WorldUnit> standing;  // the units of hex (1, 1), unit 1 first
    WorldUnit coming;
    bool taken;
  };
  const WorldUnit depot{.strength = 5, .clss = 18}, leader{.strength = 2, .clss = 20};
  const std::vector<WorldUnit> heavier_than_the_limit{{.strength = 20}, {.strength = 15}};
  const Case cases[] = {
      {"a depot into a stack heavier than the limit", heavier_than_the_limit, depot, true},
      {"a leader into a stack heavier than the limit", heavier_than_the_limit, leader, true},
      {"a depot beside more depots and leaders than the limit's number",
       [] {
         std::vector<WorldUnit> standing(30, WorldUnit{.strength = 5, .clss = 18});
         standing.insert(standing.end(), 30, WorldUnit{.strength = 2, .clss = 20});
         return standing;
       }(),
       depot,
       true},
      {"infantry into a stack heavier than the limit", heavier_than_the_limit, {.strength = 1}, false},
      {"infantry that brings a stack to the limit", {{.strength = 29}, depot}, {.strength = 1}, true},
      {"infantry one past the limit", {{.strength = 29}, depot}, {.strength = 2}, false},
      {"a unit stronger than the limit into a hex of depots only", {depot, leader}, {.strength = 40}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<WorldUnit> units = c.standing;
    units.push_back(c.coming);
    MakeSmallWorld(3, 3, units);
    stack_limit = 30;
    for (int16_t u = 1; u < unit_count; ++u) PlaceUnitInHex(1, 1, u);
    EXPECT_EQ(HexStackHasRoomFor(unit_count, 1, 1), c.taken);
  }
}

TEST_F(HexStacks, SumsCountLineUnitsOfTheChosenLayerAndALoadsLeaders) {
  // Ground: rifles 6, depot 1 (class 18), headquarters 4 (class 20); air: fighters 5.
  MakeSmallWorld(2, 2, {{0, 6, 1, 1, 0}, {0, 1, 1, 1, 18}, {0, 4, 1, 1, 20}, {1, 5, 1, 1, 8}, {0, 9, 1, 1, 15}});
  for (int16_t u = 1; u <= 4; ++u) PlaceUnitInHex(1, 1, u);
  int16_t x = 1, y = 1;
  int sum = -1;
  cur_layer_air = 0;
  SumStackStrengthInHex(x, y, sum);
  EXPECT_EQ(sum, 6) << "depots and headquarters are not counted";
  cur_layer_air = -1;
  SumStackStrengthInHex(x, y, sum);
  EXPECT_EQ(sum, 5);

  // Truck 5 carries the rifles and the headquarters.
  unit_table(5, UnitField::trans2) = 1;
  unit_table(1, UnitField::next_unit) = 3;
  unit_table(3, UnitField::next_unit) = 0;
  int16_t leader = -1;
  SumPassengerStrength(5, sum, leader);
  EXPECT_EQ(sum, 10);
  EXPECT_EQ(leader, 1);
  unit_table(1, UnitField::next_unit) = 0;
  SumPassengerStrength(5, sum, leader);
  EXPECT_EQ(sum, 6);
  EXPECT_EQ(leader, 0);
}

TEST_F(HexStacks, LeavingAWorldWindowTurnsUnitsToWorldColumnsThatWrap) {
  MakeSmallWorld(40, 20, {{}, {}, {}, {}});
  world_sector_max_col = 3;
  sector_width = 10;  // 40 world columns
  sector_height = 10;
  loaded_sector_col = 1;
  loaded_sector_row = 1;
  turn = 2;
  PlaceUnitInHex(35, 4, 1);  // on the map: moved into world coordinates and off the map
  PlaceUnitInHex(12, 3, 2);
  unit_table(3, UnitField::status) = -1;  // carried: stays
  PlaceUnitInHex(5, 5, 4);
  unit_table(4, UnitField::EnterTurn) = 3;  // not arrived yet: stays
  ShiftUnitsByOffset();
  EXPECT_EQ(unit_table(1, UnitField::mapx), 5) << "35 + 10 passes the 40 world columns";
  EXPECT_EQ(unit_table(1, UnitField::mapy), 14);
  EXPECT_EQ(unit_table(1, UnitField::status), -2);
  EXPECT_EQ(unit_table(2, UnitField::mapx), 22);
  EXPECT_EQ(unit_table(3, UnitField::status), -1);
  EXPECT_EQ(unit_table(4, UnitField::mapx), 5);
  EXPECT_EQ(ground_stack(35, 4), 1) << "the chains are left to the window loader";
  world_sector_max_col = sector_width = sector_height = loaded_sector_col = loaded_sector_row = 0;
  turn = 0;
}

}  // namespace
