/*
 * Reads and writes numbers, texts and tables at 1-based byte positions through one POSIX
 * descriptor, held open from construction to destruction. The typed methods come down to ReadRaw
 * and WriteRaw, which turn the position into a file offset, repeat the system call until the whole
 * count is through and leave next_position_ just behind the item. Reading and writing share that
 * one position, so a read at kCurrentPosition after a write starts where the write ended.
 * Length-prefixed texts and text tables rely on this: the length goes first, and its characters
 * follow at kCurrentPosition with no other access between them.
 */
#include "platform/runtime/binary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/runtime/data_file_error.h"

// The files hold little-endian values; values are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little, "binary files assume a little-endian machine");

BinaryFile::BinaryFile(const std::string& path) : path_(path) {
  // Without O_TRUNC an existing file keeps its contents, and O_CLOEXEC keeps the descriptor out of
  // programs started by this one.
  descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A file the player may not change (a game folder installed read-only) can still be read.
  if (descriptor_ < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // O_CREAT is left out here, so a missing file in a folder closed to writing still ends in the
    // error below.
    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (descriptor_ < 0) throw DataFileError(path, std::string("cannot be opened (") + std::strerror(errno) + ")");
}

BinaryFile::~BinaryFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

// Since 0 stands for the current position, only negative positions are refused.
std::int64_t BinaryFile::Resolve(std::int64_t position) const {
  if (position == kCurrentPosition) return next_position_;
  if (position < 1) throw DataFileError(path_, "position " + std::to_string(position) + " is before the start");
  return position;
}

// Fills all `count` bytes of the target or throws. For example, 4 bytes at position 5 of a 6-byte
// file: two come from offset 4, the next call returns 0, the other two become zeros, and
// next_position_ is 9.
void BinaryFile::ReadRaw(std::int64_t position, void* target, std::int64_t count) {
  const std::int64_t start = Resolve(position);
  auto* bytes = static_cast<char*>(target);
  std::int64_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(descriptor_, bytes + done, static_cast<std::size_t>(count - done),
                                static_cast<off_t>(start - 1 + done));
    // A signal interrupted the call before it moved any data, so the same piece is asked for
    // again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw DataFileError(path_, std::string("cannot be read (") + std::strerror(errno) + ")");
    if (got == 0) break;  // the end of the file: the rest reads as zeros
    done += got;
  }
  if (done < count) std::memset(bytes + done, 0, static_cast<std::size_t>(count - done));
  // The position moves by the full count even past the end, which keeps later items in step and
  // lets AtEnd turn true. A throw above leaves it where it was.
  next_position_ = start + count;
}

void BinaryFile::WriteRaw(std::int64_t position, const void* source, std::int64_t count) {
  const std::int64_t start = Resolve(position);
  const auto* bytes = static_cast<const char*>(source);
  std::int64_t done = 0;
  while (done < count) {
    // Writing beyond the end leaves a gap that the system fills with zeros.
    const ssize_t put = ::pwrite(descriptor_, bytes + done, static_cast<std::size_t>(count - done),
                                 static_cast<off_t>(start - 1 + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw DataFileError(path_, std::string("cannot be written (") + std::strerror(errno) + ")");
    // The system may take fewer bytes than asked; the loop then goes on with the rest.
    done += put;
  }
  next_position_ = start + count;
}

// Asks the system on each call, so growth of the file shows at once; a failed query counts as
// length 0.
std::int64_t BinaryFile::Length() const {
  struct stat status {};
  return ::fstat(descriptor_, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
}

std::int16_t BinaryFile::GetInt16(std::int64_t position) {
  // Needs no initial value: ReadRaw either sets every byte or throws.
  std::int16_t value;
  ReadRaw(position, &value, sizeof value);
  return value;
}
void BinaryFile::PutInt16(std::int64_t position, std::int16_t value) { WriteRaw(position, &value, sizeof value); }

std::int32_t BinaryFile::GetInt32(std::int64_t position) {
  std::int32_t value;
  ReadRaw(position, &value, sizeof value);
  return value;
}
void BinaryFile::PutInt32(std::int64_t position, std::int32_t value) { WriteRaw(position, &value, sizeof value); }

float BinaryFile::GetFloat(std::int64_t position) {
  float value;
  ReadRaw(position, &value, sizeof value);
  return value;
}
void BinaryFile::PutFloat(std::int64_t position, float value) { WriteRaw(position, &value, sizeof value); }

double BinaryFile::GetDouble(std::int64_t position) {
  double value;
  ReadRaw(position, &value, sizeof value);
  return value;
}
void BinaryFile::PutDouble(std::int64_t position, double value) { WriteRaw(position, &value, sizeof value); }

std::uint8_t BinaryFile::GetByte(std::int64_t position) {
  std::uint8_t value;
  ReadRaw(position, &value, sizeof value);
  return value;
}
void BinaryFile::PutByte(std::int64_t position, std::uint8_t value) { WriteRaw(position, &value, sizeof value); }

std::string BinaryFile::GetBytes(std::int64_t position, std::int64_t count) {
  // A negative count would turn into a huge size in the cast below.
  if (count < 0) count = 0;
  std::string bytes(static_cast<std::size_t>(count), '\0');
  ReadRaw(position, bytes.data(), count);
  return bytes;
}
void BinaryFile::PutBytes(std::int64_t position, const std::string& bytes) {
  WriteRaw(position, bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

std::string BinaryFile::GetFixedText(std::int64_t position, int length) { return GetBytes(position, length); }

std::string BinaryFile::GetPaddedText(std::int64_t position, int length) {
  // Resolved before GetBytes moves next_position_, because the count of present bytes below needs
  // the position where the text began.
  const std::int64_t start = Resolve(position);
  std::string text = GetBytes(start, length);
  // With 10 bytes in the file, position 8 and length 6, 10 - 7 = 3 bytes are present, so indexes 3
  // to 5 become blanks.
  const std::int64_t present = std::max<std::int64_t>(0, Length() - (start - 1));
  for (std::int64_t i = present; i < length; ++i) text[static_cast<std::size_t>(i)] = ' ';
  return text;
}

void BinaryFile::PutFixedText(std::int64_t position, const std::string& text, int length) {
  if (length < 0) length = 0;
  std::string field = text.substr(0, static_cast<std::size_t>(length));
  // After the cut this can only lengthen: "abc" with length 5 is stored with two blanks behind it.
  field.resize(static_cast<std::size_t>(length), ' ');
  PutBytes(position, field);
}

std::string BinaryFile::GetText16(std::int64_t position) {
  // The length is unsigned on disk: 40000 comes back from GetInt16 as -25536, and the cast
  // restores it.
  const auto length = static_cast<std::uint16_t>(GetInt16(position));
  return GetBytes(kCurrentPosition, length);
}

void BinaryFile::PutText16(std::int64_t position, const std::string& text) {
  const std::string kept = text.substr(0, 65535);
  PutInt16(position, static_cast<std::int16_t>(static_cast<std::uint16_t>(kept.size())));
  PutBytes(kCurrentPosition, kept);
}

std::string BinaryFile::GetText8(std::int64_t position) {
  const std::uint8_t length = GetByte(position);
  return GetBytes(kCurrentPosition, length);
}

void BinaryFile::PutText8(std::int64_t position, const std::string& text) {
  const std::string kept = text.substr(0, 255);
  PutByte(position, static_cast<std::uint8_t>(kept.size()));
  PutBytes(kCurrentPosition, kept);
}

void BinaryFile::GetTable(std::int64_t position, VbTable<std::string>& table) {
  // Set once, so that each element can start where the one before it ended; an empty table still
  // moves the position. The table must already have its size, and elements past the end of the
  // file come out empty.
  next_position_ = Resolve(position);
  for (std::size_t i = 0; i < table.size(); ++i) table.data()[i] = GetText16(kCurrentPosition);
}

void BinaryFile::PutTable(std::int64_t position, const VbTable<std::string>& table) {
  next_position_ = Resolve(position);
  for (std::size_t i = 0; i < table.size(); ++i) PutText16(kCurrentPosition, table.data()[i]);
}
