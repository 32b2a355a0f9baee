#pragma once
// A program folder of the test's own: a temporary folder that the game's paths point at while the
// object lives, removed with everything in it afterwards.

#include <string>

#include "tests/support/temporary_folder.h"

class TempGameFolder : public TemporaryFolder {
 public:
  // Creates the folder and points the program folder at it.
  TempGameFolder();
  // Points the program folder back where it was.
  ~TempGameFolder();

  // True when a file below the folder exists.
  bool Exists(const std::string& relative) const;

 private:
  std::string previous_folder_;
};
