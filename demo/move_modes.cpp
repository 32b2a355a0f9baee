/*
 * Reads the names in a move mode table and compares them, and then the block headings of the cost
 * table, with the game's own list kMoveModeNames. ReadMoveModeNames throws on a malformed table;
 * CheckMoveModeNumbering catches that and returns the text instead, so an empty string is its sign
 * of success. The check stops at the first mismatch, and the cost blocks are compared only once
 * the names have passed.
 */
#include "demo/move_modes.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "demo/source_lines.h"
#include "game/data/move_modes.h"

namespace {

std::string ReferenceFile(const std::string& sources, const std::string& name) {
  return sources + "/reference/data/" + name;
}

// Cell `index` (from 0) of a row of comma-separated cells; empty when the row is shorter.
std::string Cell(const std::string& row, int index) {
  // The split is at each comma, quoted or not, so a name can't hold one.
  std::istringstream cells(row);
  std::string cell;
  for (int i = 0; std::getline(cells, cell, ','); ++i)
    if (i == index) return TrimSource(cell);
  return {};
}

// The game's numbering in words, for a message about sources that number the modes otherwise:
// "0 Tracked, 1 Half-Track, ..., 9 Rail".
std::string MoveModeNumbering() {
  std::string list;
  for (int m = 0; m < kMoveModeCount; ++m) list += (m ? ", " : "") + std::to_string(m) + " " + kMoveModeNames[m];
  return list;
}

}  // namespace

std::vector<std::string> ReadMoveModeNames(const std::string& path) {
  const std::vector<SourceLine> lines = ReadSourceLines(path);
  if (lines.size() < 2) throw std::runtime_error(path + ": a label and a count of modes come first");
  // atoi gives 0 for text that is no number, which the next test rejects along with zero and
  // negative counts. A count of 10 needs at least 12 lines; rows past the count are ignored.
  const int count = std::atoi(lines[1].text.c_str());
  if (count < 1 || lines.size() < static_cast<size_t>(count) + 2)
    throw std::runtime_error(path + ", line " + std::to_string(lines[1].number) + ": " + lines[1].text +
                             " modes announced, " + std::to_string(lines.size() - 2) + " rows follow");
  std::vector<std::string> names;
  for (int m = 0; m < count; ++m) names.push_back(Cell(lines[static_cast<size_t>(m) + 2].text, 1));
  return names;
}

std::string MoveModeFileOf(const std::string& equipment_source) {
  // "src/equipment.txt" gives the folder "src"; a bare file name has no slash and gives ".".
  const size_t separator = equipment_source.find_last_of('/');
  const std::string folder = separator == std::string::npos ? "." : equipment_source.substr(0, separator);
  return ReferenceFile(folder, "movemode.txt");
}

std::string CheckMoveModeNumbering(const std::string& sources) {
  const std::string modes_path = ReferenceFile(sources, "movemode.txt");
  const std::string costs_path = ReferenceFile(sources, "movecost.txt");
  std::vector<std::string> names;
  std::vector<SourceLine> cost_lines;
  try {
    names = ReadMoveModeNames(modes_path);
    cost_lines = ReadSourceLines(costs_path);
  } catch (const std::exception& error) {
    return error.what();
  }
  const std::string numbering = "; the game numbers its modes " + MoveModeNumbering();
  // Extra modes beyond the game's list pass here, but each still needs its own cost block below.
  if (names.size() < static_cast<size_t>(kMoveModeCount))
    return modes_path + ": " + std::to_string(names.size()) + " modes" + numbering;
  for (int m = 0; m < kMoveModeCount; ++m)
    if (names[static_cast<size_t>(m)] != kMoveModeNames[m])
      return modes_path + ": mode " + std::to_string(m) + " is named \"" + names[static_cast<size_t>(m)] + "\"" + numbering;
  // Whole lines are kept, not just their text, so that a message can give the line number.
  std::vector<SourceLine> headers;
  for (const SourceLine& line : cost_lines)
    if (!line.text.empty() && line.text[0] == '*') headers.push_back(line);
  // Equal counts make headers[m] valid for every m in the loop below.
  if (headers.size() != names.size())
    return costs_path + ": " + std::to_string(headers.size()) + " blocks of costs for the " + std::to_string(names.size()) +
           " modes of " + modes_path;
  for (size_t m = 0; m < names.size(); ++m)
    if (headers[m].text != "*" + names[m])
      return costs_path + ", line " + std::to_string(headers[m].number) + ": block " + std::to_string(m) + " is \"" +
             headers[m].text + "\", not the costs of mode " + std::to_string(m) + " \"" + names[m] + "\" of " + modes_path;
  return {};
}
