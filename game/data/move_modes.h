#pragma once
// The move modes as the game's rules number them (the movement costs, the fuel rules, rail, ships and
// aircraft, a supply depot's reach shown as trucks move) and as the force review names them. A game
// folder's "\data\movemode.txt" names its modes in the same order, so that every window that names a
// unit's mode names the same one, and a rule that asks for a mode by its name meets that mode's units.

#include <cstdint>
#include <string>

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
// Number of modes the game's list holds: 0 to 9.
inline constexpr int kMoveModeCount = 10;
// The name of each of those modes, as the move mode file must name it.
inline constexpr const char* kMoveModeNames[kMoveModeCount] = {
    "Tracked", "Half-Track", "Wheeled", "Leg", "Towed", "Air", "Naval", "All-Terrain", "Mountain", "Rail"};
// The modes the force review names itself, 0 to 7; it names the others as the move mode file does.
inline constexpr int kReviewNamedMoveModeCount = 8;

// The game's numbering in words, for a message about a file that numbers the modes otherwise:
// "0 Tracked, 1 Half-Track, ..., 9 Rail".
inline std::string MoveModeNumbering() {
  std::string list;
  for (int m = 0; m < kMoveModeCount; ++m) list += (m ? ", " : "") + std::to_string(m) + " " + kMoveModeNames[m];
  return list;
}
