#include "mapeditor/autotile/learnt_patterns.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "mapeditor/autotile/learnt_pattern_files.h"
#include "mapeditor/autotile/pattern_keys.h"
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

// Learning a road key within a batch finds the key's records by the file's key index instead of
// walking the file. Whatever happened to the file in between (a record changed or added by another
// writer, a lookup, a key learnt over and over, the file changed on disk between passes), each pass
// must write what learning with a walk of the whole file writes.
TEST_F(LearntPatternsTest, LearningARoadKeyWritesWhatAWalkOfTheFileWrites) {
  // A step: 'L' learns key with tile; 'F' looks the key up; 'C' sets record `at` (or, past the end,
  // adds one) to key,tile as another writer would.
  struct Step {
    char what;
    std::string key;
    int tile = 0;
    size_t at = 0;
  };
  // A pass is one batch; `disk` (when not empty) is written over the file before it.
  struct Pass {
    std::string disk;
    std::vector<Step> steps;
  };
  const std::string a = "8-0-0-0-0-0", b = "9-0-0-0-0-0", c = "17-0-0-0-0-0";
  const std::vector<std::vector<Pass>> cases = {
      // a key twice in the file and a tile the sheet does not have (40)
      {{a + ",5\r\n" + b + ",40\r\n" + a + ",6\r\n" + c + ",7\r\n-1\r\n",
        {{'L', a, 9}, {'L', c, 8}, {'L', a, 10}, {'L', b, 4}}}},
      // one key learnt over and over, so that the dropped records outnumber the others
      {{b + ",3\r\n-1\r\n", {{'L', a, 5}, {'L', a, 5}, {'L', a, 6}, {'L', a, 7}, {'L', b, 6}, {'L', a, 7}}}},
      // lookups between the learns
      {{"", {{'L', a, 5}, {'F', a}, {'L', b, 6}, {'F', b}, {'F', a}, {'L', a, 7}, {'F', a}, {'F', c}}}},
      // a record rewritten and one added by another writer between the learns
      {{"",
        {{'L', a, 5}, {'L', b, 6}, {'C', b, 9, 0}, {'L', b, 7}, {'F', b}, {'C', a, 4, 99}, {'L', c, 8},
         {'L', a, 3}}}},
      // the file changed on disk between two passes, with a quoted end marker
      {{"", {{'L', a, 5}, {'L', b, 6}}},
       {b + ",1\r\n" + a + ",2\r\n" + b + ",3\r\n\"-1\"\r\n", {{'L', b, 7}, {'F', a}, {'L', a, 8}}},
       {"", {{'L', c, 9}, {'L', b, 7}}}},
  };
  const std::string name = "roadpatterns/1-0-0-0-0-0.txt";
  const std::string path = LearntPatternPath(PatternFamily::kRoad, "1-0-0-0-0-0");
  for (size_t n = 0; n < cases.size(); ++n) {
    std::filesystem::remove(folder_ / ("mapedit/" + name));
    for (const Pass& pass : cases[n]) {
      if (!pass.disk.empty()) folder_.WriteMapEdit(name, pass.disk);
      PatternRecords walked;
      if (folder_.Exists("mapedit/" + name)) walked = ParsePatternRecords(Pattern(name));
      {
        LearntPatternBatch batch;
        for (const Step& step : pass.steps) {
          if (step.what == 'L') {
            ReplaceRecordsOfKey(path, step.key, step.tile, IsTile);
            std::erase_if(walked, [&](const PatternRecord& r) { return r.key == step.key || !IsTile(r.tile); });
            walked.push_back(NewPatternRecord(step.key, step.tile));
          } else if (step.what == 'C') {
            PatternRecords& records = ChangePatternFile(path);
            for (PatternRecords* changed : {&records, &walked}) {
              if (step.at < changed->size()) {
                (*changed)[step.at] = NewPatternRecord(step.key, step.tile);
              } else {
                changed->push_back(NewPatternRecord(step.key, step.tile));
              }
            }
          } else {
            std::vector<size_t> places;
            for (size_t at = 0; at < walked.size(); ++at)
              if (walked[at].key == step.key) places.push_back(at);
            EXPECT_EQ(PlacesOfKey(path, step.key), places) << "case " << n << ", " << step.key;
            ASSERT_NE(FindPatternFile(path), nullptr);
            EXPECT_EQ(PatternFileText(*FindPatternFile(path)), PatternFileText(walked)) << "case " << n;
          }
        }
      }
      EXPECT_EQ(Pattern(name), PatternFileText(walked)) << "case " << n;
    }
  }
}

// The memorise pass learns every road hex of the map within one batch; it writes what learning the
// hexes one by one, each with a walk of its file, writes, also when the map and a file on disk have
// changed since the last pass.
TEST_F(LearntPatternsTest, TheRoadPassWritesWhatLearningHexByHexWrites) {
  ClearMap(7, 7);
  const int roads[] = {8, 9, 17};
  for (int x = 0; x <= 7; ++x)
    for (int y = 0; y <= 7; ++y)
      if ((x + 2 * y) % 3 != 0) Put(x, y, roads[(x * y) % 3]);
  MemorizeRoadPatterns(nullptr);
  // A record added by hand, one of a tile the sheet does not have and a changed map.
  const std::string changed = "roadpatterns/1-1-1-1-1-1.txt";
  folder_.WriteMapEdit(changed, "1-2-3-4-5-6,8\r\n" + Pattern(changed) + "9-9-9-9-9-9,99\r\n-1\r\n");
  for (int y = 0; y <= 7; y += 2) Put(3, y, 1);
  Put(5, 5, 17);
  const auto road_files = [this] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "mapedit/roadpatterns"))
      files[entry.path().filename().string()] = Pattern("roadpatterns/" + entry.path().filename().string());
    return files;
  };
  const std::map<std::string, std::string> before = road_files();
  ASSERT_GT(before.size(), 3u);
  MemorizeRoadPatterns(nullptr);
  const std::map<std::string, std::string> passed = road_files();
  std::filesystem::remove_all(folder_ / "mapedit/roadpatterns");
  for (const auto& [file, text] : before) folder_.WriteMapEdit("roadpatterns/" + file, text);
  for (int x = 0; x <= 7; ++x)
    for (int y = 0; y <= 7; ++y)
      if (IsRoadTile(ed_tile_map(x, y)))
        NewRoadPattern(static_cast<int16_t>(x), static_cast<int16_t>(y), ed_tile_map(x, y));
  EXPECT_EQ(passed, road_files());
  EXPECT_NE(passed, before);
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
