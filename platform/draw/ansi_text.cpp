/*
 * Converts text between single-byte strings and QString one unit at a time; both directions share
 * one 32-entry table of distinct values, so bytes turned into a string and back come out
 * unchanged.
 */
#include "platform/draw/ansi_text_qt.h"

namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1. Unassigned bytes map
// to themselves, as the system's own conversion does.
constexpr char16_t kHighControlRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString QStringFromAnsi(const std::string& text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and miss the range test below.
    const auto byte = static_cast<unsigned char>(c);
    result.append(QChar(byte >= 0x80 && byte < 0xA0 ? kHighControlRange[byte - 0x80]
                                                    : static_cast<char16_t>(byte)));
  }
  return result;
}

std::string AnsiFromQString(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  for (const QChar c : text) {
    const char16_t code = c.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      result.push_back(static_cast<char>(code));
      continue;
    }
    // Stays '?' unless the table holds the code; 0x20AC, at index 0, gives byte 0x80.
    char byte = '?';
    for (int i = 0; i < 32; ++i) {
      if (kHighControlRange[i] == code) byte = static_cast<char>(0x80 + i);
    }
    result.push_back(byte);
  }
  return result;
}
