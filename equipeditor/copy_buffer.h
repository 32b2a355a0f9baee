#pragma once
// The copy buffer of "Copy Unit Values" and "Paste Copied Values", and its file "eqprec.tmp" in the
// program folder, which carries it to the next run: the 20-character name slot, then fields 0..75.

#include <optional>
#include <string>

#include "equipeditor/equipment_record.h"

// Bytes of the copy buffer file: the name slot and the 76 fields.
inline constexpr int kCopyBufferFileSize = 20 + EquipmentRecord::kByteSize;

// The copied record's name slot; empty until something is copied.
extern std::string copy_name;
// The copied fields: 1..45 of the copied record, the others 0.
extern EquipmentRecord copy_record;

// "\eqprec.tmp" below the program folder.
std::string CopyBufferPath();
// The copy of a record: its name slot, and its fields 1..45 with the others 0.
EquipmentRecord CopiedFields(const EquipmentRecord& record);
// Writes the copy buffer file (172 bytes) as one save; a failure throws DataFileError.
void WriteCopyBufferFile(const std::string& name, const EquipmentRecord& record);
// What a paste takes.
struct CopiedRecord {
  std::string name;        // 20 characters
  EquipmentRecord record;  // fields 0..75
};
// Reads the copy buffer file: the first 172 bytes. A file shorter than that throws DataFileError
// naming it; a missing file gives nothing.
std::optional<CopiedRecord> ReadCopyBufferFile();
