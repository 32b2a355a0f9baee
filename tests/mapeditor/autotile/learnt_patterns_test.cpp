#include "mapeditor/autotile/learnt_patterns.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "mapeditor/autotile/learnt_pattern_files.h"
#include "mapeditor/autotile/pattern_lookups.h"
#include "mapeditor/autotile/tile_choice.h"
#include "tests/support/autotile_map.h"

namespace {

// Hex (1, 1) lies in an odd column: its neighbours are N (1, 0) in row 0, NE (2, 0), SE (2, 1), S (1, 2),
// SW (0, 1) in column 0 and NW (0, 0).
class LearntPatternsTest : public AutotileMap {
 protected:
  std::string Pattern(const std::string& file) const { return folder_.Read("mapedit/" + file); }
};

// What is learnt at a hex is found again from it, also through neighbours in row 0 and column 0,
// which the writers once left out while the lookups counted them.
TEST_F(LearntPatternsTest, ARoadLearntNextToRowAndColumnZeroIsFoundAgain) {
  Put(1, 0, 8);
  Put(0, 1, 17);
  NewRoadPattern(1, 1, 9);
  EXPECT_EQ(Pattern("roadpatterns/1-0-0-0-1-0.txt"), "8-0-0-0-17-0,9\r\n-1\r\n");
  int16_t result = -1;
  CheckRoads(1, 1, result);
  EXPECT_EQ(result, 9);
}

// Airfields and road hexsides lead a road on for the writer and the lookup alike.
TEST_F(LearntPatternsTest, AirfieldsAndRoadHexsidesConnectForWriterAndLookup) {
  Put(2, 1, 13);                // an airfield to the south-east, no road tile
  ed_terrain_map(1, 2, 5) = 1;  // a road hexside on the southern neighbour's clear tile
  NewRoadPattern(1, 1, 9);
  EXPECT_EQ(Pattern("roadpatterns/0-0-1-1-0-0.txt"), "0-0-13-1-0-0,9\r\n-1\r\n");
  int16_t result = -1;
  CheckRoads(1, 1, result);
  EXPECT_EQ(result, 9);
}

TEST_F(LearntPatternsTest, ARoadKeyLearntAgainKeepsOnlyItsNewestTileAtTheEnd) {
  Put(1, 0, 8);
  NewRoadPattern(1, 1, 9);
  Put(1, 0, 17);
  NewRoadPattern(1, 1, 9);
  Put(1, 0, 8);
  NewRoadPattern(1, 1, 17);
  EXPECT_EQ(Pattern("roadpatterns/1-0-0-0-0-0.txt"), "17-0-0-0-0-0,9\r\n8-0-0-0-0-0,17\r\n-1\r\n");
}

TEST_F(LearntPatternsTest, ARoadWithNoConnectedSideLearnsNothing) {
  NewRoadPattern(1, 1, 9);
  EXPECT_FALSE(folder_.Exists("mapedit/roadpatterns/0-0-0-0-0-0.txt"));
  int16_t result = 5;
  CheckRoads(1, 1, result);  // and the lookup creates no road file either
  EXPECT_EQ(result, -1);
  EXPECT_FALSE(folder_.Exists("mapedit/roadpatterns/0-0-0-0-0-0.txt"));
}

// A road keeps the hex's kind of ground: a record of another kind is passed over.
TEST_F(LearntPatternsTest, TheRoadLookupPassesOverTilesOfAnotherKind) {
  folder_.WriteMapEdit("roadpatterns/1-0-0-0-0-0.txt", "8-0-0-0-0-0,3\r\n8-0-0-0-0-0,17\r\n-1\r\n");
  Put(1, 0, 8);
  int16_t result = -1;
  CheckRoads(1, 1, result);
  EXPECT_EQ(result, 17);
}

// A river drawn by hand over clear ground keeps the earlier records of its file: the records are
// compared with the drawn tile's kind, not with the clear hex it still is while it is learnt.
TEST_F(LearntPatternsTest, ARiverPlacedByHandKeepsEarlierRecordsAndIsFoundAgain) {
  Put(1, 0, 22);  // major river to the north
  Put(0, 1, 10);  // and in column 0 to the south-west
  NewPattern(1, 1, 23);
  Put(1, 0, 11);
  NewPattern(1, 1, 23);
  EXPECT_EQ(Pattern("riverpatterns/1-0-0-0-1-0.txt"), "22-0-0-0-10-0,23\r\n11-0-0-0-10-0,23\r\n-1\r\n");
  Put(1, 1, 23);
  current_tile = 11;  // the mapmaker draws a river; the stream learnt here is what fits
  int16_t result = -1;
  AutoDrawTile(1, 1, result);
  EXPECT_EQ(result, 23);
}

TEST_F(LearntPatternsTest, ARiverRewriteDropsRecordsOfOtherRiverKindsAndTheSeed) {
  folder_.WriteMapEdit("riverpatterns/1-0-0-0-0-0.txt", "0-0-0-0-0-0,0\r\n10-0-0-0-0-0,10\r\n-1\r\n");
  Put(1, 0, 11);
  NewRiverPattern(1, 1, 23);
  EXPECT_EQ(Pattern("riverpatterns/1-0-0-0-0-0.txt"), "11-0-0-0-0-0,23\r\n-1\r\n");
}

TEST_F(LearntPatternsTest, ABridgeIsLearntByBothWritersAndFoundByTheRoadLookup) {
  DeclareBridgeTile();
  Put(1, 0, 8);   // a road to the north
  Put(1, 2, 23);  // a stream to the south
  NewRoadPattern(1, 1, 11);
  NewPattern(1, 1, 11);
  EXPECT_EQ(Pattern("bridgepatterns/1-0-0-1-0-0.txt"), "8-0-0-23-0-0,11\r\n-1\r\n");
  Put(1, 1, 23);
  int16_t result = -1;
  CheckRoads(1, 1, result);  // a river hex asks the bridges
  EXPECT_EQ(result, 11);
  // Nothing learnt for a lone river hex: the sheet's first bridge.
  Put(3, 3, 23);
  CheckRoads(3, 3, result);
  EXPECT_EQ(result, 11);
}

TEST_F(LearntPatternsTest, ATilePatternIsFoundAgainAndATileOfAnotherKindIsRefused) {
  Put(1, 0, 3);
  Put(0, 1, 4);
  NewPattern(1, 1, 20);
  EXPECT_EQ(Pattern("tilep08/100010.txt"), "3-0-0-0-4-0,20\r\n-1\r\n");
  current_tile = 3;
  int16_t result = -1;
  TilePattern(1, 1, result);
  EXPECT_EQ(result, 20);
  // The first record of a key decides, even when its tile is of another kind.
  folder_.WriteMapEdit("tilep08/100010.txt", "3-0-0-0-4-0,14\r\n3-0-0-0-4-0,20\r\n-1\r\n");
  TilePattern(1, 1, result);
  EXPECT_EQ(result, -1);
}

TEST_F(LearntPatternsTest, ATileKeyLearntAgainCarriesTheNewTileEverywhere) {
  folder_.WriteMapEdit("tilep08/100000.txt", "3-0-0-0-0-0,4\r\n9-9-9-9-9-9,3\r\n");  // no end marker
  Put(1, 0, 3);
  SavePattern(1, 1, 20);
  EXPECT_EQ(Pattern("tilep08/100000.txt"), "3-0-0-0-0-0,20\r\n9-9-9-9-9-9,3\r\n3-0-0-0-0-0,20\r\n-1\r\n");
  SavePattern(1, 1, 20);
  EXPECT_EQ(Pattern("tilep08/100000.txt"), "9-9-9-9-9-9,3\r\n3-0-0-0-0-0,20\r\n-1\r\n");
}

TEST_F(LearntPatternsTest, ClearTilesAreNotLearnt) {
  Put(1, 0, 2);
  NewPattern(1, 1, 2);
  EXPECT_FALSE(folder_.Exists("mapedit/tilep01"));
}

TEST_F(LearntPatternsTest, LookupsCreateTheFilesOfUnseenMasksExceptForRoads) {
  int16_t result = 0;
  CheckRivers(1, 1, result);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(Pattern("riverpatterns/0-0-0-0-0-0.txt"), "-1\r\n");
  current_tile = 6;
  TilePattern(1, 1, result);
  EXPECT_EQ(Pattern("tilep03/000000.txt"), "-1\r\n");
  CheckRoads(1, 1, result);
  EXPECT_FALSE(folder_.Exists("mapedit/roadpatterns"));
}

TEST_F(LearntPatternsTest, ARiverLookupNeverGivesABridge) {
  DeclareBridgeTile();
  folder_.WriteMapEdit("riverpatterns/0-0-0-0-0-0.txt", "0-0-0-0-0-0,11\r\n0-0-0-0-0-0,23\r\n-1\r\n");
  int16_t result = 0;
  CheckRivers(1, 1, result);
  EXPECT_EQ(result, -1);
}

// Items are separated by commas and line ends, with blanks and quotes dropped; a quoted end marker
// ends the file, and a file without one is read to its end.
TEST(PatternFileText, RecordsAreReadUpToTheEndMarker) {
  struct Case {
    const char* text;
    std::vector<std::pair<std::string, int>> records;
  } cases[] = {
      {"1-0-0-0-0-0,5\r\n-1\r\n9-9-9-9-9-9,7\r\n", {{"1-0-0-0-0-0", 5}}},
      {"\"1-0-0-0-0-0\" , 5\r\n\r\n\"-1\"\r\n", {{"1-0-0-0-0-0", 5}}},
      {"1-0-0-0-0-0,5\r\n2-0-0-0-0-0,6", {{"1-0-0-0-0-0", 5}, {"2-0-0-0-0-0", 6}}},
      {"1-0-0-0-0-0,12abc\n-1\n", {{"1-0-0-0-0-0", 12}}},
      {"\"-1\"\r\n", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const PatternRecords records = ParsePatternRecords(c.text);
    ASSERT_EQ(records.size(), c.records.size()) << c.text;
    for (size_t n = 0; n < records.size(); ++n) {
      EXPECT_EQ(records[n].key, c.records[n].first) << c.text;
      EXPECT_EQ(records[n].tile, c.records[n].second) << c.text;
    }
  }
}

// A batch reads each file once and writes it once at its end; until then the disk is untouched.
TEST_F(LearntPatternsTest, ABatchWritesItsFilesWhenItEnds) {
  Put(1, 0, 8);
  {
    LearntPatternBatch batch;
    NewRoadPattern(1, 1, 9);
    NewRoadPattern(1, 1, 17);
    EXPECT_FALSE(folder_.Exists("mapedit/roadpatterns/1-0-0-0-0-0.txt"));
    int16_t result = -1;
    CheckRoads(1, 1, result);  // the batch sees its own records
    EXPECT_EQ(result, 17);
  }
  EXPECT_EQ(Pattern("roadpatterns/1-0-0-0-0-0.txt"), "8-0-0-0-0-0,17\r\n-1\r\n");
}

// A save that cannot be written (here: larger than the process may write) keeps the old file whole
// and says which file it was.
TEST_F(LearntPatternsTest, APatternFileIsKeptWholeWhenItsWriteFails) {
  const std::string old_text = "8-0-0-0-0-0,9\r\n-1\r\n";
  folder_.WriteMapEdit("roadpatterns/1-0-0-0-0-0.txt", old_text);
  Put(1, 0, 17);
  rlimit old_limit{};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  small.rlim_cur = old_text.size();
  setrlimit(RLIMIT_FSIZE, &small);
  NewRoadPattern(1, 1, 9);
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(Pattern("roadpatterns/1-0-0-0-0-0.txt"), old_text);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("1-0-0-0-0-0.txt"), std::string::npos) << ShownBoxes()[0].prompt;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / "mapedit/roadpatterns"))
    EXPECT_EQ(entry.path().filename().string(), "1-0-0-0-0-0.txt");
}

}  // namespace
