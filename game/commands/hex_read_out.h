#pragma once
// The hex read-out under the mouse: while the pointer moves over the map picture the labels around the
// map describe the hex under it (coordinates, name or terrain, capacities, controller and its standing,
// bomb damage, elevation), its relation to the active unit (facing, range, route value, an aircraft's
// fuel), the unit on top of it and its order, and, when the active unit could fire at that unit, a fire
// estimate and the cross-hair pointer. The handler is the main map window's picture1_MouseMove
// (hex_read_out.cpp); the texts are built here so that a test can read them without moving a mouse.

#include <cstdint>
#include <string>

// The hex under the mouse when the facing and range texts were last rebuilt.
extern int16_t hover_x;
extern int16_t hover_y;

// The direction word of a unit's facing (`UnitRecord.vca`): 1 "SE", 2 "S", 3 "SW", 4 "NW", 5 "N",
// 6 "NE"; "" for any other value.
std::string FacingWord(int16_t vca);
// The description of hex (x, y) that Label3 shows: coordinates, the hex's name or terrain, the
// transports and rail moves left at a port, airfield or city, the controller with its standing toward
// current_nation and the bomb damage, and the elevation. `objective` is the objective of the hex
// (FindObjectiveAt, 0 none). Raises the side's naval transports owned to the number in use at a port.
std::string HexDescriptionText(int16_t x, int16_t y, int16_t objective);
// The debug window's read-out of hex (x, y): its links, route value, supply, land mass, nearest
// airfield and carrier, sight, zones of control and bomb damage.
std::string DebugHexText(int16_t x, int16_t y);
// The debug window's text of objective o at hex (x, y): kind, owner and side, home nation, turns held
// and, outside the world map, its supply status.
std::string DebugObjectiveText(int16_t o, int16_t x, int16_t y);
// The hovered unit u and the fire target t of a hex whose seen heads are g (ground) and a (air): the
// head that is not own is the target, else the one of the current layer; a lone head is both.
void HoveredUnitAndTarget(int16_t g, int16_t a, int16_t& u, int16_t& t);
// How far the active unit `firer` reaches `target` on hex (x, y) for the hover's fire estimate: its class
// range raised to its weapon range (doubled for infantry with small arms; torpedoes reach a ship next to
// it and nothing else), none for a tactical bomber at an aircraft, a submarine off the open sea within
// the weapon range, and 1 once the firer has moved; -1 when it cannot reach.
int16_t HoverFireReach(int16_t firer, int16_t target, int16_t x, int16_t y);
