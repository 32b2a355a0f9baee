#pragma once
// The files open by number: a few stay open for the whole game, the others for one operation.

#include <string>

class BinaryFile;
class ItemReader;
class ItemWriter;

// The numbers of the files that stay open while a game runs.
inline constexpr int kHexNameIndexFileNumber = 11;
inline constexpr int kHexNameFileNumber = 12;
inline constexpr int kBombDamageFileNumber = 15;
inline constexpr int kUnitNameFileNumber = 16;

// Opens `path` under `number` for reading items and lines; a missing file throws DataFileError.
void OpenFileForInput(int number, const std::string& path);
// Opens `path` under `number` for writing a new file (it replaces the old one when closed).
void OpenFileForOutput(int number, const std::string& path);
// Opens `path` under `number` for adding lines at its end (created when missing).
void OpenFileForAppend(int number, const std::string& path);
// Opens `path` under `number` for binary access (created when missing).
void OpenFileForBinary(int number, const std::string& path);
// The reader open under `number`; std::logic_error when the number is not open for input.
ItemReader& InputFileNumber(int number);
// The writer open under `number`; std::logic_error when the number is not open for output or append.
ItemWriter& OutputFileNumber(int number);
// The binary file open under `number`; std::logic_error when the number is not open for binary access.
BinaryFile& BinaryFileNumber(int number);
// True when something is open under `number`.
bool IsFileNumberOpen(int number);
// Closes the file under `number` (written files reach the disk); nothing happens when none is open.
void CloseFile(int number);
// Closes every open file, as when a game ends.
void CloseAllFiles();
