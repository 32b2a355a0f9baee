/*
 * Builds the objective counts, detail lines and income summary of one nation. ReportObjectives
 * copies the world table or the ordinary map's table into rows of one shape, so the reports seldom
 * need to know which map is played. The rows are built afresh on every call and keep table order;
 * ObjectiveOfDetailRow relies on that to turn a line of ObjectiveDetailLines back into its
 * objective. The income summary also takes the damage of each hex from the shared bomb_damage that
 * ReadBombDamage leaves behind.
 */
#include "game/dialogs/objective_report.h"

#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/map_set.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kPortTerrain = 14;
constexpr int kCityTerrain = 5;
constexpr int kWorldMap = 2;

// One objective as the report reads it, from either table.
struct ReportObjective {
  int16_t index = 0;         // row of its table
  int16_t x = 0, y = 0;      // hex, or world column and row
  int16_t owner = 0;         // holding nation
  int16_t owner_side = 0;    // side of the holder (ordinary map only)
  int16_t home_nation = 0;   // owner code of the nation whose home objective it is
  int16_t turns_held = 0;    // turns held by its owner
  int16_t kind = 0;          // objective kind: 0 none, 1 secondary, 2 primary, 3 oil
  int16_t terrain = 0;       // terrain kind of its hex
  bool on_map = false;       // its hex lies on the loaded map
};

bool WorldMap() { return scenario_type == kWorldMap; }
bool OnMap(int x, int y) {
  return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y && !control_map.empty() && !terrain_map.empty();
}
// Nation 0 passes as well; the empty check keeps later lookups off tables that are not loaded.
bool IsNation(int n) { return n >= 0 && n <= nation_count && !NationRecord.name.empty(); }

// Table rows start at 1, and both the count and the table's real bound limit the loop. On a world
// map owner_side stays 0 and on_map stays false, so readers must branch on WorldMap() before using
// them.
std::vector<ReportObjective> ReportObjectives() {
  std::vector<ReportObjective> rows;
  if (WorldMap()) {
    for (int i = 1; i <= world_objective_count && i <= world_objectives.Upper(1); ++i) {
      ReportObjective o;
      o.index = static_cast<int16_t>(i);
      if (i <= world_objective_xy.Upper(1)) {
        o.x = world_objective_xy(i, 0);
        o.y = world_objective_xy(i, 1);
      }
      o.owner = world_objectives(i, WorldObjectiveField::owner);
      o.home_nation = world_objectives(i, WorldObjectiveField::home_nation);
      o.turns_held = world_objectives(i, WorldObjectiveField::turns_held);
      o.kind = world_objectives(i, WorldObjectiveField::objective_kind);
      o.terrain = world_objectives(i, WorldObjectiveField::terrain);
      rows.push_back(o);
    }
    return rows;
  }
  for (int i = 1; i <= objective_count && i <= objectives.Upper(1); ++i) {
    ReportObjective o;
    o.index = static_cast<int16_t>(i);
    o.x = objectives(i, ObjectiveField::x);
    o.y = objectives(i, ObjectiveField::y);
    o.owner = objectives(i, ObjectiveField::owner);
    o.owner_side = objectives(i, ObjectiveField::owner_side);
    o.home_nation = objectives(i, ObjectiveField::home_nation);
    o.turns_held = objectives(i, ObjectiveField::turns_held);
    o.on_map = OnMap(o.x, o.y);
    // An objective off the loaded map keeps kind 0 and terrain 0: it is still listed, but adds to
    // no count and yields no income.
    if (o.on_map) {
      o.kind = control_map(o.x, o.y, 1);
      o.terrain = terrain_map(o.x, o.y, 0);
    }
    rows.push_back(o);
  }
  return rows;
}

std::string NationName(int n) { return IsNation(n) ? NationRecord.name(n) : std::string(); }
std::string SideName(int s) { return s >= 0 && s <= side_count && !SideRecord.name.empty() ? SideRecord.name(s) : std::string(); }
// Shared by the detail lines and the row lookup; a different test in either would make a line lead
// to the wrong objective.
bool ReportedOn(const ReportObjective& o, int n) { return o.owner == n || o.home_nation == n; }
bool YieldsIncome(const ReportObjective& o) { return o.terrain == kPortTerrain || o.terrain == kCityTerrain; }
float ProductionFactor(int n) { return IsNation(n) ? NationRecord.production_factor(n) : 0.0f; }

}  // namespace

// Pads or cuts to exactly four characters, keeping the last ones: 7 becomes three spaces and 7,
// 12345 becomes 2345.
std::string RightFour(long long value) {
  std::string text = PlainNumber(value);
  if (text.size() > 4) return text.substr(text.size() - 4);
  return std::string(4 - text.size(), ' ') + text;
}

ObjectiveCounts CountNationObjectives(int16_t n) {
  ObjectiveCounts counts;
  for (const ReportObjective& o : ReportObjectives()) {
    // The two tests are independent: a primary objective that its home nation still holds adds one
    // to both the start and the current count.
    if (o.home_nation == n) {
      if (o.kind == 2) ++counts.primary_start;
      if (o.kind == 1) ++counts.secondary_start;
      if (o.kind == 3) ++counts.oil_start;
    }
    if (o.owner == n) {
      if (o.kind == 2) ++counts.primary_current;
      if (o.kind == 1) ++counts.secondary_current;
      if (o.kind == 3) ++counts.oil_current;
    }
  }
  return counts;
}

std::vector<std::string> ObjectiveDetailLines(int16_t n) {
  std::vector<std::string> lines;
  const bool names_sides = IsNation(n) && n != NationRecord.side(n);
  for (const ReportObjective& o : ReportObjectives()) {
    if (!ReportedOn(o, n)) continue;
    std::string line = RightFour(o.index) + " (" + RightFour(o.x) + "," + RightFour(o.y) + " ) ";
    static const char* const kKinds[] = {" N: ", " S: ", " P: ", " O: "};
    if (o.kind >= 0 && o.kind <= 3) line += kKinds[o.kind];
    line += NationName(o.owner);
    if (names_sides) {
      // World rows carry no side, so it comes from the holder's nation; -1 makes SideName give an
      // empty text.
      const int side = WorldMap() ? (IsNation(o.owner) ? NationRecord.side(o.owner) : -1) : o.owner_side;
      line += " ( " + SideName(side) + " )  ";
    }
    if (o.owner != o.home_nation) line += " ( " + NationName(o.home_nation) + " ) ";
    line += " held " + PlainNumber(o.turns_held) + " turns. ";
    std::string place = WorldMap() || !o.on_map ? std::string() : LookUpHexName(o.x, o.y);
    if (place.empty() && o.terrain >= 0 && o.terrain <= terrain_names.Upper(1)) place = terrain_names(o.terrain);
    lines.push_back(line + place);
  }
  return lines;
}

// Works in two passes: first the nation's home objectives grouped by who holds them, then the
// income from objectives it holds itself, grouped by their home nation.
std::vector<std::string> IncomeSummaryLines(int16_t n) {
  std::vector<std::string> lines = {" Summary "};
  if (!IsNation(n)) return lines;
  const int count = nation_count;
  // One element more than the nation count, so that a nation's number is its index.
  std::vector<int> held(static_cast<size_t>(count) + 1), points(static_cast<size_t>(count) + 1),
      units(static_cast<size_t>(count) + 1);
  std::vector<double> income(static_cast<size_t>(count) + 1);
  const std::vector<ReportObjective> rows = ReportObjectives();
  const int home_code = NationRecord.home_code(n);
  int j = 0;
  for (const ReportObjective& o : rows) {
    if (o.home_nation != home_code) continue;
    // Counted before the holder is checked, so the total in the heading can exceed the sum of the
    // holders' lines.
    ++j;
    if (o.owner < 0 || o.owner > count) continue;
    ++held[static_cast<size_t>(o.owner)];
    // The kind doubles as the point value: 1 for secondary, 2 for primary, 3 for oil, and only in
    // ports and cities.
    if (YieldsIncome(o)) points[static_cast<size_t>(o.owner)] += o.kind;
    if (!WorldMap() && o.on_map && !ground_stack.empty())
      AnyUnitInChain(ground_stack(o.x, o.y), [&](int u) {
        // Units count for their own nation, whoever holds the objective.
        const int nation = unit_table(u, UnitField::nation);
        if (nation >= 0 && nation <= count) ++units[static_cast<size_t>(nation)];
        return false;
      });
  }
  if (j > 0) {
    lines.push_back(NationRecord.name(n) + " (" + PlainNumber(j) + " objectives )");
    for (int k = 1; k <= count; ++k) {
      const size_t at = static_cast<size_t>(k);
      if (held[at] <= 0) continue;
      std::string line = NationRecord.name(k) + " controls " + PlainNumber(held[at]) + " (" + PlainNumber(points[at]) +
                         " objective points. ) ";
      if (!WorldMap()) line += " with " + PlainNumber(units[at]) + " units. ";
      // The home nation's factor prices the points, not the holder's: 5 points at 1.5 give 7.5,
      // shown as $8.
      lines.push_back(line + Format(RoundHalfEven(points[at] * ProductionFactor(home_code)), "$###0"));
    }
  }
  for (const ReportObjective& o : rows) {
    // Income starts once an objective has been held for three turns.
    if (o.owner != n || o.turns_held < 3 || !YieldsIncome(o)) continue;
    if (o.home_nation < 0 || o.home_nation > count) continue;
    double value = o.kind;
    // On a world map the reader takes a hex of the loaded window and finds the world hex from it.
    if (WorldMap())
      ReadBombDamage(static_cast<int16_t>(o.x - sector_col * sector_width), static_cast<int16_t>(o.y - sector_row * sector_height));
    else
      ReadBombDamage(o.x, o.y);
    // Damage takes off half its figure in percent: a primary objective with damage 50 drops from 2
    // to 1.5, and to 0.75 if it is another nation's home objective.
    if (bomb_damage > 0) value -= value * bomb_damage / 200.0;
    if (o.home_nation != home_code) value /= 2;
    double amount = value * ProductionFactor(o.home_nation);
    if (WorldMap() && amount < 0) amount = 0;
    income[static_cast<size_t>(o.home_nation)] += amount;
  }
  lines.push_back("Income Summary");
  long long total = 0;
  for (int i = 1; i <= count; ++i) {
    const double amount = income[static_cast<size_t>(i)];
    if (amount <= 0) continue;
    lines.push_back(NationRecord.name(i) + ": " + Format(RoundHalfEven(amount), "$####0"));
    // Rounded after each nation, halves to even: two amounts of 2.5 make 2, then 4.5, which
    // becomes 4.
    total = RoundHalfEven(static_cast<double>(total) + amount);
  }
  lines.push_back("Total: " + Format(total, "$####0"));
  return lines;
}

// Rows count from 0 in the order of ObjectiveDetailLines, and seen advances only on reported
// objectives. 0 means no such row, which is unambiguous because table rows start at 1.
int16_t ObjectiveOfDetailRow(int16_t n, int row) {
  if (row < 0) return 0;
  int seen = 0;
  for (const ReportObjective& o : ReportObjectives())
    if (ReportedOn(o, n) && seen++ == row) return o.index;
  return 0;
}
