#pragma once
// The nations and medals files of an equipment set, and the nations in name order.

#include <cstdint>
#include <string>
#include <vector>

class ListBox;

// A set's nations file: the names and tile numbers less one, element i = nation i (element 0 empty).
struct NationsFile {
  uint8_t count = 0;               // number of nations
  std::vector<std::string> names;  // element i = name of nation i
  std::vector<int16_t> tile_ids;   // element i = the tile number of nation i, less one
};

// Reads a nations file; a missing, short or malformed file (a count outside 1 to 255 included) throws
// DataFileError.
NationsFile ReadNationsFile(const std::string& path);
// Reads the medal number of each of `count` nations from a medals file.
std::vector<int16_t> ReadMedalsFile(const std::string& path, int count);

// Reads the nations and medals files of `set` ("" becomes "default", also in the caller's variable),
// re-creates the nation arrays, orders the nations by name, builds the flag strips, loads the set's
// icons and generic list. Returns "" or the message of the fault; a fault changes no table.
std::string LoadNationsFile(std::string& set);
// Puts the nations in ascending order of name into NationRecord.display_order (equal names by number).
void OrderNationsByName();
// Fills `list` with the nations in play in name order, each with its side's name in brackets when the
// two differ. Returns the nation of each row (element r = the nation of row r): the window that owns the
// list keeps it, since another window's list may be filled while this one is open.
std::vector<int16_t> FillNationList(ListBox& list);
// The nation of row `row` of a nation list, from the rows its window keeps; 0 for no such row.
int16_t NationOfRow(const std::vector<int16_t>& rows, int row);
