#include "platform/forms/internal/text_codec.h"

#include <array>

namespace {
// Code points of bytes 0x80..0x9F; the rest of the code page matches Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

QString ToQt(const std::string& bytes, bool lines) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (lines && byte == '\r') {
      text.append(QChar('\n'));
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else if (byte >= 0x80 && byte <= 0x9F) {
      text.append(QChar(kHighControls[byte - 0x80]));
    } else {
      text.append(QChar(static_cast<char16_t>(byte)));
    }
  }
  return text;
}

std::string FromQt(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    const char16_t code = c.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      bytes.push_back(static_cast<char>(code));
      continue;
    }
    char found = '?';
    for (size_t i = 0; i < kHighControls.size(); ++i) {
      if (kHighControls[i] == code) found = static_cast<char>(0x80 + i);
    }
    bytes.push_back(found);
  }
  return bytes;
}
