#pragma once
// The one error for bad input: a short, malformed or hostile file, or a name that leads astray.

#include <stdexcept>
#include <string>

// A fault in a file the game reads; what() names the file and the fault ("...\terrain.txt: ends before item 40").
class DataFileError : public std::runtime_error {
 public:
  // A finished message, such as "<path> not found.".
  explicit DataFileError(const std::string& message);
  // The file's path and what was wrong with it, joined as "<path>: <fault>".
  DataFileError(const std::string& path, const std::string& fault);
};
