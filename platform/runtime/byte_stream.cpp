/*
 * Holds the length-prefixed texts of the in-memory writer and reader, and the bounds check the
 * reader makes before it takes anything.
 */
#include "platform/runtime/byte_stream.h"

#include <algorithm>

void ByteWriter::PutText8(const std::string& text) {
  // The same clamped length goes into the prefix and the append, so the two agree for a longer
  // text.
  const std::size_t length = std::min<std::size_t>(text.size(), 255);
  Put(static_cast<uint8_t>(length));
  bytes_.append(text, 0, length);
}

void ByteWriter::PutText16(const std::string& text) {
  const std::size_t length = std::min<std::size_t>(text.size(), 65535);
  Put(static_cast<uint16_t>(length));
  bytes_.append(text, 0, length);
}

void ByteReader::Need(std::size_t count, const std::string& what) const {
  // Compares by subtraction, since position_ + count could wrap round for a huge count.
  if (position_ > bytes_.size() || bytes_.size() - position_ < count)
    throw DataFileError(path_, "ends at byte " + std::to_string(bytes_.size()) + ", within " + what + " (" +
                                   std::to_string(count) + " bytes from byte " + std::to_string(position_ + 1) +
                                   ")");
}

std::string ByteReader::GetBytes(std::size_t count, const std::string& what) {
  Need(count, what);
  std::string bytes = bytes_.substr(position_, count);
  position_ += count;
  return bytes;
}

std::string ByteReader::GetText8(const std::string& what) {
  // The prefix is taken first, as the argument, so GetBytes checks the characters against what is
  // left after it.
  return GetBytes(Get<uint8_t>(what), what);
}

std::string ByteReader::GetText16(const std::string& what) {
  return GetBytes(Get<uint16_t>(what), what);
}

DataFileError ByteReader::Fault(const std::string& fault) const {
  return DataFileError(path_, fault + " (byte " + std::to_string(position_) + ")");
}
