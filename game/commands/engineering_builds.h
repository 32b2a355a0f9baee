#pragma once
// The engineers' work on the map and the objects units build: bridges, obstacles, minefields and sea
// mines become units of their own (strength 1, defending) in the builder's hex; an airfield changes the
// hex itself. The orders menu and the computer opponent call these rules.

#include <cstdint>

// `Form20.Build` kinds: what a unit builds.
namespace BuildKind {
enum : int16_t {
  bridge = 1,           // generic_build1
  obstacle = 2,         // generic_build2
  engineer_mines = 3,   // generic_build3, one ammunition point
  sea_mines = 4,        // generic_build4, laid by ships and aircraft for five ammunition points
  airfield = 5,         // a change of the hex's terrain, no object
};
}

// True when any of the six hexside links of hex (x, y) is open.
bool HexHasAnyLink(int16_t x, int16_t y);
// True when a bridge object (engineer flags 1, full strength 1) stands in the ground stack of (x, y).
bool HexHasBridgeObject(int16_t x, int16_t y);
// True for the river terrain kinds (2, 11, 12).
bool IsRiverTerrain(int kind);

// Builds the object of `kind` at the hex of cur_unit, the builder: the object starts as a unit of its
// own with no load, vehicle, carrier or commander, carrying its equipment's name; the builder ends on
// top of it, moved and fired. A bridge first reopens the hex's road links and, when one reopened, gives
// the hex to the builder's nation; mines cost ammunition. Kind 5 is BuildAirfieldHere.
void BuildEngineeringObject(int16_t kind);
// Turns the hex of cur_unit into an airfield of its nation: terrain 6 with the first airfield tile of
// the hex data file, a secondary objective (with its row in the objective table) where none stood, the
// airfield tables rebuilt; the builder has moved and fired.
void BuildAirfieldHere();
// The engineers' repair of bomb damage at unit u's hex: eight dice (8 to 48) come off the damage, not
// below 0; below 200 the hex's road links reopen.
void RepairDamageAt(int16_t u);
// The engineers blow up the bridges of unit u's hex: every hexside link closes (the map file keeps them
// for a repair or a bridge), with an explosion over the hex.
void BlowUpBridgesAt(int16_t u);
