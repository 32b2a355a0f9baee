#pragma once
// Hexes that hold more than a hex may. The moves keep every hex within the stack limit: no more strength
// of fighting units than the limit, so no more fighting units than its number; depots, trains, leaders
// and headquarters weigh nothing and come into any hex, as many as come. Only the arrivals of a scenario
// set units down without weighing them by the moves, and they leave a hex heavier than the limit now and
// then; but a saved game or e-mail turn from elsewhere may hold any number of fighting units in one hex.
// At the opening a hex keeps no more fighting units than the limit's number, and the surplus is set down
// in the nearest hexes that take it, so that no stack's drawing or walk grows with a file's whim; a file
// whose surplus the map has no room for is refused. Whatever the moves let into a hex, the opening keeps.

#include <string>
#include <vector>

// One hex over the stack limit, and what became of its surplus.
struct OverFullHex {
  int x = 0;          // the hex's column
  int y = 0;          // the hex's row
  bool air = false;   // its air stack (else its ground stack)
  int units = 0;      // the units of the stack
  int set_down = 0;   // the units set down in the hexes around it
  int no_room = 0;    // units of the surplus that no hex of the map takes, put back on the stack
};

// Looks at every hex's ground stack, and under Naval_Air_Rules 0 its air stack, meeting each unit of a
// chain once (a chain that comes back to a unit it has met ends there). Its fighting units are those the
// moves weigh on the stack limit (a unit below class 18 with strength left); supply depots, class 19,
// leaders and destroyed units weigh nothing and always stay. A stack of more fighting units than the
// limit's number keeps those that stood there first (from the end of its chain) up to that number, and
// each other one is set down in the nearest hex, ring by ring, that lies on the map (in a world game off
// the window's empty column and row 0), takes the unit's terrain, holds no unit of a nation the unit is
// not allied with (a nation's own units always stand together), has room for it by the moves' weight (up
// to the limit, or no fighting unit there yet, and fewer fighting units than the limit's number), and,
// for a ground unit, is no neutral territory to its nation (held by a nation neither allied with it nor
// at war with it, which the end of the turn would make it enter). A unit no hex of the map takes is put
// back on its stack and counted in the hex's `no_room`: the opening of a saved game refuses a file that
// leaves any. Setting down N units looks at about N hexes for each kind of unit among them (the terrain
// its move mode enters, its nation, its weight up to the limit); the move modes the cost table does not
// hold, which the reader takes as the file has them, are all one kind. Returns the hexes that were over
// the limit, ground stacks first, each in column order.
std::vector<OverFullHex> SetDownSurplusOfOverFullHexes();
// What became of an over-full hex, in a player's words: "hex (12, 7) held 141 units, more fighting units
// than one hex holds (30): 111 of them were set down in the hexes around it.", or, when units found no
// room, "hex (12, 7) holds 141 units, more fighting units than one hex holds (30), and 111 of them find no
// hex of the map with room for them."
std::string DescribeOverFullHex(const OverFullHex& hex);
