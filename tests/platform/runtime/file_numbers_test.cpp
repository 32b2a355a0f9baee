/*
 * Exercises the table of open files that callers reach by number. A number is opened for binary,
 * input, output or append use, fetched through the accessor for that use, and freed by closing.
 * The table is shared by the whole program, so the fixture empties it after each test.
 */
#include "platform/runtime/file_numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/item_text_file.h"
#include "tests/support/temporary_folder.h"

namespace {

class FileNumbers : public testing::Test {
 protected:
  // TearDown runs before folder_ is destroyed, so no file in the folder is still open by then.
  void TearDown() override { CloseAllFiles(); }
  TemporaryFolder folder_;
};

TEST_F(FileNumbers, GameFilesStayOpenUntilAllAreClosed) {
  OpenFileForBinary(kUnitNameFileNumber, folder_ / "unitnames.dat");
  OpenFileForBinary(kBombDamageFileNumber, folder_ / "bomb.dat");
  OpenFileForOutput(1, folder_ / "oob.txt");
  // Record 2 of 20 bytes starts at 21, so the file grows to 40 bytes although record 1 was never
  // written.
  BinaryFileNumber(kUnitNameFileNumber).PutFixedText(RecordPosition(2, 20), "1st Rifles", 20);
  OutputFileNumber(1).Write({"unit", 5});
  EXPECT_EQ(folder_.Read("oob.txt"), "");  // a written file reaches the disk when closed
  CloseFile(1);
  EXPECT_EQ(folder_.Read("oob.txt"), "\"unit\",5\r\n");
  EXPECT_FALSE(IsFileNumberOpen(1));
  EXPECT_EQ(BinaryFileNumber(kUnitNameFileNumber).GetFixedText(21, 20), "1st Rifles          ");

  CloseAllFiles();
  EXPECT_FALSE(IsFileNumberOpen(kUnitNameFileNumber));
  EXPECT_FALSE(IsFileNumberOpen(kBombDamageFileNumber));
  EXPECT_EQ(folder_.Read("unitnames.dat").size(), 40u);
}

TEST_F(FileNumbers, WrongUseIsRefusedAndReopeningReplaces) {
  folder_.Write("a.txt", "1,2\r\n");
  folder_.Write("b.txt", "3\r\n");
  EXPECT_THROW(OpenFileForInput(18, folder_ / "none.txt"), DataFileError);
  EXPECT_FALSE(IsFileNumberOpen(18));
  OpenFileForInput(18, folder_ / "a.txt");
  // Number 18 is open, but for input, so the other accessors refuse it just as an unopened number
  // is refused.
  EXPECT_THROW(BinaryFileNumber(18), std::logic_error);
  EXPECT_THROW(OutputFileNumber(18), std::logic_error);
  EXPECT_THROW(InputFileNumber(19), std::logic_error);
  EXPECT_EQ(InputFileNumber(18).ReadNumber(), 1);
  // Opened again without a close: the next read gives 3 from b.txt, not the 2 still unread in
  // a.txt.
  OpenFileForInput(18, folder_ / "b.txt");
  EXPECT_EQ(InputFileNumber(18).ReadNumber(), 3);
  CloseFile(18);
  CloseFile(18);  // closing a closed number does nothing
}

TEST_F(FileNumbers, AppendAddsToTheLog) {
  folder_.Write("temp.log", "\"first\"\r\n");
  OpenFileForAppend(1, folder_ / "temp.log");
  OutputFileNumber(1).Write({"second"});
  CloseFile(1);
  EXPECT_EQ(folder_.Read("temp.log"), "\"first\"\r\n\"second\"\r\n");
}

}  // namespace
