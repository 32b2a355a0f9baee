/*
 * Carries one copied record through a file made of a fixed 20-byte name slot and the record's
 * bytes. CopiedFields reduces a record, WriteCopyBufferFile stores whatever record it is given,
 * and ReadCopyBufferFile splits the bytes at the same 20. None of them reads or sets copy_name or
 * copy_record.
 */
#include "equipeditor/copy_buffer.h"

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

std::string copy_name;
EquipmentRecord copy_record{};

namespace {
constexpr int kCopiedFieldsTo = 45;
constexpr size_t kNameBytes = 20;
}  // namespace

std::string CopyBufferPath() { return GamePath("\\eqprec.tmp"); }

EquipmentRecord CopiedFields(const EquipmentRecord& record) {
  EquipmentRecord copy{};
  for (int k = 1; k <= kCopiedFieldsTo; ++k) copy.Field(k) = record.Field(k);
  return copy;
}

void WriteCopyBufferFile(const std::string& name, const EquipmentRecord& record) {
  // Padding before the cut gives exactly 20 bytes: a 5-byte name gains 15 blanks, a 25-byte one
  // loses its last 5.
  const std::string slot = (name + std::string(kNameBytes, ' ')).substr(0, kNameBytes);
  SaveFileAtomically(CopyBufferPath(), slot + record.ToBytes());
}

std::optional<CopiedRecord> ReadCopyBufferFile() {
  const std::string path = CopyBufferPath();
  if (!FileExists(path)) return std::nullopt;
  const std::string bytes = ReadWholeFile(path);
  // A short file (one written before any record was shown, or cut off) would be read past its end.
  if (bytes.size() < static_cast<size_t>(kCopyBufferFileSize)) {
    // Str puts a blank before a number that is not negative, so the words around it carry none.
    throw DataFileError(path, "holds" + Str(static_cast<long long>(bytes.size())) + " bytes, not the" +
                                  Str(kCopyBufferFileSize) + " of a copied record, so there is nothing to paste");
  }
  return CopiedRecord{bytes.substr(0, kNameBytes), EquipmentRecord::FromBytes(bytes.substr(kNameBytes))};
}
