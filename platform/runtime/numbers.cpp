/*
 * Divides and rounds to whole numbers, and converts numbers to and from text. The roundings from
 * double share one helper that saturates at the ends of long long, and the divisions share one
 * check that throws before the undefined built-in operation is reached. Fractional values that
 * happen to be whole and below 1e15 are printed by the whole-number route, so 12.0 and 12 look
 * alike. Nothing is kept between calls.
 */
#include "platform/runtime/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace {

void RefuseZeroDivisor(long long b) {
  if (b == 0) throw std::domain_error("division by zero");
}

// A double made whole by `whole`, kept inside the range of long long (NaN gives 0).
template <typename Whole>
long long ToLongLong(double value, Whole whole) {
  if (std::isnan(value)) return 0;
  const double result = whole(value);
  // The limit lies a little below 2^63 (about 9.223e18), because casting a double outside the
  // range of long long is undefined. Larger results, infinity included, stick at the maximum and
  // never reach the cast.
  if (result >= 9.2e18) return std::numeric_limits<long long>::max();
  if (result <= -9.2e18) return std::numeric_limits<long long>::min();
  return static_cast<long long>(result);
}

// Up to 15 significant digits, no trailing zeros, and no zero before the point (".5").
std::string FractionalDigits(double value) {
  if (std::isnan(value)) return "0";
  // Whole values take the integer route, which also turns -0.0 into "0". From 1e15 on, %G switches
  // to exponent form, so 1e15 comes out as "1E+15".
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return PlainWhole(static_cast<long long>(value));
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string text = buffer;
  if (text.find('E') == std::string::npos && text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

}  // namespace

long long IntegerDivide(long long a, long long b) {
  RefuseZeroDivisor(b);
  // The minimum has no positive counterpart, so dividing it by -1 would overflow; it gives the
  // maximum.
  if (b == -1) return a == std::numeric_limits<long long>::min() ? std::numeric_limits<long long>::max() : -a;
  return a / b;
}

long long Mod(long long a, long long b) {
  RefuseZeroDivisor(b);
  // Any remainder by -1 is 0; answering here avoids taking the minimum % -1, whose quotient
  // overflows.
  if (b == -1) return 0;
  return a % b;
}

// Cuts the quotient toward zero, then moves it one step away when the remainder calls for it. For
// -7 / 2 the quotient is -3 and the remainder -1; twice 1 equals the divisor 2, a tie, and as -3
// is odd the result is -4.
long long DivideRounded(long long a, long long b) {
  RefuseZeroDivisor(b);
  const long long quotient = IntegerDivide(a, b);
  const long long remainder = a - quotient * b;
  if (remainder == 0) return quotient;
  // Compare twice the remainder with the divisor without overflowing.
  const unsigned long long twice = 2ULL * static_cast<unsigned long long>(std::llabs(remainder));
  // Negating in unsigned arithmetic also works for the minimum, whose absolute value does not fit
  // long long.
  const unsigned long long divisor =
      b < 0 ? 0ULL - static_cast<unsigned long long>(b) : static_cast<unsigned long long>(b);
  // The signs of a and b decide the direction, because a quotient cut to 0 has lost its sign: -2 /
  // 3 must go to -1.
  const long long away = ((a < 0) != (b < 0)) ? quotient - 1 : quotient + 1;
  if (twice > divisor) return away;
  if (twice < divisor) return quotient;
  return (quotient % 2 == 0) ? quotient : away;
}

long long RoundHalfEven(double value) {
  return ToLongLong(value, [](double v) {
    const double nearest = std::round(v);  // halves away from zero
    // An odd result on an exact half went one step too far: 2.5 gives 3 and is pulled back to 2,
    // -2.5 gives -3 and returns to -2, while 3.5 gives 4 and stays.
    if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(nearest, 2.0) != 0.0) return nearest - std::copysign(1.0, v);
    return nearest;
  });
}

long long Int(double value) {
  return ToLongLong(value, [](double v) { return std::floor(v); });
}

long long Fix(double value) {
  return ToLongLong(value, [](double v) { return std::trunc(v); });
}

std::int16_t ClampToInt16(long long value) {
  if (value > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  if (value < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
  return static_cast<std::int16_t>(value);
}

std::int32_t ClampToInt32(long long value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

std::string StrOfWhole(long long value) { return value < 0 ? PlainWhole(value) : " " + PlainWhole(value); }

std::string Str(double value) {
  const std::string digits = FractionalDigits(value);
  return digits[0] == '-' ? digits : " " + digits;
}

std::string PlainWhole(long long value) { return std::to_string(value); }

std::string PlainNumber(double value) { return FractionalDigits(value); }

// The digit flag spans both sides of the point, so "5." and ".5" pass but "." fails. The final
// test for the end of the text turns away any leftover, blanks included.
bool IsNumberText(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digit = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    ++i;
    digit = true;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      digit = true;
    }
  }
  if (!digit) return false;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    bool exponent_digit = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      exponent_digit = true;
    }
    if (!exponent_digit) return false;
  }
  return i == text.size();
}

double Val(const std::string& text) {
  // Blanks, tabs and line feeds are passed over anywhere in the number, as the runtime does.
  std::string compact;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') compact += c;
  }
  if (compact.size() >= 2 && compact[0] == '&' && (compact[1] == 'H' || compact[1] == 'h')) {
    long long value = 0;
    for (std::size_t i = 2; i < compact.size() && std::isxdigit(static_cast<unsigned char>(compact[i])); ++i) {
      const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(compact[i])));
      value = (value << 4) | (c <= '9' ? c - '0' : c - 'A' + 10);
      // Stopping once the value passes 32 bits keeps the shift from overflowing on a long run of
      // digits.
      if (value > 0xFFFFFFFFLL) break;
    }
    return static_cast<double>(value);
  }
  std::size_t i = 0;
  std::string number;
  if (i < compact.size() && (compact[i] == '-' || compact[i] == '+')) number += compact[i++];
  bool any_digit = false;
  while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
    number += compact[i++];
    any_digit = true;
  }
  if (i < compact.size() && compact[i] == '.') {
    number += compact[i++];
    while (i < compact.size() && std::isdigit(static_cast<unsigned char>(compact[i]))) {
      number += compact[i++];
      any_digit = true;
    }
  }
  if (!any_digit) return 0.0;
  // A D exponent is rewritten as e, because strtod does not know D: "1D3" becomes "1e3", which is
  // 1000. The exponent is built apart and added only if it has a digit, so "2e" still gives 2.
  if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < compact.size() && (compact[j] == '-' || compact[j] == '+')) exponent += compact[j++];
    bool exponent_digit = false;
    while (j < compact.size() && std::isdigit(static_cast<unsigned char>(compact[j]))) {
      exponent += compact[j++];
      exponent_digit = true;
    }
    if (exponent_digit) number += exponent;
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0.0;
}

std::string Format(long long value, const std::string& pattern) {
  // Digit placeholders: '0' always shows a digit, '#' only when the number needs it; other signs are
  // copied. More digits than placeholders all show, at the place of the first placeholder.
  const std::size_t first = pattern.find_first_of("0#");
  if (first == std::string::npos) return pattern;
  const std::size_t last = pattern.find_last_of("0#");
  std::size_t zeros = 0;
  for (std::size_t i = first; i <= last; ++i) zeros += pattern[i] == '0' ? 1 : 0;
  // Dropping the minus from the text avoids negating the minimum. The sign returns at the very
  // front, so -5 with "(00)" gives "-(05)".
  std::string digits = value < 0 ? std::to_string(value).substr(1) : std::to_string(value);
  // Zero shows no digit when the placeholders are all '#'; "###0" counts one zero, so its "0"
  // stays.
  if (digits == "0" && zeros == 0) digits.clear();
  if (digits.size() < zeros) digits.insert(0, zeros - digits.size(), '0');
  const std::string text = pattern.substr(0, first) + digits + pattern.substr(last + 1);
  return value < 0 ? "-" + text : text;
}

std::string HexOfWhole(long long value, int bits) {
  unsigned long long word = static_cast<unsigned long long>(value);
  // Sign extension has filled the upper bits of a negative value, so they are masked off: -1 gives
  // "FFFF" for 16 bits and "FFFFFFFF" for 32. Below -32768 the wide mask applies even when 16 bits
  // are asked for.
  if (value < 0) word &= bits <= 16 && value >= -32768 ? 0xFFFFULL : 0xFFFFFFFFULL;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%llX", word);
  return buffer;
}
