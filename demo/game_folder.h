#pragma once
// Assembles the demo game folder: the folders the programs expect and every file the generator makes.

#include <string>

// Builds the demo game folder at `target` from the readable sources in `sources`.
// Returns an empty string on success, or a message naming what could not be written.
std::string AssembleGameFolder(const std::string& sources, const std::string& target);
