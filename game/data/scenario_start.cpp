#include "game/data/scenario_start.h"

#include "game/data/start_window.h"

// STAND-IN: the scenario start reads the scenario, its map set and its order of battle.
void StartWindow::Start_Scenario(const std::string&) {}

// STAND-IN: the scenario start orders the nations by name.
void StartWindow::PurgeNations() {}

// STAND-IN: the scenario start loads the transports.
void AssignTransportsOnOpen() {}
