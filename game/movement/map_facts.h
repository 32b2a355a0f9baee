#pragma once
// Small facts about hexes, nations and units that the sight, zone and reach rules all read. Each is
// safe on any argument: a value that names no hex, nation or unit gives the answer of "nothing there".

#include <algorithm>
#include <cstdint>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"

// The movement cost that marks terrain a move mode cannot enter.
inline constexpr int kImpassableCost = 255;
// The movement cost that takes all of a unit's remaining points.
inline constexpr int kAllRemainingCost = 254;

// True when (x, y) lies on the loaded map.
inline bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
// The widest ring around hex (x, y) that can still hold a hex of the map: no hex of the map lies more
// steps away than the columns plus the rows between them, so a walk of rings that looks only at the
// map's hexes may stop here, however wide a move rate or a reach asks it to go.
inline int FarthestMapRing(int x, int y) { return std::max(x, map_max_x - x) + std::max(y, map_max_y - y); }
// True when dimensions first_dimension and first_dimension + 1 of `table` run over the loaded map's
// columns and rows, so that the table can be read straight by hex.
template <class Table>
inline bool SizedToMap(const Table& table, int first_dimension) {
  return table.Upper(first_dimension) == map_max_x && table.Upper(first_dimension + 1) == map_max_y;
}
// True when u names a unit of the game (1..unit_count).
inline bool IsGameUnit(int u) { return u >= 1 && u <= unit_count && u <= unit_table.Upper(1); }
// True when unit u stands on the map: status 0 or above (not carried, not waiting to arrive, not in
// another window of a world map) and on a hex of the loaded map.
inline bool UnitOnMap(int u) {
  return IsGameUnit(u) && unit_table(u, UnitField::status) >= 0 &&
         OnMap(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
}
// 1 when nations a and b are at war (`war_matrix`), else 0.
inline int AtWar(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) ? war_matrix(a, b) == 1 : 0;
}
// 1 when nations a and b are allied (`alliance_matrix`), else 0.
inline int Allied(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2)
             ? alliance_matrix(a, b) == 1
             : 0;
}
// True when a ground unit of nation m standing on hex (x, y) would be in neutral territory: the hex's
// controller is another nation that is not allied with m (the controller's entry) nor at war with it (m's
// entry). The end of its side's turn would take the hex from that nation: a person's unit asked whether
// to declare war or be interned, a computer's dragging the neutral into the war. An aircraft flies over it.
inline bool NeutralGroundFor(int m, int x, int y) {
  if (x < 0 || y < 0 || x > control_map.Upper(1) || y > control_map.Upper(2)) return false;
  const int c = control_map(x, y, 0);
  if (c <= 0 || c == m || c > alliance_matrix.Upper(1) || m < 0 || m > alliance_matrix.Upper(2) ||
      m > war_matrix.Upper(1) || c > war_matrix.Upper(2))
    return false;
  return alliance_matrix(c, m) == 0 && war_matrix(m, c) == 0;
}
// The value of `recon_map` at (layer, x, y), 0 where the grid has none.
inline int SightAt(int layer, int x, int y) {
  return layer >= 0 && layer <= recon_map.Upper(1) && x >= 0 && x <= recon_map.Upper(2) && y >= 0 &&
                 y <= recon_map.Upper(3)
             ? recon_map(layer, x, y)
             : 0;
}
// The value of `zoc_map` at (layer, x, y), 0 where the grid has none.
inline int ZoneAt(int layer, int x, int y) {
  return layer >= 0 && layer <= zoc_map.Upper(1) && x >= 0 && x <= zoc_map.Upper(2) && y >= 0 &&
                 y <= zoc_map.Upper(3)
             ? zoc_map(layer, x, y)
             : 0;
}
// `move_costs`(terrain, mode, condition); impassable for a combination the table does not hold.
inline int MoveCost(int terrain, int mode, int condition) {
  return terrain >= 0 && mode >= 0 && condition >= 0 && terrain <= move_costs.Upper(1) &&
                 mode <= move_costs.Upper(2) && condition <= move_costs.Upper(3)
             ? move_costs(terrain, mode, condition)
             : kImpassableCost;
}
// True when unit u may stand on hex (x, y)'s terrain: an aircraft anywhere, any other unit where its
// move mode enters the terrain on dry ground (a ship at sea or in port, a land unit or leader ashore). A
// terrain or move mode the cost table does not hold refuses nothing.
inline bool TerrainTakesUnit(int u, int x, int y) {
  if (!IsGameUnit(u) || unit_table(u, UnitField::surface_or_air) == 1) return true;
  if (x < 0 || y < 0 || x > terrain_map.Upper(1) || y > terrain_map.Upper(2)) return false;
  const int kind = terrain_map(x, y, 0), mode = unit_table(u, UnitField::move_mode);
  if (kind < 0 || mode < 0 || kind > move_costs.Upper(1) || mode > move_costs.Upper(2)) return true;
  return move_costs(kind, mode, 0) != kImpassableCost;
}
// The ground condition a step into (x, y) is costed at: the hex's own under per-hex weather, else the
// map's. Read into a local, so the map's ground condition saved with the game is never changed.
inline int GroundConditionAt(int x, int y) {
  if (Weather_Rules == 1 && x >= 0 && y >= 0 && x <= weather_map.Upper(1) && y <= weather_map.Upper(2))
    return weather_map(x, y) / 8;
  return ground_condition;
}
// Word w of unit u's own equipment copy, 0 where the table has none.
inline int UnitEquipmentWord(int u, int w) {
  return u >= 0 && w >= 0 && w <= unit_equipment.Upper(1) && u <= unit_equipment.Upper(2) ? unit_equipment(w, u) : 0;
}
// The first unit of the chain at (x, y) of `stack`, 0 off the map.
inline int StackHead(const VbTable<int16_t>& stack, int x, int y) {
  return x >= 0 && y >= 0 && x <= stack.Upper(1) && y <= stack.Upper(2) ? stack(x, y) : 0;
}
