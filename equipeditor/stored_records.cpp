/*
 * Reads raw bytes of the open pair and writes back the records that differ between two lists,
 * matched by index, which is also the record number.
 */
#include "equipeditor/stored_records.h"

#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_numbers.h"

std::string ReadEfileBytes(int64_t offset, int64_t bytes) {
  if (!EquipmentPairOpen()) return {};
  return BinaryFileNumber(kEfileNumber).GetBytes(offset + 1, bytes);
}

int64_t OpenEfileLength() { return EquipmentPairOpen() ? BinaryFileNumber(kEfileNumber).Length() : 0; }

std::string ReadNameSlot(int16_t n) {
  if (!EquipmentPairOpen() || n < 0) return std::string(kNameLength, ' ');
  // GetBytes counts from 1, so with 20-byte slots slot 2 starts at byte 41.
  return BinaryFileNumber(kNamesFileNumber).GetBytes(int64_t{n} * kNameLength + 1, kNameLength);
}

int ChangedRecordCount(const std::vector<StoredRecord>& before, const std::vector<StoredRecord>& records) {
  int count = 0;
  for (size_t n = 0; n < records.size(); ++n) {
    // A record past the end of `before` counts as changed, and WriteChangedFields writes it by the
    // same test.
    if (n >= before.size() || !(before[n].record == records[n].record)) ++count;
  }
  return count;
}

bool WriteChangedFields(const std::vector<StoredRecord>& before, const std::vector<StoredRecord>& records) {
  for (size_t n = 0; n < records.size(); ++n) {
    if (n < before.size() && before[n].record == records[n].record) continue;
    if (!WriteStoredFields(static_cast<int16_t>(n), records[n].record)) return false;
  }
  return true;
}
