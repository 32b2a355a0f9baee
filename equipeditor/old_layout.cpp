/*
 * Derives extension records from an e-file in the older, shorter record layout, and widens
 * extension files whose records are shorter than today's. CreateExtensionOfOldLayout reads the
 * special attributes once, then passes each old record with its attributes through
 * OldLayoutExtension and saves the gathered bytes in one go. The shared extra_record carries
 * values from one record to the next on the way. The single-record functions fill the shared
 * record, its name and its extension instead, and write no file.
 */
#include "equipeditor/old_layout.h"

#include <algorithm>

#include "equipeditor/default_sounds.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/stored_records.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {
// An older record n as the open e-file holds it, with the next one's start in fields 46 to 75.
EquipmentRecord OldRecordAt(int16_t n) {
  return EquipmentRecord::FromBytes(ReadEfileBytes(int64_t{n} * kLegacyRecordSize, EquipmentRecord::kByteSize));
}
}  // namespace

std::string SpecialAttributesPath() { return GamePath("\\data\\specattr.txt"); }

std::vector<SpecialAttributes> ReadSpecialAttributes(const std::string& path) {
  ItemReader reader(path);
  reader.ReadText();  // the header
  std::vector<SpecialAttributes> table;
  for (;;) {
    SpecialAttributes entry;
    entry.record = ClampToInt16(reader.ReadNumber());
    entry.eng_v = ClampToInt16(reader.ReadNumber());
    entry.tech = ClampToInt16(reader.ReadNumber());
    // Tested only after all three numbers are read, so the closing -1 must be followed by two more
    // numbers. The closing row itself is not kept.
    if (entry.record == -1) return table;
    table.push_back(entry);
  }
}

SpecialAttributes FindSpecialAttributes(const std::vector<SpecialAttributes>& table, int16_t n) {
  // The first entry wins when a record is listed twice; a record not listed gets zeros.
  for (const SpecialAttributes& entry : table) {
    if (entry.record == n) return entry;
  }
  return {n, 0, 0};
}

void ReadOldFormatRecord(int16_t n) {
  eqp_record_name = ReadNameSlot(n);
  eqp_record = OldRecordAt(n);
}

void LookupSpecialAttributes(int16_t n) {
  // Cleared before the file is read, so an unreadable table leaves zeros rather than the values of
  // the record looked up before.
  extra_record.element[4] = 0;
  extra_record.element[5] = 0;
  try {
    const SpecialAttributes found = FindSpecialAttributes(ReadSpecialAttributes(SpecialAttributesPath()), n);
    extra_record.element[4] = found.eng_v;
    extra_record.element[5] = found.tech;
  } catch (const DataFileError& error) {
    MsgBox(error.what());
  }
}

EquipmentExtension OldLayoutExtension(const EquipmentRecord& record, const SpecialAttributes& special,
                                      const EquipmentExtension& previous) {
  EquipmentExtension extension;
  const int unit_class = record.class_;
  extension.element[0] = OldLayoutMoveSound(record.move_mode, unit_class, record.move_rate);
  const AttackSounds sounds = OldLayoutAttackSounds(unit_class);
  extension.element[1] = sounds.ground;
  extension.element[2] = sounds.air;
  extension.element[3] = sounds.naval;
  extension.element[4] = special.eng_v;
  extension.element[5] = special.tech;
  extension.element[6] = unit_class == 10 || unit_class == 11 ? 1 : 0;
  // Whole-number division drops the half: an air_def of 7 gives 3. Class 6 takes the full value,
  // and other classes leave this element as a new extension has it.
  if (unit_class == 5 || unit_class == 13) extension.element[7] = static_cast<int16_t>(record.air_def / 2);
  if (unit_class == 6) extension.element[7] = record.air_def;
  // These two are not derived from the old record but handed on from the extension passed in. In
  // CreateExtensionOfOldLayout that is the previous record's, so the values extra_record held
  // before the loop reach every record.
  extension.element[13] = previous.element[13];
  extension.element[14] = previous.element[14];
  return extension;
}

bool CreateExtensionOfOldLayout(const std::string& extension_path) {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return false;
  }
  std::vector<SpecialAttributes> specials;
  try {
    // Read before the loop, so a table that cannot be read ends the work with nothing written.
    specials = ReadSpecialAttributes(SpecialAttributesPath());
  } catch (const DataFileError& error) {
    MsgBox(std::string(error.what()) + "\r" + extension_path + " was not written.");
    return false;
  }
  // The open pair's record count is that of today's 152-byte records; the older file holds more.
  const int64_t count = std::min<int64_t>(OpenEfileLength() / kLegacyRecordSize, kHighestRecordNumber + 1);
  std::string bytes;
  for (int64_t n = 0; n < count; ++n) {
    const auto record_number = static_cast<int16_t>(n);
    // Each result becomes the `previous` of the next call, and the last one stays in extra_record
    // afterwards.
    extra_record = OldLayoutExtension(OldRecordAt(record_number), FindSpecialAttributes(specials, record_number),
                                      extra_record);
    bytes += extra_record.ToBytes();
  }
  try {
    SaveFileAtomically(extension_path, bytes);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return false;
  }
  return true;
}

std::string WidenedExtensionPath() { return GamePath("\\newextra.ext"); }

bool WidenExtensionFile(const std::string& extension_path, int record_count) {
  const int64_t length = FileLength(extension_path);
  // record_count is the divisor below, so zero has to be turned away here.
  if (length == 0 || record_count < 1) {
    MsgBox(extension_path + ": " + (length == 0 ? "the extension file is empty" : "the equipment file holds no records") +
           ", so there are no extension records to widen.");
    return false;
  }
  // The old record size is not stored but worked out: 10000 bytes for 500 records make 20 bytes,
  // or 10 values, each. Bytes left over by the division are not carried across, so record_count
  // has to match the file.
  const int64_t old_size = length / record_count;
  if (old_size < 2) {
    MsgBox(extension_path + ": " + PlainNumber(length) + " bytes cannot hold" + Str(record_count) +
           " extension records of at least one value each; nothing was widened.");
    return false;
  }
  // Two bytes make one value. Records longer than today's are cut to kElementCount values.
  const int copied = static_cast<int>(std::min<int64_t>(old_size / 2, EquipmentExtension::kElementCount));
  std::string bytes;
  try {
    const std::string old = ReadWholeFile(extension_path);
    for (int64_t i = 0; i < record_count; ++i) {
      const std::string record = old.substr(static_cast<size_t>(std::min<int64_t>(i * old_size, length)),
                                            static_cast<size_t>(old_size));
      bytes += EquipmentExtension::FromBytes(record, copied).ToBytes();
    }
    // The widened data is saved complete under its own name before it is copied over the original,
    // so a failure while building or saving it leaves the original as it was. The separate file
    // stays behind afterwards.
    SaveFileAtomically(WidenedExtensionPath(), bytes);
    CopyFile(WidenedExtensionPath(), extension_path);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return false;
  }
  return true;
}

void FillEmptyOldLayoutSounds(EquipmentRecord& record) {
  if (record.mv_snd == 0) record.mv_snd = OldLayoutMoveSound(record.move_mode, record.class_, record.move_rate);
  // The ground sound alone decides for all three attack sounds: when it is 0 the air and naval
  // sounds are replaced too, and when it is set they are kept, even at 0. The move sound is judged
  // by itself.
  if (record.ga_snd == 0) {
    const AttackSounds sounds = OldLayoutAttackSounds(record.class_);
    record.ga_snd = sounds.ground;
    record.aa_snd = sounds.air;
    record.na_snd = sounds.naval;
  }
}
