#include "equipeditor/equipment_store.h"

#include <algorithm>

#include "editorcommon/name_helpers.h"
#include "equipeditor/efile_kind.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

std::string efile_path;
std::string efile_names_path;
int32_t record_length = EquipmentRecord::kByteSize;
int16_t last_record = 0;
int16_t current_record = 0;
EquipmentRecord eqp_record{};
std::string eqp_record_name;

namespace {

// Positions are 64-bit: a record number times 152 leaves the 16-bit range from record 216 on.
int64_t RecordPosition(int16_t n) { return int64_t{n} * record_length + 1; }
int64_t NamePosition(int16_t n) { return int64_t{n} * kNameLength + 1; }

// Whether record n may be written; reports the reason when it may not.
bool MayWrite(int16_t n) {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return false;
  }
  const int next = last_record + 1;
  if (n < 0 || n > next || n > kHighestRecordNumber) {
    const std::string holds =
        last_record < 0 ? " holds no record yet" : " ends at record " + PlainNumber(last_record);
    MsgBox(efile_path + ": record " + PlainNumber(n) + " cannot be written; the file" + holds +
           ", so the next record is " + PlainNumber(next) + ".");
    return false;
  }
  return true;
}

std::string NameSlot(const std::string& name) { return (name + std::string(kNameLength, ' ')).substr(0, kNameLength); }

// Writes name slot n and record n, either of them left out when null.
bool WriteSlots(int16_t n, const std::string* name, const EquipmentRecord* record) {
  if (!MayWrite(n)) return false;
  try {
    if (name) BinaryFileNumber(kNamesFileNumber).PutBytes(NamePosition(n), NameSlot(*name));
    if (record) BinaryFileNumber(kEfileNumber).PutBytes(RecordPosition(n), record->ToBytes());
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return false;
  }
  return true;
}

// The files of the pair that are not there yet, which opening it creates: a refused open deletes them
// again, so that it leaves the folder as it was.
std::vector<std::string> MissingFilesOfPair(const std::string& efile, const std::string& names) {
  std::vector<std::string> missing;
  for (const std::string& path : {efile, names}) {
    if (!FileExists(path)) missing.push_back(path);
  }
  return missing;
}

void DeleteFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) DeleteFile(path);
}

// The message of a file of the pair that cannot be opened.
std::string CannotBeOpened(const DataFileError& error) {
  return std::string(error.what()) + "\r(the equipment file could not be opened)";
}

}  // namespace

std::string NamesFilePathOf(const std::string& efile) { return CompanionFileName(efile, "txt"); }

int64_t RecordCountOfLength(int64_t length) { return length / EquipmentRecord::kByteSize; }

bool EquipmentPairOpen() { return IsFileNumberOpen(kEfileNumber) && IsFileNumberOpen(kNamesFileNumber); }

std::string EquipmentPairRefusal(const std::string& path) {
  try {
    // A file that is not an e-file, read as records, would show its bytes as names and values, and the
    // list's repairs would write into it and make a names file beside it: it is refused untouched.
    if (const std::string what = NotAnEquipmentFile(path); !what.empty()) return path + ": " + what + ". It was not opened.";
  } catch (const DataFileError& error) {
    return CannotBeOpened(error);
  }
  // Opened as the open will, created when missing, and closed again at once; what it created is deleted
  // again, whether the pair would open or not: only the open itself makes the files.
  const std::string names_path = NamesFilePathOf(path);
  const std::vector<std::string> missing = MissingFilesOfPair(path, names_path);
  std::string refusal;
  try {
    const BinaryFile records(path), names(names_path);
  } catch (const DataFileError& error) {
    refusal = CannotBeOpened(error);
  }
  DeleteFiles(missing);
  return refusal;
}

bool OpenEquipmentPair() {
  const std::string names_path = NamesFilePathOf(efile_path);
  // Both files are tried before the pair that is open is closed: the person who asked for a file that
  // is refused goes on with that pair, which efile_path names again, the store left as it was.
  if (const std::string refusal = EquipmentPairRefusal(efile_path); !refusal.empty()) {
    if (EquipmentPairOpen()) {
      efile_path = BinaryFileNumber(kEfileNumber).Path();
      MsgBox(refusal + "\r" + "The equipment file that was open is kept.");
    } else {
      last_record = -1;
      MsgBox(refusal);
    }
    return false;
  }
  CloseFile(kEfileNumber);
  CloseFile(kNamesFileNumber);
  last_record = -1;
  const std::vector<std::string> missing = MissingFilesOfPair(efile_path, names_path);
  try {
    OpenFileForBinary(kEfileNumber, efile_path);
    OpenFileForBinary(kNamesFileNumber, names_path);
  } catch (const DataFileError& error) {
    // Opened a moment ago, the pair is gone now: nothing is open, and nothing is left made of it.
    CloseFile(kEfileNumber);
    CloseFile(kNamesFileNumber);
    DeleteFiles(missing);
    MsgBox(CannotBeOpened(error));
    return false;
  }
  efile_names_path = names_path;
  record_length = EquipmentRecord::kByteSize;
  eqp_record = EquipmentRecord{};
  const int64_t length = BinaryFileNumber(kEfileNumber).Length();
  const int64_t count = RecordCountOfLength(length);
  // A file cut short (a copy that stopped, a disk that filled) ends inside a record: the editor shows the
  // whole records, and the person learns that the file is damaged and where.
  if (const int64_t left_over = length - count * EquipmentRecord::kByteSize; left_over > 0) {
    const std::string shown = count == 0   ? "No record is shown"
                              : count == 1 ? "Record 0 is shown"
                                           : "Records 0 to" + Str(count - 1) + " are shown";
    MsgBox(efile_path + ": the file ends" + Str(left_over) + " bytes into record" + Str(count) + " (a record is" +
           Str(EquipmentRecord::kByteSize) + " bytes), so it was cut short. " + shown +
           "; a record added is written over the part of record" + Str(count) + ".");
  }
  if (count > kHighestRecordNumber + 1) {
    MsgBox(efile_path + ": holds " + PlainNumber(count) + " records; the editor works on the first" +
           Str(kHighestRecordNumber + 1) + ".");
  }
  last_record = static_cast<int16_t>(std::min<int64_t>(count, kHighestRecordNumber + 1) - 1);
  return true;
}

StoredRecord ReadStoredRecord(int16_t n) {
  if (!EquipmentPairOpen() || n < 0) return {std::string(kNameLength, ' '), EquipmentRecord{}};
  return {BinaryFileNumber(kNamesFileNumber).GetBytes(NamePosition(n), kNameLength),
          EquipmentRecord::FromBytes(BinaryFileNumber(kEfileNumber).GetBytes(RecordPosition(n), record_length))};
}

bool WriteStoredRecord(int16_t n, const std::string& name, const EquipmentRecord& record) {
  return WriteSlots(n, &name, &record);
}

bool WriteStoredName(int16_t n, const std::string& name) { return WriteSlots(n, &name, nullptr); }

bool WriteStoredFields(int16_t n, const EquipmentRecord& record) { return WriteSlots(n, nullptr, &record); }

void ClampNations(EquipmentRecord& record, int16_t nation_count) {
  if (record.N1 > nation_count) record.N1 = 0;
  if (record.N2 > nation_count) record.N2 = 0;
}

bool RepairNationOfOrigin(EquipmentRecord& record, int16_t nation_count) {
  // Judged on the stored numbers, not the clamped ones: an origin beyond the loaded nations file is
  // kept, since a file opened with another set's (or the default) nations file must not lose it.
  if (record.N2 != 0 || record.N1 < 1 || record.N1 > nation_count) return false;
  record.N2 = record.N1;
  return true;
}

std::string TrimmedNameSlot(std::string name) { return NameSlot(TrimTrailingNullsAndSpaces(name)); }

bool RepairNameSlot(std::string& name) {
  if (name.empty() || name.back() != '\0') return false;
  name = TrimmedNameSlot(name);
  return true;
}

std::vector<std::string> ListNamesWithRepairs(int16_t nation_count) {
  std::vector<std::string> rows;
  if (!EquipmentPairOpen()) return rows;
  bool writable = true;  // after one refused write the others are not tried, so one message is shown
  for (int k = 0; k <= last_record; ++k) {
    const auto n = static_cast<int16_t>(k);
    StoredRecord stored = ReadStoredRecord(n);
    if (writable && RepairNationOfOrigin(stored.record, nation_count)) {
      writable = WriteStoredFields(n, stored.record);
    }
    if (writable && RepairNameSlot(stored.name)) writable = WriteStoredName(n, stored.name);
    rows.push_back(stored.name);
  }
  return rows;
}

bool IsDeletionMark(const std::string& name) {
  std::string trimmed = name;
  return TrimTrailingNullsAndSpaces(trimmed) == kDeletionMark;
}

PackedCopy BuildPackedCopy() {
  PackedCopy copy;
  if (!EquipmentPairOpen()) return copy;
  for (int k = 0; k <= last_record; ++k) {
    const StoredRecord stored = ReadStoredRecord(static_cast<int16_t>(k));
    if (IsDeletionMark(stored.name)) continue;
    copy.records += stored.record.ToBytes();
    copy.names += stored.name;
  }
  return copy;
}

std::vector<StoredRecord> ReadAllStoredRecords() {
  std::vector<StoredRecord> records;
  if (!EquipmentPairOpen() || last_record < 0) return records;
  const int64_t count = int64_t{last_record} + 1;
  const std::string fields = BinaryFileNumber(kEfileNumber).GetBytes(1, count * record_length);
  const std::string names = BinaryFileNumber(kNamesFileNumber).GetBytes(1, count * kNameLength);
  records.reserve(static_cast<size_t>(count));
  for (int64_t n = 0; n < count; ++n) {
    records.push_back({names.substr(static_cast<size_t>(n * kNameLength), kNameLength),
                       EquipmentRecord::FromBytes(fields.substr(static_cast<size_t>(n * record_length), record_length))});
  }
  return records;
}
