/*
 * Hands out the items of a text file one at a time and turns a value that does not fit into a
 * DataFileError that says where it lies. The reads go through one ItemReader and raise items_read_
 * once the runtime has delivered the item but before the value is checked, so Fail counts the item
 * at fault. BeginLine, called ahead of a line's reads, compares the line's item count and from
 * then on makes faults name their line too.
 */
#include "game/data/reference_reader.h"

#include <cmath>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/numbers.h"

ReferenceReader::ReferenceReader(const std::string& path) : reader_(path) {}

void ReferenceReader::SkipLabel() { Text(); }

std::string ReferenceReader::Text() {
  std::string text = reader_.ReadText();
  ++items_read_;
  return text;
}

void ReferenceReader::BeginLine(int items, const std::string& what, bool number) {
  lines_checked_ = true;
  const ItemReader::LineAhead ahead = reader_.PeekLine(number);
  if (ahead.items == items) return;
  const std::string fault =
      ahead.items == 0 ? "the file ends before " + what
                       : what + " holds " + std::to_string(ahead.items) + (ahead.items == 1 ? " item" : " items") +
                             ", not " + std::to_string(items);
  throw DataFileError(reader_.Path(), "line " + std::to_string(ahead.line) + ": " + fault);
}

double ReferenceReader::ReadDouble() {
  if (!lines_checked_) return reader_.ReadDouble();
  try {
    return reader_.ReadDouble();
  } catch (const DataFileError& error) {
    // The runtime's message names the file and the item; the line goes in front of the item.
    const std::string message = error.what(), file = reader_.Path() + ": ";
    // The path is cut off the front because the new DataFileError is given it again. A message
    // that does not begin with it is passed on unchanged, since the cut would lose part of the
    // fault.
    if (message.rfind(file, 0) != 0) throw;
    throw DataFileError(reader_.Path(), "line " + std::to_string(Line()) + ", " + message.substr(file.size()));
  }
}

int ReferenceReader::Number(const std::string& what, int low, int high) {
  // The runtime reads a number item as the game's runtime does (blank lines passed over, text where a
  // number belongs reported); the value must then fit the table it goes into.
  const double value = ReadDouble();
  ++items_read_;
  // The negated test also refuses a NaN, for which both comparisons are false. It looks at the
  // value before rounding, so 255.4 is refused for a Byte instead of becoming 255.
  if (!(value >= low && value <= high))
    Fail(what + " is " + PlainNumber(value) + ", outside " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int>(RoundHalfEven(value));
}

double ReferenceReader::Real(const std::string& what) {
  const double value = ReadDouble();
  ++items_read_;
  if (!std::isfinite(value) || std::fabs(value) > 3.0e38) Fail(what + " is no number the game can hold");
  return value;
}

uint8_t ReferenceReader::Byte(const std::string& what) { return static_cast<uint8_t>(Number(what, 0, 255)); }

int16_t ReferenceReader::Int16(const std::string& what) {
  return static_cast<int16_t>(Number(what, -32768, 32767));
}

// A number too large is no fault here, unlike in Int16: 40000 is kept as 32767.
int16_t ReferenceReader::LeadingNumber() { return ClampToInt16(RoundHalfEven(Val(Text()))); }

void ReferenceReader::Fail(const std::string& fault) const {
  const std::string line = lines_checked_ ? "line " + std::to_string(Line()) + ", " : "";
  throw DataFileError(reader_.Path(), line + "item " + std::to_string(items_read_) + ": " + fault);
}
