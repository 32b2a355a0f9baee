#pragma once
// The demo's move modes: the names of its move mode file, by which the equipment source names each
// type's mode, and the generator's check of its own sources: the mode file and the movement costs give
// the rules' modes, in the rules' order, the game's own names, so that the demo's windows name a mode
// as its force review does. (A game folder's mode file may label its modes otherwise; the game takes it.)

#include <string>
#include <vector>

// The mode names of a move mode file ("\data\movemode.txt": a label, the count, then one "number,name,
// uses fuel" row a mode), mode 0 first; throws std::runtime_error naming the file and line of a fault.
std::vector<std::string> ReadMoveModeNames(const std::string& path);
// The move mode file of the sources that hold the equipment source at `equipment_source`
// ("reference/data/movemode.txt" beside it).
std::string MoveModeFileOf(const std::string& equipment_source);
// Whether `sources`/reference/data's movemode.txt names every mode of the game's list as the game numbers
// them (0 Tracked, 1 Half-Track, 2 Wheeled, 3 Leg, 4 Towed, 5 Air, 6 Naval, 7 All-Terrain, 8 Mountain,
// 9 Rail) and its movecost.txt holds one block a mode, in the same order, each headed by "*" and that
// mode's name. Empty when they do, else a message naming the file and the first mode out of place.
std::string CheckMoveModeNumbering(const std::string& sources);
