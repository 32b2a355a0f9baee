// The demo's small-arms table weakens as the total of the dice and the modifiers grows, as the rules
// read it: cover and a hindered line of sight add to the total, every total above 15 reads the last row,
// so a low total is the firer's good roll and a shot through a blocked line of sight does nothing. The
// generator refuses a table the other way round.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "demo/small_arms_check.h"
#include "tests/support/temporary_folder.h"

namespace {

const std::string kDemoSourcesFolder = DRAVEX_DEMO_SOURCES;

using SmallArmsRows = std::vector<std::vector<std::string>>;

// The demo's table, a row of cells a line.
SmallArmsRows DemoSmallArmsRows() {
  std::ifstream in(kDemoSourcesFolder + "/reference/data/sa.csv", std::ios::binary);
  SmallArmsRows rows;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::istringstream items(line);
    for (std::string cell; std::getline(items, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// Sources whose table is the demo's passed through `change`.
class SmallArmsSources : public TemporaryFolder {
 public:
  explicit SmallArmsSources(const std::function<void(SmallArmsRows&)>& change) {
    SmallArmsRows rows = DemoSmallArmsRows();
    change(rows);
    std::string text;
    for (const std::vector<std::string>& row : rows) {
      for (size_t c = 0; c < row.size(); ++c) text += (c ? "," : "") + row[c];
      text += "\r\n";
    }
    Write("reference/data/sa.csv", text);
  }
};

}  // namespace

// Down every column the demo's results weaken, and the last row (a blocked line of sight, or any total
// above 15) is no effect in every column.
TEST(DemoSmallArmsTable, TheDemoTableWeakensAsTheTotalGrows) {
  EXPECT_EQ(CheckSmallArmsTable(kDemoSourcesFolder), "");
  const SmallArmsRows rows = DemoSmallArmsRows();
  ASSERT_EQ(rows.size(), 16u);
  for (const std::string& cell : rows[15]) EXPECT_EQ(cell, "0");
  EXPECT_NE(rows[2][1], "0") << "the best roll of a weak fire still tells";
}

// A table that hits harder as the total grows is refused, naming the file, its line and column: the
// demo's table upside down (the pin check of row 1 below no effect), a kill below a morale check, a hit
// in the last row, a value that is no result, a row short of a column.
TEST(DemoSmallArmsTable, ATableThatGrowsStrongerDownAColumnIsRefused) {
  const struct {
    const char* what;
    std::function<void(SmallArmsRows&)> change;
    const char* fault;
  } cases[] = {
      {"upside down", [](SmallArmsRows& r) { std::reverse(r.begin(), r.end()); },
       ", line 2 (row 1), column 9: PTC below no effect: fire grows stronger as the total grows"},
      {"a kill below a morale check", [](SmallArmsRows& r) { r[6][2] = "1"; }, ", line 7 (row 6), column 2: 1KIA below 1MC"},
      {"a hit in the last row", [](SmallArmsRows& r) { r[15][10] = "30"; },
       ", line 16 (row 15), column 10: PTC, where every total above 15 reads no effect"},
      {"no result", [](SmallArmsRows& r) { r[3][4] = "31"; }, ", line 4 (row 3), column 4: 31 is no result of the small-arms table"},
      {"a row short", [](SmallArmsRows& r) { r[8].pop_back(); }, ", line 9: 10 results, where a row holds one for each"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SmallArmsSources sources(c.change);
    const std::string fault = CheckSmallArmsTable(sources.Path());
    EXPECT_EQ(fault.rfind(sources / "reference/data/sa.csv" + c.fault, 0), 0u) << fault;
  }
}
