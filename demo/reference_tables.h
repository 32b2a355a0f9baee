#pragma once
// The demo reference tables: the hand-written tables of demo/sources/reference, copied into place.

#include <string>

// Copies every file below `sources`/reference into the same place below `target`.
// Returns an empty string on success, or a message naming what could not be copied.
std::string CopyReferenceTables(const std::string& sources, const std::string& target);
