/*
 * Raises irregular bands near home objectives that an enemy nation holds, and looks after the
 * bands already on the map. RunPartisanPhase makes a single PartisanPass or, on the world map, one
 * pass for each window that WorldPartisanPasses picks. A pass counts bands and occupied objectives
 * per nation, lets SpawnPartisanAtCity try where bands are few, then removes or rearms bands. A
 * pass works on the global tables of the window in place, and cur_unit brings back the number of a
 * newly created unit, so its value does not survive a call to SpawnPartisanAtCity.
 */
#include "game/turns/partisans.h"

#include <algorithm>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/fire/unit_elimination.h"
#include "game/movement/hex_neighbours.h"
#include "game/purchase/new_unit_placement.h"
#include "game/turns/hex_capture.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kWorldMap = 2;

// The smallest of the nation count and the bounds of the war, alliance and nation tables, so a
// number from 1 to this can index them without a further check.
int NationsHeld() {
  return std::min({static_cast<int>(nation_count), war_matrix.Upper(1), war_matrix.Upper(2), alliance_matrix.Upper(1),
                   alliance_matrix.Upper(2), NationRecord.side.Upper(1), NationRecord.home_code.Upper(1)});
}
bool IsNation(int n) { return n >= 1 && n <= NationsHeld(); }
// war(a, b) for any two numbers: numbers the tables do not hold are at war with nobody.
bool AtWar(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) && war_matrix(a, b) != 0;
}
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
int Roll(int sides) { return static_cast<int>(Int(sides * Rnd())) + 1; }

// The match is on the nation's home_code, not its number, as the two may differ.
bool IsHomeOf(int t, int k) { return objectives(t, ObjectiveField::home_nation) == NationRecord.home_code(k); }
int Owner(int t) { return objectives(t, ObjectiveField::owner); }
// Objective t of k's homeland is held by a nation at war with k.
bool Occupied(int t, int k) {
  const int owner = Owner(t);
  return owner != k && AtWar(owner, k);
}

// One pass over the loaded map: raising partisans, then their upkeep.
void PartisanPass() {
  const int nations = NationsHeld();
  const int objectives_held = std::min<int>(objective_count, objectives.Upper(1));
  std::vector<int> partisans(static_cast<size_t>(nations) + 1, 0), occupied(static_cast<size_t>(nations) + 1, 0);
  for (int u = 1; u <= unit_count && u <= unit_table.Upper(1); ++u) {
    const int n = unit_table(u, UnitField::nation);
    if (unit_table(u, UnitField::uRec) == generic_partisan && n >= 1 && n <= nations &&
        unit_table(u, UnitField::strength) >= 1)
      ++partisans[static_cast<size_t>(n)];
  }
  for (int k = 1; k <= nations; ++k)
    for (int t = 1; t <= objectives_held; ++t)
      if (IsHomeOf(t, k) && Occupied(t, k)) ++occupied[static_cast<size_t>(k)];

  for (int k = 1; k <= nations; ++k) {
    // A reference, so the attempts below raise the count itself. With 4 occupied objectives, 1
    // band goes on (3 < 4) and 2 bands do not (6 >= 4); a nation with none occupied also stops
    // there, at 0 >= 0.
    int& p = partisans[static_cast<size_t>(k)];
    const int o = occupied[static_cast<size_t>(k)];
    // P below O / 3, the division exact.
    if (3 * p >= o) continue;
    for (int t = 1; t <= objectives_held && p < o; ++t) {
      if (!IsHomeOf(t, k) || !Occupied(t, k)) continue;
      // This one chance in ten comes before the odds inside SpawnPartisanAtCity: where those are 2
      // %, an occupied objective raises a band in at most 0.2 % of its tries.
      if (Roll(10) != 1) continue;
      SpawnPartisanAtCity(static_cast<int16_t>(t), static_cast<int16_t>(k));
      // The attempt counts whether or not a band rose.
      ++p;
    }
  }

  for (int u = 1; u <= unit_count && u <= unit_table.Upper(1); ++u) {
    cur_unit = static_cast<int16_t>(u);
    if (unit_table(u, UnitField::uRec) != generic_partisan || unit_table(u, UnitField::status) != 0) continue;
    const int nation = unit_table(u, UnitField::nation);
    bool at_war = false;
    for (int w = 0; w <= war_matrix.Upper(2) && !at_war; ++w) at_war = AtWar(nation, w);
    if (!at_war) {
      // The elimination runs with the band's own nation as current_nation, and the earlier value
      // is put back straight after it.
      const int16_t kept_nation = current_nation;
      current_nation = static_cast<int16_t>(nation);
      int16_t band = static_cast<int16_t>(u);
      EliminateUnit(band);
      current_nation = kept_nation;
    }
    // The die is thrown only for a band with strength left and no ammunition, so other units use
    // up no random number here.
    if (unit_table(u, UnitField::strength) >= 1 && unit_table(u, UnitField::ammo) == 0 && Roll(6) <= 3)
      unit_table(u, UnitField::ammo) = static_cast<int16_t>(Roll(std::max<int>(unit_table(u, UnitField::max_ammo), 0)));
  }
  // The loop variable is not left pointing past the units for whoever reads cur_unit next.
  cur_unit = 0;
}

// The world map: a pass over each window of sectors that holds an occupied world objective not yet
// visited, until none is left.
void WorldPartisanPasses() {
  const int max_col = std::max<int>(world_sector_max_col, 0), max_row = std::max<int>(world_sector_max_row, 0);
  std::vector<char> visited(static_cast<size_t>(max_col + 1) * static_cast<size_t>(max_row + 1), 0);
  auto mark = [&](int col, int row) -> char& { return visited[static_cast<size_t>(row) * (max_col + 1) + col]; };
  for (;;) {
    int found = 0;
    for (int i = 1; i <= world_objective_count && i <= world_objectives.Upper(1) && found == 0; ++i) {
      const int owner = world_objectives(i, WorldObjectiveField::owner);
      const int home = world_objectives(i, WorldObjectiveField::home_nation);
      if (owner == home || !AtWar(owner, home)) continue;
      // Taken by reference, so a column changed below is written back to the table and the later
      // reads of this objective see it.
      int16_t& col = world_objectives(i, WorldObjectiveField::sector_col);
      if (col > world_sector_max_col) col = static_cast<int16_t>(col - world_sector_max_col);
      const int row = world_objectives(i, WorldObjectiveField::sector_row);
      // A sector the world does not hold is never visited: it could not be loaded.
      if (col < 0 || col > max_col || row < 0 || row > max_row) continue;
      if (!mark(col, row)) found = i;
    }
    if (found == 0) break;
    int first_col = world_objectives(found, WorldObjectiveField::sector_col) - 1;
    if (first_col > world_sector_max_col) first_col -= world_sector_max_col;
    // The window is centred on the objective and wraps round the world: with a last column of 9,
    // an objective in column 0 gives -1, then 9, and the window holds columns 9, 0 and 1.
    if (first_col < 0) first_col += world_sector_max_col + 1;
    int first_row = std::min<int>(world_objectives(found, WorldObjectiveField::sector_row) - 1, world_sector_max_row - 2);
    first_row = std::max(first_row, 0);
    if (first_col != sector_col || first_row != sector_row) {
      sector_col = static_cast<int16_t>(first_col);
      sector_row = static_cast<int16_t>(first_row);
      LoadWorldSector();
    }
    for (int dc = 0; dc <= 2; ++dc)
      for (int dr = 0; dr <= 2; ++dr) {
        int col = sector_col + dc, row = sector_row + dr;
        if (col > world_sector_max_col) col -= world_sector_max_col + 1;
        // In a world of fewer than three rows the surplus rows fold onto the last one.
        if (row > world_sector_max_row) row = world_sector_max_row;
        if (col >= 0 && col <= max_col && row >= 0 && row <= max_row) mark(col, row) = 1;
      }
    // The objective found lies in the window's middle column (or the window's edge), so it is marked
    // now; the search cannot find it again.
    const int col = world_objectives(found, WorldObjectiveField::sector_col);
    const int row = world_objectives(found, WorldObjectiveField::sector_row);
    mark(col, row) = 1;
    PartisanPass();
  }
}

}  // namespace

void RunPartisanPhase() {
  if (Partisans == 0) return;
  computer_busy = -1;
  if (scenario_type != kWorldMap)
    PartisanPass();
  else
    WorldPartisanPasses();
  computer_busy = 0;
}

void SpawnPartisanAtCity(int16_t t, int16_t k) {
  // The flag stays at -1 on every way out of this function; RunPartisanPhase clears it after its
  // passes.
  computer_busy = -1;
  if (t < 1 || t > objectives.Upper(1) || !IsNation(k)) return;
  const int r = Roll(100);
  const int owner = Owner(t);
  int h = owner >= 0 && k >= 0 && owner <= relations.Upper(1) && k <= relations.Upper(2) ? relations(owner, k) : 0;
  h = std::clamp(h, -5, 0);
  // The attempt goes on only when r + h is 2 or less: a standing of -3 lets r from 1 to 5 through,
  // which is 5 %.
  if (r + h >= 3) return;

  int16_t x = objectives(t, ObjectiveField::x), y = objectives(t, ObjectiveField::y);
  const int16_t direction = static_cast<int16_t>(Roll(6));
  const int distance = Roll(6);
  for (int step = 0; step < distance; ++step) StepToNeighbourHex(x, y, direction);
  // A walk that leaves the map is pulled back to its edge instead of being given up.
  x = static_cast<int16_t>(std::clamp<int>(x, 0, map_max_x));
  y = static_cast<int16_t>(std::clamp<int>(y, 0, map_max_y));
  if (!OnMap(x, y)) return;
  if (ground_stack(x, y) != 0 || terrain_map(x, y, 0) == 0) return;
  const int b = control_map(x, y, 0);
  const bool allied = b >= 0 && b <= alliance_matrix.Upper(1) && k <= alliance_matrix.Upper(2) && alliance_matrix(b, k) == 1;
  // The last refusal before anything is written to the unit table: up to here a failed attempt has
  // changed only computer_busy and drawn random numbers.
  if (b != 0 && !(b <= war_matrix.Upper(1) && war_matrix(b, k) == 1) && !allied) return;

  current_nation = k;
  unit_table(0, UnitField::uRec) = generic_partisan;
  unit_table(0, UnitField::side) = NationRecord.side(k);
  unit_table(0, UnitField::nation) = k;
  CreateUnitForRules(0, generic_partisan, x, y, 10);
  const int16_t band = cur_unit;
  // No room for another unit: nothing was placed.
  if (band < 1) return;
  unit_table(band, UnitField::ammo) = static_cast<int16_t>(Roll(std::max<int>(unit_table(band, UnitField::max_ammo), 0)));
  unit_table(band, UnitField::strength) = static_cast<int16_t>(5 + Roll(5));
  // Only an enemy's hex changes hands; in an ally's or nobody's hex the band just stands there.
  if (b <= war_matrix.Upper(1) && war_matrix(b, k) == 1) CaptureHex(band);
}
