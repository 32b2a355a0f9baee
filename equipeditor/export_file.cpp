/*
 * Turns stored records into two byte strings, one for the export file and one for its extension
 * file, and appends each in a single write. Both strings are complete before the first append, so
 * the two files gain their entries in the same record order.
 */
#include "equipeditor/export_file.h"

#include "equipeditor/equipment_extension.h"
#include "equipeditor/foreign_text_import.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"

std::string export_file_path;

bool HasThreeCharacterExtension(const std::string& path) {
  // Five characters is the least that leaves something before the dot: "a.eqp" passes, ".eqp" does
  // not.
  if (path.size() < 5 || path[path.size() - 4] != '.') return false;
  for (size_t i = path.size() - 3; i < path.size(); ++i) {
    if (path[i] == '.' || path[i] == '/' || path[i] == '\\') return false;
  }
  return true;
}

bool AppendToExportFile(const std::string& path, const std::vector<StoredRecord>& records) {
  if (records.empty()) return true;
  // Every field keeps both of its bytes: a record adds 20 + 60 bytes, as a unit of neweqp.eqp.
  std::string units, extensions;
  for (const StoredRecord& stored : records) {
    units += ForeignEquipmentUnitBytes(stored);
    extra_record = EquipmentExtension::OfRecord(stored.record);
    extensions += extra_record.ToBytes();
  }
  try {
    AppendToFile(path, units);
    AppendToFile(ExtensionFilePathOf(path), extensions);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return false;
  }
  return true;
}
