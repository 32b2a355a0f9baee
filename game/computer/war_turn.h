#pragma once
// The war turn of one computer-played nation: its posture and strategy drawn, then its phases in a
// fixed order (attacks, regrouping, naval and air operations, movement, objectives, purchases,
// targets, fighter cover, income, a final fire pass), then the end step that frees the units.

#include <cstdint>
#include <set>
#include <string>

#include "platform/runtime/vb_table.h"

// (sector column, sector row) on the world map: 1 once a window of the turn covered the sector, or when
// it holds none of the enemy's units; made at the start of each world-map war turn.
extern VbTable<uint8_t> sector_marks;
// The AI plan files that could not be made, each named once in the event log (EnsureAiPlanFile).
extern std::set<std::string> ai_plan_files_told;

// Plays the whole war turn of current_nation, a computer nation of the side to move that is at war.
// On the world map the phases run once for each window of 3 by 3 sectors the turn chooses.
void RunAiNationTurn();

// The status line of the war turn: strategy, purchase mix, the AS value, the two fixed counters, then
// the nation's points and budgets.
std::string AiStatusLine();
// The path of the AI plan file of the loaded scenario ("\ai\" + scenario_file below the game folder).
std::string AiPlanFilePath();
// Makes sure the AI plan file exists (the folder made, the file created empty when missing). A file
// that cannot be made is named once in the event log and the turn goes on without it.
void EnsureAiPlanFile();
