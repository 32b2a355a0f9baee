/*
 * Converts text between Windows-1252 and UTF-8 in both directions, then tries input that has no
 * counterpart.
 */
#include "platform/runtime/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, CodePageBytesAndUtf8MeetBothWays) {
  struct Case {
    const char* bytes;
    const char* utf8;
  };
  const Case cases[] = {
      {"Dravia", "Dravia"},         {"K\xF6nigsfeld", "K\xC3\xB6nigsfeld"},
      {"\x80 5", "\xE2\x82\xAC 5"}, {"\x93q\x94", "\xE2\x80\x9Cq\xE2\x80\x9D"},
      {"\xFF", "\xC3\xBF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes);
  }
  EXPECT_EQ(Windows1252ToUtf8("\x81"), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToWindows1252("\xE4\xB8\xAD!"), "?!");      // a character the code page lacks
  // Each byte that starts or continues no whole character becomes its own question mark, and the
  // valid "(" after the broken lead byte is kept.
  EXPECT_EQ(Utf8ToWindows1252("\xC3(x\xE2\x82"), "?(x??");  // broken sequences
}

}  // namespace
