#pragma once
// The editor's nations: the nations file that fields 44 and 45 point into, its nations in name order,
// and the two nation lists of the record editor window that show them.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// Number of nations N of the loaded nations file (0 before any).
extern int16_t eqp_nation_count;
// Entry k (1..N) = name of nation k; entry 0 is empty.
extern VbTable<std::string> eqp_nation_names;
// Entry i (1..N) = the nation shown at row i of the nation lists (names in order); entry 0 is 0, "Any".
extern VbTable<int16_t> eqp_nation_order;

// A nations file as the editor reads it.
struct EditorNations {
  int16_t count = 0;                // the number of nations N
  VbTable<std::string> names{0};    // entry k = name of nation k, entry 0 empty
};

// The editor's own nations file, "\default\nations\nations.txt" below its program folder.
std::string DefaultNationsFilePath();
// Reads a nations file: the count (its leading number; 0 when it holds none), then a name and one
// dropped cell per nation. A file that ends early or gives a negative count throws DataFileError.
EditorNations ReadEditorNationsFile(const std::string& path);
// The row of nation k in the nation lists: its name and its number in brackets with a blank for the
// sign, "France( 3)".
std::string NationRowText(int16_t k);
// Loads the nations file at `path` (a full path, or a game path below the program folder; found
// whatever its letter case), or the editor's own when there is no such file, which `path` then names.
// Orders the nations by name and fills the record editor window's two nation lists ("Any" first). A
// damaged file is reported by name and changes nothing.
void LoadEditorNationsFile(std::string& path);
