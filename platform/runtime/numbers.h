#pragma once
// Whole-number arithmetic and number texts as the game's runtime has them.

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

// a \ b: the quotient cut toward zero; division by zero throws std::domain_error.
long long IntegerDivide(long long a, long long b);
// a Mod b: the remainder with the sign of a; division by zero throws std::domain_error.
long long Mod(long long a, long long b);
// a / b rounded to the nearest whole number, an exact half going to the even one (5 / 2 is 2, 7 / 2 is 4).
long long DivideRounded(long long a, long long b);
// A fractional value made whole: nearest, an exact half to the even neighbour (2.5 is 2, 3.5 is 4).
long long RoundHalfEven(double value);

// True when either operand is fractional, so it is made whole before a whole-number operation.
template <typename A, typename B>
concept FractionalOperands = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
    (std::floating_point<A> || std::floating_point<B>);
// a \ b with fractional operands: each is first made whole, halves to even (3.5 \ 2 is 2).
template <typename A, typename B>
requires FractionalOperands<A, B>
long long IntegerDivide(A a, B b) { return IntegerDivide(RoundHalfEven(a), RoundHalfEven(b)); }
// a Mod b with fractional operands: each is first made whole, halves to even (5.5 Mod 4 is 2).
template <typename A, typename B>
requires FractionalOperands<A, B>
long long Mod(A a, B b) { return Mod(RoundHalfEven(a), RoundHalfEven(b)); }
// Int: the largest whole number not above the value (Int(-2.5) is -3).
long long Int(double value);
// Fix: the value with its fraction cut off, toward zero (Fix(-2.5) is -2).
long long Fix(double value);

// Stores a result into a 16-bit field: values beyond the range stick at -32768 or 32767, never wrap.
std::int16_t ClampToInt16(long long value);
// Stores a result into a 32-bit field: values beyond the range stick at its ends, never wrap.
std::int32_t ClampToInt32(long long value);

// Signed form of a whole number: one blank before a value of 0 or above (" 12"), a minus otherwise ("-3").
std::string StrOfWhole(long long value);
// Signed form of a fractional number (" 1.5", "-.25", " 12"), up to 15 significant digits.
std::string Str(double value);
// Signed form of any whole number (" 12", "-3").
template <std::integral T>
std::string Str(T value) {
  return StrOfWhole(static_cast<long long>(value));
}

// Plain form of a whole number: digits with a minus only when negative ("12", "-3").
std::string PlainWhole(long long value);
// Plain form of a fractional number ("1.5", "-.25", "12").
std::string PlainNumber(double value);
// Plain form of any whole number ("12", "-3").
template <std::integral T>
std::string PlainNumber(T value) {
  return PlainWhole(static_cast<long long>(value));
}

// True when the whole text is one decimal number: an optional sign, digits with an optional fraction,
// an optional exponent ("12", "-3.5", ".5", "1E3"); "", "2x", "&H1F" and "1e" are not.
bool IsNumberText(const std::string& text);

// Val: the number at the start of a text ("12abc" 12, " -3.5" -3.5, "&H1F" 31, "" and "abc" 0).
double Val(const std::string& text);

// Format with a digit pattern: "000" (at least three digits), "###0", "$###0", "(00)"; a minus leads.
std::string Format(long long value, const std::string& pattern);
// A fractional value must be made whole (RoundHalfEven, Int, Fix) before it is formatted.
template <std::floating_point F>
std::string Format(F value, const std::string& pattern) = delete;
// Upper-case hexadecimal; a negative value shows as its two's complement of `bits` (16 or 32) bits.
std::string HexOfWhole(long long value, int bits);
// Hex: upper-case hexadecimal (255 "FF"); a negative 16-bit value gives four digits, a wider one eight.
template <std::integral T>
std::string Hex(T value) {
  return HexOfWhole(static_cast<long long>(value), sizeof(T) <= 2 ? 16 : 32);
}
