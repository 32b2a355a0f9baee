#include "game/data/reference_reader.h"

#include <cctype>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/numbers.h"

ReferenceReader::ReferenceReader(const std::string& path) : reader_(path) {}

void ReferenceReader::SkipLabel() { Text(); }

std::string ReferenceReader::Text() {
  std::string text = reader_.ReadText();
  ++items_read_;
  return text;
}

int ReferenceReader::Number(const std::string& what, int low, int high) {
  const std::string text = reader_.ReadText();
  ++items_read_;
  // A number item is decimal text; an empty item counts as 0, as the runtime reads it.
  const std::string trimmed = text.substr(0, text.find_last_not_of(' ') + 1);
  std::size_t digits = 0;
  while (digits < trimmed.size() && trimmed[digits] == ' ') ++digits;
  if (digits < trimmed.size() && (trimmed[digits] == '-' || trimmed[digits] == '+')) ++digits;
  bool number = true;
  for (std::size_t i = digits; i < trimmed.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(trimmed[i])) && trimmed[i] != '.') number = false;
  if (!number) Fail("\"" + text + "\" where " + what + " (a number) belongs");
  const double value = Val(trimmed);
  if (value < low || value > high)
    Fail(what + " is " + text + ", outside " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int>(RoundHalfEven(value));
}

uint8_t ReferenceReader::Byte(const std::string& what) { return static_cast<uint8_t>(Number(what, 0, 255)); }

int16_t ReferenceReader::Int16(const std::string& what) {
  return static_cast<int16_t>(Number(what, -32768, 32767));
}

int16_t ReferenceReader::LeadingNumber() { return ClampToInt16(RoundHalfEven(Val(Text()))); }

void ReferenceReader::Fail(const std::string& fault) const {
  throw DataFileError(reader_.Path(), "item " + std::to_string(items_read_) + ": " + fault);
}
