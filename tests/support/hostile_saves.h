#pragma once
// Hostile saved games built on the demo battle's save (demo_file_damages.h): shapes of the unit table
// that the reader takes, or once took, and that flooded, stalled or stopped the game after the opening.
// The game's tests open them from the start window and play a computer turn, the benchmarks time that,
// and the fuzz target that plays a turn after the opening takes them among its seeds.

#include <algorithm>
#include <cstdint>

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
// next unit is its first.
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
