/*
 * Cuts, searches and recases byte strings, with positions counted from 1. One helper turns signed
 * counts and positions into valid offsets, so a cut that reaches past the text gives a shorter or
 * empty result instead of an exception. Letter case follows fixed Windows-1252 rules byte by byte,
 * independent of the locale. Each function returns a new value and leaves its arguments alone.
 */
#include "platform/runtime/text.h"

#include <algorithm>

namespace {

// Windows-1252 letters: ASCII, the Latin-1 range (but the multiplication and division signs and the
// sharp s, which have no partner), and the pairs that the code page keeps in 0x80..0x9F.
unsigned char UpperOf(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // 0xFF is left to the switch: subtracting 32 would give 0xDF, the sharp s, and not its partner
  // 0x9F.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A:
      return 0x8A;  // s caron
    case 0x9C:
      return 0x8C;  // oe
    case 0x9E:
      return 0x8E;  // z caron
    case 0xFF:
      return 0x9F;  // y diaeresis
    default:
      return c;
  }
}

unsigned char LowerOf(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A:
      return 0x9A;
    case 0x8C:
      return 0x9C;
    case 0x8E:
      return 0x9E;
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

std::size_t Clamp(long long value, std::size_t limit) {
  if (value <= 0) return 0;
  return static_cast<unsigned long long>(value) > limit ? limit : static_cast<std::size_t>(value);
}

}  // namespace

std::string LTrim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string RTrim(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string Trim(const std::string& text) { return LTrim(RTrim(text)); }

std::string UCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(UpperOf(static_cast<unsigned char>(c)));
  return result;
}

std::string LCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(LowerOf(static_cast<unsigned char>(c)));
  return result;
}

// Compares lower-case byte values, so "B" follows "a", and accented letters come after z, not
// beside their base letters. Texts that differ only in case give false both ways, as a sort order
// needs for equals.
bool ComesBeforeIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return LowerOf(static_cast<unsigned char>(x)) < LowerOf(static_cast<unsigned char>(y));
  });
}

std::string FirstCharacters(const std::string& text, long long count) { return text.substr(0, Clamp(count, text.size())); }

std::string LastCharacters(const std::string& text, long long count) {
  const std::size_t kept = Clamp(count, text.size());
  return text.substr(text.size() - kept);
}

std::string Mid(const std::string& text, long long start, long long count) {
  // A start past the end clamps to text.size(), the last offset substr accepts without throwing,
  // and gives an empty text.
  const std::size_t from = Clamp(start - 1, text.size());
  if (count < 0) return text.substr(from);
  return text.substr(from, Clamp(count, text.size() - from));
}

long long InStr(const std::string& text, const std::string& wanted, long long start) {
  if (start < 1) start = 1;
  if (text.empty() || static_cast<unsigned long long>(start) > text.size()) return 0;
  const std::size_t from = static_cast<std::size_t>(start - 1);
  // An empty wanted text matches at once, so start itself comes back.
  const std::size_t found = text.find(wanted, from);
  return found == std::string::npos ? 0 : static_cast<long long>(found) + 1;
}

std::string WithoutLastCharacters(const std::string& text, long long count) {
  // A count above the length makes the difference negative, which FirstCharacters turns into an
  // empty text.
  return FirstCharacters(text, static_cast<long long>(text.size()) - (count < 0 ? 0 : count));
}

std::string CompanionFileName(const std::string& main_file, const std::string& extension) {
  // Exactly three characters go, so the point stays: "map.scn" with "txt" gives "map.txt".
  return WithoutLastCharacters(main_file, 3) + extension;
}

std::string AsSentence(const std::string& text) {
  if (text.empty()) return text;
  const char last = text.back();
  return last == '.' || last == '!' || last == '?' ? text : text + ".";
}
