// The route solvers against their plain rules: on random small maps every field a solver leaves equals,
// hex by hex, the field that the rule's own sweeps and passes give when written out plainly here (whole
// boxes swept hex after hex, passes repeated until nothing changes).

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "game/movement/computer_routes.h"
#include "game/movement/link_fields.h"
#include "game/movement/sea_routes.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "tests/support/route_world.h"

namespace {

using Grid = std::vector<std::vector<int>>;

// A random world of 4 to 3 + `spread` hexes each way: sea, clear, rough, city, port and closed ground
// held by no one, nation 1 (ours), 2 (the enemy) or 3 (neutral); roads and railways on random hexsides; enemy guns and
// forts, stacks, zones of control and sight at random. The land masses and seas are numbered.
void MakeRandomWorld(std::mt19937& random, int spread = 12) {
  // Gives 0 to n - 1 from the generator's raw numbers. The order of the draws is part of the
  // world: one more or one fewer here changes every later trial of the same seed.
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int columns = 4 + pick(spread), rows = 4 + pick(spread);
  std::vector<WorldUnit> units;
  for (int u = 0; u < 12; ++u) units.push_back(WorldUnit{0, static_cast<int16_t>(1 + pick(12)), static_cast<int16_t>(1 + pick(3)), 1, 0});
  MakeMoveWorld(columns, rows, units);
  // Nation 3 is neither allied nor at war with nation 1, which is what Neutral tests. Its alliance
  // with nation 2 is cleared as well.
  alliance_matrix(1, 3) = alliance_matrix(3, 1) = alliance_matrix(2, 3) = alliance_matrix(3, 2) = 0;
  war_matrix(1, 3) = war_matrix(3, 1) = 0;
  treaty_until_turn.Redim(nation_count, nation_count);
  turn = 2;
  // Repeated entries weight the draw: 0 and 1 come up three times in eleven each, the other kinds
  // once.
  const uint8_t kinds[] = {0, 0, 0, 1, 1, 1, 2, 3, 5, 14, 15};
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) {
      terrain_map.Cell(x, y, 0) = kinds[pick(11)];
      // Sea hexes are held by no one; any other hex is held by nation 1, 2 or 3 or, one time in
      // four, by nobody.
      control_map.Cell(x, y, 0) = static_cast<uint8_t>(terrain_map(x, y, 0) == 0 ? 0 : pick(4));
      // Each hex draws its six sides for itself, so a link may stand on one side of a hexside and
      // be missing on the other. The link fields must refuse such half links.
      for (int d = 1; d <= 6; ++d) terrain_map.Cell(x, y, d) = static_cast<uint8_t>(pick(3) == 0 ? 1 + pick(2) : 0);
      zoc_map(0, x, y) = static_cast<int16_t>(pick(6) == 0);
      zoc_map(1, x, y) = static_cast<int16_t>(pick(6) == 0);
      recon_map(1, x, y) = static_cast<int16_t>(pick(2));
    }
  // The land and sea numbers are worked out from the terrain, so this has to follow the loop that
  // draws it.
  BuildWaterBodyMap();
  for (int u = 1; u <= unit_count; ++u) {
    PutRouteUnit(u, pick(columns), pick(rows), MoveMode::wheeled, 1 + pick(8));
    // Class 4 is listed twice, so a third of the units are of the class whose range closes hexes
    // in the approach field.
    unit_table(u, UnitField::clss) = static_cast<int16_t>(std::vector<int>{0, 2, 4, 4, 5, 7}[static_cast<size_t>(pick(6))]);
    unit_table(u, UnitField::weapon_range) = static_cast<int16_t>(pick(4));
    unit_table(u, UnitField::EnterTurn) = 1;
    unit_table(u, UnitField::ammo) = static_cast<int16_t>(pick(3));
  }
  // Leaves no sign of a field from the world before, which a builder that reuses its last field
  // could otherwise take for its own.
  maze_kind = MazeKind::none;
  field_target_x = field_target_y = -1;
  // Both values are drawn because the boxed cost field closes neutral ground only when this is -1.
  computer_busy = static_cast<int16_t>(pick(2) == 0 ? -1 : 0);
  current_nation = 1;
  Naval_Transport = 0;
  debug_mode = 0;
}

// The plain rules and the solvers write the same global maze, so the expected field has to be
// copied out before the solver runs.
Grid Field() {
  Grid rows(static_cast<size_t>(map_max_y) + 1);
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) rows[static_cast<size_t>(y)].push_back(maze(x, y));
  return rows;
}

bool On(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
int Kind(int x, int y) { return terrain_map(x, y, 0); }
int Holder(int x, int y) { return control_map(x, y, 0); }
bool Neutral(int c) { return alliance_matrix(current_nation, c) == 0 && war_matrix(current_nation, c) == 0; }
int Unit(int field) { return unit_table(cur_unit, field); }

// Calls visit(x, y) for the six neighbours in the sweep order north-east, south-east, south, south-west,
// north-west, north (the ring walk of radius 1), off the map included.
template <class Visit>
void Neighbours(int x, int y, Visit&& visit) {
  // The visitor returns false so that the walk goes on round all six neighbours.
  WalkHexRing(static_cast<int16_t>(x), static_cast<int16_t>(y), 1, RingOrder::kStepThenVisit, [&](int16_t nx, int16_t ny) {
    visit(nx, ny);
    return false;
  });
}

// ---- The flood sweeps of the sea routes ------------------------------------------------------------

struct Box {
  int lo_x, hi_x, lo_y, hi_y;
  void Grow() {
    lo_x = std::max(lo_x - 1, 0);
    lo_y = std::max(lo_y - 1, 0);
    hi_x = std::min(hi_x + 1, static_cast<int>(map_max_x));
    hi_y = std::min(hi_y + 1, static_cast<int>(map_max_y));
  }
};

// Sweeps the box column by column, each from its lowest row up, and writes in place. A hex set
// early therefore feeds those visited later: going left to right, numbers run on to the right
// through the whole box in one sweep, but gain only about a column to the left. The direction is
// thus part of the result.
bool PlainSweep(const Box& box, bool left_to_right) {
  bool set = false;
  for (int i = 0; i <= box.hi_x - box.lo_x; ++i) {
    const int cx = left_to_right ? box.lo_x + i : box.hi_x - i;
    for (int cy = box.lo_y; cy <= box.hi_y; ++cy) {
      // Only hexes at 0 are filled. Closed hexes stay closed, and a number once set is never
      // lowered.
      if (maze(cx, cy) != 0) continue;
      for (int16_t d = 1; d <= 6; ++d) {
        int16_t nx = static_cast<int16_t>(cx), ny = static_cast<int16_t>(cy);
        StepToNeighbourHex(nx, ny, d);
        if (!On(nx, ny) || maze(nx, ny) <= 0) continue;
        maze(cx, cy) = static_cast<int16_t>(maze(nx, ny) + 1);
        set = true;
        // The first numbered neighbour in direction order decides, even if a later one holds less.
        // Taking the smallest would give another field.
        break;
      }
    }
  }
  return set;
}

// Floods outward from the target at 1 and returns the number at the ship's hex, or 0 if the flood
// never got there. Only sea and ports (kinds 0 and 14) are open; holders and stacks play no part.
int PlainNavalFlood(int ux, int uy, int tx, int ty) {
  const int dist = HexDistance(ux, uy, tx, ty);
  maze.Redim(map_max_x, map_max_y);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) maze(x, y) = Kind(x, y) == 0 || Kind(x, y) == 14 ? 0 : -2;
  maze(tx, ty) = 1;
  Box box{std::max(tx - 1, 0), std::min(tx + 1, static_cast<int>(map_max_x)), std::max(ty - 1, 0),
          std::min(ty + 1, static_cast<int>(map_max_y))};
  for (int cycles = 1, quiet = 0;; ++cycles) {
    // Tested before each pair of sweeps, so the flood stops with the rest of the map unfilled. The
    // comparison covers those zeros too, so the moment of stopping matters.
    if (maze(ux, uy) != 0) return maze(ux, uy);
    PlainSweep(box, true);
    box.Grow();
    const bool set = PlainSweep(box, false);
    box.Grow();
    // Only the second sweep of a cycle counts here. Water may still open up as the box grows, so
    // the flood gives up on the eleventh quiet cycle in a row, or once the cycles pass the
    // distance by more than 10: at distance 5, after cycle 16.
    quiet = set ? 0 : quiet + 1;
    if (quiet > 10 || cycles > dist + 10) return maze(ux, uy);
  }
}

int PlainAmphibiousFlood(int ux, int uy, int tx, int ty) {
  const int dist = HexDistance(ux, uy, tx, ty);
  maze.Redim(map_max_x, map_max_y);
  // Decides which hexes held by nobody stay open. From a held hex only sea (0) does; from an
  // unheld hex kind 1 does too.
  const int open_below = Holder(ux, uy) != 0 ? 1 : 2;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      const int c = Holder(x, y), t = Kind(x, y);
      if ((c != 0 && Neutral(c)) || t == 15 || t == 16 || (c == 0 && t >= open_below)) maze(x, y) = -2;
    }
  // Target and unit are set after the closures, so neither can be closed by its own terrain or
  // holder. The unit's hex needs the 0, since the loop below runs until it changes.
  maze(tx, ty) = 1;
  maze(ux, uy) = 0;
  // With no open neighbour the unit cannot leave and the flood is skipped. A target next door
  // holds 1, not 0, so it does not count as open here.
  bool open = false;
  Neighbours(ux, uy, [&](int nx, int ny) { open = open || (On(nx, ny) && maze(nx, ny) == 0); });
  if (!open) return 0;
  Box box{std::max(tx - 1, 0), std::min(tx + 1, static_cast<int>(map_max_x)), std::max(ty - 1, 0),
          std::min(ty + 1, static_cast<int>(map_max_y))};
  for (int cycles = 1; maze(ux, uy) == 0; ++cycles) {
    PlainSweep(box, true);
    box.Grow();
    const bool set = PlainSweep(box, false);
    box.Grow();
    // This return comes before the stack surcharge below. At distance 4 the fifth cycle ends here,
    // and even a unit reached in that very cycle gets its number without the 10s.
    if (cycles > dist) return maze(ux, uy);
    // A flood whose last sweeps set nothing has no route; one that reached the unit keeps it.
    if (!set && maze(ux, uy) == 0) maze(ux, uy) = -1;
  }
  // Stacks are charged once the flood is over, so the 10 never spreads to the hexes behind them.
  // The unit's own hex is charged as well if it holds a ground stack, and that shows in the
  // result.
  for (int x = box.lo_x; x <= box.hi_x; ++x)
    for (int y = box.lo_y; y <= box.hi_y; ++y)
      if (maze(x, y) > 0 && ground_stack(x, y) != 0) maze(x, y) = static_cast<int16_t>(maze(x, y) + 10);
  return maze(ux, uy);
}

TEST(RouteSweeps, TheSeaFloodsAreThoseOfThePlainSweeps) {
  std::mt19937 random(4401);
  int naval_compared = 0, amphibious_compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    MakeRandomWorld(random);
    cur_unit = 1;
    const int ux = Unit(UnitField::mapx), uy = Unit(UnitField::mapy);
    int16_t tx = static_cast<int16_t>(random() % (map_max_x + 1)), ty = static_cast<int16_t>(random() % (map_max_y + 1));
    if (tx == ux && ty == uy) continue;
    // A ship on the water with a target that passes the early tests floods.
    const bool floods = (Kind(tx, ty) == 0 || Kind(tx, ty) == 14) && ShareSeaRegion(ux, uy, tx, ty) == 1 &&
                        ShareSeaRegion(tx, ty, ux, uy) == 1 && !(tx == 0 && ty == 0);
    // The plain flood does not write out the solver's early refusals, so only trials that get past
    // them can be compared.
    if (floods) {
      unit_table(1, UnitField::move_mode) = MoveMode::naval;
      // The plain rule runs first and its field is copied, then the solver starts on the same
      // world and has to leave the same numbers.
      const int plain = PlainNavalFlood(ux, uy, tx, ty);
      const Grid expected = Field();
      int16_t result = 0;
      SolveNavalRoute(tx, ty, result);
      EXPECT_EQ(result, plain) << "trial " << trial;
      EXPECT_EQ(Field(), expected) << "naval flood, trial " << trial;
      ++naval_compared;
    }
    unit_table(1, UnitField::move_mode) = MoveMode::wheeled;
    if (!(Kind(ux, uy) >= 2 && Holder(ux, uy) == 0)) {
      const int plain = PlainAmphibiousFlood(ux, uy, tx, ty);
      const Grid expected = Field();
      int16_t result = 0;
      SolveAmphibiousRoute(tx, ty, result);
      EXPECT_EQ(result, plain) << "trial " << trial;
      EXPECT_EQ(Field(), expected) << "amphibious flood, trial " << trial;
      ++amphibious_compared;
    }
  }
  // Trials may be skipped above, so these counts make sure the test cannot pass by comparing next
  // to nothing.
  EXPECT_GT(naval_compared, 20) << "the random maps gave too few naval floods to compare";
  EXPECT_GT(amphibious_compared, 20);
  MakeRouteWorld();
}

// ---- The link network fields -------------------------------------------------------------------------

bool Usable(int cx, int cy, int nx, int ny, int16_t d) {
  // Roads and railways both count, but the link has to be there from both hexes, since each hex
  // keeps its own sides.
  return terrain_map(cx, cy, d) != 0 && terrain_map(nx, ny, OppositeDirection(d)) != 0;
}

// The passes of the rule: the rings 1 to radius + 1 around the unit, again and again until one changes
// nothing.
void PlainTargetRouteField(int radius) {
  maze.Redim(map_max_x, map_max_y);
  const int ux = Unit(UnitField::mapx), uy = Unit(UnitField::mapy);
  // The rings start at 1, so the unit's own hex never goes through the holder and zone tests
  // below. It can still be closed as a neighbour when it has no open links, and then nothing is
  // reached from it.
  maze(ux, uy) = 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 1; r <= radius + 1; ++r)
      WalkHexRing(static_cast<int16_t>(ux), static_cast<int16_t>(uy), r, RingOrder::kVisitThenStep, [&](int16_t cx, int16_t cy) {
        if (!On(cx, cy) || maze(cx, cy) < 0) return false;
        // Run for ring hexes only. A hex that is looked at merely as a neighbour is closed for
        // lack of links but not for its holder or a zone of control, so hexes just outside the
        // last ring may differ from those inside.
        if (HexHasOpenLinks(cx, cy) != 1 || alliance_matrix(Holder(cx, cy), current_nation) != 1 || zoc_map(0, cx, cy) != 0)
          maze(cx, cy) = -1;
        if (maze(cx, cy) < 0) return false;
        for (int16_t d = 1; d <= 6; ++d) {
          int16_t nx = cx, ny = cy;
          StepToNeighbourHex(nx, ny, d);
          if (!On(nx, ny) || maze(nx, ny) < 0) continue;
          if (HexHasOpenLinks(nx, ny) != 1) maze(nx, ny) = -1;
          const int v = maze(nx, ny);
          // Unlike the sea sweeps this also lowers numbers: a neighbour at 3 offers 4, which
          // replaces 0 or 6 but not 4. The passes therefore settle on the shortest way along the
          // links.
          if (v > 0 && Usable(cx, cy, nx, ny, d) && (maze(cx, cy) == 0 || maze(cx, cy) > v + 1)) {
            maze(cx, cy) = static_cast<int16_t>(v + 1);
            changed = true;
          }
        }
        return false;
      });
  }
}

// The radius flood of the rule, its box set up and its passes with their restarts.
void PlainUnitRadiusField(int x, int y, int radius) {
  maze.Redim(map_max_x, map_max_y);
  const int lo_x = std::clamp(x - radius - 1, 0, static_cast<int>(map_max_x)), hi_x = std::clamp(x + radius + 1, 0, static_cast<int>(map_max_x));
  const int lo_y = std::clamp(y - radius - 1, 0, static_cast<int>(map_max_y)), hi_y = std::clamp(y + radius + 1, 0, static_cast<int>(map_max_y));
  // Only the box is prepared. Sea, neutral ground, and hexes without a holder or without a link
  // are closed; ground held by the enemy stays open if it has a link.
  for (int hx = lo_x; hx <= hi_x; ++hx)
    for (int hy = lo_y; hy <= hi_y; ++hy) {
      const int c = Holder(hx, hy);
      if (Kind(hx, hy) == 0) maze(hx, hy) = -2;
      else if (c != 0 && war_matrix(c, current_nation) == 0 && alliance_matrix(c, current_nation) == 0) maze(hx, hy) = -2;
      bool linked = false;
      for (int d = 1; d <= 6; ++d) linked = linked || terrain_map(hx, hy, d) != 0;
      if (maze(hx, hy) == 0 && !(c != 0 && linked)) maze(hx, hy) = -2;
    }
  maze(x, y) = 1;
  // Without a current unit there is no hex to reach, and the flood runs out to the radius.
  const bool has_unit = cur_unit >= 1;
  const int ux = has_unit ? Unit(UnitField::mapx) : 0, uy = has_unit ? Unit(UnitField::mapy) : 0;
  // r is the ring being walked, first_gap the first ring since the last restart that left a hex
  // waiting, and prev_restart the gap that the last restart was made for.
  int r = 1, first_gap = 0, prev_restart = 0;
  while (true) {
    bool changed = false, gap = false;
    // Stepping back and restarting can take r to 0 or below. Nothing is walked then, nothing
    // changes, and r climbs again.
    if (r > 0)
      WalkHexRing(static_cast<int16_t>(x), static_cast<int16_t>(y), r, RingOrder::kStepThenVisit, [&](int16_t cx, int16_t cy) {
        // The lower bounds are strict, so the first column and row of the box are prepared but
        // never filled. Hexes at -1 get through, yet no offer below can replace a -1.
        if (!(lo_x < cx && cx <= hi_x && lo_y < cy && cy <= hi_y) || maze(cx, cy) <= -2) return false;
        bool open_neighbour = false;
        // Hexes on the map's edge look at no neighbours, so an edge hex still at 0 is marked -1
        // further down.
        if (cx >= 1 && cx <= map_max_x - 1 && cy >= 1 && cy <= map_max_y - 1)
          Neighbours(cx, cy, [&](int nx, int ny) {
            if (nx < 1 || nx > map_max_x || ny < 1 || ny > map_max_y) return;
            int16_t d = 0;
            GetHexDirection(cx, cy, static_cast<int16_t>(nx), static_cast<int16_t>(ny), d);
            if (!Usable(cx, cy, nx, ny, d)) return;
            const int v = maze(nx, ny);
            if (v == 0) open_neighbour = true;
            if (v > 0 && (maze(cx, cy) == 0 || maze(cx, cy) > v + 1)) {
              maze(cx, cy) = static_cast<int16_t>(v + 1);
              changed = true;
            }
          });
        // An unreached hex with a linked neighbour also at 0 may still be reached later and counts
        // as a gap. One without is given up for good with -1, so the order in which rings are
        // walked affects the field.
        if (maze(cx, cy) == 0) {
          if (open_neighbour) gap = true;
          else maze(cx, cy) = -1;
        }
        return false;
      });
    if (first_gap == 0 && gap) first_gap = r;
    if (r <= radius && (!has_unit || maze(ux, uy) < 1)) {
      // A change sends the walk one ring back, since inner hexes may now be reached from outside:
      // a change in ring 4 is followed by ring 3. A quiet ring moves it one out.
      r += changed ? -1 : 1;
      continue;
    }
    // Goes back to two rings inside the first gap, for example from a gap in ring 5 to ring 3. It
    // ends when no gap is left or when the same ring is the first gap again, which is what stops
    // the restarts from going round for ever.
    if (first_gap < 1 || first_gap == prev_restart) return;
    r = first_gap - 2;
    prev_restart = first_gap;
    first_gap = 0;
  }
}

TEST(RouteSweeps, TheLinkFieldsAreThoseOfThePlainPasses) {
  std::mt19937 random(4402);
  for (int trial = 0; trial < 300; ++trial) {
    MakeRandomWorld(random);
    cur_unit = 1;
    int16_t radius = static_cast<int16_t>(random() % 8), mode = 0;
    PlainTargetRouteField(radius);
    const Grid expected = Field();
    BuildTargetRouteField(mode, radius);
    EXPECT_EQ(Field(), expected) << "target route field, trial " << trial;
    EXPECT_EQ(maze_kind, MazeKind::none);

    const int16_t x = static_cast<int16_t>(random() % (map_max_x + 1)), y = static_cast<int16_t>(random() % (map_max_y + 1));
    // Half the trials run without a current unit, which takes the other branch of the flood's
    // stopping rule.
    cur_unit = static_cast<int16_t>(random() % 2);
    // A unit on another land mass than the start is left out of the comparison.
    if (cur_unit == 1 && land_mass(Unit(UnitField::mapx), Unit(UnitField::mapy)) != land_mass(x, y)) continue;
    PlainUnitRadiusField(x, y, radius);
    const Grid radius_expected = Field();
    FloodUnitRadiusField(x, y, radius);
    EXPECT_EQ(Field(), radius_expected) << "radius field, trial " << trial;
  }
  MakeRouteWorld();
}

// ---- The computer route fields -------------------------------------------------------------------------

bool GetsField() {
  // Picks the trials to compare: ships have to be on sea or in a port, and surface units of other
  // modes must not stand on sea. A unit marked as air may be anywhere.
  const int t = Kind(Unit(UnitField::mapx), Unit(UnitField::mapy));
  if (Unit(UnitField::move_mode) == MoveMode::naval) return t == 0 || t == 14;
  return !(Unit(UnitField::surface_or_air) == 0 && t == 0);
}

// Builds the approach field toward (x, y) by the written rule: close hexes by the unit's mode, add
// the fire zones, then number outward from the target at 1 until the unit's hex has a number.
void PlainApproachField(int x, int y, int16_t& result) {
  const int ux = Unit(UnitField::mapx), uy = Unit(UnitField::mapy), mode = Unit(UnitField::move_mode);
  const int lo_x = std::max(std::min(ux, x) - 25, 0), hi_x = std::min(std::max(ux, x) + 25, static_cast<int>(map_max_x));
  const int lo_y = std::max(std::min(uy, y) - 25, 0), hi_y = std::min(std::max(uy, y) + 25, static_cast<int>(map_max_y));
  maze.Redim(map_max_x, map_max_y);
  // Looks only at the unit heading the stack: strengths 8 and 8 make 16 and close the hex, 8 and 7
  // do not.
  auto full = [&](int hx, int hy) {
    const int g = ground_stack(hx, hy);
    return g >= 1 && unit_table(g, UnitField::strength) + Unit(UnitField::strength) >= 16;
  };
  if (mode == MoveMode::naval) {
    for (int hx = lo_x; hx <= hi_x; ++hx)
      for (int hy = lo_y; hy <= hi_y; ++hy) {
        // The order matters: everything but sea is closed, ports not held by a neutral are opened
        // again, and a full stack then closes sea and port alike. A ship's own hex is not exempt,
        // as it is for land units below.
        if (Kind(hx, hy) != 0) maze(hx, hy) = -2;
        if (Kind(hx, hy) == 14 && !Neutral(Holder(hx, hy))) maze(hx, hy) = 0;
        if (full(hx, hy)) maze(hx, hy) = -2;
      }
  } else if (mode != MoveMode::air) {
    for (int hx = 0; hx <= map_max_x; ++hx)
      for (int hy = 0; hy <= map_max_y; ++hy) {
        const int c = Holder(hx, hy);
        if (Kind(hx, hy) == 0 || Kind(hx, hy) > 14 || (c != 0 && Neutral(c)) || (ground_stack(hx, hy) != cur_unit && full(hx, hy)))
          maze(hx, hy) = -2;
      }
    for (int j = 1; j <= unit_count; ++j) {
      // Only units of class 4 at war with us, with strength left and a status not below 0, close
      // ground: their own hex and every ring up to their range. A range of 0 closes just the hex
      // itself.
      if (unit_table(j, UnitField::clss) != 4 || war_matrix(unit_table(j, UnitField::nation), current_nation) != 1 ||
          unit_table(j, UnitField::status) < 0 || unit_table(j, UnitField::strength) <= 0)
        continue;
      const int16_t jx = unit_table(j, UnitField::mapx), jy = unit_table(j, UnitField::mapy);
      maze(jx, jy) = -2;
      for (int r = 1; r <= unit_table(j, UnitField::weapon_range); ++r)
        WalkHexRing(jx, jy, r, RingOrder::kVisitThenStep, [&](int16_t hx, int16_t hy) {
          if (On(hx, hy)) maze(hx, hy) = -2;
          return false;
        });
    }
  }
  MarkHostileFireZones(Unit(UnitField::surface_or_air) == 1 ? 6 : 7);
  // Set after all closures, so the target is open even under a full stack or enemy guns.
  maze(x, y) = 1;
  for (int r = 1, changed_before = 0;;) {
    bool changed = false;
    WalkHexRing(static_cast<int16_t>(x), static_cast<int16_t>(y), r, RingOrder::kStepThenVisit, [&](int16_t cx, int16_t cy) {
      // The passes' box starts one column and row further out than the blocks' box, so that column 0
      // and row 0 take part.
      const int pass_lo_x = std::max(std::min(ux, x) - 25, -1), pass_lo_y = std::max(std::min(uy, y) - 25, -1);
      if (!(pass_lo_x < cx && cx <= hi_x && pass_lo_y < cy && cy <= hi_y) || !On(cx, cy) || maze(cx, cy) < 0) return false;
      Neighbours(cx, cy, [&](int nx, int ny) {
        if (!On(nx, ny) || maze(nx, ny) <= 0) return;
        if (maze(cx, cy) == 0 || maze(nx, ny) + 1 < maze(cx, cy)) {
          maze(cx, cy) = static_cast<int16_t>(maze(nx, ny) + 1);
          changed = true;
        }
      });
      return false;
    });
    // Tested after a whole ring, not inside it, so the other hexes of that ring are numbered too
    // before the flood stops.
    if (maze(ux, uy) > 0) break;
    // A ring is walked again until it changes nothing, then the next one is tried. A ring that
    // changes nothing on its first walk ends the flood.
    if (!changed) {
      if (!changed_before) break;
      ++r;
    }
    changed_before = changed;
  }
  result = maze(ux, uy);
}

void PlainDistanceField(int x, int y, int16_t& result) {
  result = -1;
  const int ux = Unit(UnitField::mapx), uy = Unit(UnitField::mapy), mode = Unit(UnitField::move_mode);
  maze.Redim(map_max_x, map_max_y);
  if (Unit(UnitField::surface_or_air) == 0) {
    for (int hx = 0; hx <= map_max_x; ++hx)
      for (int hy = 0; hy <= map_max_y; ++hy) {
        const int c = Holder(hx, hy);
        bool blocked = false;
        // Bodies of water are numbered along with the land masses, so for a ship the same number
        // means the same sea.
        if (mode == MoveMode::naval) blocked = land_mass(hx, hy) != land_mass(ux, uy);
        else if (mode == 9) blocked = alliance_matrix(c, Unit(UnitField::nation)) != 1;
        else if (mode != MoveMode::air)
          blocked = Kind(hx, hy) == 0 || land_mass(hx, hy) != land_mass(x, y) || (c != 0 && Neutral(c));
        if (blocked) maze(hx, hy) = -2;
      }
  }
  maze(x, y) = 1;
  // Set after the target, so when both are one hex the 0 wins, and that hex gets a number only if
  // the flood comes back to it.
  maze(ux, uy) = 0;
  std::vector<std::pair<int, int>> ring{{x, y}};
  // The stop is tested between rings, so the ring that reaches the unit is still numbered to its
  // end.
  for (int number = 1; maze(ux, uy) <= 0 && !ring.empty(); ++number) {
    std::vector<std::pair<int, int>> next;
    for (const auto& [cx, cy] : ring)
      for (int16_t d = 1; d <= 6; ++d) {
        int16_t nx = static_cast<int16_t>(cx), ny = static_cast<int16_t>(cy);
        StepToNeighbourHex(nx, ny, d);
        // A step off the map is pulled back to the edge instead of being dropped, and so may
        // number an edge hex.
        nx = std::clamp<int16_t>(nx, 0, map_max_x);
        ny = std::clamp<int16_t>(ny, 0, map_max_y);
        if (maze(nx, ny) != 0) continue;
        maze(nx, ny) = static_cast<int16_t>(number + 1);
        next.emplace_back(nx, ny);
      }
    ring = next;
  }
  result = maze(ux, uy);
}

// Declared ahead because the passes are also run alone, over a field kept from the last target,
// without the closures.
void PlainBoxedCostPasses(int x, int y, int margin);

void PlainBoxedCostField(int x, int y, int margin) {
  const int mode = Unit(UnitField::move_mode);
  maze.Redim(map_max_x, map_max_y);
  // Air units skip the closures altogether. For the others a move cost of 255 closes a hex;
  // neutral ground, and for ships a hex headed by a unit that is neither a ship nor allied, close
  // only when computer_busy is -1.
  for (int hx = 0; hx <= map_max_x && mode != MoveMode::air; ++hx)
    for (int hy = 0; hy <= map_max_y; ++hy) {
      const int c = Holder(hx, hy), g = ground_stack(hx, hy);
      if (MoveCost(Kind(hx, hy), mode, 0) == 255) maze(hx, hy) = -2;
      if (computer_busy != -1) continue;
      if (maze(hx, hy) == 0 && c != 0 && Neutral(c)) maze(hx, hy) = -2;
      if (mode == MoveMode::naval && g >= 1 && unit_table(g, UnitField::move_mode) != MoveMode::naval &&
          alliance_matrix(unit_table(g, UnitField::nation), current_nation) == 0)
        maze(hx, hy) = -2;
    }
  PlainBoxedCostPasses(x, y, margin);
}

// The passes of the boxed cost field toward (x, y) over the field as it stands.
void PlainBoxedCostPasses(int x, int y, int margin) {
  const int ux = Unit(UnitField::mapx), uy = Unit(UnitField::mapy), mode = Unit(UnitField::move_mode);
  // The lower bounds are compared strictly, so -1 lets column 0 and row 0 in. With margin 3, a
  // unit in column 5 and the target in column 9, the bounds are 2 and 12 and columns 3 to 12 take
  // part.
  int lo_x = -1, hi_x = map_max_x, lo_y = -1, hi_y = map_max_y;
  if (margin >= 1) {
    lo_x = std::max(std::min(ux, x) - margin, -1);
    hi_x = std::min(std::max(ux, x) + margin, static_cast<int>(map_max_x));
    lo_y = std::max(std::min(uy, y) - margin, -1);
    hi_y = std::min(std::max(uy, y) + margin, static_cast<int>(map_max_y));
  }
  const int d = HexDistance(ux, uy, x, y);
  maze(x, y) = 1;
  for (int r = 1, retry = 0;;) {
    bool changed = false, unreached = false;
    WalkHexRing(static_cast<int16_t>(x), static_cast<int16_t>(y), r, RingOrder::kStepThenVisit, [&](int16_t cx, int16_t cy) {
      // A hex is priced only while it holds 0. It takes the best offer of its neighbours at that
      // moment, and later passes do not lower it.
      if (!On(cx, cy) || !(lo_x < cx && cx <= hi_x && lo_y < cy && cy <= hi_y) || maze(cx, cy) != 0) return false;
      bool road = false;
      // Any side with link value 1 makes the hex a road hex, whichever way the unit comes. Value 2
      // does not.
      for (int l = 1; l <= 6; ++l) road = road || terrain_map(cx, cy, l) == 1;
      int penalty = 0;
      if (mode == MoveMode::air) penalty = zoc_map(1, cx, cy) == 1 ? 3 : 0;
      else if (mode == MoveMode::naval) penalty = zoc_map(0, cx, cy) == 1 ? 3 : 0;
      else {
        // For example, kind 2 without a road in a zone of control gives 3 + 8 = 11, so a neighbour
        // at 4 offers 4 + 1 + 11 = 16. With a road the 8 falls away and the offer is 8.
        penalty = zoc_map(0, cx, cy) == 1 ? 3 : 0;
        const int t = Kind(cx, cy);
        if (!road) penalty += t == 1 || t == 5 || t == 14 ? 1 : 8;
      }
      Neighbours(cx, cy, [&](int nx, int ny) {
        if (!On(nx, ny) || maze(nx, ny) <= 0) return;
        const int offer = maze(nx, ny) + 1 + penalty;
        if (maze(cx, cy) == 0 || offer < maze(cx, cy)) {
          maze(cx, cy) = static_cast<int16_t>(offer);
          changed = true;
        }
      });
      if (maze(cx, cy) == 0) unreached = true;
      return false;
    });
    if (r > d + 10 || maze(ux, uy) > 0) break;
    // If ring 5 changed but still has open hexes, the walk drops back to ring 3 once. If that ring
    // too changes and keeps open hexes, it is walked again without a further drop; otherwise the
    // walk moves outward.
    if (changed && unreached && !retry) {
      retry = 1;
      r -= 2;
    } else if (changed && unreached && retry) {
      retry = 0;
    } else {
      retry = 0;
      ++r;
    }
  }
}

// Compares the three computer route fields with their plain passes on `trials` random worlds; returns
// how many trials had a unit that gets a field.
int CompareComputerRouteFields(std::mt19937& random, int trials, int spread) {
  const int16_t modes[] = {MoveMode::wheeled, MoveMode::wheeled, MoveMode::naval, MoveMode::air, 9};
  int compared = 0;
  for (int trial = 0; trial < trials; ++trial) {
    MakeRandomWorld(random, spread);
    cur_unit = 1;
    const int16_t mode = modes[random() % 5];
    unit_table(1, UnitField::move_mode) = mode;
    // Units in air mode are drawn with either surface mark, as the fields test the mode in some
    // places and the mark in others.
    unit_table(1, UnitField::surface_or_air) = static_cast<int16_t>(mode == MoveMode::air ? random() % 2 : 0);
    int16_t x = static_cast<int16_t>(random() % (map_max_x + 1)), y = static_cast<int16_t>(random() % (map_max_y + 1));
    if (!GetsField()) continue;
    ++compared;
    const std::string where = "trial " + std::to_string(trial) + ", mode " + std::to_string(mode);

    // The plain rules never give -9, so a builder that leaves its result unwritten fails the
    // comparison.
    int16_t plain = -9, result = -9;
    PlainApproachField(x, y, plain);
    const Grid approach = Field();
    BuildApproachField(x, y, result);
    EXPECT_EQ(result, plain) << where;
    EXPECT_EQ(Field(), approach) << "approach field, " << where;

    // The distance field's land-mass and sea-region refusals are tested on the fixture; here the unit
    // is one that passes them (target type 2, air).
    unit_equipment(9, 1) = 2;
    PlainDistanceField(x, y, plain);
    const Grid distance = Field();
    BuildTargetDistanceField(x, y, result);
    EXPECT_EQ(result, plain) << where;
    EXPECT_EQ(Field(), distance) << "distance field, " << where;

    // About a third of the trials use margin 0, the whole map, which the run of further units
    // below depends on.
    const int16_t margin = static_cast<int16_t>(random() % 3 == 0 ? 0 : 1 + random() % 6);
    PlainBoxedCostField(x, y, margin);
    const Grid boxed = Field();
    // Makes the builder start afresh here. Before the neighbouring target further down this is
    // left out on purpose, so that the kept field is used.
    maze_kind = MazeKind::none;
    BuildBoxedCostField(x, y, margin);
    EXPECT_EQ(Field(), boxed) << "boxed cost field, margin " << margin << ", " << where;
    // A target next to the last one: its passes run over the field kept, unless the unit's hex holds
    // less than 0 there.
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, static_cast<int16_t>(1 + trial % 6));
    if (On(nx, ny)) {
      // The plain passes overwrite maze, so the kept field is saved and put back for the builder
      // to start from the same numbers.
      const VbTable<int16_t> kept = maze;
      if (maze(Unit(UnitField::mapx), Unit(UnitField::mapy)) >= 0) PlainBoxedCostPasses(nx, ny, margin);
      else PlainBoxedCostField(nx, ny, margin);
      const Grid next_to = Field();
      maze = kept;
      BuildBoxedCostField(nx, ny, margin);
      EXPECT_EQ(Field(), next_to) << "boxed cost field kept for a target next to the last, margin " << margin << ", "
                                  << where;
    }

    // More units bound for the same target over the whole map, one after another, nearer than the last,
    // further out or out of reach; a zone of control is marked or lifted before the third, and a hex
    // changes hands between ours and the neutral nation's before the fifth (drawn apart, so the worlds
    // stay as they were).
    if (margin == 0) {
      std::mt19937 others(static_cast<uint32_t>(trial + 7000));
      const int16_t home_x = Unit(UnitField::mapx), home_y = Unit(UnitField::mapy);
      for (int k = 0; k < 8; ++k) {
        unit_table(1, UnitField::mapx) = static_cast<int16_t>(others() % (map_max_x + 1));
        unit_table(1, UnitField::mapy) = static_cast<int16_t>(others() % (map_max_y + 1));
        if (k == 2) {
          const int zx = static_cast<int>(others() % (map_max_x + 1)), zy = static_cast<int>(others() % (map_max_y + 1));
          zoc_map(0, zx, zy) = static_cast<uint8_t>(zoc_map(0, zx, zy) == 0);
        }
        if (k == 4) {
          const int hx = static_cast<int>(others() % (map_max_x + 1)), hy = static_cast<int>(others() % (map_max_y + 1));
          // Sea is passed over so that it stays without a holder, as in the worlds drawn at the
          // start.
          if (terrain_map(hx, hy, 0) != 0) control_map.Cell(hx, hy, 0) = static_cast<uint8_t>(control_map(hx, hy, 0) == 3 ? 1 : 3);
        }
        // The unit may have landed on a hex where it gets no field. The changes to zones and
        // holders above are made all the same.
        if (!GetsField()) continue;
        PlainBoxedCostField(x, y, 0);
        const Grid other = Field();
        maze_kind = MazeKind::none;
        BuildBoxedCostField(x, y, 0);
        EXPECT_EQ(Field(), other) << "boxed cost field of another unit bound for the same target, unit " << k << ", "
                                  << where;
      }
      // The comparisons below were allowed for the unit's first hex, so it has to be back there.
      unit_table(1, UnitField::mapx) = home_x;
      unit_table(1, UnitField::mapy) = home_y;
    }

    // Stacks come and go between two approach fields (drawn apart, so the worlds stay as they were).
    std::mt19937 stacks(static_cast<uint32_t>(trial));
    // Only the heads of the stacks are overwritten, with 0 or any unit; the units' own positions
    // stay as they were.
    for (int k = 0; k < 6; ++k)
      ground_stack.Cell(static_cast<int>(stacks() % (map_max_x + 1)), static_cast<int>(stacks() % (map_max_y + 1))) =
          static_cast<int16_t>(stacks() % 2 == 0 ? 0 : 1 + stacks() % unit_count);
    PlainApproachField(x, y, plain);
    const Grid restacked = Field();
    BuildApproachField(x, y, result);
    EXPECT_EQ(result, plain) << "after the stacks changed, " << where;
    EXPECT_EQ(Field(), restacked) << "approach field after the stacks changed, " << where;
    // A caller that replaces an approach field which does not reach the unit gets the same result.
    int16_t unfinished = -9;
    // Only the result is compared, since the field itself may be left unfinished in this form.
    BuildApproachField(x, y, unfinished, false);
    EXPECT_EQ(unfinished, plain) << "approach field left unfinished, " << where;

    // Guns and forts move, a road is laid and a hex changes hands, between two fields on the same
    // ground: what the fields keep between them follows.
    for (int u = 2; u <= 4; ++u) {
      unit_table(u, UnitField::mapx) = static_cast<int16_t>(stacks() % (map_max_x + 1));
      unit_table(u, UnitField::mapy) = static_cast<int16_t>(stacks() % (map_max_y + 1));
    }
    terrain_map.Cell(static_cast<int>(stacks() % (map_max_x + 1)), static_cast<int>(stacks() % (map_max_y + 1)),
                     static_cast<int>(1 + stacks() % 6)) = 1;
    const int cx = static_cast<int>(stacks() % (map_max_x + 1)), cy = static_cast<int>(stacks() % (map_max_y + 1));
    if (terrain_map(cx, cy, 0) != 0) control_map.Cell(cx, cy, 0) = static_cast<uint8_t>(stacks() % 4);
    PlainApproachField(x, y, plain);
    const Grid moved_guns = Field();
    BuildApproachField(x, y, result);
    EXPECT_EQ(result, plain) << "after the guns moved, " << where;
    EXPECT_EQ(Field(), moved_guns) << "approach field after the guns moved, " << where;
    PlainBoxedCostField(x, y, margin);
    const Grid new_road = Field();
    maze_kind = MazeKind::none;
    BuildBoxedCostField(x, y, margin);
    EXPECT_EQ(Field(), new_road) << "boxed cost field after a road was laid, margin " << margin << ", " << where;
  }
  return compared;
}

TEST(RouteSweeps, TheComputerRouteFieldsAreThoseOfThePlainPasses) {
  std::mt19937 random(4403);
  // Units that get no field are skipped, so more than half of the 400 trials must really have been
  // compared.
  EXPECT_GT(CompareComputerRouteFields(random, 400, 12), 200);
  MakeRouteWorld();
}

// Worlds of up to 83 x 83 hexes: the approach field's box (25 hexes around the unit and the target)
// cuts its rings, and the fields run out to rings of 50 and more.
TEST(RouteSweeps, OnLargerWorldsTheComputerRouteFieldsAreThoseOfThePlainPasses) {
  // A spread of 80 gives 4 + 79 = 83 hexes at most. Fewer trials are run, and again more than half
  // of them have to count.
  std::mt19937 random(5611);
  EXPECT_GT(CompareComputerRouteFields(random, 120, 80), 60);
  MakeRouteWorld();
}

}  // namespace
