#pragma once
// The map's hex-name files: an index of one 32-bit entry per hex (.ndx, kept open as file 11) and a
// file of 20-character name records (.str, kept open as file 12). Names are written straight to them.

#include <cstdint>
#include <string>

// Characters of a hex name record.
inline constexpr int kHexNameLength = 20;

// Makes fresh name files for the current map size and opens them as files 11 and 12: the index holds
// 0 (no name) for every hex. A path not yet set is formed in the program folder from map_file_name,
// and a file already there of that name is replaced by an empty one; a .str whose path was set keeps
// its (now unreferenced) records. Each new file is written whole beside its place and renamed over it.
void CreateHexNameFiles();
// Closes files 11 and 12 and opens them again on hex_names_ndx_path and hex_names_str_path.
void OpenHexNameFiles();
// The hex's name as stored, 20 characters with its trailing blanks, or "" when it has none.
std::string ReadHexName(int16_t x, int16_t y);
// Names the hex: a non-empty text is cut or filled with blanks to 20 characters and written over the
// hex's record, or into a new record at the end of the .str when the hex had none; an empty text
// clears the hex's entry (its old record stays unreferenced).
void WriteHexName(int16_t x, int16_t y, const std::string& text);
