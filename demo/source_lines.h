#pragma once
// Reading the generator's readable sources: lines with their numbers, comments and blank lines left out.

#include <string>
#include <vector>

// One line of a source and its number in the file (from 1).
struct SourceLine {
  int number;
  std::string text;
};

// The text without blanks, tabs and carriage returns at either end.
std::string TrimSource(const std::string& text);
// The trimmed lines of a source, leaving out blank lines and comments (lines beginning with "#");
// throws std::runtime_error "<path> not found." when it cannot be read.
std::vector<SourceLine> ReadSourceLines(const std::string& path);
