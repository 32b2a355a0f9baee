#pragma once
// Hostile saved games built on the demo battle's save (demo_file_damages.h) or on a save of the demo
// world: shapes of the unit table and the hex stacks that the reader takes, or once took, and that
// flooded, stalled or stopped the game after the opening. The game's tests open them from the start
// window and play a computer turn, the benchmarks time that, and the fuzz target that plays a turn after
// the opening takes them among its seeds; the tests and the fuzz target hold the hex stacks to what every
// opening leaves (HexStackFault).

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/saved_game.h"
#include "game/data/tables.h"

// The demo save's own units: the Salt Coast's 41 (unit 42, the crated fighters, is made over below).
inline constexpr int kDemoSaveOwnUnits = 41;

// `demo` with `units` units: the Salt Coast's 41, then copies of its second unit made carried infantry
// of strength 1 without support weapons (whose loss would ask about them), linked to nothing yet.
inline SavedGame WithCarriedInfantry(const SavedGame& demo, int units) {
  using namespace UnitField;
  SavedGame g = demo;
  g.unit_count = static_cast<int16_t>(units);
  g.unit_table.RedimPreserve(units, kUnitFieldCount - 1);
  g.unit_equipment.RedimPreserve(kEquipmentWordMax, units);
  for (int u = kDemoSaveOwnUnits + 1; u <= units; ++u) {
    for (int f = 0; f < kUnitFieldCount; ++f) g.unit_table(u, f) = g.unit_table(2, f);
    for (int w = 0; w <= kEquipmentWordMax; ++w) g.unit_equipment(w, u) = g.unit_equipment(w, 2);
    for (int f : {next_unit, trans1, trans2, mounted_on, cmdr, clss}) g.unit_table(u, f) = 0;
    g.unit_equipment(36, u) = 0;
    g.unit_table(u, status) = -1;
    g.unit_table(u, strength) = 1;
  }
  return g;
}

// Every unit from 43 on carried one deep by unit 42, a naval transport that stands in no hex (stowed,
// status -2) and names none of them as its load: the check of the units at opening finds each.
inline SavedGame CarriedByATransportInNoHex(const SavedGame& demo, int units) {
  using namespace UnitField;
  SavedGame g = WithCarriedInfantry(demo, units);
  g.unit_table(42, clss) = 17;
  g.unit_table(42, status) = -2;
  for (int u = 43; u <= units; ++u) g.unit_table(u, carrier) = 42;
  return g;
}

// A load chain of `length` carried units, each the load (`trans2`) of the one before it, and each also
// the load of a destroyed unit numbered before the whole chain (destroyed units 42 to 41 + length, then
// the carried ones), so that a walk of each load in unit order, taking each unit once, finds every
// carried unit in a destroyed unit's load first and counts it one deep.
inline SavedGame HiddenLoadChain(const SavedGame& demo, int length) {
  using namespace UnitField;
  const int first_carried = kDemoSaveOwnUnits + 1 + length;
  SavedGame g = WithCarriedInfantry(demo, kDemoSaveOwnUnits + 2 * length);
  for (int k = 0; k < length; ++k) {
    const int destroyed = kDemoSaveOwnUnits + 1 + k, carried = first_carried + k;
    g.unit_table(destroyed, strength) = 0;
    g.unit_table(destroyed, status) = 0;
    g.unit_table(destroyed, trans2) = static_cast<int16_t>(carried);
    if (k + 1 < length) g.unit_table(carried, trans2) = static_cast<int16_t>(carried + 1);
  }
  return g;
}

// Every unit from 42 on carried by the one before it, every other one destroyed (a destroyed unit is
// carried by nothing, so each live unit is carried one deep): the reader takes it whole.
inline SavedGame CarrierChainEveryOtherDestroyed(const SavedGame& demo, int units) {
  using namespace UnitField;
  SavedGame g = WithCarriedInfantry(demo, units);
  for (int u = 42; u <= units; ++u) {
    g.unit_table(u, carrier) = static_cast<int16_t>(u - 1);
    if (u % 2 == 0) g.unit_table(u, strength) = 0;
  }
  return g;
}

// The expedition's units (side 1, units 1 to 17) weakened (below full strength and below 10), every
// other one with the lowest move rate a unit can hold and the others with all the moves a unit can have
// used: values the reader keeps, on units the computer moves and sends back to safety.
inline SavedGame ExtremeMoveRates(const SavedGame& demo) {
  using namespace UnitField;
  SavedGame g = demo;
  for (int u = 1; u <= 17; ++u) {
    if (u % 2 == 1) {
      g.unit_table(u, move_rate) = g.unit_equipment(17, u) = -32768;
    } else {
      g.unit_table(u, moves_used) = 32767;
    }
    const int full = g.unit_table(u, full_strength);
    if (full > 1) g.unit_table(u, strength) = static_cast<int16_t>(std::clamp(full - 1, 1, 9));
  }
  return g;
}

// The ground stack of the first hex that holds more than one unit, made to come round: its last unit's
// next unit is its first. Where no hex holds two units, the stacks of the first two hexes that hold one
// each lead to the other's unit.
inline SavedGame LoopedHexStack(const SavedGame& demo) {
  using namespace UnitField;
  SavedGame g = demo;
  for (int y = 0; y <= g.max_y; ++y)
    for (int x = 0; x <= g.max_x; ++x) {
      const int head = g.ground_stack(x, y);
      if (head <= 0 || g.unit_table(head, next_unit) == 0) continue;
      int last = head;
      while (g.unit_table(last, next_unit) != 0) last = g.unit_table(last, next_unit);
      g.unit_table(last, next_unit) = static_cast<int16_t>(head);
      return g;
    }
  int first = 0;
  for (int y = 0; y <= g.max_y; ++y)
    for (int x = 0; x <= g.max_x; ++x) {
      const int head = g.ground_stack(x, y);
      if (head <= 0) continue;
      if (first == 0) {
        first = head;
        continue;
      }
      g.unit_table(first, next_unit) = static_cast<int16_t>(head);
      g.unit_table(head, next_unit) = static_cast<int16_t>(first);
      return g;
    }
  return g;
}

// `demo` with `added` units more than the Salt Coast's 41: copies of the first unit of the coast command
// (side 2) on the map of class `unit_class` (a fighting class, or 20 for its leaders), each of strength
// 1, stacked into its hex on top of it: one hex holding every copy.
inline SavedGame WithOverFullHex(const SavedGame& demo, int added, int unit_class) {
  using namespace UnitField;
  SavedGame g = demo;
  int first = 1;
  while (first < kDemoSaveOwnUnits &&
         !(g.unit_table(first, side) == 2 && g.unit_table(first, status) == 0 && g.unit_table(first, strength) > 0 &&
           g.unit_table(first, surface_or_air) == 0 && g.unit_table(first, clss) == unit_class))
    ++first;
  const int x = g.unit_table(first, mapx), y = g.unit_table(first, mapy);
  const int units = kDemoSaveOwnUnits + added;
  g.unit_count = static_cast<int16_t>(units);
  g.unit_table.RedimPreserve(units, kUnitFieldCount - 1);
  g.unit_equipment.RedimPreserve(kEquipmentWordMax, units);
  for (int u = kDemoSaveOwnUnits + 1; u <= units; ++u) {
    for (int f = 0; f < kUnitFieldCount; ++f) g.unit_table(u, f) = g.unit_table(first, f);
    for (int w = 0; w <= kEquipmentWordMax; ++w) g.unit_equipment(w, u) = g.unit_equipment(w, first);
    for (int f : {trans1, trans2, mounted_on, cmdr, carrier}) g.unit_table(u, f) = 0;
    g.unit_table(u, strength) = 1;
    g.unit_table(u, next_unit) = g.ground_stack(x, y);
    g.ground_stack(x, y) = static_cast<int16_t>(u);
  }
  return g;
}

// The coast command's first reinforcement still waiting (a ground unit of side 2) made due in the turn
// the save stands at, and its entry hex filled to the stack limit: copies of it of strength 1, the limit's
// number of them (30), stand there. The coast command is played by a person, so that play stops at the
// start of its turn, when the reinforcement has come, once the expedition's turn is over. `arriving`
// := the reinforcement.
inline SavedGame WithFullEntryHex(const SavedGame& demo, int& arriving) {
  using namespace UnitField;
  constexpr int kLimit = 30;
  SavedGame g = demo;
  arriving = 0;
  for (int u = 1; u <= g.unit_count && arriving == 0; ++u)
    if (g.unit_table(u, side) == 2 && g.unit_table(u, status) == -2 && g.unit_table(u, EnterTurn) > g.turn &&
        g.unit_table(u, strength) > 0 && g.unit_table(u, surface_or_air) == 0)
      arriving = u;
  if (arriving == 0) return g;
  g.unit_table(arriving, EnterTurn) = g.turn;
  g.sides.computer(2) = 0;
  const int x = g.unit_table(arriving, mapx), y = g.unit_table(arriving, mapy);
  const int units = g.unit_count + kLimit;
  g.unit_table.RedimPreserve(units, kUnitFieldCount - 1);
  g.unit_equipment.RedimPreserve(kEquipmentWordMax, units);
  for (int u = g.unit_count + 1; u <= units; ++u) {
    for (int f = 0; f < kUnitFieldCount; ++f) g.unit_table(u, f) = g.unit_table(arriving, f);
    for (int w = 0; w <= kEquipmentWordMax; ++w) g.unit_equipment(w, u) = g.unit_equipment(w, arriving);
    for (int f : {trans1, trans2, mounted_on, cmdr, carrier, EnterTurn, status}) g.unit_table(u, f) = 0;
    g.unit_table(u, strength) = 1;
    g.unit_table(u, next_unit) = g.ground_stack(x, y);
    g.ground_stack(x, y) = static_cast<int16_t>(u);
  }
  g.unit_count = static_cast<int16_t>(units);
  return g;
}

// The first hex of `g` (column by column) whose ground stack holds a unit, and among them one that holds
// two or more when there is one; (-1, -1) for none.
inline std::pair<int, int> FirstStackedHex(const SavedGame& g) {
  std::pair<int, int> first{-1, -1};
  for (int x = 0; x <= g.max_x; ++x)
    for (int y = 0; y <= g.max_y; ++y) {
      const int head = g.ground_stack(x, y);
      if (head <= 0) continue;
      if (g.unit_table(head, UnitField::next_unit) != 0) return {x, y};
      if (first.first < 0) first = {x, y};
    }
  return first;
}

// The ground stack of FirstStackedHex made to run into the stack of the next hex holding units: its last
// unit's next unit is that hex's first.
inline SavedGame StackRunningIntoAnother(const SavedGame& demo) {
  SavedGame g = demo;
  const auto [x, y] = FirstStackedHex(g);
  if (x < 0) return g;
  for (int hx = 0; hx <= g.max_x; ++hx)
    for (int hy = 0; hy <= g.max_y; ++hy) {
      const int other = g.ground_stack(hx, hy);
      if (other <= 0 || (hx == x && hy == y)) continue;
      int last = g.ground_stack(x, y);
      while (g.unit_table(last, UnitField::next_unit) != 0) last = g.unit_table(last, UnitField::next_unit);
      g.unit_table(last, UnitField::next_unit) = static_cast<int16_t>(other);
      return g;
    }
  return g;
}

// Every empty hex of the row of FirstStackedHex given that hex's ground stack as its own: one chain that
// meets its units once from each of many hexes.
inline SavedGame StackSharedByEmptyHexes(const SavedGame& demo) {
  SavedGame g = demo;
  const auto [x, y] = FirstStackedHex(g);
  if (x < 0) return g;
  for (int hx = 0; hx <= g.max_x; ++hx)
    if (g.ground_stack(hx, y) == 0) g.ground_stack(hx, y) = g.ground_stack(x, y);
  return g;
}

// Every live unit given a layer that names no chain (neither 0, the ground, nor 1, the air): those on the
// map stay linked in their hexes' stacks.
inline SavedGame LayersNamingNoChain(const SavedGame& demo) {
  SavedGame g = demo;
  for (int u = 1; u <= g.unit_count; ++u)
    if (g.unit_table(u, UnitField::strength) > 0) g.unit_table(u, UnitField::surface_or_air) = 5;
  return g;
}

// The first fault of the running game's hex stacks, in words ("" when there is none): a unit met a second
// time in the chains of either layer (a chain that comes round, runs into another or is shared), or a
// live, arrived unit on the map that is not in the chain of its own layer and hex. Every opening leaves
// each live unit on the map in exactly one chain, its own.
inline std::string HexStackFault() {
  using namespace UnitField;
  const auto hex = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
  std::vector<bool> met(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1, false);
  std::vector<int> own_chains(met.size(), 0);
  for (int layer : {0, 1}) {
    const VbTable<int16_t>& stack = layer == 0 ? ground_stack : air_stack;
    for (int x = 0; x <= stack.Upper(1); ++x)
      for (int y = 0; y <= stack.Upper(2); ++y)
        for (int u = stack(x, y); u >= 1 && u <= unit_count; u = unit_table(u, next_unit)) {
          if (met[static_cast<size_t>(u)])
            return "unit " + std::to_string(u) + " is met again in the " + (layer == 0 ? "ground" : "air") +
                   " stack of hex " + hex(x, y);
          met[static_cast<size_t>(u)] = true;
          if (unit_table(u, surface_or_air) == layer && unit_table(u, mapx) == x && unit_table(u, mapy) == y)
            ++own_chains[static_cast<size_t>(u)];
        }
  }
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, strength) > 0 && unit_table(u, status) >= 0 && unit_table(u, EnterTurn) <= turn &&
        own_chains[static_cast<size_t>(u)] != 1)
      return "unit " + std::to_string(u) + ", on the map at hex " + hex(unit_table(u, mapx), unit_table(u, mapy)) +
             " in layer " + std::to_string(unit_table(u, surface_or_air)) + ", is not in that hex's stack of its layer";
  return "";
}
