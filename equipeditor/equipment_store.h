#pragma once
// The open equipment file (e-file) and its names file: the record buffer and what the editor knows of
// the open pair, reading and writing by record number, the repairs of the unit-list fill, the deletion
// mark and the packed copy. Records are known only by their numbers, so nothing here renumbers the
// open file.

#include <cstdint>
#include <string>
#include <vector>

#include "equipeditor/equipment_record.h"

// File numbers under which the open pair stays open from one open to the next.
inline constexpr int kEfileNumber = 1;
inline constexpr int kNamesFileNumber = 2;
// Characters of a name slot of the names file.
inline constexpr int kNameLength = 20;
// Highest record number the editor handles (record numbers are signed 16-bit).
inline constexpr int kHighestRecordNumber = 32766;
// The name that marks a record as deleted until a pack drops it.
inline constexpr const char* kDeletionMark = "Delete";

// Full path of the open e-file; empty until the first open.
extern std::string efile_path;
// Full path of its names file.
extern std::string efile_names_path;
// Bytes of a record, set at every open: record n starts at n * record_length + 1.
extern int32_t record_length;
// Highest record number of the open file (-1 for an empty file).
extern int16_t last_record;
// Number of the record that the main window shows.
extern int16_t current_record;
// The record buffer: the record that the main window shows.
extern EquipmentRecord eqp_record;
// The name slot of the record in the buffer, 20 characters once a record has been read.
extern std::string eqp_record_name;

// One record as the pair holds it: its name slot as it stands and its fields.
struct StoredRecord {
  std::string name;        // the 20 bytes of its name slot (NULs where the names file ends)
  EquipmentRecord record;  // its fields (zeros where the e-file ends)
};

// The names file of an e-file: the e-file's path less its last three characters, plus "txt".
std::string NamesFilePathOf(const std::string& efile);
// Whole records in an e-file of `length` bytes; a trailing partial record does not count.
int64_t RecordCountOfLength(int64_t length);
// True while an e-file and its names file are open.
bool EquipmentPairOpen();
// Why the e-file at `path` and its names file would not open, in a message that names the file: not an
// e-file (NotAnEquipmentFile: a name of another kind, a picture, a text, a foreign layout), or a file of
// the pair that cannot be opened or created; "" when they would open (each created empty when missing,
// as the open would). Nothing is read from a file that is not an e-file, or written beside it, and the
// check leaves no file made: one it creates to try it is deleted again.
std::string EquipmentPairRefusal(const std::string& path);
// Opens `efile_path` and its names file, each created empty when missing, and sets `efile_names_path`,
// `record_length` and `last_record`; the buffer becomes 76 zero fields. A pair refused (its
// EquipmentPairRefusal) is reported and leaves no file made: the pair that was open stays open,
// `efile_path` naming it again (the message says it is kept), or else no pair is open (`last_record` -1).
// Returns whether it opened.
bool OpenEquipmentPair();
// Record n and its name slot as the pair holds them; the buffer is not touched. Without an open pair,
// 20 blanks and zeros.
StoredRecord ReadStoredRecord(int16_t n);
// Writes `name` (blank-filled or cut to 20 characters) to slot n and `record` to record n. A number below
// 0, beyond `last_record` + 1 (which would leave a gap of unnamed records) or past the highest record
// number is refused, as is a write with no pair open or one the disk refuses: each is reported naming
// the e-file, and false is returned.
bool WriteStoredRecord(int16_t n, const std::string& name, const EquipmentRecord& record);
// Writes only name slot n, under the same rules.
bool WriteStoredName(int16_t n, const std::string& name);
// Writes only the fields of record n, under the same rules.
bool WriteStoredFields(int16_t n, const EquipmentRecord& record);
// Records 0..last_record as the pair holds them, read in one pass (whole-file commands work on these in
// memory rather than seeking record by record); empty without an open pair.
std::vector<StoredRecord> ReadAllStoredRecords();

// A name made fit for its slot: trailing NULs and blanks trimmed, then blank-filled or cut to 20
// characters.
std::string TrimmedNameSlot(std::string name);
// The nation clamp of a read: a nation number above the loaded nation count becomes 0 (any).
void ClampNations(EquipmentRecord& record, int16_t nation_count);
// The origin repair of the unit-list fill: a record whose nation of origin is unset (0) and whose nation
// is one of the loaded nations takes that nation as its origin. True when it changed the record.
bool RepairNationOfOrigin(EquipmentRecord& record, int16_t nation_count);
// The name repair of the unit-list fill: a slot ending in NUL is trimmed and filled with blanks to 20
// characters (a slot of NULs only stays so). True when the slot ends in NUL, so it is to be written.
bool RepairNameSlot(std::string& name);
// Fills the unit list's rows from the open pair, one 20-character name a record, writing back the two
// repairs at once (only what they change); the buffer and `current_record` are not touched.
std::vector<std::string> ListNamesWithRepairs(int16_t nation_count);

// True for the deletion mark: "Delete" exactly (trailing blanks and NULs aside, letter case counting).
bool IsDeletionMark(const std::string& name);
// The packed copy of the open pair: the records that carry no deletion mark, renumbered from 0 in
// file order, with their name slots as read.
struct PackedCopy {
  std::string records;  // the new e-file's bytes
  std::string names;    // the new names file's bytes, one 20-byte slot a record
};
// Builds the packed copy of records 0..last_record; the buffer is not touched.
PackedCopy BuildPackedCopy();
