#pragma once
// Questions about hexes and units that the map view, the moves and the computer opponent ask: airfields,
// rivers and links near a hex, shared water, air reach, bases, carriers, ports, idle units of a class,
// and the objective of a hex. Every hex is tested against the map before a table is read; a hex off the
// map has nothing on it. Searches report "nothing found" as a distance of 1000, an index of 0 or
// coordinates of -1; they never show a message.

#include <cstdint>

// 1 when hex (x, y) or one of its neighbours on the map is an airfield (terrain 6), else 0.
int16_t IsAirfieldAtOrAdjacent(int16_t x, int16_t y);
// 1 when a neighbour of (x, y) on the map is a river hex (terrain 2, 11 or 12), else 0.
int16_t HasAdjacentRiverHex(int16_t x, int16_t y);
// 1 when a hexside of (x, y) holds a road or rail link; a city, airfield or port counts only when a
// neighbour on the map has a controller. 0 otherwise.
int16_t HexHasOpenLinks(int16_t x, int16_t y);
// 1 when the two hexes lie in the same land area or water (`land_mass`), or touch the same water.
int16_t ShareSeaRegion(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Whether aircraft `unit` can strike (x, y): 1 and come home to an airfield (or, for fighters and tactical
// bombers, a carrier with room), 0 when it could strike but not come home or lacks the fuel to get
// there, -1 when out of reach even with all its fuel.
int16_t CanAirUnitStrikeHex(int16_t x, int16_t y, int16_t unit);
// The distance from (x, y) to the nearest airfield of the side to move (`side_airfields`, first of
// equals); airfield := its row of `airfields`, 0 and a distance of 1000 when the side has none.
int16_t NearestOwnAirfield(int16_t x, int16_t y, int16_t& airfield);
// The distance from (x, y) to the nearest allied carrier (`friendly_carriers`) whose free deck holds the
// current unit; carrier := that carrier, 0 and a distance of 1000 when none has room (0 and 0 when
// cur_unit names no unit). `side` is not read.
int16_t NearestCarrierWithRoom(int16_t side, int16_t x, int16_t y, int16_t& carrier);
// 1 when the first unit of some neighbour's chain in `layer` (0 ground, 1 air) belongs to a nation at
// war with `unit`'s nation; else 0 (and 0 for any other layer).
int16_t IsEnemyAdjacent(int16_t layer, int16_t x, int16_t y, int16_t unit);
// The lowest objective row standing on (x, y), 0 when none.
int16_t FindObjectiveAt(int16_t x, int16_t y);
// The nearest hex within 25 rings of (x, y) from which cur_unit could use the road and rail net:
// (out_x, out_y) and its ring as distance ((x, y) itself is distance 1); -1, -1 and 0 when none.
void FindNearestLinkedHex(int16_t& out_x, int16_t& out_y, int16_t x, int16_t y, int16_t& distance);
// unit := the nearest unit of class `unit_class` of the side to move within `radius` of (x, y) that is
// on the map and not cur_unit (a later unit wins a tie); count := how often the best was taken over.
// Sets dialog_answer to 0.
void FindFriendlyUnitOfClassNear(int16_t x, int16_t y, int16_t radius, int16_t unit_class, int16_t& count,
                                 int16_t& unit);
// unit := the nearest unit of the side to move, closer than `distance`, that could be sent on a task:
// unmoved, at full strength, no engineer, of class `unit_class` (-1 any; soft support counts as
// infantry, recon as tanks). distance := the distance last measured (need not be the chosen unit's).
void FindNearestIdleUnitOfClass(int16_t x, int16_t y, int16_t& distance, int16_t unit_class, int16_t& unit);
// A base for cur_unit near (x, y). Mode 0: mode := the nearest own airfield; 1: the nearest own airfield
// held more than two turns and not destroyed, (x, y) moved there, -1 when none; 2: the allied airfield
// within cur_unit's fuel that enemy aircraft threaten least, (x, y) moved there, -1 when none. Then for
// fighters and tactical bombers carrier := an allied carrier nearer than that base (its deck not tested).
void FindRefuelPoint(int16_t& x, int16_t& y, int16_t& mode, int16_t& carrier);
// port := the nearest port objective of current_nation on the same sea as (x, y), falling back on the
// side's ports held more than two turns; left as passed (0) when none.
void NearestOwnPortOnSameSea(int16_t x, int16_t y, int16_t& port);
// Moves cur_unit to the far end of its hex's ground chain (an aircraft to the front of the air chain)
// and shows the hex again. The argument is not read.
void RestackHexWithSelected(int16_t unit);

// Walks the rings 1 to `radius` around (x, y) (first its centre, for some conditions) and finds, counts
// or scores the hexes that meet the numbered `condition`; `found` is the main answer (a flag, a count, a
// score or a unit), `value` a second one that only some conditions write, and x, y may move to the hex
// found. The conditions are a closed list shared with every caller; hex_condition_search.cpp tells each.
void FindHexByCondition(int16_t& x, int16_t& y, int16_t radius, int16_t condition, int16_t& value,
                        int16_t& found);
