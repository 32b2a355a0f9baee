/*
 * Pins the byte layout of binary data files: what the Put calls leave on disk and what the
 * matching Get calls return. Two tests write inside an inner scope, so the writing object is gone
 * before the bytes are compared and a second object reads them back. The others cover positions
 * past the end of the file, and opens or positions that must throw.
 */
#include "platform/runtime/binary_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "tests/support/temporary_folder.h"

namespace {

TEST(BinaryFile, ValuesGoAtOneBasedPositionsLittleEndian) {
  TemporaryFolder folder;
  const std::string path = folder / "game.sav";
  {
    BinaryFile file(path);
    file.PutInt16(1, -2);
    file.PutInt32(3, 0x01020304);
    file.PutByte(7, 0xAB);
    file.PutFloat(8, 1.5f);
    file.PutDouble(12, -0.25);
    file.PutFixedText(20, "Ostmark", 10);
    file.PutText16(30, "Vel");
    // The text at 30 takes two length bytes and three characters, so the current position is 35
    // here; one length byte and two characters then leave it at 38.
    file.PutText8(kCurrentPosition, "Ka");
    file.PutFixedText(kCurrentPosition, "cut to four", 4);
  }
  const std::string bytes = folder.Read("game.sav");
  ASSERT_EQ(bytes.size(), 41u);
  EXPECT_EQ(bytes.substr(0, 7), std::string("\xFE\xFF\x04\x03\x02\x01\xAB", 7));
  EXPECT_EQ(bytes.substr(19, 10), "Ostmark   ");
  EXPECT_EQ(bytes.substr(29), std::string("\x03\x00Vel\x02Kacut ", 12));

  BinaryFile file(path);
  EXPECT_EQ(file.GetInt16(1), -2);
  EXPECT_EQ(file.GetInt32(3), 0x01020304);
  EXPECT_EQ(file.GetByte(7), 0xAB);
  EXPECT_EQ(file.GetFloat(8), 1.5f);
  EXPECT_EQ(file.GetDouble(12), -0.25);
  EXPECT_EQ(file.GetFixedText(20, 10), "Ostmark   ");
  EXPECT_EQ(file.GetText16(30), "Vel");
  EXPECT_EQ(file.GetText8(), "Ka");
  EXPECT_EQ(file.NextPosition(), 38);
  EXPECT_FALSE(file.AtEnd());
  file.GetFixedText(kCurrentPosition, 4);
  EXPECT_TRUE(file.AtEnd());
}

TEST(BinaryFile, PastTheEndReadsZerosAndWritesExtendWithZeros) {
  TemporaryFolder folder;
  const std::string path = folder / "bomb.dat";
  ASSERT_FALSE(FileExists(path));
  BinaryFile file(path);
  EXPECT_TRUE(FileExists(path));  // opening a missing file makes it
  EXPECT_EQ(file.GetInt32(1), 0);
  EXPECT_EQ(file.GetText16(100), "");
  file.PutByte(1, 9);
  EXPECT_EQ(file.GetInt16(1), 9);  // the second byte lies past the end
  // Bytes 2 to 5 were never written and must read as zeros; the number fills bytes 6 and 7, low
  // byte first.
  file.PutInt16(6, 0x0102);
  EXPECT_EQ(file.Length(), 7);
  EXPECT_EQ(folder.Read("bomb.dat"), std::string("\x09\0\0\0\0\x02\x01", 7));

  // Positions beyond the reach of 32 bits.
  const std::int64_t far = 5'000'000'000LL;
  file.PutInt16(far, 77);
  EXPECT_EQ(file.GetInt16(far), 77);
  EXPECT_EQ(file.Length(), far + 1);
  EXPECT_EQ(file.GetInt16(far - 2), 0);
}

TEST(BinaryFile, WholeTablesGoRawFirstIndexFastestWithElementZero) {
  TemporaryFolder folder;
  VbTable<std::int16_t> map(2, 1);
  for (int y = 0; y <= 1; ++y)
    for (int x = 0; x <= 2; ++x) map(x, y) = static_cast<std::int16_t>(x + 10 * y);
  VbTable<std::string> names(1);
  names(0) = "";
  names(1) = "Dravia";
  {
    BinaryFile file(folder / "t.dat");
    file.PutTable(1, map);
    file.PutTable(kCurrentPosition, names);
  }
  // Six two-byte numbers make 12 bytes, the empty name is a bare two-byte zero length, and Dravia
  // takes 2 + 6, so 22 in all. No bounds are stored: the reader has to size its tables alike
  // before GetTable.
  EXPECT_EQ(folder.Read("t.dat"), std::string("\0\0\1\0\2\0\x0A\0\x0B\0\x0C\0"
                                              "\0\0\6\0Dravia",
                                              22));
  VbTable<std::int16_t> map_back(2, 1);
  VbTable<std::string> names_back(1);
  BinaryFile file(folder / "t.dat");
  file.GetTable(1, map_back);
  file.GetTable(kCurrentPosition, names_back);
  EXPECT_EQ(map_back(2, 1), 12);
  EXPECT_EQ(map_back(1, 0), 1);
  EXPECT_EQ(names_back(1), "Dravia");
  // Records count from one as well: (3 - 1) * 20 + 1 = 41.
  EXPECT_EQ(RecordPosition(3, 20), 41);
}

TEST(BinaryFile, UnopenableFilesAndBadPositionsAreReported) {
  TemporaryFolder folder;
  EXPECT_THROW(BinaryFile(folder / "missing/folder.dat"), DataFileError);
  BinaryFile file(folder / "x.dat");
  EXPECT_THROW(file.GetInt16(-4), DataFileError);
}

}  // namespace
