#include "game/data/equipment_file.h"

#include <algorithm>

#include "game/data/common_services.h"
#include "game/data/start_window.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

std::string equipment_set;
int16_t hex_scale = 1;
VbTable<int16_t> equipment_record(45);
std::string equipment_name;
VbTable<int16_t> equipment_extension(14);

namespace {

constexpr int kNameLength = 20;
constexpr int kForeignRecordLength = 50;
constexpr int kForeignHeaderLength = 2;
constexpr int kExtensionLength = 30;

// `count` bytes at 0-based `offset` of a file; zeros for whatever lies beyond its end, before its start,
// or when the file is missing. Offsets are 64-bit: record numbers times record sizes do not fit 16 bits.
std::string ReadBytesAt(const std::string& path, int64_t offset, int64_t count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  if (path.empty() || !FileExists(path) || offset < 0) return bytes;
  try {
    BinaryFile file(path);
    const std::string read = file.GetBytes(offset + 1, count);
    std::copy(read.begin(), read.begin() + std::min(read.size(), bytes.size()), bytes.begin());
  } catch (const DataFileError&) {
    // A file that cannot be opened reads as a missing one: zeros.
  }
  return bytes;
}

int16_t Int16At(const std::string& bytes, size_t offset) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8);
}

}  // namespace

std::string EquipmentSetName() { return equipment_set.empty() ? "default" : equipment_set; }

std::string EquipmentSetPath(const std::string& tail) {
  const std::string game_path = "\\" + EquipmentSetName() + tail;
  return StaysInsideProgramFolder(game_path) ? GamePath(game_path) : std::string();
}

std::string EquipmentFilePath() { return EquipmentSetPath("\\equipment\\dvteqp.eqp"); }
std::string EquipmentNamesPath() { return EquipmentSetPath("\\equipment\\dvteqp.txt"); }
std::string ForeignEquipmentPath() { return EquipmentSetPath("\\equipment\\mordelix.eqp"); }
std::string ForeignExtensionPath() { return EquipmentSetPath("\\equipment\\mordelix.ext"); }

std::string ReadEquipmentName(int16_t n) {
  std::string name = ReadBytesAt(EquipmentNamesPath(), int64_t{kNameLength} * n, kNameLength);
  // Beyond the end of the names file the name is blank, as a fresh 20-blank name would stay.
  const int64_t length = FileLength(EquipmentNamesPath());
  for (int64_t i = 0; i < kNameLength; ++i)
    if (int64_t{kNameLength} * n + i >= length || n < 0) name[static_cast<size_t>(i)] = ' ';
  return name;
}

void LoadEquipmentRecord(int16_t n) {
  equipment_record.Redim(EquipmentRecord::kFieldCount - 1);
  equipment_name = ReadEquipmentName(n);
  const std::string bytes =
      ReadBytesAt(EquipmentFilePath(), int64_t{EquipmentRecord::kByteSize} * n, EquipmentRecord::kByteSize);
  for (int k = 0; k < EquipmentRecord::kFieldCount; ++k) equipment_record(k) = Int16At(bytes, 2 * static_cast<size_t>(k));
  if (equipment_record(15) == 1) equipment_record(18) = static_cast<int16_t>(equipment_record(18) / (hex_scale == 0 ? 1 : hex_scale));
}

void LoadForeignEquipmentRecord(int16_t n) {
  const std::string path = ForeignEquipmentPath();
  const int64_t offset = int64_t{kForeignRecordLength} * n + kForeignHeaderLength;
  equipment_name = ReadBytesAt(path, offset, kNameLength);
  // Beyond the end of the file the name stays the 20 blanks it starts as.
  const int64_t length = FileLength(path);
  for (int64_t i = 0; i < kNameLength; ++i)
    if (offset + i >= length || n < 0) equipment_name[static_cast<size_t>(i)] = ' ';
  if (equipment_record.Upper() < 30) equipment_record.RedimPreserve(45);
  const std::string values = ReadBytesAt(path, offset + kNameLength, 30);
  for (int k = 1; k <= 30; ++k) equipment_record(k) = static_cast<uint8_t>(values[static_cast<size_t>(k - 1)]);
  // The icon number is split over two bytes, the high part counting 255. The sum can pass the 16-bit
  // range, so it is computed wide and stored through the clamping store.
  equipment_record(23) = ClampToInt16(equipment_record(23) + 255 * equipment_record(24));
  equipment_record(25) = 0;
  equipment_record(28) = static_cast<int16_t>(equipment_record(28) + 1900);
  equipment_record(29) = static_cast<int16_t>(equipment_record(29) + 1900);
}

void LoadForeignEquipmentExtension(int16_t n) {
  equipment_extension.Redim(14);
  const std::string bytes = ReadBytesAt(ForeignExtensionPath(), int64_t{kExtensionLength} * n, kExtensionLength);
  for (int k = 0; k <= 14; ++k) equipment_extension(k) = Int16At(bytes, 2 * static_cast<size_t>(k));
}

void StartWindow::Create_New_Efile() { ConvertForeignEquipmentFile(); }

bool ConvertForeignEquipmentFile() {
  const std::string foreign = ForeignEquipmentPath();
  const int64_t count = foreign.empty() ? 0 : FileLength(foreign) / kForeignRecordLength;
  if (count == 0) {
    // Nothing to convert: writing empty files would let every unit read a zero record. Say what is
    // missing and leave the set as it is.
    const std::string path = EquipmentFilePath();
    MsgBox((path.empty() ? "\\" + EquipmentSetName() + "\\equipment\\dvteqp.eqp" : path) + " not found.");
    return false;
  }
  const int64_t last = std::min<int64_t>(count - 1, 32766);  // record numbers are 16-bit
  std::string records, names;
  for (int64_t i = 0; i <= last; ++i) {
    const auto n = static_cast<int16_t>(i);
    LoadForeignEquipmentRecord(n);
    if (equipment_name.back() == '\0') {
      std::string trimmed = equipment_name;
      equipment_name = (TrimTrailingNullsAndSpaces(trimmed) + std::string(kNameLength, ' ')).substr(0, kNameLength);
    }
    names += equipment_name;
    equipment_record(24) = 0;  // its value went into the icon number
    EquipmentRecord record{};
    for (int k = 1; k <= 30; ++k) record.Field(k) = equipment_record(k);
    LoadForeignEquipmentExtension(n);
    for (int k = 0; k <= 14; ++k) record.Field(31 + k) = equipment_extension(k);
    const auto bytes = record.ToBytes();
    records.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // Both files are written whole through temporary files, so a failed write loses nothing.
  try {
    SaveFileAtomically(EquipmentNamesPath(), names);
    SaveFileAtomically(EquipmentFilePath(), records);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return false;
  }
  return true;
}

void WarnIfEquipmentFilesDamaged() {
  // A missing equipment file has been reported by the conversion that looked for it.
  const std::string records_path = EquipmentFilePath();
  if (records_path.empty() || !FileExists(records_path)) return;
  const int64_t length = FileLength(records_path);
  const int64_t records = length / EquipmentRecord::kByteSize;
  // Without these messages every unit of such a set would read zeros or a blank name without a word.
  if (length == 0) {
    MsgBox(records_path + " is empty: it holds no equipment record.");
    return;
  }
  if (length % EquipmentRecord::kByteSize != 0)
    MsgBox(records_path + " holds " + std::to_string(length) + " bytes: its last record is cut short after " +
           std::to_string(length % EquipmentRecord::kByteSize) + " of its " +
           std::to_string(EquipmentRecord::kByteSize) + " bytes.");
  const std::string names_path = EquipmentNamesPath();
  if (!FileExists(names_path)) {
    MsgBox(names_path + " not found.");
    return;
  }
  const int64_t names = FileLength(names_path) / kNameLength;
  if (names < records)
    MsgBox(names_path + " holds names for " + std::to_string(names) + " of the " + std::to_string(records) +
           " records of " + records_path + ": the others have blank names.");
}
