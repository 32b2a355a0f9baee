/*
 * Reduces a text file to its meaningful lines, each trimmed by TrimSource before ReadSourceLines
 * decides whether to keep it.
 */
#include "demo/source_lines.h"

#include <fstream>
#include <stdexcept>

std::string TrimSource(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::vector<SourceLine> ReadSourceLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + " not found.");
  std::vector<SourceLine> lines;
  std::string line;
  // Skipped lines are counted too, so numbers match the file; an indented "#" still marks a
  // comment.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string text = TrimSource(line);
    if (!text.empty() && text[0] != '#') lines.push_back({number, text});
  }
  return lines;
}
