/*
 * Converts between equipment fields, extension records and their 30-byte file images. OfRecord
 * picks the fields out by number through the record's field table; ToBytes and FromBytes use the
 * same byte order, so they must change together.
 */
#include "equipeditor/equipment_extension.h"

#include "platform/runtime/text.h"

EquipmentExtension extra_record;

std::string EquipmentExtension::ToBytes() const {
  std::string bytes;
  bytes.reserve(kByteSize);
  for (const int16_t value : element) {
    const auto bits = static_cast<uint16_t>(value);
    bytes += static_cast<char>(bits & 0xFF);
    bytes += static_cast<char>(bits >> 8);
  }
  return bytes;
}

EquipmentExtension EquipmentExtension::FromBytes(const std::string& bytes, int count) {
  EquipmentExtension extension;
  for (int k = 0; k < count && k < kElementCount; ++k) {
    const size_t at = static_cast<size_t>(2 * k);
    // An element needs both its bytes: of 5 bytes, elements 0 and 1 are read and the odd fifth
    // byte is dropped.
    if (at + 1 >= bytes.size()) break;
    extension.element[static_cast<size_t>(k)] = static_cast<int16_t>(
        static_cast<uint8_t>(bytes[at]) | static_cast<uint16_t>(static_cast<uint8_t>(bytes[at + 1]) << 8));
  }
  return extension;
}

EquipmentExtension EquipmentExtension::OfRecord(const EquipmentRecord& record) {
  EquipmentExtension extension;
  for (int k = 0; k < kElementCount; ++k) extension.element[static_cast<size_t>(k)] = record.Field(kFirstField + k);
  return extension;
}

std::string ExtensionFilePathOf(const std::string& path) { return CompanionFileName(path, "ext"); }
