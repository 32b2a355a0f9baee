#pragma once
// Placing a new unit. Every unit that comes into being during play - bought by a person or by the
// computer, split off another, built by engineers - enters the map through Form1.PutNewUnitDown, which
// gives the template `new_unit` (tables.h) a unit index, links it into its hex, charges its price to
// current_nation, settles its experience and command, and puts the transport bought with it beside it.
// Before a person places a bought unit, Form1.NewUnitPlacementHexes lights the hexes where it may go;
// those marks live in `maze` under their own `MazeKind::placement`, and a map click places only there.
//
// The two window procedures are MainMapWindow's (declared in main_map_window.h); their rules are here,
// callable without the window.

#include <cstdint>
#include <string>

#include "game/data/read_bounds.h"

// The name the next unit placed from the template gets (20 characters, blank-padded).
extern std::string new_unit_name;
// The unit active when the purchase window opened (0 none); under Prestige_Production 2 a bought unit
// is placed at its hex or beside it.
extern int16_t purchase_base_unit;

// Not 0 while the rules themselves make a unit (a leader of the leader phase, a hero of the heat of
// battle): the placing of new units then charges no cost and writes no purchase line.
extern int16_t unit_made_by_rules;

// Makes a unit for the rules as CreateUnitFromCopy makes it (the new unit becomes cur_unit), free of
// charge: no cost is taken from its nation or side and no purchase line is written, whichever way the
// unit is placed.
void CreateUnitForRules(int16_t source, int16_t equipment, int16_t x, int16_t y, int16_t strength);

// What a person is told when a placement would pass the most units a game holds (kMostUnits, the
// number the readers of saved games and orders of battle take).
inline constexpr const char* kNoRoomForUnits = "No more units can be placed: the game already holds 32766 units.";

// The unit index a new unit takes: the lowest index of a destroyed unit (strength below 1) that lies in
// no hex chain, load or carrier deck, with every link other units keep to it cleared; else a new index
// at the end, the unit tables growing with it. 0 when the game already holds kMostUnits units.
int16_t FirstFreeUnitIndex();

// The body of Form1.PutNewUnitDown: places `new_unit`, named `new_unit_name`, at hex (x, y), and then
// the transport of `new_transport_equipment` when one was bought. Afterwards cur_unit is the last unit
// placed and new_unit_pending is 0. A template below strength 1, a hex off the map or a game without
// room for another unit places nothing (cur_unit 0).
void PlaceNewUnit(int16_t x, int16_t y);

// The rule of Form1.NewUnitPlacementHexes: fills `maze` (tagged `MazeKind::placement`) with 1 on every
// hex where `new_unit` may be placed; the others hold 0 or -1. It shows nothing.
void MarkNewUnitPlacementHexes();
