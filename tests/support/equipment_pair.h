#pragma once
// Small equipment files for tests, built as raw bytes so that any program's reader can be tried on
// them: an e-file of 152-byte records and its names file of 20-byte slots.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One record of a small equipment file.
struct PairRecord {
  std::string name;           // the name; blank-filled to 20 bytes (a 20-byte name stands as given)
  std::map<int, int> fields;  // field number (0..75) to value; the others are 0
};

// The bytes of a 16-bit value as the e-file holds it, little-endian.
inline std::string Int16Bytes(int value) {
  return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

// The e-file of the records.
inline std::string EfileBytes(const std::vector<PairRecord>& records) {
  std::string bytes;
  for (const PairRecord& record : records) {
    std::string image(152, '\0');
    for (const auto& [field, value] : record.fields) image.replace(static_cast<size_t>(2 * field), 2, Int16Bytes(value));
    bytes += image;
  }
  return bytes;
}

// The names file of the records.
inline std::string NamesBytes(const std::vector<PairRecord>& records) {
  std::string bytes;
  for (const PairRecord& record : records) bytes += (record.name + std::string(20, ' ')).substr(0, 20);
  return bytes;
}

// Field k of record n in e-file bytes (0 beyond them).
inline int16_t FieldOf(const std::string& efile, int n, int k) {
  const size_t at = static_cast<size_t>(152 * n + 2 * k);
  if (at + 1 >= efile.size()) return 0;
  return static_cast<int16_t>(static_cast<uint8_t>(efile[at]) | static_cast<uint8_t>(efile[at + 1]) << 8);
}

// Name slot n in names-file bytes ("" beyond them).
inline std::string SlotOf(const std::string& names, int n) {
  const size_t at = static_cast<size_t>(20 * n);
  return at >= names.size() ? std::string() : names.substr(at, 20);
}
