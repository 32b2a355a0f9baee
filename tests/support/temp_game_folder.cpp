/*
 * Saves the program folder's path at construction and restores it on destruction.
 */
#include "tests/support/temp_game_folder.h"

#include <filesystem>

#include "platform/runtime/paths.h"

TempGameFolder::TempGameFolder() : previous_folder_(ProgramFolder()) { SetProgramFolder(Path()); }

// This body runs before the base destructor deletes the temporary folder.
TempGameFolder::~TempGameFolder() { SetProgramFolder(previous_folder_); }

bool TempGameFolder::Exists(const std::string& relative) const {
  return std::filesystem::exists(*this / relative);
}
