/*
 * Converts text between Windows-1252 bytes and UTF-8 by way of single code points: one direction
 * looks each byte up and encodes it, the other decodes a sequence and searches for its byte. Both
 * share one table for 0x80 to 0x9F, the range where the two numberings differ. Nothing is reported
 * as a failure; what has no counterpart is replaced.
 */
#include "platform/runtime/text_encoding.h"

#include <array>
#include <cstdint>

namespace {

// The characters of bytes 0x80 to 0x9F; 0xFFFD marks the five the code page leaves unused.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char32_t CharacterOf(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : char32_t{byte};
}

// Three bytes are enough, as the table's largest value is 0xFFFD. The euro sign, 0x20AC, becomes
// E2 82 AC.
void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    // Without the second test U+FFFD would match the first unused slot and come back as byte 0x81.
    if (kHighControls[i] == c && c != 0xFFFD) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string Windows1252ToUtf8(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char byte : bytes) AppendUtf8(text, CharacterOf(static_cast<unsigned char>(byte)));
  return text;
}

std::string Utf8ToWindows1252(const std::string& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length; 0 marks a stray continuation byte or a lead of
    // 0xF8 and up.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      bytes += '?';
      ++i;
      continue;
    }
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      bytes += '?';
      // Only the lead is skipped, so a good character after it survives: C3 41 gives "?A".
      ++i;
      continue;
    }
    bytes += ByteOf(c);
    i += static_cast<std::size_t>(length);
  }
  return bytes;
}
