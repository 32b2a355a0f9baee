#pragma once
// Sight lines remembered for the computer's choice of a firer: the hindrance of each line traced, kept
// while every unit stands as it stood (its hex, its place in the hex's chain, its strength, class, state
// and whether it is spotted), on the same map and turn. Anything else and the answers are dropped, so a
// remembered answer is always the one a new trace would give.

#include <cstddef>
#include <cstdint>

// los_hindrance as ComputeRangeAndLos (line_of_sight.h) leaves it for the line from (x1, y1) to (x2, y2),
// traced once and then remembered; also leaves it in los_hindrance. Draws nothing and writes no caption.
int16_t RememberedSightHindrance(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Drops the remembered answers when a unit moved, was spotted or fell, or the map or the turn changed.
void CheckSightCache();
// Drops every remembered answer, with the room they took.
void ClearSightCache();
// The bytes the remembered answers take (about: the answers' nodes as the library lays them out).
size_t SightCacheRoom();
// False makes every question a new trace (tests compare the two).
void SetSightCacheEnabled(bool on);
