/*
 * Checks the reach fields that ComputeMovementRange and ShowTerrainReach leave behind for the unit
 * in cur_unit. Each test builds a small world, sets cur_unit, makes the call and reads the answer
 * from two shared globals: maze, one number for a hex, and range_limit, the points the unit may
 * spend. In the movement field -2 is a closed hex, -1 one that is not reached or may not be
 * joined, 0 the unit's own hex, and a higher number the cost of getting there. A slow reference
 * routine fills the same globals by the plain rule, so its result has to be copied out before the
 * fast routine runs on the same random world. The remaining tests pin single rules on hand-made
 * maps with the expected numbers written out.
 */
#include "game/movement/movement_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/data/side_files.h"
#include "game/mapview/map_view.h"
#include "game/movement/computer_routes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/route_field.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/numbers.h"
#include "tests/support/sight_and_reach_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

int F(int u, int field) { return unit_table(u, field); }

// Only the value 1 is an alliance. A neutral nation's units therefore count as not allied, and in
// the rules below they close a hex just as an enemy's do.
bool Allied(int a, int b) { return alliance_matrix(a, b) == 1; }

// ---- The plain range, written straight from the rule, over the map's own tables --------------------

void ReferenceRange(int16_t flag) {
  // Works on cur_unit and answers in maze and range_limit, as ComputeMovementRange does. The steps
  // depend on their order: allowance, closed hexes, flood of costs, the free first step, and the
  // stacking test last.
  const int u = cur_unit;
  const int16_t saved = unit_table(u, UnitField::move_rate);
  cur_layer_air = static_cast<int16_t>(F(u, UnitField::surface_or_air) != 0 ? -1 : 0);
  const int mode = F(u, UnitField::move_mode);
  // Under the optional rules an aircraft gets a field of ring numbers, not costs: moves used,
  // fuel, terrain and stacks are not looked at. Its own hex holds 1 and not 0, and hexes beyond
  // the rate keep the 0 that Redim gave them. The move rate is not touched on this way, so the
  // early return has nothing to put back.
  if (mode == 5 && Naval_Air_Rules == 1) {
    maze.Redim(map_max_x, map_max_y);
    range_limit = unit_table(u, UnitField::move_rate);
    const int16_t ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
    maze(ux, uy) = 1;
    for (int i = 1; i <= range_limit; ++i)
      WalkHexRing(ux, uy, i, RingOrder::kStepThenVisit, [&](int16_t x, int16_t y) {
        // Rings run over the map's edge when the unit stands near it, so the bounds must be tested
        // before maze is indexed.
        if (x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y && std::abs(x - ux) <= range_limit &&
            std::abs(y - uy) <= range_limit)
          maze(x, y) = static_cast<int16_t>(i);
        return false;
      });
    return;
  }
  int rate = saved;
  const int strength = F(u, UnitField::strength);
  // A damaged ship loses a point for each strength point it is short of 10, not of its full
  // strength, and keeps at least one. A ship damaged from 14 to 11 loses nothing.
  if (mode == 6 && strength < 10 && strength < F(u, UnitField::full_strength)) rate = std::max(1, rate - (10 - strength));
  // This goes below zero when more moves were used than the rate allows. The box further down then
  // has x0 above x1, so its loops do not run and nothing but the unit's own hex is set.
  int limit = rate - F(u, UnitField::moves_used);
  // DivideRounded takes an exact half to the even number: 7 points become 4, but 5 become 2.
  // Integer division would give 3 for the first.
  if (reverse_move == 1) limit = static_cast<int>(DivideRounded(limit, 2));
  const int rider = F(u, UnitField::trans2);
  // The carried unit is the one in trans2, and a weight of 0 slows nothing. Halving comes before
  // the excess weight is taken off: 9 points with a weight of 4 against a limit of 1 give 4, then
  // 4 - 3 = 1. The other order would give 3.
  if (F(u, UnitField::clss) == 15 && rider > 0) {
    const int weight = unit_equipment(37, rider);
    if (weight > 0) limit = static_cast<int>(DivideRounded(limit, 2));
    if (weight > unit_equipment(20, u)) limit -= weight - unit_equipment(20, u);
  }
  // Fuel caps the points after all other cuts, and only for modes that burn it.
  if (move_mode_uses_fuel(mode) == 1 && F(u, UnitField::fuel) < limit) limit = F(u, UnitField::fuel);
  range_limit = static_cast<int16_t>(limit);
  // While the field is built, the unit's own row holds the reduced allowance in place of its move
  // rate. Every return after this line has to write the saved rate back, or the unit would stay
  // slowed.
  unit_table(u, UnitField::move_rate) = range_limit;

  const int ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy), r = range_limit;
  auto cut_x = [](int v) { return std::clamp<int>(v, 0, map_max_x); };
  auto cut_y = [](int v) { return std::clamp<int>(v, 0, map_max_y); };
  const int x0 = std::max(0, ux - r), x1 = std::min<int>(map_max_x, ux + r);
  const int y0 = std::max(0, uy - r), y1 = std::min<int>(map_max_y, uy + r);
  // The far corner of the box, taken on the side where the map has more room and cut to the map's
  // edge. For a unit at (4, 4) with range 4 on a map whose last index is 8, 4 < 4 is false, so
  // both coordinates go down and the corner is (0, 0). Its distance sets how many rings the flood
  // walks at first.
  const int fx = cut_x(ux < map_max_x / 2 ? ux + r : ux - r), fy = cut_y(uy < map_max_y / 2 ? uy + r : uy - r);
  maze.Redim(map_max_x, map_max_y);
  // The box and a border one hex wide around it start closed. Without the border, the hexes next
  // to the box would show Redim's 0, the same value as the unit's own hex.
  for (int x = std::max(0, ux - r - 1); x <= std::min<int>(map_max_x, ux + r + 1); ++x)
    for (int y = std::max(0, uy - r - 1); y <= std::min<int>(map_max_y, uy + r + 1); ++y) maze(x, y) = -2;
  const int nation = F(u, UnitField::nation);
  if (mode == 9) {
    bool linked = false;
    // Places 1 to 6 of a terrain cell are its six hexsides, place 0 the terrain. A train with no
    // link on any of them gets no range: even its own hex stays at -2, because the return comes
    // before the hex is set to 0.
    for (int d = 1; d <= 6; ++d) linked = linked || terrain_map(ux, uy, d) != 0;
    if (!linked) {
      unit_table(u, UnitField::move_rate) = saved;
      return;
    }
  }
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      const bool seen = recon_map(1, x, y) == 1;
      const int top = ground_stack(x, y), air_top = air_stack(x, y), terrain = terrain_map(x, y, 0);
      const int c = control_map(x, y, 0);
      // Neutral ground is controlled by someone who is neither allied nor at war with the unit's
      // nation. Ground that nobody controls, with 0 here, is not neutral.
      const bool neutral = c != 0 && alliance_matrix(nation, c) != 1 && war_matrix(nation, c) != 1;
      int16_t v = -1;
      // Aircraft look at the air stack alone, and at its top unit only; terrain and ground units
      // never close a hex to them.
      if (mode == 5) {
        if (seen && air_top != 0 && !Allied(nation, F(air_top, UnitField::nation))) v = -2;
      } else if (mode == 6) {
        // A cost of 255 marks terrain the mode cannot enter. Ships go through the whole ground
        // stack, where the other modes look at its top, and are stopped only by units that are
        // spotted and not allied, in a hex that is seen.
        if (move_costs(terrain, 6, 0) == 255) v = -2;
        for (int w = top; w != 0 && seen; w = F(w, UnitField::next_unit))
          if (F(w, UnitField::spotted) >= 1 && !Allied(nation, F(w, UnitField::nation))) v = -2;
      } else if (mode == 8) {
        if (terrain == 0 || (seen && top != 0 && !Allied(nation, F(top, UnitField::nation))) || neutral ||
            zoc_map(0, x, y) == 1)
          v = -2;
      } else if (mode == 9) {
        // Rail turns the test round: a hex is closed unless it lies outside zones and is
        // controlled by the unit's own side. ReadBombDamage leaves its answer in the global
        // bomb_damage, so it must be called for this hex just before the test; 200 still passes
        // and 201 closes.
        v = -2;
        if (zoc_map(0, x, y) == 0 && NationRecord.side(c) == F(u, UnitField::side)) v = -1;
        ReadBombDamage(static_cast<int16_t>(x), static_cast<int16_t>(y));
        if (bomb_damage > 200) v = -2;
      } else {
        if (move_costs(terrain, mode, 0) == 255 || (seen && top != 0 && !Allied(nation, F(top, UnitField::nation))))
          v = -2;
        // The computer's moves also avoid neutral ground and units in unseen hexes. The war test
        // for the hidden unit uses current_nation, not the nation of the moving unit. For a human
        // player such a hex stays open.
        if (computer_busy == -1 &&
            ((!seen && top != 0 && war_matrix(F(top, UnitField::nation), current_nation) == 1) || neutral))
          v = -2;
      }
      maze(x, y) = v;
    }
  // The seed of the flood. It is written after the box is filled, so the unit's own hex is a
  // starting point even when its terrain or zone would have closed it.
  maze(ux, uy) = 0;
  int reach = HexDistance(fx, fy, ux, uy);
  for (;;) {
    bool pass_changed = false;
    int m = 1;
    // A cheaper cost in one ring can make the ring inside it cheaper too, for instance by a road
    // that runs out and back. So after a change the walk goes one ring back, and it moves outward
    // only past a ring where nothing changed.
    while (m <= reach) {
      bool ring_changed = false;
      WalkHexRing(static_cast<int16_t>(ux), static_cast<int16_t>(uy), m, RingOrder::kVisitThenStep,
                  [&](int16_t x, int16_t y) {
                    if (x < x0 || x > x1 || y < y0 || y > y1 || maze(x, y) < -1) return false;
                    // The step routine takes its arguments by reference, so it is given copies,
                    // and the ring's own coordinates cannot be altered in the middle of the walk.
                    int16_t hx = x, hy = y, cost = 0, direction = 0, unit = static_cast<int16_t>(u);
                    ExpandMovementRangeStep(hx, hy, cost, direction, unit);
                    // An unreached hex accepts its first cost only if that is not negative; a
                    // reached one accepts only a lower cost. Values therefore only fall once set,
                    // which lets the loops come to an end.
                    if ((maze(x, y) == -1 && cost >= 0) || (maze(x, y) >= 0 && cost < maze(x, y))) {
                      maze(x, y) = cost;
                      ring_changed = true;
                    }
                    return false;
                  });
      pass_changed = pass_changed || ring_changed;
      m = ring_changed ? std::max(1, m - 1) : m + 1;
    }
    // Another pass with one more ring is made while the last pass still changed something and the
    // far corner is unreached or costs more than the rings walked. Rough ground near the unit can
    // make a longer way round the cheaper one.
    if (pass_changed && (maze(fx, fy) == -1 || maze(fx, fy) > reach)) {
      ++reach;
      continue;
    }
    break;
  }
  // The first step is always possible: a neighbour that costs more than the allowance is brought
  // down to it. With 0 points left this gives nothing away, since the box is then the unit's own
  // hex and the neighbours are still at -2.
  for (int16_t d = 1; d <= 6; ++d) {
    int16_t nx = static_cast<int16_t>(ux), ny = static_cast<int16_t>(uy);
    StepToNeighbourHex(nx, ny, d);
    if (nx >= 0 && ny >= 0 && nx <= map_max_x && ny <= map_max_y && maze(nx, ny) > range_limit && maze(nx, ny) > 0)
      maze(nx, ny) = range_limit;
  }
  // Stacks are tested only for flags 0 and 1, and only after the flood is done. A full stack
  // therefore cannot be a destination, but the costs of the hexes behind it may still lead through
  // it.
  for (int16_t x = static_cast<int16_t>(x0); x <= x1 && (flag == 0 || flag == 1); ++x)
    for (int16_t y = static_cast<int16_t>(y0); y <= y1; ++y) {
      if (maze(x, y) < 0 || (x == ux && y == uy)) continue;
      const bool air = F(u, UnitField::surface_or_air) != 0;
      const int top = air ? air_stack(x, y) : ground_stack(x, y);
      if (top == 0 || !Allied(F(top, UnitField::nation), nation)) continue;
      if (flag == 1 && F(top, UnitField::moved) != 1) continue;
      // With flag 1 an aircraft may not join a moved allied stack at all, whatever its strength,
      // so the sum below is not reached.
      if (flag == 1 && air) {
        maze(x, y) = -1;
        continue;
      }
      int16_t sx = x, sy = y;
      int sum = 0;
      SumStackStrengthInHex(sx, sy, sum);
      // The limit itself is still allowed: with a limit of 30, a stack of 25 can take a unit of
      // strength 5, a stack of 26 cannot.
      if (sum + strength > stack_limit) maze(x, y) = -1;
    }
  unit_table(u, UnitField::move_rate) = saved;
}

// The field as rows of numbers, for messages.
std::string FieldText() {
  std::string text;
  for (int y = 0; y <= map_max_y; ++y) {
    for (int x = 0; x <= map_max_x; ++x) text += std::to_string(maze(x, y)) + " ";
    text += "\n";
  }
  return text;
}

// A random little world: every terrain kind, links, control, sight and zones at random, units of the
// three nations in stacks; unit 1 is the mover.
void MakeRandomWorld(std::mt19937& random) {
  // Gives 0 to n - 1. The plain remainder keeps the worlds the same with every standard library,
  // which a library distribution would not promise. Each world depends on all rolls before it, so
  // an added or moved roll changes all the later worlds.
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int columns = 6 + roll(10), rows = 6 + roll(10), count = 1 + roll(12);
  std::vector<WorldUnit> units;
  for (int i = 0; i < count; ++i) {
    // Unit 1 always belongs to nation 1, since it is the mover; the others are spread over nations
    // 1 to 3, with nation 3 alone on side 2.
    const int nation = i == 0 ? 1 : 1 + roll(3);
    units.push_back({static_cast<int16_t>(roll(4) == 0 ? 1 : 0), static_cast<int16_t>(1 + roll(12)),
                     static_cast<int16_t>(nation), static_cast<int16_t>(nation == 3 ? 2 : 1),
                     static_cast<int16_t>(roll(21))});
  }
  MakeSightAndReachWorld(columns, rows, units);
  Weather_Rules = static_cast<uint8_t>(roll(3) == 0 ? 1 : 0);
  ground_condition = static_cast<int16_t>(roll(3));
  reverse_move = static_cast<int16_t>(roll(5) == 0 ? 1 : 0);
  computer_busy = static_cast<int16_t>(roll(3) == 0 ? -1 : 0);
  stack_limit = static_cast<int16_t>(6 + roll(25));
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      terrain_map.Cell(x, y, 0) = static_cast<uint8_t>(roll(4) == 0 ? roll(kTerrainKinds) : Terrain::clear);
      control_map.Cell(x, y, 0) = static_cast<uint8_t>(roll(4));
      recon_map(1, x, y) = static_cast<uint8_t>(roll(3));
      zoc_map(0, x, y) = static_cast<uint8_t>(roll(6) == 0);
      zoc_map(1, x, y) = static_cast<uint8_t>(roll(6) == 0);
      // A multiple of 8 puts the ground condition, 0 to 2, in the upper part of the byte and
      // leaves the lower part at 0.
      weather_map(x, y) = static_cast<uint8_t>(8 * roll(3));
      if (roll(3) == 0) LinkHexes(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(1 + roll(6)));
    }
  // Every fourth world is a neutral nation's ground too: nation 4 neither allied with nor at war with 1.
  for (int u = 1; u <= unit_count; ++u) {
    const int x = roll(columns), y = roll(rows);
    const bool air = F(u, UnitField::surface_or_air) != 0;
    const int16_t mode =
        air ? static_cast<int16_t>(Mode::air) : static_cast<int16_t>(std::vector<int>{0, 1, 2, 6, 8, 9}[static_cast<size_t>(roll(6))]);
    PlaceTestUnit(u, x, y,
                  {{UnitField::move_mode, mode}, {UnitField::move_rate, roll(14)}, {UnitField::moves_used, roll(5)},
                   {UnitField::fuel, roll(20)}, {UnitField::full_strength, 5 + roll(10)}, {UnitField::spotted, roll(2)},
                   {UnitField::moved, roll(2)}});
    unit_equipment(9, u) = static_cast<int16_t>(air ? 3 : mode == Mode::naval ? 2 : static_cast<int>(roll(2)));
    unit_equipment(35, u) = static_cast<int16_t>(roll(4) == 0 ? 4 + roll(4) : 0);
    unit_equipment(37, u) = static_cast<int16_t>(roll(3));
    unit_equipment(20, u) = static_cast<int16_t>(roll(3));
  }
  // Makes the mover a loaded transport in about a third of the worlds that have a unit 2 to carry,
  // so that the weight rule is met often enough; class 15 with a rider would seldom come up by
  // itself.
  if (unit_count >= 2 && roll(3) == 0) {
    unit_table(1, UnitField::clss) = 15;
    unit_table(1, UnitField::trans2) = 2;
  }
}

// The range is the hot path of every pick-up and of the computer's moves: the fast field must be the
// plain rule's field hex for hex, with the same allowance, on worlds of every kind.
TEST(MovementRange, FastFieldEqualsThePlainRuleOnRandomWorlds) {
  // The fixed seed makes a failing world number repeatable.
  std::mt19937 random(1234);
  for (int world = 0; world < 1500; ++world) {
    MakeRandomWorld(random);
    cur_unit = 1;
    const int16_t flag = static_cast<int16_t>(random() % 3);
    ReferenceRange(flag);
    // Both routines write to maze and range_limit, so the plain result is kept here before the
    // fast one replaces it. The reference gives the move rate back, so the second call starts from
    // the same unit.
    const VbTable<int16_t> expected = maze;
    const int16_t expected_limit = range_limit;
    ComputeMovementRange(flag);
    ASSERT_EQ(range_limit, expected_limit) << "world " << world;
    bool same = true;
    // The whole map is compared, not just the hexes in range, so the -2 border, the untouched
    // hexes outside it and the costs above the allowance must agree as well.
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) same = same && maze(x, y) == expected(x, y);
    ASSERT_TRUE(same) << "world " << world << " flag " << flag << "\nfast:\n" << FieldText() << "plain:\n" << [&] {
      std::swap(maze, const_cast<VbTable<int16_t>&>(expected));
      std::string t = FieldText();
      std::swap(maze, const_cast<VbTable<int16_t>&>(expected));
      return t;
    }();
  }
  EndSightAndReachWorld();
}

// ---- Tables of small cases ---------------------------------------------------------------------------

class MovementRangeCases : public ::testing::Test {
 protected:
  // A 9 x 9 clear map seen whole, unit 1 (nation 1, foot) in the middle with `points` to move.
  void SetUp() override {
    // Unit 1 is the mover, unit 2 an enemy of nation 3 on side 2, unit 3 an ally of nation 2, and
    // unit 4 a friend of the mover's own nation. Tests place the last three where they need them.
    MakeSightAndReachWorld(9, 9, {{0, 5, 1, 1, 0}, {0, 5, 3, 2, 0}, {0, 5, 2, 1, 0}, {0, 5, 1, 1, 0}});
    SeeWholeMap();
    PlaceTestUnit(1, 4, 4, {{UnitField::move_mode, Mode::foot}, {UnitField::move_rate, 4}, {UnitField::fuel, 50}});
    cur_unit = 1;
  }
  int16_t At(int x, int y) const { return maze(x, y); }
  // Both bounds matter: the field also holds costs above the allowance for hexes that were flooded
  // but cannot be paid for, and the unit's own hex holds 0.
  bool InRange(int x, int y) const { return maze(x, y) >= 1 && maze(x, y) <= range_limit; }
};

TEST_F(MovementRangeCases, ClearGroundCostsOneAHexAndTheUnitsOwnHexIsZero) {
  ComputeMovementRange(0);
  EXPECT_EQ(range_limit, 4);
  EXPECT_EQ(At(4, 4), 0);
  EXPECT_EQ(At(4, 2), 2);
  EXPECT_EQ(At(4, 0), 4);
  EXPECT_EQ(At(0, 4), 4);
  EXPECT_EQ(maze_kind, MazeKind::none) << "a reach field is no route to follow";
}

TEST_F(MovementRangeCases, RoadsNeedALinkOnBothFacingHexsides) {
  for (int16_t y = 0; y <= 8; ++y) terrain_map.Cell(2, y, 0) = Terrain::swamp;
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 2) + 0, 2);
  const int16_t cross_country = At(2, 4);
  // A road from (3, 4) into the swamp hex (2, 4): both facing hexsides linked.
  LinkHexes(4, 4, HexDirection::north_west);
  // StepToNeighbourHex changes the coordinates it is given. Walking the road this way gives the
  // same hexes that LinkHexes joined, without working out by hand how the columns are offset.
  int16_t rx = 4, ry = 4;
  StepToNeighbourHex(rx, ry, HexDirection::north_west);
  LinkHexes(rx, ry, HexDirection::south_west);
  int16_t sx = rx, sy = ry;
  StepToNeighbourHex(sx, sy, HexDirection::south_west);
  ComputeMovementRange(0);
  EXPECT_EQ(At(rx, ry), 1);
  EXPECT_EQ(At(sx, sy), 2) << "the road step costs the road's 1, not the swamp's 4 (was " << cross_country << ")";
  // A link on one side only is no road.
  terrain_map.Cell(sx, sy, OppositeDirection(HexDirection::south_west)) = 0;
  // With the link gone from the swamp's side, the last step costs the swamp's 4 again on top of
  // the 1 for the hex before it.
  ComputeMovementRange(0);
  EXPECT_EQ(At(sx, sy), 1 + 4);
}

TEST_F(MovementRangeCases, RiversCostTheirOwnUnlessAnAlliedUnitWithAssaultBoatsHoldsThem) {
  terrain_map.Cell(4, 3, 0) = Terrain::river;
  unit_table(1, UnitField::move_rate) = 6;
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 3), 3);
  PlaceTestUnit(3, 4, 3);  // nation 2, allied
  unit_equipment(35, 3) = 5;
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 3), 1) << "the boats make the crossing clear ground";
  // An enemy unit higher in the stack (and unseen, so the hex may still be entered) hides the boats.
  recon_map(1, 4, 3) = 0;
  PlaceTestUnit(2, 4, 3);
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 3), 3);
}

TEST_F(MovementRangeCases, EnteringAZoneOfControlTakesEverythingLeft) {
  unit_table(1, UnitField::move_rate) = 6;
  zoc_map(0, 4, 2) = 1;
  zoc_map(0, 4, 1) = 1;
  ComputeMovementRange(0);
  // The hex before the zone keeps its plain cost of 1. The zone hex behind it then reads 6, the
  // allowance itself, and not 1 + 6, so it still counts as in range.
  EXPECT_EQ(At(4, 3), 1);
  EXPECT_EQ(At(4, 2), 6) << "entering the zone from outside ends the move there";
  EXPECT_EQ(At(4, 1), 6) << "entered from outside its zone, round the side";
  // Starting inside a zone, a step to another zone hex costs the whole allowance, so only the first
  // step of the move is possible.
  zoc_map(0, 4, 4) = 1;
  zoc_map(0, 4, 5) = 1;
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 5), 6);
}

TEST_F(MovementRangeCases, SeenEnemiesBlockAndFullAlliedStacksCannotBeJoined) {
  PlaceTestUnit(2, 4, 2);  // nation 3, the enemy, seen
  PlaceTestUnit(3, 5, 4, {{UnitField::strength, 27}});  // nation 2, allied: 27 + 5 is above 30
  // 20 + 5 = 25 fits under the limit of 30, so this stack can be joined under flag 0 and flag 1
  // alike. Its unit has moved, so flag 1 does test it, and raising its strength to 26 makes 31 and
  // closes it.
  PlaceTestUnit(4, 3, 4, {{UnitField::strength, 20}, {UnitField::moved, 1}});
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 2), -2);
  EXPECT_EQ(At(5, 4), -1) << "flag 0: a stack that would pass the limit";
  EXPECT_EQ(At(3, 4), 1);
  ComputeMovementRange(1);
  EXPECT_EQ(At(5, 4), 1) << "flag 1: only stacks that have moved count";
  unit_table(4, UnitField::strength) = 26;
  ComputeMovementRange(1);
  EXPECT_EQ(At(3, 4), -1);
  ComputeMovementRange(2);
  EXPECT_EQ(At(3, 4), 1) << "any other flag: no stacking test";
  // A hidden enemy blocks only for the computer.
  recon_map(1, 4, 2) = 0;
  ComputeMovementRange(2);
  EXPECT_EQ(At(4, 2), 2);
  computer_busy = -1;
  ComputeMovementRange(2);
  EXPECT_EQ(At(4, 2), -2);
}

TEST_F(MovementRangeCases, AllowanceTable) {
  struct Case {
    const char* what;
    int mode, rate, used, fuel, strength, full, reverse;
    int expected;
  };
  // The ship rows count the shortfall from 10, not from the full 12: 8 - (10 - 4) = 2, and 3 - (10
  // - 2) = -5, which is raised to 1.
  const Case cases[] = {
      {"points left", Mode::foot, 6, 2, 0, 5, 5, 0, 4},
      {"all points used", Mode::foot, 6, 6, 0, 5, 5, 0, 0},
      {"reversing with 7 left", Mode::foot, 7, 0, 0, 5, 5, 1, 4},
      {"reversing with 5 left", Mode::foot, 5, 0, 0, 5, 5, 1, 2},
      {"fuel below the points", Mode::tracked, 8, 0, 3, 5, 5, 0, 3},
      {"fuel is not read on foot", Mode::foot, 8, 0, 3, 5, 5, 0, 8},
      {"a damaged ship: 4 of 12, rate 8", Mode::naval, 8, 0, 0, 4, 12, 0, 2},
      {"a damaged ship keeps one point", Mode::naval, 3, 0, 0, 2, 12, 0, 1},
  };
  for (const Case& c : cases) {
    // A fresh world for each row, so that the sea laid for a ship row or a changed unit does not
    // carry over to the next.
    SetUp();
    if (c.mode == Mode::naval)
      for (int16_t x = 0; x <= 8; ++x)
        for (int16_t y = 0; y <= 8; ++y) terrain_map.Cell(x, y, 0) = Terrain::sea;
    PlaceTestUnit(1, 4, 4,
                  {{UnitField::move_mode, c.mode}, {UnitField::move_rate, c.rate}, {UnitField::moves_used, c.used},
                   {UnitField::fuel, c.fuel}, {UnitField::strength, c.strength}, {UnitField::full_strength, c.full}});
    reverse_move = static_cast<int16_t>(c.reverse);
    ComputeMovementRange(0);
    EXPECT_EQ(range_limit, c.expected) << c.what;
    EXPECT_EQ(unit_table(1, UnitField::move_rate), c.rate) << c.what << ": the move rate is given back";
    if (c.expected == 0) {
      bool none = true;
      for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 8; ++y) none = none && !InRange(x, y);
      EXPECT_TRUE(none) << c.what;
    }
  }
}

TEST_F(MovementRangeCases, OneStepIsAlwaysPossibleAndALoadedVehicleSlows) {
  unit_table(1, UnitField::move_rate) = 1;
  terrain_map.Cell(4, 3, 0) = Terrain::swamp;
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 3), 1) << "one point left still reaches a hex that costs 4";
  // A transport whose rider weighs 3 against a portage of 1: half the points, less the excess 2.
  PlaceTestUnit(1, 4, 4, {{UnitField::move_rate, 10}, {UnitField::clss, 15}, {UnitField::trans2, 4}});
  unit_equipment(37, 4) = 3;
  unit_equipment(20, 1) = 1;
  ComputeMovementRange(0);
  EXPECT_EQ(range_limit, 3);
}

TEST_F(MovementRangeCases, AircraftAndTheOptionalAirRules) {
  PlaceTestUnit(1, 4, 4, {{UnitField::move_mode, Mode::air}, {UnitField::surface_or_air, 1}, {UnitField::move_rate, 3},
                          {UnitField::moves_used, 2}, {UnitField::fuel, 9}});
  // The unit's layer has just changed from ground to air, so it is taken out of its hex and placed
  // again; its link then agrees with surface_or_air.
  UnlinkUnitFromHex(1);
  PlaceTestUnit(1, 4, 4);
  unit_equipment(9, 1) = 3;
  terrain_map.Cell(4, 3, 0) = Terrain::mountain;
  ComputeMovementRange(0);
  EXPECT_EQ(cur_layer_air, -1);
  // 3 points less 2 used leave 1. The optional rules below ignore the used points and give 3
  // again.
  EXPECT_EQ(range_limit, 1);
  EXPECT_EQ(At(4, 3), 1) << "aircraft pay one point a hex over any terrain";
  Naval_Air_Rules = 1;
  ComputeMovementRange(0);
  EXPECT_EQ(range_limit, 3) << "the whole move rate again";
  EXPECT_EQ(At(4, 4), 1) << "its own hex is in range";
  EXPECT_EQ(At(4, 1), 3);
  EXPECT_EQ(At(4, 0), 0) << "beyond the rate";
}

TEST_F(MovementRangeCases, RailUnitsNeedALinkAndFriendlyGround) {
  PlaceTestUnit(1, 4, 4, {{UnitField::move_mode, Mode::rail}, {UnitField::move_rate, 5}});
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 4), -2) << "no link under the train: no range at all";
  EXPECT_EQ(unit_table(1, UnitField::move_rate), 5);
  // Rail needs ground of the unit's own side, so the whole map is given to nation 1 before one hex
  // is handed to nation 3.
  for (int16_t x = 0; x <= 8; ++x)
    for (int16_t y = 0; y <= 8; ++y) control_map.Cell(x, y, 0) = 1;
  control_map.Cell(4, 2, 0) = 3;
  LinkHexes(4, 4, HexDirection::north, 2);
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 3), 1);
  EXPECT_EQ(At(4, 2), -2) << "ground of the other side";
}

// A hex bombed past 200 closes the railway; 200 itself does not. The range reads the bomb damage of its
// box in one piece or hex by hex, and both must find each hex's own byte (a column's bytes follow each
// other): the bombed hexes lie off the diagonal, east of the train but not north of it.
TEST_F(MovementRangeCases, RailUnitsStopAtHexesBombedPastTwoHundred) {
  TempGameFolder folder;
  PlaceTestUnit(1, 4, 4, {{UnitField::move_mode, Mode::rail}, {UnitField::move_rate, 5}});
  for (int16_t x = 0; x <= 8; ++x)
    for (int16_t y = 0; y <= 8; ++y) control_map.Cell(x, y, 0) = 1;
  int16_t ex = 4, ey = 4;
  StepToNeighbourHex(ex, ey, HexDirection::north_east);
  int16_t fx = ex, fy = ey;
  StepToNeighbourHex(fx, fy, HexDirection::north_east);
  LinkHexes(4, 4, HexDirection::north, 2);
  LinkHexes(4, 4, HexDirection::north_east, 2);
  LinkHexes(ex, ey, HexDirection::north_east, 2);
  CreateBombDamageFile();
  // One zero byte for each hex up to the last, (8, 8), whose offset is the highest, so that every
  // hex of the map has a byte to read.
  std::string damage(static_cast<size_t>(BombDamageOffset(8, 8) + 1), '\0');
  damage[static_cast<size_t>(BombDamageOffset(ex, ey))] = static_cast<char>(200);
  damage[static_cast<size_t>(BombDamageOffset(fx, fy))] = static_cast<char>(201);
  WriteBombDamageBytes(0, damage);
  // The shortcut switch chooses between the two ways of reading the damage; both must give the
  // same three answers.
  for (const bool shortcuts : {true, false}) {
    SetRouteFieldShortcuts(shortcuts);
    ComputeMovementRange(0);
    EXPECT_EQ(At(4, 3), 1) << shortcuts;
    EXPECT_EQ(At(ex, ey), 1) << "damage 200 leaves the railway open " << shortcuts;
    EXPECT_EQ(At(fx, fy), -2) << "damage 201 closes it " << shortcuts;
  }
  // The switch is global and would stay off for the tests that follow. The file is closed here
  // while the temporary folder still exists, as the folder object ends with the test.
  SetRouteFieldShortcuts(true);
  CloseFile(kBombDamageFileNumber);
}

TEST_F(MovementRangeCases, PerHexWeatherCostsTheHexsGroundAndLeavesTheSavedWordsAlone) {
  Weather_Rules = 1;
  ground_condition = 0;
  // Both words differ from what the hex holds, ground 2 and weather 0, so a value of the hex left
  // behind in either of them would show in the checks below.
  weather = 2;
  weather_map(4, 3) = 2 * 8;  // frozen: clear costs 1 + 2
  ComputeMovementRange(0);
  EXPECT_EQ(At(4, 3), 3);
  EXPECT_EQ(ground_condition, 0) << "the map's ground condition is saved with the game";
  EXPECT_EQ(weather, 2);
}

TEST(TerrainReach, DepotReachByTerrainAlone) {
  MakeSightAndReachWorld(9, 9, {{0, 5, 1, 1, 18}});
  PlaceTestUnit(1, 4, 4, {{UnitField::move_rate, 6}});
  cur_unit = 1;
  terrain_map.Cell(4, 3, 0) = Terrain::forest;
  terrain_map.Cell(4, 6, 0) = Terrain::sea;
  zoc_map(0, 3, 4) = 1;
  // A route kind is set beforehand so that the check for none proves the call cleared it. The
  // reach field must not be taken for a route to follow.
  maze_kind = MazeKind::ground_path;
  ShowTerrainReach();
  EXPECT_EQ(maze_kind, MazeKind::none);
  // This field counts from 1 at the unit's hex, one more than the movement field, so forest reads
  // 1 + 5 = 6. A 0 here means a hex that was not reached.
  EXPECT_EQ(maze(4, 4), 1);
  EXPECT_EQ(maze(4, 5), 2) << "clear ground costs 1";
  EXPECT_EQ(maze(4, 3), 6) << "forest costs 5";
  EXPECT_EQ(maze(4, 6), -2);
  EXPECT_EQ(maze(3, 4), -2) << "an enemy zone without a unit of the side";
}

// The flood walks one ring past the unit's move rate and stops there: on open clear ground every hex
// up to the ring of radius rate + 1 is reached, one point a ring, and nothing farther. At small rates
// the outer ring is most of what is shown, so a walk that stopped a ring early would leave it dark.
TEST(TerrainReach, TheOuterRingIsWalkedAndTheOneBeyondIsNot) {
  for (const int rate : {2, 3}) {
    SCOPED_TRACE(rate);
    // From (6, 6) the edge of a 13 x 13 map is six hexes away, so it cannot cut off ring 5, the
    // first that must stay dark at rate 3.
    MakeSightAndReachWorld(13, 13, {{0, 5, 1, 1, 18}});
    PlaceTestUnit(1, 6, 6, {{UnitField::move_rate, static_cast<int16_t>(rate)}});
    cur_unit = 1;
    ShowTerrainReach();
    for (int y = 0; y <= map_max_y; ++y)
      for (int x = 0; x <= map_max_x; ++x) {
        const int ring = HexDistance(x, y, 6, 6);
        // At rate 2, ring 3 holds 4 and ring 4 holds 0; at rate 3, ring 4 holds 5 and ring 5 holds
        // 0.
        EXPECT_EQ(maze(x, y), ring <= rate + 1 ? ring + 1 : 0) << x << "," << y << " on ring " << ring;
      }
  }
}

}  // namespace
