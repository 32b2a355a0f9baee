#pragma once
// Binary files read and written at 1-based byte positions, little-endian.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/runtime/vb_table.h"

// The position meaning "where the last read or write ended".
inline constexpr std::int64_t kCurrentPosition = 0;

// The position of fixed record `record` (counted from 1) in a file of records `record_length` bytes long.
inline std::int64_t RecordPosition(std::int64_t record, int record_length) { return (record - 1) * record_length + 1; }

// A binary file open for reading and writing at byte positions counted from 1. Reads past the end give
// zeros; writes past the end extend the file with zeros. Every write reaches the file at once.
class BinaryFile {
 public:
  // Opens the file at `path`, creating it empty when missing; failure throws DataFileError. A file that
  // may only be read is opened for reading, and a write to it throws DataFileError.
  explicit BinaryFile(const std::string& path);
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  // 16-bit signed integer at `position`.
  std::int16_t GetInt16(std::int64_t position = kCurrentPosition);
  void PutInt16(std::int64_t position, std::int16_t value);
  // 32-bit signed integer at `position`.
  std::int32_t GetInt32(std::int64_t position = kCurrentPosition);
  void PutInt32(std::int64_t position, std::int32_t value);
  // 4-byte floating-point value at `position`.
  float GetFloat(std::int64_t position = kCurrentPosition);
  void PutFloat(std::int64_t position, float value);
  // 8-byte floating-point value at `position`.
  double GetDouble(std::int64_t position = kCurrentPosition);
  void PutDouble(std::int64_t position, double value);
  // One byte at `position`.
  std::uint8_t GetByte(std::int64_t position = kCurrentPosition);
  void PutByte(std::int64_t position, std::uint8_t value);
  // A fixed-length text of `length` bytes (blank-padded on writing, cut when longer; read as it stands).
  std::string GetFixedText(std::int64_t position, int length);
  void PutFixedText(std::int64_t position, const std::string& text, int length);
  // A fixed-length text of `length` bytes whose part beyond the end of the file reads as blanks, as a
  // blank-padded text read over the end keeps its blanks.
  std::string GetPaddedText(std::int64_t position, int length);
  // A text preceded by its 16-bit length (texts inside tables); longer texts are cut at 65535 bytes.
  std::string GetText16(std::int64_t position = kCurrentPosition);
  void PutText16(std::int64_t position, const std::string& text);
  // A short text preceded by one byte of length; longer texts are cut at 255 bytes.
  std::string GetText8(std::int64_t position = kCurrentPosition);
  void PutText8(std::int64_t position, const std::string& text);
  // Raw bytes at `position` (zeros past the end).
  std::string GetBytes(std::int64_t position, std::int64_t count);
  void PutBytes(std::int64_t position, const std::string& bytes);

  // A whole table raw, first index fastest, element 0 included; the table's size says how much is read.
  template <typename T>
  void GetTable(std::int64_t position, VbTable<T>& table) {
    static_assert(std::is_arithmetic_v<T>, "only tables of numbers are stored raw");
    ReadRaw(position, table.data(), static_cast<std::int64_t>(table.size() * sizeof(T)));
  }
  template <typename T>
  void PutTable(std::int64_t position, const VbTable<T>& table) {
    static_assert(std::is_arithmetic_v<T>, "only tables of numbers are stored raw");
    WriteRaw(position, table.data(), static_cast<std::int64_t>(table.size() * sizeof(T)));
  }

  // A table of texts, each element a 16-bit length followed by its characters, in storage order.
  void GetTable(std::int64_t position, VbTable<std::string>& table);
  void PutTable(std::int64_t position, const VbTable<std::string>& table);

  // The position after the last read or write (where kCurrentPosition reads next).
  std::int64_t NextPosition() const { return next_position_; }
  // The file's length in bytes.
  std::int64_t Length() const;
  // True when the next read would start beyond the last byte (the end-of-file test).
  bool AtEnd() const { return next_position_ > Length(); }
  // The path of the file, for messages.
  const std::string& Path() const { return path_; }

 private:
  void ReadRaw(std::int64_t position, void* target, std::int64_t count);
  void WriteRaw(std::int64_t position, const void* source, std::int64_t count);
  std::int64_t Resolve(std::int64_t position) const;

  std::string path_;
  int descriptor_ = -1;
  std::int64_t next_position_ = 1;
};
