#pragma once
// The demo's world: one readable world source (sources/world/world.txt) cut into the sector maps of a
// world game ("worldsectors\ccrr.map" with their companions) and its description "world\world.dat".
// No window file is written: the game builds its windows from the sectors the first time it opens the world.

#include <string>

// Writes the world's sector maps and world.dat into `target`; returns "" or a message naming what went
// wrong.
std::string WriteDemoWorld(const std::string& sources, const std::string& target);
