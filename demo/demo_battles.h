#pragma once
// The demo world's battles: their map set and their scenarios, read from the readable sources in
// sources/maps and sources/scenarios and written into the game folder's scenario folders.

#include <string>

#include "demo/hex_map.h"
#include "demo/scenario_writer.h"

// Reads a map source (a grid of terrain letters, control and elevation grids, road and railway routes,
// objectives, deployment hexes and hex names); throws std::runtime_error naming the file and line.
DemoMap ReadMapSource(const std::string& path);
// Reads a scenario source (the scenario's settings, sides, nations and a table of units) against the
// equipment source `equipment`; `target` is the game folder the scenario is written into. Throws
// std::runtime_error naming the file and line.
DemoScenario ReadScenarioSource(const std::string& path, const std::string& equipment, const std::string& target);
// Throws std::runtime_error naming the first unit of `scenario` that stands on water of `map` (sea or
// shallows) though its equipment (of the source `equipment`) moves on land: no unit starts a scenario
// aboard a ship, so a land unit or leader there could never move. Units placed at an edge hex ("?")
// are put ashore when they come on.
void CheckLandUnitsStandOnLand(const DemoScenario& scenario, const DemoMap& map, const std::string& equipment);
// Throws std::runtime_error naming the first unit of `scenario` whose partner (the vehicle it rides, or
// a vehicle's rider) starts on another hex or in another turn: the rider mounts a vehicle of its own hex,
// so a pair apart could never ride together. Units placed at an edge hex ("?") come on at one hex.
void CheckPartnersStandTogether(const DemoScenario& scenario);
// Writes every map of sources/maps into target/scenario and every scenario of sources/scenarios where
// its source says; returns "" or a message naming what went wrong.
std::string WriteDemoBattles(const std::string& sources, const std::string& target);
