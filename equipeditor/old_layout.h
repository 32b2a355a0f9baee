#pragma once
// The editor's older file layout and its converters: records of 92 bytes (fields 0 to 45), the special
// attributes file "data\specattr.txt", and the extension file built from an older e-file or widened
// from an older extension file.

#include <cstdint>
#include <string>
#include <vector>

#include "equipeditor/equipment_extension.h"
#include "equipeditor/equipment_record.h"

// Bytes of a record of the older layout: fields 0 to 45.
inline constexpr int kLegacyRecordSize = 92;

// One entry of the special attributes file: the engineer value and the tech value of a record.
struct SpecialAttributes {
  int16_t record = 0;    // record number
  int16_t eng_v = 0;     // becomes extension element 4 (field 35)
  int16_t tech = 0;      // becomes extension element 5 (field 36)
};

// "\data\specattr.txt" below the program folder.
std::string SpecialAttributesPath();
// The entries of a special attributes file: a header cell, then (record, a, b) triples up to the one of
// record -1 (not returned). A file that ends before it or holds text for a number throws DataFileError.
std::vector<SpecialAttributes> ReadSpecialAttributes(const std::string& path);
// The first entry of record n; zeros when there is none.
SpecialAttributes FindSpecialAttributes(const std::vector<SpecialAttributes>& table, int16_t n);

// Loads record n of an open e-file of the older layout into the buffer: name slot n, and the 152 bytes
// from byte 92 x n (so fields 46 to 75 hold the start of record n + 1).
void ReadOldFormatRecord(int16_t n);
// Elements 4 and 5 of extra_record from the special attributes file (0 when it has no entry for n); a
// damaged or missing file is reported by name and leaves them 0.
void LookupSpecialAttributes(int16_t n);
// The extension record of an older record: default sounds of the older tables, the special attributes,
// the mine and anti-aircraft values by class; elements 13 and 14 are taken from `previous`.
EquipmentExtension OldLayoutExtension(const EquipmentRecord& record, const SpecialAttributes& special,
                                      const EquipmentExtension& previous);
// Builds the extension file `extension_path` for the open e-file read in the older layout (one record
// for each whole 92 bytes of it), taking the special attributes file's entries; written whole. A missing
// pair, a damaged special attributes file or a failed write is reported by name and nothing is written.
bool CreateExtensionOfOldLayout(const std::string& extension_path);
// "\newextra.ext" below the program folder.
std::string WidenedExtensionPath();
// Widens the extension file `extension_path` of `record_count` records of an older, shorter size to
// records of 15 elements: written whole as newextra.ext, then copied over the original (which is
// replaced only once the copy is whole). An empty file, no records, or records too short to hold an
// element are refused with a message naming the file; false then.
bool WidenExtensionFile(const std::string& extension_path, int record_count);
// Fills the empty sound fields of a record from the older tables: field 31 when it is 0, and fields 32 to
// 34 together when field 32 is 0.
void FillEmptyOldLayoutSounds(EquipmentRecord& record);
