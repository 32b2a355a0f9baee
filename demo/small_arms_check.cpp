/*
 * Validates the small-arms table and returns the first fault found as a sentence.
 * CheckSmallArmsTable gets the lines from ReadSourceLines, has ReadRow turn each into numbers, and
 * then walks the grid from the top, comparing cells by ResultStrength. Failures to read or parse
 * are thrown and caught at the end, while broken table rules are returned directly.
 */
#include "demo/small_arms_check.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "demo/source_lines.h"

namespace {

constexpr int kColumns = 11;
constexpr int kRows = 16;

// The result a cell names, as a person reads it in the combat results.
std::string ResultName(int code) {
  if (code == 0) return "no effect";
  if (code >= 1 && code <= 9) return std::to_string(code) + "KIA";
  if (code >= 10 && code <= 19) return "K/" + std::to_string(code - 10);
  if (code >= 20 && code <= 29) return std::to_string(code - 20) + "MC";
  // Code 30 ends here, but so would any unknown code, so callers reject those with ResultStrength
  // first.
  return "PTC";
}

// The cells of one row; throws std::runtime_error naming the line when it is not 11 whole numbers.
std::vector<int> ReadRow(const std::string& path, const SourceLine& line) {
  std::vector<int> cells;
  std::istringstream items(line.text);
  std::string item;
  // An empty cell between commas is rejected below, but a comma after the last cell adds no cell.
  while (std::getline(items, item, ',')) {
    const std::string text = TrimSource(item);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "3x" fails on what is left over; empty
    // text leaves nothing over and needs its own test.
    if (text.empty() || *end != '\0')
      throw std::runtime_error(path + ", line " + std::to_string(line.number) + ": \"" + text + "\" is not a whole number");
    cells.push_back(static_cast<int>(value));
  }
  if (cells.size() != kColumns)
    throw std::runtime_error(path + ", line " + std::to_string(line.number) + ": " + std::to_string(cells.size()) +
                             " results, where a row holds one for each of the " + std::to_string(kColumns) +
                             " fire-power columns");
  return cells;
}

// How hard a result strikes, to compare two cells (see CheckSmallArmsTable); -1 for a value that is no
// result of the table.
int ResultStrength(int code) {
  // Codes do not rise with severity, so each range gets its own band: 30 is 1, 20 to 29 are 2 to
  // 11, 10 to 19 are 12 to 21, and 1 to 9 are 22 to 30. Thus 1KIA (22) just outranks K/9 (21).
  if (code == 0) return 0;
  if (code == 30) return 1;
  if (code >= 20 && code <= 29) return 2 + (code - 20);
  if (code >= 10 && code <= 19) return 12 + (code - 10);
  if (code >= 1 && code <= 9) return 21 + code;
  return -1;
}

}  // namespace

std::string CheckSmallArmsTable(const std::string& sources) {
  const std::string path = sources + "/reference/data/sa.csv";
  try {
    const std::vector<SourceLine> lines = ReadSourceLines(path);
    if (lines.size() != kRows)
      return path + ": " + std::to_string(lines.size()) + " rows, where the table has one for each total 0 to 15";
    std::vector<std::vector<int>> rows;
    for (const SourceLine& line : lines) rows.push_back(ReadRow(path, line));
    for (int row = 0; row < kRows; ++row) {
      // The line number counts the file's skipped lines too, while the row counts table rows from
      // 0.
      const std::string where = path + ", line " + std::to_string(lines[static_cast<size_t>(row)].number) + " (row " +
                                std::to_string(row) + "), column ";
      for (int column = 0; column < kColumns; ++column) {
        const int code = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
        if (ResultStrength(code) < 0)
          return where + std::to_string(column) + ": " + std::to_string(code) + " is no result of the small-arms table";
        if (row == kRows - 1 && code != 0)
          return where + std::to_string(column) + ": " + ResultName(code) +
                 ", where every total above 15 reads no effect (a shot through a blocked line of sight reads it)";
        if (row == 0) continue;
        const int above = rows[static_cast<size_t>(row - 1)][static_cast<size_t>(column)];
        // Equal strength passes. 5MC (7) below K/2 (14) is accepted, and the reverse is reported.
        if (ResultStrength(code) > ResultStrength(above))
          return where + std::to_string(column) + ": " + ResultName(code) + " below " + ResultName(above) +
                 ": fire grows stronger as the total grows, where a low total is the firer's good roll";
      }
    }
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}
