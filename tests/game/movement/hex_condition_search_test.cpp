/*
 * Runs FindHexByCondition through tables of cases, grouped by the kind of answer: a hex found, a
 * count or score, a best hex, or a transport or train. The search reads its world from shared
 * globals such as cur_unit, maze, terrain_map and zoc_map, so Run rebuilds them first, then
 * applies the case's setup, then searches and compares. x, y, out and result are written by the
 * search, and what they mean depends on the code: x, y may move to a hex or stay on the centre.
 * Expected hexes follow a sweep that starts north-east and turns clockwise, which decides between
 * equals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/movement/hex_queries.h"
#include "tests/support/search_world.h"

namespace {

// The hex next to (x, y) toward `direction`.
std::pair<int, int> Next(int x, int y, int16_t direction) {
  // The step overwrites its coordinate arguments, so it works on int16_t copies and the caller's
  // centre stays as it was.
  int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
  StepToNeighbourHex(nx, ny, direction);
  return {nx, ny};
}

// One search of the table: what to set up, the centre, radius and code, and what comes back.
struct SearchCase {
  std::string why;
  // Runs after the reset, so it may replace cur_unit or other globals; null searches the plain
  // world.
  std::function<void()> setup;
  int x, y, radius, code;
  // A found flag, a count, a score or a unit number, depending on the code; scores may be
  // negative.
  int result;
  std::pair<int, int> where;  // x, y afterwards
  int out = -99;              // -99: not looked at
};

// The search world with the infantry (ours) current at (4, 7), the side of nation 1 to move.
class HexConditionSearch : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  // SetUp runs once per test, but a test goes through many cases. Being callable on its own, this
  // lets each case start from the same world, so units placed by one do not leak into the next.
  static void Reset() {
    MakeSearchWorld();
    PlaceTestUnit(SearchUnit::infantry, 4, 7);
    cur_unit = SearchUnit::infantry;
  }
  static void Run(const SearchCase& c) {
    Reset();
    if (c.setup) c.setup();
    // No checked case expects these start values, so an out or result the search does not write
    // shows up as a mismatch.
    int16_t x = static_cast<int16_t>(c.x), y = static_cast<int16_t>(c.y), out = -99, result = -5;
    FindHexByCondition(x, y, static_cast<int16_t>(c.radius), static_cast<int16_t>(c.code), out, result);
    EXPECT_EQ(result, c.result) << c.why;
    EXPECT_EQ((std::pair<int, int>(x, y)), c.where) << c.why;
    if (c.out != -99) {
      EXPECT_EQ(out, c.out) << c.why;
    }
  }
};

TEST_F(HexConditionSearch, FindingAHex) {
  using namespace SearchUnit;
  // Expected neighbours are stepped from the centre, because the coordinates depend on the
  // column's parity: ne(3, 5) is (4, 4), one row up, while the same step from (2, 4) stays in the
  // row and gives (3, 4).
  const auto ne = [](int x, int y) { return Next(x, y, HexDirection::north_east); };
  const auto s = [](int x, int y) { return Next(x, y, HexDirection::south); };
  const std::vector<SearchCase> cases = {
      {"0: the first free hex the infantry can enter, the north-east neighbour", nullptr, 3, 5, 1, 0, 1, ne(3, 5)},
      {"0: a ship takes the port", [] { cur_unit = naval_transport; }, 2, 4, 1, 0, 1, s(2, 4)},
      {"0: ring 1 all sea, so the first hex of ring 2",
       [] {
         // With all six neighbours at sea the infantry has to look further. Ring 2 has its north
         // corner at (8, 3) and is stepped before it is visited, so its first hex is (9, 4),
         // south-east of that corner.
         for (int16_t d = 1; d <= 6; ++d) {
           auto [nx, ny] = Next(8, 5, d);
           terrain_map.Cell(nx, ny, 0) = Terrain::sea;
         }
       },
       8, 5, 3, 0, 1, Next(8, 3, HexDirection::south_east)},
      {"2: free land without a zone of control; rivers are passed", nullptr, 5, 5, 1, 2, 1, s(5, 5), HexDirection::south},
      {"2: the hex in a zone is passed too", [] { zoc_map(0, 5, 6) = 1; }, 5, 5, 1, 2, 1,
       Next(5, 5, HexDirection::south_west), HexDirection::south_west},
      {"2: no room in an allied stack",
       [] { PlaceTestUnit(engineer, 5, 6, {{UnitField::strength, 26}}); }, 5, 5, 1, 2, 1,
       Next(5, 5, HexDirection::south_west)},
      {"43: an unmoved allied stack without room still counts as free",
       [] { PlaceTestUnit(engineer, 5, 6, {{UnitField::strength, 26}}); }, 5, 5, 1, 43, 1, s(5, 5)},
      {"3: maze 1", [] { maze(5, 6) = 1; }, 5, 5, 1, 3, 1, s(5, 5)},
      {"40: an empty port; out the direction value", nullptr, 3, 5, 1, 40, 1, Next(3, 5, HexDirection::south_west),
       HexDirection::south_west},
      {"44: maze within range_limit",
       [] {
         // The -1 everywhere else matters: north-east and south-east are visited before south, and
         // must be passed although -1 is below the limit. Only the 3 at (5, 6) lies between 0 and
         // range_limit 4.
         maze.Fill(-1);
         maze(5, 6) = 3;
         range_limit = 4;
       },
       5, 5, 1, 44, 1, s(5, 5)},
      {"50: an objective without ground units", nullptr, 4, 4, 1, 50, 1, {SearchMap::kCityX, SearchMap::kCityY}},
      {"54: land a foot unit can enter", nullptr, 2, 4, 1, 54, 1, Next(2, 4, HexDirection::north_east)},
      {"57: an airfield found; x, y stay", nullptr, 9, 4, 2, 57, 1, {9, 4}},
      {"57: the centre is an airfield", nullptr, 9, 2, 0, 57, 1, {9, 2}},
      {"61: empty sea found while the walk moves in direction 1", nullptr, 0, 4, 1, 61, 1, {1, 4}, 6},
      {"61: found on the walk's fourth side", nullptr, 2, 4, 1, 61, 1, Next(2, 4, HexDirection::south_west),
       HexDirection::south_west},
      {"69: a free dry hex off the rivers; x, y stay", nullptr, 9, 5, 1, 69, 1, {9, 5}},
      {"69: sea and rivers only",
       [] {
         // Odd directions become sea and even ones river, so the ring holds both kinds of refused
         // hex and no candidate.
         for (int16_t d = 1; d <= 6; ++d) {
           auto [nx, ny] = Next(9, 5, d);
           terrain_map.Cell(nx, ny, 0) = d % 2 ? Terrain::sea : Terrain::river;
         }
       },
       9, 5, 1, 69, 0, {9, 5}},
      {"12: codes 8 to 19 examine nothing", nullptr, 5, 5, 2, 12, 0, {5, 5}},
  };
  for (const SearchCase& c : cases) Run(c);
}

TEST_F(HexConditionSearch, CountingAndScoring) {
  using namespace SearchUnit;
  const std::vector<SearchCase> cases = {
      {"1: two hostile tops; x, y on the last, out its direction",
       [] {
         // The tank is north-east of the centre and the artillery south, so the sweep meets the
         // artillery last and x, y and out describe that one.
         PlaceTestUnit(tank, 6, 4);
         PlaceTestUnit(artillery, 5, 6);
       },
       5, 5, 1, 1, 2, {5, 6}, HexDirection::south},
      {"1: an enemy aircraft over the centre counts for a flying unit",
       [] {
         // surface_or_air 1 turns the transport into a flying unit, and it shares the centre with
         // the fighter. The count of 1 comes from the centre hex, as no neighbour holds a unit
         // placed here.
         PlaceTestUnit(fighter, 5, 5);
         PlaceTestUnit(naval_transport, 5, 5, {{UnitField::surface_or_air, 1}});
         cur_unit = naval_transport;
       },
       5, 5, 1, 1, 1, {5, 5}},
      {"7: allied tops that are no depot",
       [] {
         // Only the engineer counts: the depot is ours but excluded by its kind, and the tank is
         // hostile.
         PlaceTestUnit(engineer, 5, 4);
         PlaceTestUnit(depot, 5, 6);
         PlaceTestUnit(tank, 4, 5);
       },
       5, 5, 1, 7, 1, {5, 5}},
      {"37: an allied unit of class 17", [] { PlaceTestUnit(naval_transport, 2, 5); }, 3, 5, 1, 37, naval_transport, {3, 5}},
      {"42: the controlled centre 2, five empty land hexes -1 each, a zone -12, a unit under our command +11",
       [] {
         // The engineer stands on one of the six neighbours, which leaves five empty. Four give -1
         // each, the one in the zone gives -1 - 12 = -13, and with 2 for the centre and 11 for the
         // engineer the total is -4.
         control_map.Cell(5, 5, 0) = 1;
         zoc_map(0, 4, 5) = 1;
         PlaceTestUnit(engineer, 5, 4, {{UnitField::cmdr, infantry}});
       },
       5, 5, 1, 42, 2 - 4 - 13 + 11, {5, 5}},
      {"42: an enemy top -12", [] { PlaceTestUnit(tank, 5, 4); }, 5, 5, 1, 42, -5 - 12, {5, 5}},
      {"46: objectives above kind 1", nullptr, 4, 4, 1, 46, 1, {4, 4}},
      {"67: land hexes", nullptr, 2, 4, 1, 67, 4, {2, 4}},
      {"64: land the unit may enter, the enemy's hex not", [] { PlaceTestUnit(tank, 3, 5); }, 2, 4, 1, 64, 3, {2, 4}},
      {"65: own weakened units that moved",
       [] {
         // Engineer and depot share (5, 4) and both count, so the whole stack is walked and not
         // just its head. The tank meets the same conditions but is the enemy's.
         PlaceTestUnit(engineer, 5, 4, {{UnitField::full_strength, 8}, {UnitField::moved, 1}});
         PlaceTestUnit(depot, 5, 4, {{UnitField::full_strength, 8}, {UnitField::moved, 1}});
         PlaceTestUnit(tank, 5, 6, {{UnitField::full_strength, 8}, {UnitField::moved, 1}});
       },
       5, 5, 1, 65, 2, {5, 5}},
      {"63: only the ground stack counts, even with the air layer active",
       [] {
         PlaceTestUnit(fighter, 6, 4);
         cur_layer_air = -1;
       },
       5, 5, 1, 63, 0, {5, 5}},
      {"63: a record moves the centre of the next ring",
       [] {
         // The artillery at (6, 2) is three hexes from (5, 5), outside radius 2. It is reached
         // because the tank at (6, 4) becomes the centre for ring 2, whose north corner is (6, 2).
         PlaceTestUnit(tank, 6, 4);
         PlaceTestUnit(artillery, 6, 2);
       },
       5, 5, 2, 63, 1, {6, 2}, 5},
  };
  for (const SearchCase& c : cases) Run(c);
}

TEST_F(HexConditionSearch, ChoosingTheBestHex) {
  using namespace SearchUnit;
  // For code 62 the infantry waits at (4, 7). Both (5, 6) and (4, 5) are two hexes from it, and
  // the sweep meets (4, 5) later, so that one wins; with the enemy fighter over it the answer
  // falls back to (5, 6).
  const std::vector<SearchCase> cases = {
      {"41: an allied stack with room; result the unit at its head", [] { PlaceTestUnit(engineer, 5, 6); }, 5, 5, 1, 41,
       engineer, {5, 6}, HexDirection::south},
      {"49: the free hex with the most own worth around", [] { PlaceTestUnit(engineer, 3, 4); }, 5, 5, 1, 49, 1, {4, 4}},
      {"56: the highest route value on a free hex",
       [] {
         // South is visited before north, so the 5 is met first and the later 3 must not replace
         // it.
         maze(5, 4) = 3;
         maze(5, 6) = 5;
       },
       5, 5, 1, 56, 1, {5, 6}},
      {"62: the hex nearest the current unit, the later of equals", nullptr, 5, 5, 1, 62, 1, {4, 5}},
      {"62: not under enemy aircraft", [] { PlaceTestUnit(fighter, 4, 5); }, 5, 5, 1, 62, 1, {5, 6}},
      {"66: a river hex in a zone of control is passed without our artillery",
       [] { zoc_map(0, 6, 4) = 1; }, 5, 5, 1, 66, 1, {6, 5}},
      {"66: with our artillery beside it, it is taken",
       [] {
         // (7, 4) touches (6, 4), the first hex of the sweep. The zone is the same as in the case
         // before, so the change from (6, 5) to (6, 4) is due to the class 4 unit alone.
         zoc_map(0, 6, 4) = 1;
         PlaceTestUnit(engineer, 7, 4, {{UnitField::clss, 4}});
       },
       5, 5, 1, 66, 1, {6, 4}},
  };
  for (const SearchCase& c : cases) Run(c);
}

TEST_F(HexConditionSearch, TransportsAndTrains) {
  using namespace SearchUnit;
  // Code 6 returns a found flag in result and the unit in out, while code 47 returns the unit
  // itself in result. In both, x, y stay on the centre. A loaded train is accepted beside the
  // centre but not on it; a loaded naval transport is refused even beside it.
  const std::vector<SearchCase> cases = {
      {"6: an empty naval transport at the centre", [] { PlaceTestUnit(naval_transport, 2, 5); }, 2, 5, 1, 6, 1, {2, 5},
       naval_transport},
      {"6: one next to the centre", [] { PlaceTestUnit(naval_transport, 2, 5); }, 3, 5, 1, 6, 1, {3, 5}, naval_transport},
      {"6: a loaded one is not offered",
       [] { PlaceTestUnit(naval_transport, 2, 5, {{UnitField::trans2, engineer}}); }, 3, 5, 1, 6, 0, {3, 5}},
      {"47: an empty train of the side at the centre, no ring walked", [] { PlaceTestUnit(train, 5, 5); }, 5, 5, 1, 47,
       train, {5, 5}},
      {"47: a loaded train next to the centre", [] { PlaceTestUnit(train, 5, 4, {{UnitField::trans2, engineer}}); }, 5, 5,
       1, 47, train, {5, 5}},
      {"47: a loaded train at the centre alone is not offered",
       [] { PlaceTestUnit(train, 5, 5, {{UnitField::trans2, engineer}}); }, 5, 5, 1, 47, 0, {5, 5}},
      {"47: the enemy's train", [] { PlaceTestUnit(train, 5, 4, {{UnitField::side, 2}}); }, 5, 5, 1, 47, 0, {5, 5}},
  };
  for (const SearchCase& c : cases) Run(c);
}

TEST_F(HexConditionSearch, SearchesThatMarkTheRouteFieldLeaveItUntagged) {
  // marks is the number of route field cells that must hold 1 after the search.
  struct Case { int code; std::function<void()> setup; int x, y, radius, marks; };
  const std::vector<Case> cases = {
      {6, [] { PlaceTestUnit(SearchUnit::naval_transport, 2, 5); }, 2, 5, 1, 1},
      {45, [] { Naval_Transport = 0; }, 2, 4, 1, 3},
      {48, [] { PlaceTestUnit(SearchUnit::train, 5, 4); }, 5, 5, 1, 1},
      {55, [] { computer_busy = 0; }, 2, 4, 1, 4},
  };
  for (const Case& c : cases) {
    Reset();
    c.setup();
    // Pretends a ground route is already held in maze, so the check for none below can pass only
    // if the search itself clears the tag.
    maze_kind = MazeKind::ground_path;
    int16_t x = static_cast<int16_t>(c.x), y = static_cast<int16_t>(c.y), out = 0, result = 0;
    FindHexByCondition(x, y, static_cast<int16_t>(c.radius), static_cast<int16_t>(c.code), out, result);
    int marks = 0;
    // Both limits are inclusive, as map_max_x and map_max_y are the last column and row. Counting
    // over the whole map also catches marks set outside the searched radius.
    for (int mx = 0; mx <= map_max_x; ++mx)
      for (int my = 0; my <= map_max_y; ++my) marks += maze(mx, my) == 1;
    EXPECT_EQ(marks, c.marks) << "code " << c.code;
    EXPECT_EQ(maze_kind, MazeKind::none) << "code " << c.code << ": a later move must not walk the marks as a route";
  }
}

TEST_F(HexConditionSearch, EachHexIsJudgedByItsOwnStackAndGroundCondition) {
  using namespace SearchUnit;
  // Code 4: the river hexes north-east and south-east of (5, 5); the first is held by the enemy.
  Run({"4: an empty river hex after an enemy's one has room",
       [] { PlaceTestUnit(tank, 6, 4); }, 5, 5, 1, 4, 1, {6, 5}});
  Run({"4: with per-hex weather the mud is read, the map's condition kept",
       [] {
         Weather_Rules = 1;
         weather_map(6, 4) = 2 * 8;
       },
       5, 5, 1, 4, 1, {6, 4}});
  // Run resets before a case and not after it, so this reads the global as the search left it.
  EXPECT_EQ(ground_condition, 0);
  // Code 5: dry land off the rivers; a stack of our own that has moved leaves no room in the first hex
  // only, and a hex headed by our own units ends the search.
  Run({"5: own moved units without room in the first hex, a depot of ours on the second",
       [] {
         // (10, 4) is north-east of (9, 5) and is examined before the depot's hex to the
         // south-east, so the search has to go past the full stack to reach (10, 5).
         PlaceTestUnit(engineer, 10, 4, {{UnitField::strength, 26}, {UnitField::moved, 1}});
         PlaceTestUnit(depot, 10, 5);
       },
       9, 5, 1, 5, 1, {10, 5}, HexDirection::south_east});
}

TEST_F(HexConditionSearch, PlacesNearArtilleryAndAircraftBases) {
  using namespace SearchUnit;
  // Our artillery: the engineer as class 4 at (10, 3); the enemy tank far to the south-west.
  auto artillery_of_ours = [] {
    // The engineer stands directly north of (10, 4), the hex both codes 51 and 52 are expected to
    // choose.
    PlaceTestUnit(engineer, 10, 3, {{UnitField::clss, 4}});
    PlaceTestUnit(tank, 3, 8);
  };
  Run({"51: the hex next to our artillery locks the choice", artillery_of_ours, 9, 5, 1, 51, 1, {10, 4}});
  Run({"52: our artillery within 1 ends the search, even when it is the current unit",
       [&] {
         // The reset has just made the infantry current, so the shared placement comes first and
         // the engineer is then selected.
         artillery_of_ours();
         cur_unit = engineer;
       },
       9, 5, 1, 52, 1, {10, 4}, 1});
  // Has to come before the next Run, whose reset would put the infantry back in any case.
  EXPECT_EQ(cur_unit, engineer) << "the current unit is given back";
  Run({"60: a hex beside our airfield, free of anti-aircraft fire, ends the search",
       [] {
         airfield_count = 1;
         airfields.Redim(1, 3);
         airfields(1, AirfieldField::side) = 1;
         airfields(1, AirfieldField::x) = SearchMap::kAirfieldX;
         airfields(1, AirfieldField::y) = SearchMap::kAirfieldY;
         // Entry 0 is the number of listed airfields and the entries after it are rows of
         // airfields, so both must be set for the airfield to be seen.
         side_airfields.Redim(1);
         side_airfields(0) = 1;
         side_airfields(1) = 1;
       },
       9, 3, 1, 60, 1, Next(9, 3, HexDirection::north_east)});
}

}  // namespace
