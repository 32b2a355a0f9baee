#pragma once
// Small reads the computer's naval steps share: a unit's fields, its hex, its target type, distances and
// the phase caption. Each is safe on any unit number or hex.

#include <cstdint>

#include "game/computer/keep_cur_unit.h"
#include "game/data/move_modes.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"

namespace Naval {

// Target types (word 9 of a unit's equipment copy) and the classes and move mode the naval steps test.
inline constexpr int kTargetTypeWord = 9, kEngineerWord = 35;
inline constexpr int kAirTarget = 2, kNavalTarget = 3;
inline constexpr int kArtillery = 4, kAirDefence = 6, kSubmarine = 11, kCarrier = 14, kNavalTransport = 17,
                     kDepot = 18;
inline constexpr int kNavalMode = MoveMode::naval;
inline constexpr int kSeaTerrain = 0, kPortTerrain = 14;

inline int16_t& F(int u, int field) { return unit_table(u, field); }
inline int16_t X(int u) { return unit_table(u, UnitField::mapx); }
inline int16_t Y(int u) { return unit_table(u, UnitField::mapy); }
inline int TargetType(int u) { return UnitEquipmentWord(u, kTargetTypeWord); }
inline int Terrain(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : -1; }
inline int LandMass(int x, int y) {
  return x >= 0 && y >= 0 && x <= land_mass.Upper(1) && y <= land_mass.Upper(2) ? land_mass(x, y) : 0;
}
inline int16_t Distance(int x1, int y1, int x2, int y2) {
  int16_t d = 0;
  DistanceInHexes(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                  static_cast<int16_t>(y2), d);
  return d;
}
inline int16_t UnitDistance(int a, int b) { return Distance(X(a), Y(a), X(b), Y(b)); }
inline bool IsComputerNation(int n) {
  return n >= 0 && n <= NationRecord.ai_posture.Upper() && NationRecord.ai_posture(n) >= 1;
}

// cur_unit := unit, then a ship's route to (x, y); true when one was found (the field is left in `maze`).
bool NavalRouteFound(int16_t unit, int16_t x, int16_t y);
// Writes the phase caption on the main window and repaints it when asked.
void ShowNavalCaption(const char* caption, bool repaint = false);

}  // namespace Naval
