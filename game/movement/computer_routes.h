#pragma once
// The route fields of the units no person steers: each fills the shared field `maze` for cur_unit
// toward a target, and the move executor walks it downhill (the target holds 1, higher values lie
// further away). In these fields -2 is blocked, -1 inside a seen hostile fire zone (treated as blocked),
// 0 open but unreached.

#include <cstddef>
#include <cstdint>

// A plain ring-distance field from (x, y) over the hexes the unit may enter (tag 5). result := the value
// left at the unit's hex (its ring distance plus 1, 0 when no ring reached it), or -1 when the unit
// gets no such field (wrong layer for its hex, other water, other land mass).
void BuildTargetDistanceField(int16_t& x, int16_t& y, int16_t& result);
// A cost field inside a box `margin` hexes around the unit and the target (the whole map below 1), with
// penalties for zones of control and for terrain off the roads (tag 3). A field of the same kind whose
// target lies within 3 hexes of (x, y) is kept and only its unreached hexes are filled. The caller
// reads `maze` at the unit's hex.
void BuildBoxedCostField(int16_t& x, int16_t& y, int16_t margin);
// A step field inside a box 25 hexes around the unit and the target that keeps out of full stacks, the
// reach of hostile artillery and the seen fire zones (tag 4). result := the value at the unit's hex
// (above 0 a route, 0 none, -1 in a fire zone, -2 its own hex blocked); untouched when the unit gets no
// field. A caller that replaces the field whenever the unit's hex is not reached (result 0 or below)
// passes `whole_when_unreached` false: the passes then end as soon as the result is known, and the field
// is left unfinished in that case (a unit on the ground then gets its blocks only in the rows the passes
// read, the rest of the field keeping what it held).
void BuildApproachField(int16_t x, int16_t y, int16_t& result, bool whole_when_unreached = true);
// Marks -1 around every seen, supplied, arrived hostile unit of `kind` (0 every unit, 6 anti-aircraft
// and air defence, 7 fortifications of range 2 or more) within its weapon range.
void MarkHostileFireZones(int16_t kind);
// For the tests that compare the fields and moves with those of the plain rule: with `on` false every
// field is worked out afresh from the grids (nothing kept from an earlier field) and built whole (none
// left unfinished because its caller replaces it), and the cost field reads each hex's neighbours from
// the field. On by default; a test that turns it off turns it back on.
void SetRouteFieldShortcuts(bool on);
// Whether the shortcuts are on (the movement range reads a rail mover's bomb damage in one piece too).
bool RouteFieldShortcuts();
// Forgets every field and list kept from one field to the next (they belong to the game open).
void ForgetKeptRouteFields();
// The bytes those kept fields and lists hold.
size_t KeptRouteFieldRoom();
// Sends cur_unit, standing in crowded surroundings, out to an empty stretch of open sea, or holds it.
void FindFreeHexNearUnit();
