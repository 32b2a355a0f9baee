#pragma once
// Raw reads and changed-field writes of the open pair, for the passes over the whole file (which read
// every record at once with ReadAllStoredRecords).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "equipeditor/equipment_store.h"

// `bytes` bytes of the open e-file from the 0-based byte `offset` (zeros past its end; "" without a pair).
std::string ReadEfileBytes(int64_t offset, int64_t bytes);
// Bytes of the open e-file (0 without a pair).
int64_t OpenEfileLength();
// Name slot n of the open names file, 20 bytes as stored (NULs past its end; blanks without a pair).
std::string ReadNameSlot(int16_t n);
// Asked before a pass over the whole file writes, with the number of records whose values it would
// replace: false leaves the file as it is. Null asks nothing.
using ChangesMayGo = std::function<bool(int records)>;
// The number of records of `records` whose fields differ from `before` (same numbering).
int ChangedRecordCount(const std::vector<StoredRecord>& before, const std::vector<StoredRecord>& records);
// Writes the fields of each record of `records` whose fields differ from `before` (same numbering) and
// stops at the first write refused (the store has reported it); true when all were written.
bool WriteChangedFields(const std::vector<StoredRecord>& before, const std::vector<StoredRecord>& records);
