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
#include "game/data/save_window.h"
#include "game/data/saved_game.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

// The world game just started: its first production phase collected, saved in side 1's second turn as
// "\sav\world_turn2.sav". The save's path, or "" when it could not be written.
inline std::string SaveTheStartedWorldInItsSecondTurn() {
  CollectWorldProduction();
  turn = 2;
  current_side = 1;
  current_nation = 1;
  CreateFolder(GamePath("\\sav"));
  const std::string path = GamePath("\\sav\\world_turn2.sav");
  return SaveRunningGame(path) ? path : "";
}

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

// `demo` with `added` units more than the Salt Coast's 41: copies of the first unit of side `of_side` (the
// coast command, 2, or the expedition, 1) on the map of class `unit_class` (a fighting class, or 20 for
// its leaders), each of strength 1, stacked into its hex on top of it: one hex holding every copy.
inline SavedGame WithOverFullHex(const SavedGame& demo, int added, int unit_class, int of_side = 2) {
  using namespace UnitField;
  SavedGame g = demo;
  int first = 1;
  while (first < kDemoSaveOwnUnits &&
         !(g.unit_table(first, side) == of_side && g.unit_table(first, status) == 0 && g.unit_table(first, strength) > 0 &&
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

// The nation of `g` named `name`; 0 for none.
inline int NationNamed(const SavedGame& g, const std::string& name) {
  for (int n = 1; n <= g.nation_count; ++n)
    if (g.nations.name(n) == name) return n;
  return 0;
}

// `g` with every empty hex (no ground unit) of the square of `reach` columns and rows on each side of hex
// (x, y) held by nation `holder`; the hexes where units stand keep their holders.
inline SavedGame WithHexesAroundHeldBy(const SavedGame& g, int x, int y, int reach, int holder) {
  SavedGame held = g;
  for (int hx = std::max(0, x - reach); hx <= std::min<int>(g.max_x, x + reach); ++hx)
    for (int hy = std::max(0, y - reach); hy <= std::min<int>(g.max_y, y + reach); ++hy)
      if (g.ground_stack(hx, hy) == 0) held.control_map(hx, hy, 0) = static_cast<uint8_t>(holder);
  return held;
}

// The coast command's first reinforcement still waiting (a ground unit of side 2) made due in the turn
// the save stands at, and its entry hex filled to the stack limit: copies of it of strength 1, the limit's
// number of them (30), stand there; `due` - 1 more copies of it at full strength wait off the map, due
// at the same hex in the same turn (units numbered after those). `on_the_edge`: the entry hex is first
// moved to the first hex of the map's edge (column by column) of its terrain and controller on which no
// unit stands. The coast command is played by a person, so that play stops at the start of its turn,
// when the reinforcements have come, once the expedition's turn is over. `arriving` := the reinforcement.
inline SavedGame WithFullEntryHex(const SavedGame& demo, int& arriving, int due = 1, bool on_the_edge = false) {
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
  for (int ex = 0, moved = 0; on_the_edge && ex <= g.max_x && !moved; ++ex)
    for (int ey = 0; ey <= g.max_y && !moved; ++ey) {
      const int ax = g.unit_table(arriving, mapx), ay = g.unit_table(arriving, mapy);
      if ((ex != 0 && ey != 0 && ex != g.max_x && ey != g.max_y) || g.ground_stack(ex, ey) != 0 ||
          g.air_stack(ex, ey) != 0 || g.terrain_map(ex, ey, 0) != g.terrain_map(ax, ay, 0) ||
          g.control_map(ex, ey, 0) != g.control_map(ax, ay, 0))
        continue;
      g.unit_table(arriving, mapx) = static_cast<int16_t>(ex);
      g.unit_table(arriving, mapy) = static_cast<int16_t>(ey);
      moved = 1;
    }
  const int x = g.unit_table(arriving, mapx), y = g.unit_table(arriving, mapy);
  const int standing = g.unit_count + kLimit, units = standing + due - 1;
  g.unit_table.RedimPreserve(units, kUnitFieldCount - 1);
  g.unit_equipment.RedimPreserve(kEquipmentWordMax, units);
  for (int u = g.unit_count + 1; u <= units; ++u) {
    for (int f = 0; f < kUnitFieldCount; ++f) g.unit_table(u, f) = g.unit_table(arriving, f);
    for (int w = 0; w <= kEquipmentWordMax; ++w) g.unit_equipment(w, u) = g.unit_equipment(w, arriving);
    for (int f : {trans1, trans2, mounted_on, cmdr, carrier}) g.unit_table(u, f) = 0;
    if (u > standing) continue;
    g.unit_table(u, EnterTurn) = g.unit_table(u, status) = 0;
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

// `demo` with `added` destroyed units (strength 0) still linked into one hex's ground stack, on top of
// the coast command's first unit: what a long battle's losses leave when they are never unlinked.
inline SavedGame WithDestroyedUnitsInOneHex(const SavedGame& demo, int added) {
  SavedGame g = WithOverFullHex(demo, added, 0);
  for (int u = kDemoSaveOwnUnits + 1; u <= g.unit_count; ++u) g.unit_table(u, UnitField::strength) = 0;
  return g;
}

// ---- Damaged chains of a save's hex stacks, in either layer (0 ground, 1 air), on any save ------------

inline VbTable<int16_t>& StackOfLayer(SavedGame& g, int layer) { return layer == 0 ? g.ground_stack : g.air_stack; }

// The members of the chain of `layer` at hex (x, y) of `g`, in order (a chain that comes round is taken
// up to its first repeat).
inline std::vector<int> ChainIn(SavedGame& g, int layer, int x, int y) {
  std::vector<int> chain;
  for (int u = StackOfLayer(g, layer)(x, y); u >= 1 && u <= g.unit_count; u = g.unit_table(u, UnitField::next_unit)) {
    if (std::find(chain.begin(), chain.end(), u) != chain.end()) break;
    chain.push_back(u);
  }
  return chain;
}

// The first hex of `g` (column by column) whose chain of `layer` holds the most units, up to `length`;
// (-1, -1) when the layer holds no unit.
inline std::pair<int, int> LongestChainUpTo(SavedGame& g, int layer, size_t length) {
  std::pair<int, int> best{-1, -1};
  size_t best_length = 0;
  for (int x = 0; x <= g.max_x; ++x)
    for (int y = 0; y <= g.max_y; ++y)
      if (const size_t n = std::min(ChainIn(g, layer, x, y).size(), length); n > best_length) {
        best = {x, y};
        best_length = n;
      }
  return best;
}

// Takes unit u out of the chain of `layer` at (x, y), the chain otherwise left whole.
inline void SpliceOut(SavedGame& g, int layer, int x, int y, int u) {
  int16_t* link = &StackOfLayer(g, layer)(x, y);
  while (*link != 0 && *link != u) link = &g.unit_table(*link, UnitField::next_unit);
  if (*link == u) *link = g.unit_table(u, UnitField::next_unit);
  g.unit_table(u, UnitField::next_unit) = 0;
}

// Links unit u at the head of the chain of `layer` at (x, y), whatever u's own position and layer.
inline void LinkAtHead(SavedGame& g, int layer, int x, int y, int u) {
  g.unit_table(u, UnitField::next_unit) = StackOfLayer(g, layer)(x, y);
  StackOfLayer(g, layer)(x, y) = static_cast<int16_t>(u);
}

// One damage of the chains of the longest chain of `layer` (up to four units) in `g`. The units of the
// chain keep where they stand; only their links (and, for the cases that say so, a unit's hex, status or
// strength) change.
enum class ChainDamage {
  head_linked_to_itself,    // the head names itself as its next unit: the units behind it in no chain
  member_linked_to_itself,  // the second unit names itself: the units behind it in no chain
  two_unit_loop,            // the second unit's next unit is the head: the units behind it in no chain
  head_of_another_hex,      // the head says it stands in the next hex of that layer's units
  waiting_unit_linked,      // the last unit, taken out, made to wait off the map (status -2) and linked
                            // at the head: cut off with what follows it
  destroyed_unit_linked,    // the second unit destroyed (strength 0), still linked
  destroyed_of_another_hex, // the second unit destroyed and saying it stands in the next hex of units
  in_the_other_layer,       // the head moved into its hex's chain of the other layer
  live_units_in_no_chain,   // every unit of the chain in no chain (the head cleared)
  one_live_unit_in_no_chain, // the second unit taken out, its chain otherwise whole
  into_a_load,              // ground: the last two units made the head's load, the second of them left
                            // in another hex as a move leaves a rider, and the chain run into the load
  carried_by_nothing_linked, // the second unit marked as carried (status -1) by nothing, still linked
  carried_by_itself_unlinked, // the second unit taken out, marked as carried by itself
  off_the_map_unlinked,     // the second unit taken out, its column past the map's last
  // The naval transports pooled (Naval_Transport 0), in a battle, ground: a naval transport on the map
  // whose cargo is aboard it is given a copy of itself (WithStaleNavalTransportLink).
  naval_load_aboard_another,    // the copy stands in its hex naming the first one's cargo as its load
  naval_transport_carried_by_another  // the copy, with a cargo of its own, marked as carried by the first
};

// The hex other than (x, y) whose chain of `layer` comes first (column by column); (x, y) for none.
inline std::pair<int, int> AnotherHexOfLayer(SavedGame& g, int layer, int x, int y) {
  for (int hx = 0; hx <= g.max_x; ++hx)
    for (int hy = 0; hy <= g.max_y; ++hy)
      if ((hx != x || hy != y) && StackOfLayer(g, layer)(hx, hy) != 0) return {hx, hy};
  return {x, y};
}

// `save` with its longest chain of `layer` made up to `length` units long where it is shorter: live units
// of that layer and of its head's side, taken from the other hexes in column order, join it (a sound
// file, whose units stand where it says).
inline SavedGame WithChainOfLength(const SavedGame& save, int layer, size_t length) {
  using namespace UnitField;
  SavedGame g = save;
  const auto [x, y] = LongestChainUpTo(g, layer, length);
  if (x < 0) return g;
  const int side_of_head = g.unit_table(StackOfLayer(g, layer)(x, y), side);
  for (int hx = 0; hx <= g.max_x; ++hx)
    for (int hy = 0; hy <= g.max_y; ++hy) {
      if (hx == x && hy == y) continue;
      for (int u : ChainIn(g, layer, hx, hy)) {
        if (ChainIn(g, layer, x, y).size() >= length) return g;
        if (g.unit_table(u, side) != side_of_head || g.unit_table(u, strength) <= 0) continue;
        SpliceOut(g, layer, hx, hy, u);
        g.unit_table(u, mapx) = static_cast<int16_t>(x);
        g.unit_table(u, mapy) = static_cast<int16_t>(y);
        LinkAtHead(g, layer, x, y, u);
      }
    }
  return g;
}

// `g` with a copy of its unit `from` added, numbered after the others, linked to nothing; its number.
inline int AddUnitCopy(SavedGame& g, int from) {
  using namespace UnitField;
  const int u = g.unit_count + 1;
  g.unit_count = static_cast<int16_t>(u);
  g.unit_table.RedimPreserve(u, kUnitFieldCount - 1);
  g.unit_equipment.RedimPreserve(kEquipmentWordMax, u);
  for (int f = 0; f < kUnitFieldCount; ++f) g.unit_table(u, f) = g.unit_table(from, f);
  for (int w = 0; w <= kEquipmentWordMax; ++w) g.unit_equipment(w, u) = g.unit_equipment(w, from);
  for (int f : {next_unit, trans1, trans2, mounted_on, cmdr, carrier}) g.unit_table(u, f) = 0;
  return u;
}

// A damage of the naval transports' links, with the transports pooled (Naval_Transport 0): the first
// naval transport standing on the map whose cargo (`trans1`) is aboard it (carried, its carrier the
// transport) gets a copy of itself in its hex, which either names that cargo as its load (`trans2` and
// `trans1`, both ways as a pool's transport names its load) or carries a copy of the battle's second
// unit of its own and is marked as carried by the first transport, which does not carry it. The file
// of WithChainOfLength otherwise; as it is for a world game, whose check at opening holds its window's
// stacks alone, or when no such transport stands on the map.
inline SavedGame WithStaleNavalTransportLink(const SavedGame& save, int layer, ChainDamage damage, int* findings) {
  using namespace UnitField;
  SavedGame g = WithChainOfLength(save, layer, 4);
  if (findings != nullptr) *findings = 0;
  if (layer != 0 || g.scenario_type == 2 || g.unit_count < 2) return g;
  int ship = 0, cargo = 0;
  for (int t = 1; t <= g.unit_count && ship == 0; ++t) {
    const int c = g.unit_table(t, trans1);
    if (g.unit_table(t, clss) == 17 && g.unit_table(t, strength) > 0 && g.unit_table(t, status) == 0 && c >= 1 &&
        c <= g.unit_count && c != t && g.unit_table(c, carrier) == t && g.unit_table(c, status) == -1) {
      ship = t;
      cargo = c;
    }
  }
  if (ship == 0) return g;
  g.Naval_Transport = 0;
  const int x = g.unit_table(ship, mapx), y = g.unit_table(ship, mapy);
  const int copy = AddUnitCopy(g, ship);
  if (damage == ChainDamage::naval_load_aboard_another) {
    LinkAtHead(g, 0, x, y, copy);
    g.unit_table(copy, trans1) = g.unit_table(copy, trans2) = static_cast<int16_t>(cargo);
  } else {
    const int own_cargo = AddUnitCopy(g, 2);
    g.unit_table(own_cargo, status) = -1;
    g.unit_table(own_cargo, carrier) = static_cast<int16_t>(copy);
    g.unit_table(own_cargo, mapx) = static_cast<int16_t>(x);
    g.unit_table(own_cargo, mapy) = static_cast<int16_t>(y);
    g.unit_table(copy, trans1) = g.unit_table(copy, trans2) = static_cast<int16_t>(own_cargo);
    g.unit_table(copy, status) = -1;
    g.unit_table(copy, carrier) = static_cast<int16_t>(ship);
  }
  if (findings != nullptr) *findings = 1;
  return g;
}

// `save` with `damage` done to its longest chain of `layer`, made four units long where the layer has
// the units; the save as it was when the layer holds too few units for the damage. `findings`, when given, receives the findings an opening tells of it, one per
// unit told: a live unit cut loose, standing in a chain not its own, or off the map in a chain (a chain
// that comes round, or a destroyed unit in its own hex, is mended without a word).
inline SavedGame WithDamagedChain(const SavedGame& save, int layer, ChainDamage damage, int* findings = nullptr) {
  using namespace UnitField;
  if (damage == ChainDamage::naval_load_aboard_another || damage == ChainDamage::naval_transport_carried_by_another)
    return WithStaleNavalTransportLink(save, layer, damage, findings);
  SavedGame g = WithChainOfLength(save, layer, 4);
  int told = 0;
  if (findings != nullptr) *findings = 0;
  const auto [x, y] = LongestChainUpTo(g, layer, 4);
  if (x < 0) return g;
  const std::vector<int> chain = ChainIn(g, layer, x, y);
  const int head = chain[0], second = chain.size() > 1 ? chain[1] : 0;
  const int length = static_cast<int>(chain.size());
  const bool needs_two = damage == ChainDamage::member_linked_to_itself || damage == ChainDamage::two_unit_loop ||
                         damage == ChainDamage::destroyed_unit_linked ||
                         damage == ChainDamage::destroyed_of_another_hex || damage == ChainDamage::waiting_unit_linked ||
                         damage == ChainDamage::one_live_unit_in_no_chain || damage == ChainDamage::carried_by_nothing_linked ||
                         damage == ChainDamage::carried_by_itself_unlinked || damage == ChainDamage::off_the_map_unlinked;
  if (needs_two && second == 0) return g;
  if (damage == ChainDamage::into_a_load && (layer != 0 || length < 4)) return g;
  const auto [ox, oy] = AnotherHexOfLayer(g, layer, x, y);
  switch (damage) {
    case ChainDamage::head_linked_to_itself:
      g.unit_table(head, next_unit) = static_cast<int16_t>(head);
      told = length > 1 ? 1 : 0;  // the units behind it, in one box
      break;
    case ChainDamage::member_linked_to_itself:
      g.unit_table(second, next_unit) = static_cast<int16_t>(second);
      told = length > 2 ? 1 : 0;
      break;
    case ChainDamage::two_unit_loop:
      g.unit_table(second, next_unit) = static_cast<int16_t>(head);
      told = length > 2 ? 1 : 0;
      break;
    case ChainDamage::head_of_another_hex:
      g.unit_table(head, mapx) = static_cast<int16_t>(ox);
      g.unit_table(head, mapy) = static_cast<int16_t>(oy);
      told = 1;
      break;
    case ChainDamage::waiting_unit_linked: {
      const int last = chain.back();
      SpliceOut(g, layer, x, y, last);
      g.unit_table(last, status) = -2;
      LinkAtHead(g, layer, x, y, last);
      told = 1;  // it, and in the same box the units behind it, cut loose with it
      break;
    }
    case ChainDamage::destroyed_unit_linked: g.unit_table(second, strength) = 0; break;
    case ChainDamage::destroyed_of_another_hex:
      g.unit_table(second, strength) = 0;
      g.unit_table(second, mapx) = static_cast<int16_t>(ox);
      g.unit_table(second, mapy) = static_cast<int16_t>(oy);
      told = 1;
      break;
    case ChainDamage::in_the_other_layer:
      SpliceOut(g, layer, x, y, head);
      LinkAtHead(g, 1 - layer, x, y, head);
      told = 1;
      break;
    case ChainDamage::live_units_in_no_chain:
      for (int u : chain) g.unit_table(u, next_unit) = 0;
      StackOfLayer(g, layer)(x, y) = 0;
      told = 1;
      break;
    case ChainDamage::one_live_unit_in_no_chain:
      SpliceOut(g, layer, x, y, second);
      told = 1;
      break;
    case ChainDamage::into_a_load: {
      const int first_rider = chain[2], second_rider = chain[3];
      SpliceOut(g, layer, x, y, second_rider);
      SpliceOut(g, layer, x, y, first_rider);
      g.unit_table(head, trans2) = static_cast<int16_t>(first_rider);
      g.unit_table(first_rider, next_unit) = static_cast<int16_t>(second_rider);
      for (int rider : {first_rider, second_rider}) {
        g.unit_table(rider, mounted_on) = static_cast<int16_t>(head);
        g.unit_table(rider, status) = -1;
      }
      g.unit_table(second_rider, mapx) = static_cast<int16_t>(ox);
      g.unit_table(second_rider, mapy) = static_cast<int16_t>(oy);
      g.unit_table(second, next_unit) = static_cast<int16_t>(first_rider);
      told = 1;
      break;
    }
    case ChainDamage::carried_by_nothing_linked:
      g.unit_table(second, status) = -1;
      g.unit_table(second, carrier) = 0;
      g.unit_table(second, mounted_on) = 0;
      told = 1;
      break;
    case ChainDamage::carried_by_itself_unlinked:
      SpliceOut(g, layer, x, y, second);
      g.unit_table(second, status) = -1;
      g.unit_table(second, carrier) = static_cast<int16_t>(second);
      g.unit_table(second, mounted_on) = 0;
      told = 1;
      break;
    case ChainDamage::off_the_map_unlinked:
      SpliceOut(g, layer, x, y, second);
      g.unit_table(second, mapx) = static_cast<int16_t>(g.max_x + 5);
      told = 1;
      break;
    case ChainDamage::naval_load_aboard_another:
    case ChainDamage::naval_transport_carried_by_another: break;  // WithStaleNavalTransportLink
  }
  if (findings != nullptr) *findings = told;
  return g;
}

// The damages of a table that holds every opening to them, in both layers.
struct ChainDamageCase {
  const char* what;
  int layer;
  ChainDamage damage;
  const char* box;  // what the opening's box about it says (each box, when it brings any)
};
inline std::vector<ChainDamageCase> ChainDamageCases() {
  std::vector<ChainDamageCase> cases;
  for (int layer : {0, 1}) {
    const char* wrong_hex = layer == 0 ? " wrong hex ?" : "Is in the wrong hex !";
    cases.push_back({"a head linked to itself", layer, ChainDamage::head_linked_to_itself, ")\rpossible error !"});
    cases.push_back({"a unit inside a chain linked to itself", layer, ChainDamage::member_linked_to_itself,
                     ")\rpossible error !"});
    cases.push_back({"a two-unit loop", layer, ChainDamage::two_unit_loop, ")\rpossible error !"});
    cases.push_back({"a head that says it stands in another hex", layer, ChainDamage::head_of_another_hex, wrong_hex});
    cases.push_back({"a unit off the map linked at the head", layer, ChainDamage::waiting_unit_linked,
                     "is not on the map !\rAlso put back in the stack of their hex: unit"});
    cases.push_back({"a destroyed unit still linked", layer, ChainDamage::destroyed_unit_linked, ""});
    cases.push_back({"a destroyed unit of another hex linked", layer, ChainDamage::destroyed_of_another_hex, wrong_hex});
    cases.push_back({layer == 0 ? "a ground unit in the air chain" : "an aircraft in the ground chain", layer,
                     ChainDamage::in_the_other_layer, layer == 0 ? ")\rSurface unit on air map !" : ")\r air unit on ground map!"});
    cases.push_back({"live units in no chain", layer, ChainDamage::live_units_in_no_chain, ")\rpossible error !"});
    cases.push_back({"one live unit in no chain, every chain sound", layer, ChainDamage::one_live_unit_in_no_chain,
                     ")\rpossible error !"});
    if (layer == 0)
      cases.push_back({"a chain run into a truck's load, its second rider left in another hex", layer,
                       ChainDamage::into_a_load, ", yet the stack of hex ("});
    cases.push_back({"a unit marked as carried by nothing, still linked", layer, ChainDamage::carried_by_nothing_linked,
                     ")\rwas marked as carried, but nothing carries it: it stands in its hex again."});
    cases.push_back({"a unit marked as carried by itself, in no chain", layer, ChainDamage::carried_by_itself_unlinked,
                       ")\rwas marked as carried, but nothing carries it: it stands in its hex again."});
    cases.push_back({"a unit on the map past its last column, in no chain", layer, ChainDamage::off_the_map_unlinked,
                     "stood off the map: it is moved to the map's edge."});
    if (layer == 0) {
      cases.push_back({"a pooled naval transport naming as its load the cargo of another", layer,
                       ChainDamage::naval_load_aboard_another, ": it stays there, and unit # "});
      cases.push_back({"a pooled naval transport marked as carried by another that carries another load", layer,
                       ChainDamage::naval_transport_carried_by_another,
                       ", which does not carry it: it stands in its hex again."});
    }
  }
  return cases;
}

// Whether a message box is one of the unit check's findings about the hex stacks and the loads.
inline bool IsStackFinding(const std::string& text) {
  for (const char* finding : {"wrong hex", "on ground map", "on air map", "possible error", "is not on the map",
                              "is carried by unit", "nothing carries it", "stood off the map", "more findings like these",
                              "as its load, but unit #", "which does not carry it"})
    if (text.find(finding) != std::string::npos) return true;
  return false;
}

// The opening's boxes about the hex stacks set against a damage's case: "" when there are `told` of them
// and each says what `c.box` says, else what differs, in words.
inline std::string StackFindingsOtherThan(const ChainDamageCase& c, int told) {
  int findings = 0;
  for (const auto& box : ShownBoxes()) {
    if (!IsStackFinding(box.prompt)) continue;
    ++findings;
    if (box.prompt.find(c.box) == std::string::npos) return "the box \"" + box.prompt + "\" does not say \"" + c.box + "\"";
  }
  return findings == told ? "" : std::to_string(findings) + " boxes about the stacks, not " + std::to_string(told);
}

// The first unit that stands on the map alive in the file `file` and, in the running game, was lost or
// stands elsewhere, in words ("" when every one is alive where the file puts it).
// A unit the file marks as carried counts as standing where the file puts it when nothing carries it; one
// that stands past the map's edge, at the edge. One the file puts aboard a transport that names it as its
// cargo in turn is still aboard that transport.
inline std::string LiveUnitLostOrMoved(const SavedGame& file) {
  using namespace UnitField;
  for (int u = 1; u <= file.unit_count && u <= unit_count; ++u) {
    if (file.unit_table(u, strength) <= 0 || file.unit_table(u, status) < -1 || file.unit_table(u, EnterTurn) > file.turn)
      continue;
    if (unit_table(u, strength) <= 0) return "unit " + std::to_string(u) + " was lost";
    if (file.unit_table(u, status) == -1) {
      const int vehicle = file.unit_table(u, mounted_on);
      bool in_load = false;
      if (vehicle >= 1 && vehicle <= file.unit_count && vehicle != u)
        for (int r = file.unit_table(vehicle, trans2), steps = 0; r >= 1 && r <= file.unit_count && steps <= file.unit_count;
             r = file.unit_table(r, next_unit), ++steps)
          in_load = in_load || r == u;
      if (in_load) {
        bool still = unit_table(u, status) == -1;
        if (still) {
          still = false;
          for (int r = unit_table(vehicle, trans2), steps = 0; r >= 1 && r <= unit_count && steps <= unit_count;
               r = unit_table(r, next_unit), ++steps)
            still = still || r == u;
        }
        if (!still) return "unit " + std::to_string(u) + " is no longer in the load of unit " + std::to_string(vehicle);
        continue;
      }
      const int carried_by = file.unit_table(u, carrier);
      if (carried_by >= 1 && carried_by <= file.unit_count && carried_by != u) {
        // Aboard a transport that names it as its cargo in turn, it stays aboard that one.
        if (file.unit_table(carried_by, trans1) == u && (unit_table(u, status) != -1 || unit_table(u, carrier) != carried_by))
          return "unit " + std::to_string(u) + " is no longer aboard unit " + std::to_string(carried_by);
        continue;
      }
    }
    const int x = std::clamp<int>(file.unit_table(u, mapx), 0, file.max_x), y = std::clamp<int>(file.unit_table(u, mapy), 0, file.max_y);
    if (unit_table(u, mapx) != x || unit_table(u, mapy) != y || unit_table(u, status) < 0)
      return "unit " + std::to_string(u) + " no longer stands where the file puts it";
  }
  return "";
}

// The first fault of the running game's hex stacks, in words ("" when there is none): a unit met a second
// time in the chains of either layer (a chain that comes round, runs into another or is shared), a
// destroyed unit or one off the map (waiting, or off a world game's window) in a chain, or a live,
// arrived unit on the map that is not in the chain of its own layer and hex. Every opening leaves each
// live unit on the map in exactly one chain, its own.
inline std::string HexStackFault() {
  using namespace UnitField;
  const auto hex = [](int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
  std::vector<bool> met(static_cast<size_t>(std::max<int>(unit_count, 0)) + 1, false);
  std::vector<int> own_chains(met.size(), 0);
  for (int layer : {0, 1}) {
    const VbTable<int16_t>& stack = layer == 0 ? ground_stack.Table() : air_stack;
    for (int x = 0; x <= stack.Upper(1); ++x)
      for (int y = 0; y <= stack.Upper(2); ++y)
        for (int u = stack(x, y); u >= 1 && u <= unit_count; u = unit_table(u, next_unit)) {
          if (met[static_cast<size_t>(u)])
            return "unit " + std::to_string(u) + " is met again in the " + (layer == 0 ? "ground" : "air") +
                   " stack of hex " + hex(x, y);
          met[static_cast<size_t>(u)] = true;
          if (unit_table(u, strength) <= 0 || unit_table(u, status) == -2)
            return "unit " + std::to_string(u) + (unit_table(u, strength) <= 0 ? ", destroyed," : ", off the map,") +
                   " stands in the " + (layer == 0 ? "ground" : "air") + " stack of hex " + hex(x, y);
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
