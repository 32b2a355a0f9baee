#pragma once
// The objective distance tables (.ai file beside the map): for every objective of the list, the number
// of steps from it to each hex of its land mass, and the "Objective Path" display of one of them.
//
// Layout, all numbers signed little-endian:
//   bytes 0..3   "DVAI"
//   4            16-bit version (1)
//   6, 8         16-bit highest column X and row Y of the map the tables were built for
//   10           32-bit objective count N
//   14           N pairs of 16-bit column and row: the objective list the tables were built for
//   then         N blocks of (X + 1) * (Y + 1) 16-bit values, one per objective in list order; in a
//                block, columns outer and rows inner (y fastest); the steps from the objective to the
//                hex, 0 at the objective, -1 where no path within its land mass reaches.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/vb_table.h"

// The objective tables' file of the map: the map's path with ".ai" for ".map"; a map without a place yet
// has it in the program folder under the map's name.
std::string ObjectiveTablesPath();
// Gives a map without a name (an imported one) the name of its place, so its tables have one too.
void NameUnnamedMap();

// The steps from the objective at (ox, oy) to every hex, at index x * (ed_map_max_y + 1) + y: one
// breadth-first flood through the land hexes of the objective's land mass, column 0 and row 0 left out.
// 0 at the objective, -1 where unreached.
void ComputeObjectiveSteps(int ox, int oy, std::vector<int32_t>& steps);
// Writes the tables of every objective of ed_objectives to `path` as a fresh file (through a temporary
// file, so a failure leaves the old one whole), calling `objective_next` with each objective's number and
// hex before its field; ed_objective_path keeps the last objective's steps plus 1 (0 unreached). A file
// that cannot be written throws DataFileError naming it.
void WriteObjectiveTables(const std::string& path,
                          const std::function<void(int n, int ox, int oy)>& objective_next = {});
// Reads the steps of the objective at (x, y) from the tables at `path` into `grid` (dimensioned for the
// map, all 0 when (x, y) is not in the objective list). Tables of another map size or objective list, or
// a file shorter than its tables, throw DataFileError naming the file, leaving `grid` as it was.
void ReadObjectiveSteps(const std::string& path, int16_t x, int16_t y, VbTable<int16_t>& grid);

// "Build AI Tables": rebuilds the objective list and writes the tables, showing each objective in the view
// as it goes.
void BuildObjectiveAITables();
// An objective was clicked in "Objective Path" mode: its steps go into ed_objective_path; without tables
// the person is told to build them, and stale or short tables are refused with a message.
void LoadObjectivePath(int16_t x, int16_t y);
