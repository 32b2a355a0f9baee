#pragma once
// The e-file in other layouts: the fixed-width text listing, foreign text files, and the export file
// with its extension file.

#include <string>

// Converts the foreign equipment text file at `path` into "neweqp.eqp" in the program folder.
void ImportTextEquipmentFile(const std::string& path);
