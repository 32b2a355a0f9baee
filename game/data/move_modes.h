#pragma once
// The move modes as the game's rules number them (the movement costs, the fuel rules, rail, ships and
// aircraft, a supply depot's reach shown as trucks move) and as the force review names them. A game
// folder's "\data\movemode.txt" labels its modes as its maker chose: the rules go by a mode's number,
// and the windows other than the force review show the file's labels.

#include <cstdint>

// The game's move modes, by the number a unit's and an equipment record's move mode field holds.
namespace MoveMode {
enum : int16_t {
  tracked = 0,      // full-tracked vehicles
  half_track = 1,   // half-tracked vehicles
  wheeled = 2,      // wheeled vehicles; a supply depot moves as one while its reach is shown
  leg = 3,          // on foot
  towed = 4,        // guns drawn by others
  air = 5,          // aircraft
  naval = 6,        // ships
  all_terrain = 7,  // vehicles that go anywhere on land
  mountain = 8,     // on land only, and kept out of neutral land
  rail = 9,         // rail units, and any unit while it moves by rail
};
}
// Number of modes the rules move units of, 0 to 9 (rail the highest): the move mode file and the
// movement costs hold at least these, since a mode without costs could enter no hex.
inline constexpr int kMoveModeCount = MoveMode::rail + 1;
// The game's own names of those modes, as the demo's move mode file gives them; the force review names
// modes 0 to 7 by them whatever the move mode file's labels read.
inline constexpr const char* kMoveModeNames[kMoveModeCount] = {
    "Tracked", "Half-Track", "Wheeled", "Leg", "Towed", "Air", "Naval", "All-Terrain", "Mountain", "Rail"};
// The modes the force review names itself, 0 to 7; it names the others as the move mode file does.
inline constexpr int kReviewNamedMoveModeCount = 8;
