#pragma once
// Binary layouts built and read in memory: a file is read whole, its items taken one after another with
// every length checked against what is left, and written whole from a buffer built item by item.
// Numbers are little-endian, as every binary file of the game holds them.

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/vb_table.h"

// Appends items to a byte buffer.
class ByteWriter {
 public:
  // A number of any arithmetic type, as its bytes.
  template <typename T>
  void Put(T value) {
    static_assert(std::is_arithmetic_v<T>, "numbers only");
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof(T));
  }
  // Raw bytes as they stand.
  void PutBytes(const std::string& bytes) { bytes_ += bytes; }
  // A short text: one byte of length and up to 255 characters.
  void PutText8(const std::string& text);
  // A text inside a table: a 16-bit length and its characters.
  void PutText16(const std::string& text);
  // The whole table raw, first index fastest, element 0 included.
  template <typename T>
  void PutTable(const VbTable<T>& table) {
    static_assert(std::is_arithmetic_v<T>, "numbers only");
    bytes_.append(reinterpret_cast<const char*>(table.data()), table.size() * sizeof(T));
  }
  // `count` zero bytes.
  void PutZeros(std::size_t count) { bytes_.append(count, '\0'); }
  // What was written so far.
  const std::string& Bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Takes items from a file's bytes in order; an item that runs past the end throws DataFileError naming
// the file, the item and where the file ends.
class ByteReader {
 public:
  // Reads from `bytes` (the whole file at `path`, named in messages); both must outlive the reader.
  ByteReader(const std::string& path, const std::string& bytes) : path_(path), bytes_(bytes) {}

  // Fails unless `count` more bytes are left for `what`.
  void Need(std::size_t count, const std::string& what) const;
  // A number of any arithmetic type.
  template <typename T>
  T Get(const std::string& what) {
    static_assert(std::is_arithmetic_v<T>, "numbers only");
    Need(sizeof(T), what);
    T value;
    std::memcpy(&value, bytes_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    return value;
  }
  // `count` raw bytes.
  std::string GetBytes(std::size_t count, const std::string& what);
  // A short text: one byte of length and its characters.
  std::string GetText8(const std::string& what);
  // A text inside a table: a 16-bit length and its characters.
  std::string GetText16(const std::string& what);
  // Fills a table already sized, as the file stores it (first index fastest).
  template <typename T>
  void GetTable(VbTable<T>& table, const std::string& what) {
    static_assert(std::is_arithmetic_v<T>, "numbers only");
    const std::size_t count = table.size() * sizeof(T);
    Need(count, what);
    std::memcpy(table.data(), bytes_.data() + position_, count);
    position_ += count;
  }
  // Passes over `count` bytes.
  void Skip(std::size_t count, const std::string& what) {
    Need(count, what);
    position_ += count;
  }
  // Bytes taken so far: the position (from 0) of the next item.
  std::size_t Position() const { return position_; }
  // Bytes not yet taken.
  std::size_t Left() const { return position_ <= bytes_.size() ? bytes_.size() - position_ : 0; }
  // The file's path, for messages.
  const std::string& Path() const { return path_; }
  // A fault of the file at the current position.
  DataFileError Fault(const std::string& fault) const;

 private:
  const std::string& path_;
  const std::string& bytes_;
  std::size_t position_ = 0;
};
