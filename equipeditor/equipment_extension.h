#pragma once
// The extension file of the foreign layout (".ext"): per unit type the fields 31 to 45 that the foreign
// equipment file has no room for, 15 signed 16-bit values a record, record n at byte 30 * n.

#include <array>
#include <cstdint>
#include <string>

#include "equipeditor/equipment_record.h"

// One record of an extension file: element k (0..14) stands for equipment field 31 + k.
struct EquipmentExtension {
  // Elements of a record.
  static constexpr int kElementCount = 15;
  // Bytes a record takes in the extension file.
  static constexpr int kByteSize = 2 * kElementCount;
  // Equipment field of element 0.
  static constexpr int kFirstField = 31;

  std::array<int16_t, kElementCount> element{};  // the values, signed 16-bit

  // The record as the extension file holds it: elements in order, little-endian.
  std::string ToBytes() const;
  // A record from the first `count` elements of `bytes` (missing ones are 0).
  static EquipmentExtension FromBytes(const std::string& bytes, int count = kElementCount);
  // Fields 31 to 45 of an equipment record.
  static EquipmentExtension OfRecord(const EquipmentRecord& record);
  bool operator==(const EquipmentExtension& other) const = default;
};

// The editor's one extension record: what the converters of the older layout fill and the export writes.
extern EquipmentExtension extra_record;

// The extension file that goes with a file: its path less the last three characters, plus "ext".
std::string ExtensionFilePathOf(const std::string& path);
