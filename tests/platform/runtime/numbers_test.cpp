/*
 * Pins down the number rules with tables of inputs and expected results: whole division, rounding,
 * clamping to narrower integers, and conversion between numbers and text. Two rules run through
 * the arithmetic: halves go to the even neighbour, and whole division cuts toward zero. Bad
 * divisors throw std::domain_error, whereas values too large for a result are clamped and
 * unreadable text gives 0.
 */
#include "platform/runtime/numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// In each row a = b * quotient + remainder, so the remainder takes the sign of a: -7 / 2 gives -3
// and -1. The rounded column goes to the nearest whole number instead, so -3.5 becomes -4.
struct WholeCase {
  long long a, b, quotient, remainder, rounded;
};

TEST(Numbers, DivisionCutsTowardZeroAndRoundsHalvesToEven) {
  const WholeCase cases[] = {
      {7, 2, 3, 1, 4},    {5, 2, 2, 1, 2}, {-7, 2, -3, -1, -4}, {-5, 2, -2, -1, -2}, {7, -2, -3, 1, -4},
      {-7, -2, 3, -1, 4}, {9, 4, 2, 1, 2}, {11, 4, 2, 3, 3},    {10, 4, 2, 2, 2},    {14, 4, 3, 2, 4},
      {0, 3, 0, 0, 0},    {6, 3, 2, 0, 2}, {1, 3, 0, 1, 0},     {2, 3, 0, 2, 1},     {-2, 3, 0, -2, -1},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
    EXPECT_EQ(IntegerDivide(c.a, c.b), c.quotient);
    EXPECT_EQ(Mod(c.a, c.b), c.remainder);
    EXPECT_EQ(DivideRounded(c.a, c.b), c.rounded);
  }
}

TEST(Numbers, FractionalOperandsAreMadeWholeBeforeWholeNumberDivision) {
  // Operands are rounded first, halves to even: 3.5 becomes 4 and 4 / 2 is 2, while 2.5 becomes 2
  // and 2 / 2 is 1. Dividing first would give 1 for both.
  EXPECT_EQ(IntegerDivide(3.5, 2), 2);
  EXPECT_EQ(IntegerDivide(2.5, 2), 1);
  EXPECT_EQ(IntegerDivide(7, 2.5), 3);
  EXPECT_EQ(Mod(5.5, 4), 2);
  EXPECT_EQ(Mod(-6.5, 4.0), -2);
  // 0.4 rounds to 0, so this is a division by zero although the divisor passed in is not zero.
  EXPECT_THROW(IntegerDivide(1.0, 0.4), std::domain_error);
}

TEST(Numbers, DivisionByZeroIsRefusedNotUndefined) {
  EXPECT_THROW(IntegerDivide(1, 0), std::domain_error);
  EXPECT_THROW(Mod(1, 0), std::domain_error);
  EXPECT_THROW(DivideRounded(1, 0), std::domain_error);
}

TEST(Numbers, FractionsBecomeWholeByEachRule) {
  struct Case {
    double value;
    long long half_even, floor, fix;
  };
  // The negative halves tell the three rules apart: -3.5 gives -4, -4 and -3, and -0.5 gives 0, -1
  // and 0. 1e30 does not fit in a long long and stops at its largest value.
  const Case cases[] = {
      {2.5, 2, 2, 2},     {3.5, 4, 3, 3},
      {-2.5, -2, -3, -2}, {-3.5, -4, -4, -3},
      {2.4999, 2, 2, 2},  {2.6, 3, 2, 2},
      {-0.5, 0, -1, 0},   {0.5, 0, 0, 0},
      {1.5, 2, 1, 1},     {-7.0, -7, -7, -7},
      {0.0, 0, 0, 0},     {1e30, 9223372036854775807LL, 9223372036854775807LL, 9223372036854775807LL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(RoundHalfEven(c.value), c.half_even);
    EXPECT_EQ(Int(c.value), c.floor);
    EXPECT_EQ(Fix(c.value), c.fix);
  }
}

TEST(Numbers, SixteenBitStoreClampsInsteadOfWrapping) {
  // Wrapping to 16 bits would turn 40000 into -25536.
  EXPECT_EQ(ClampToInt16(40000), 32767);
  EXPECT_EQ(ClampToInt16(32768), 32767);
  EXPECT_EQ(ClampToInt16(-32769), -32768);
  EXPECT_EQ(ClampToInt16(-1), -1);
  EXPECT_EQ(ClampToInt16(12345), 12345);
  EXPECT_EQ(ClampToInt32(5000000000LL), 2147483647);
  EXPECT_EQ(ClampToInt32(-5000000000LL), -2147483647 - 1);
}

TEST(Numbers, SignedAndPlainForms) {
  // Str keeps a leading blank where a minus sign would stand and drops the zero before a decimal
  // point; PlainNumber leaves out the blank.
  EXPECT_EQ(Str(12), " 12");
  EXPECT_EQ(Str(0), " 0");
  EXPECT_EQ(Str(-3), "-3");
  EXPECT_EQ(Str(static_cast<short>(7)), " 7");
  EXPECT_EQ(Str(1.5), " 1.5");
  EXPECT_EQ(Str(-0.25), "-.25");
  EXPECT_EQ(Str(0.5), " .5");
  EXPECT_EQ(Str(12.0), " 12");
  EXPECT_EQ(PlainNumber(12), "12");
  EXPECT_EQ(PlainNumber(-3), "-3");
  EXPECT_EQ(PlainNumber(2.75), "2.75");
  EXPECT_EQ(PlainNumber(1.0 / 3.0), ".333333333333333");
}

TEST(Numbers, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks are skipped even between digits, so "1 2 3" is 123. An exponent without digits is
  // ignored, and one too large, as in "1e999", makes the result 0.
  const Case cases[] = {
      {"12abc", 12}, {"  -3.5", -3.5}, {"", 0},   {"abc", 0},   {"+7", 7},     {"1 2 3", 123},
      {".5", 0.5},   {"1.5e2x", 150},  {"1e", 1}, {"&H1F", 31}, {"&hff", 255}, {"12,5", 12},
      {"-", 0},      {"\t42\r\n", 42}, {"3.", 3}, {"1e999", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(Val(c.text), c.value);
  }
}

// A strict reader takes a number item only when the whole item is the number.
TEST(Numbers, NumberTextIsTheWholeItem) {
  // Only the form counts, not the range: "9e999" passes although no double can hold it.
  for (const char* text : {"12", "-3.5", "+7", ".5", "3.", "1E3", "1e-2", "9e999"}) EXPECT_TRUE(IsNumberText(text)) << text;
  for (const char* text : {"", "2x", "1e", "-", ".", "&H1F", "1 2", " 1", "12,5", "e5"})
    EXPECT_FALSE(IsNumberText(text)) << text;
}

TEST(Numbers, FormatPatterns) {
  struct Case {
    long long value;
    const char* pattern;
    const char* text;
  };
  // Each 0 demands a digit and # shows none for a leading zero, so 0 under "###" is empty. Digits
  // beyond the pattern are kept, and a minus sign goes before the literal text, as in "-$40".
  const Case cases[] = {
      {8, "000", "008"},   {1234, "000", "1234"},    {7, "00", "07"},        {0, "###0", "0"},
      {42, "###0", "42"},  {12345, "###0", "12345"}, {250, "$###0", "$250"}, {0, "$####0", "$0"},
      {3, "(00)", "(03)"}, {-5, "000", "-005"},      {-40, "$###0", "-$40"}, {0, "###", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(Format(c.value, c.pattern), c.text);
  }
}

TEST(Numbers, HexIsUpperCaseWithTheFieldsWidthForNegatives) {
  EXPECT_EQ(Hex(255), "FF");
  EXPECT_EQ(Hex(0xFFFFFF), "FFFFFF");
  EXPECT_EQ(Hex(0), "0");
  EXPECT_EQ(Hex(static_cast<short>(-1)), "FFFF");
  EXPECT_EQ(Hex(-1), "FFFFFFFF");
  // The argument is a long long, yet a value that fits in 32 bits gets eight digits, not sixteen.
  EXPECT_EQ(Hex(-2147483647LL - 1), "80000000");
}

}  // namespace
