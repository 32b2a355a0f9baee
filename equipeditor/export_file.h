#pragma once
// The export file in the foreign layout and its extension file: records appended one by one ("Write
// Record to  Export File") or all at once ("Append All to Export File"). Each record adds its name slot
// and fields 1 to 30 as 16-bit values to the export file (the units of neweqp.eqp) and fields 31 to 45
// as one extension record to the extension file.

#include <string>
#include <vector>

#include "equipeditor/equipment_store.h"

// The export file the buttons append to; empty until the person has chosen one.
extern std::string export_file_path;

// True when the file name ends in a dot and three characters, so that its extension file can be named.
bool HasThreeCharacterExtension(const std::string& path);
// Appends the records, in order, to the export file `path` and to its extension file (created when
// missing); extra_record becomes the last one's extension. Reports a failed write by name; false then.
bool AppendToExportFile(const std::string& path, const std::vector<StoredRecord>& records);
