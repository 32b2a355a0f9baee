#include "platform/runtime/item_text_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/data_file_error.h"
#include "tests/support/temporary_folder.h"

namespace {

std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DataFileError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(ItemReader, SplitsItemsAsTheFilesAreWritten) {
  // Quoted commas, blanks and tabs before items, inner blanks kept, CR alone, LF alone, empty items,
  // blank lines (an empty text, passed over before a number), and trailing blank lines.
  const std::string contents =
      "\"Vel, Ostmark\",12,  Green Hills  \r\n"
      "\t-7,,\"\",3.5\r"
      "x\n"
      "\r\n"
      "\"q\" ,last,\r\n"
      "\r\n"
      "\r\n"
      "5\r\n"
      "\r\n\r\n";
  ItemReader reader("data.txt", contents);
  EXPECT_EQ(reader.ReadText(), "Vel, Ostmark");
  EXPECT_EQ(reader.ReadNumber(), 12);
  EXPECT_EQ(reader.ReadText(), "Green Hills");
  EXPECT_EQ(reader.ReadNumber(), -7);
  EXPECT_EQ(reader.ReadNumber(), 0);
  EXPECT_EQ(reader.ReadText(), "");
  EXPECT_DOUBLE_EQ(reader.ReadDouble(), 3.5);
  EXPECT_EQ(reader.ReadText(), "x");
  EXPECT_EQ(reader.ReadText(), "");  // the blank line
  EXPECT_EQ(reader.ReadText(), "q");
  EXPECT_EQ(reader.ReadText(), "last");
  EXPECT_FALSE(reader.AtEnd());
  EXPECT_EQ(reader.ReadText(), "");  // the item after the trailing comma
  EXPECT_EQ(reader.ReadNumber(), 5);  // past two blank lines
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, LinesAndItemsMix) {
  ItemReader reader("opt.txt", "\"Hex Outlines\"\r\n1\r\n* comment, with \"quotes\"\r\n2,3\rtail");
  EXPECT_EQ(reader.ReadText(), "Hex Outlines");
  EXPECT_EQ(reader.ReadNumber(), 1);
  EXPECT_EQ(reader.ReadLine(), "* comment, with \"quotes\"");
  EXPECT_EQ(reader.ReadNumber(), 2);
  EXPECT_EQ(reader.ReadLine(), "3");
  EXPECT_EQ(reader.ReadLine(), "tail");
  EXPECT_TRUE(reader.AtEnd());
}

TEST(ItemReader, NumbersRoundHalvesToEven) {
  ItemReader reader("n.txt", "2.5,3.5,-2.5,+4, 1e2 ,\"17\"");
  const int expected[] = {2, 4, -2, 4, 100, 17};
  for (int value : expected) EXPECT_EQ(reader.ReadNumber(), value);
}

TEST(ItemReader, FaultsNameTheFileAndTheItem) {
  struct Case {
    const char* contents;
    int good_items;
    const char* message;
  };
  const Case cases[] = {
      {"1,2,abc\r\n", 2, "terrain.txt: item 3 is \"abc\" where a number belongs"},
      {"1,2\r\n", 2, "terrain.txt: ends before item 3"},
      {"1,2\r\n\r\n  \r\n", 2, "terrain.txt: ends before item 3"},
      {"", 0, "terrain.txt: ends before item 1"},
      {"12abc", 0, "terrain.txt: item 1 is \"12abc\" where a number belongs"},
      {"1,9999999999", 1, "terrain.txt: item 2 is 9999999999, a number out of range"},
      {"1e400", 0, "terrain.txt: item 1 is \"1e400\", a number out of range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    ItemReader reader("terrain.txt", c.contents);
    for (int i = 0; i < c.good_items; ++i) reader.ReadNumber();
    EXPECT_EQ(MessageOf([&] { reader.ReadNumber(); }), c.message);
  }
  ItemReader lines("names.txt", "only\r\n");
  lines.ReadLine();
  EXPECT_EQ(MessageOf([&] { lines.ReadLine(); }), "names.txt: ends before item 2");
}

TEST(ItemReader, MissingFileIsReportedWithItsPath) {
  TemporaryFolder folder;
  const std::string path = folder / "nations.txt";
  EXPECT_EQ(MessageOf([&] { ItemReader reader(path); }), path + " not found.");
  folder.Write("nations.txt", "\"Dravia\",3\r\n");
  ItemReader reader(path);
  EXPECT_EQ(reader.ReadText(), "Dravia");
  EXPECT_EQ(reader.ReadNumber(), 3);
}

TEST(ItemWriter, QuotesTextLeavesNumbersBareAndEndsWritesWithCrLf) {
  TemporaryFolder folder;
  const std::string path = folder / "opt_set.txt";
  {
    ItemWriter writer(path);
    writer.Write({"Sound Effects", 1});
    writer.Write({-3, 2.5, "a, b"});
    writer.WriteLine("raw, \"line\"");
    writer.WriteLineWithCr("cr only");
    writer.WriteRaw("007");
  }
  EXPECT_EQ(folder.Read("opt_set.txt"), "\"Sound Effects\",1\r\n-3,2.5,\"a, b\"\r\nraw, \"line\"\r\ncr only\r007");

  ItemReader reader(path);
  EXPECT_EQ(reader.ReadText(), "Sound Effects");
  EXPECT_EQ(reader.ReadNumber(), 1);
  EXPECT_EQ(reader.ReadNumber(), -3);
  EXPECT_DOUBLE_EQ(reader.ReadDouble(), 2.5);
  EXPECT_EQ(reader.ReadText(), "a, b");
}

TEST(ItemWriter, AFailedWriteKeepsTheOldFileAndAppendAddsAtTheEnd) {
  TemporaryFolder folder;
  const std::string path = folder.Write("opt_set.txt", "old\r\n");
  try {
    ItemWriter writer(path);
    writer.WriteLine("half written");
    throw std::runtime_error("interrupted");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(folder.Read("opt_set.txt"), "old\r\n");

  // The history folder does not exist: the fault shows when the file is opened.
  EXPECT_THROW(ItemWriter(folder / "history/game000.log", ItemWriter::Mode::Append), DataFileError);
  EXPECT_THROW(ItemWriter(folder / "history/game000.sav"), DataFileError);
  for (int turn = 1; turn <= 2; ++turn) {
    ItemWriter log(path, ItemWriter::Mode::Append);
    log.Write({"Turn " + std::to_string(turn)});
  }
  EXPECT_EQ(folder.Read("opt_set.txt"), "old\r\n\"Turn 1\"\r\n\"Turn 2\"\r\n");
}

}  // namespace

// Readers that report a fault by its line learn where each item began: CR LF, CR alone and LF alone
// each end one line, a number passes over blank lines to its own, and a quoted item that runs over a
// line end belongs to the line it began on.
TEST(ItemReader, KnowsTheLineOfEachItem) {
  ItemReader reader("rows.csv", "a,b\r\nc\rd\n\r\n\r\n7,\"e\r\nf\",g\r\n");
  EXPECT_EQ(reader.LineOfLastItem(), 0);
  const struct {
    const char* text;
    int line;
  } items[] = {{"a", 1}, {"b", 1}, {"c", 2}, {"d", 3}};
  for (const auto& item : items) {
    EXPECT_EQ(reader.ReadText(), item.text);
    EXPECT_EQ(reader.LineOfLastItem(), item.line) << item.text;
  }
  EXPECT_EQ(reader.ReadNumber(), 7);
  EXPECT_EQ(reader.LineOfLastItem(), 6);
  EXPECT_EQ(reader.ReadText(), "e\r\nf");
  EXPECT_EQ(reader.LineOfLastItem(), 6);
  EXPECT_EQ(reader.ReadText(), "g");
  EXPECT_EQ(reader.LineOfLastItem(), 7);
  EXPECT_TRUE(reader.AtEnd());
}

// A reader that holds lines to their items looks at the line ahead before reading it: its number and
// its items, a number passing over blank lines as it would, and the rest of a line already begun.
TEST(ItemReader, LooksAtTheLineAheadWithoutReadingIt) {
  ItemReader reader("rows.csv", "a,b\r\nc\rd\n\r\n\r\n7,\"e\r\nf\",g\r\n");
  using Ahead = std::pair<int, int>;
  const auto ahead = [&reader](bool number) {
    const ItemReader::LineAhead line = reader.PeekLine(number);
    return Ahead(line.line, line.items);
  };
  EXPECT_EQ(ahead(false), Ahead(1, 2));
  reader.ReadText();
  EXPECT_EQ(ahead(false), Ahead(1, 1)) << "the rest of the line begun";
  reader.ReadText();
  EXPECT_EQ(ahead(false), Ahead(2, 1));
  reader.ReadText();
  reader.ReadText();
  EXPECT_EQ(ahead(false), Ahead(4, 1)) << "a text on a blank line is an empty item";
  EXPECT_EQ(ahead(true), Ahead(6, 3)) << "a number passes the blank lines; the quoted item holds a line end";
  EXPECT_EQ(ahead(true), Ahead(6, 3)) << "looking reads nothing";
  EXPECT_EQ(reader.ReadNumber(), 7);
  EXPECT_EQ(reader.LineOfLastItem(), 6);
  reader.ReadText();
  reader.ReadText();
  EXPECT_EQ(ahead(false).second, 0) << "the end of the file";
  ItemReader trailing("rows.csv", "1,2,\r\n");
  EXPECT_EQ(trailing.PeekLine(true).items, 3) << "a comma at the line's end promises an empty item";
}
