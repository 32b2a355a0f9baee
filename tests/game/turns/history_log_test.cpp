// The history log's lines, byte for byte: quoted lines appended for the whole game, the capture line's
// numbers with their leading blanks, the scratch log when no history is kept, and a name that would
// leave the program folder refused.

#include "game/turns/history_log.h"

#include <gtest/gtest.h>

#include "game/data/world_map.h"
#include "tests/support/politics_world.h"

namespace {

class HistoryLog : public PoliticsWorld {
 protected:
  void SetUp() override {
    PoliticsWorld::SetUp();
    Make({{"Alvora", 1}, {"Belmark", 2}}, 2, {{0, 5, 1, 1, 0}});
    objective_count = 1;
    objectives.Redim(1, 5);
    objectives(1, ObjectiveField::owner) = 2;
  }
  void TearDown() override {
    sector_col = sector_row = sector_width = sector_height = 0;
    PoliticsWorld::TearDown();
  }
};

TEST_F(HistoryLog, LinesAreQuotedAndAppendedOneByOne) {
  history_file = "war";
  AppendHistoryLog("first");
  AppendHistoryLog("second, with a comma");
  // The log is created, folder and all, by the first line when the save window made none.
  EXPECT_EQ(Log("history/war.log"), "\"first\"\r\n\"second, with a comma\"\r\n");
}

TEST_F(HistoryLog, CaptureLinesWriteTheirNumbersWithALeadingBlank) {
  struct Case {
    int x, y, value, world;  // world: 1 for a world game with the window at sector (2, 1) of 10 x 8 sectors
    const char* line;
  } cases[] = {
      {12, 5, 2, 0, "Alvora captures hex ( 12, 5) Belmark- 2: Alvora + 2"},
      {0, 0, 1, 0, "Alvora captures hex ( 0, 0) Belmark- 1: Alvora + 1"},
      {3, 4, 3, 1, "Alvora captures hex ( 23, 12) Belmark- 3: Alvora + 3"},
  };
  for (const Case& c : cases) {
    objectives(1, ObjectiveField::x) = static_cast<int16_t>(c.x);
    objectives(1, ObjectiveField::y) = static_cast<int16_t>(c.y);
    scenario_type = c.world ? 2 : 1;
    sector_col = 2, sector_row = 1, sector_width = 10, sector_height = 8;
    EXPECT_EQ(HexCaptureLine(1, 1, static_cast<int16_t>(c.value)), c.line);
  }
  history_file = "war";
  ReportHexCapture(1, 1, 3);
  EXPECT_EQ(Log("history/war.log"), "\"Alvora captures hex ( 23, 12) Belmark- 3: Alvora + 3\"\r\n");
}

TEST_F(HistoryLog, EventsGoToTheScratchLogWhenNoHistoryIsKept) {
  AppendEventLog("Turn  5: something");
  EXPECT_EQ(Log("temp.log"), "\"Turn  5: something\"\r\n");
  history_file = "kept";
  AppendEventLog("Turn  6: more");
  EXPECT_EQ(Log("history/kept.log"), "\"Turn  6: more\"\r\n");
  EXPECT_EQ(Log("temp.log"), "\"Turn  5: something\"\r\n");
}

TEST_F(HistoryLog, ANameLeavingTheProgramFolderIsRefusedAndNamed) {
  history_file = "..\\..\\escaped";
  AppendHistoryLog("line");
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("escaped"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()).parent_path().parent_path() / "escaped.log"));
}

}  // namespace
