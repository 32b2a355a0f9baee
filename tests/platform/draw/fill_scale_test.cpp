// The scale a strategic picture is drawn at: as many whole pixels a hex as show the whole map, unless
// that leaves more than a quarter of the view empty, when the map fills the view one way and scrolls the
// other.
#include <gtest/gtest.h>

#include "platform/draw/fill_scale.h"

namespace {

struct FillCase {
  const char* what;
  int view_width, view_height, columns, rows, bar;
  int cell;  // the pixels a hex expected
};

TEST(FillScale, TheWholeMapShowsUnlessAQuarterOfTheViewWouldStandEmpty) {
  const FillCase cases[] = {
      {"a map that fits exactly", 100, 100, 10, 10, 16, 10},
      {"a square map of a pixel a hex, scaled up", 600, 600, 23, 23, 16, 26},
      {"a 23 x 17 map, which would leave over a quarter empty, fills the height", 600, 600, 23, 17, 16, 34},
      {"exactly a quarter empty: the whole map still shows", 4, 3, 1, 1, 0, 3},
      {"more than a quarter empty: the map fills the width", 5, 3, 1, 1, 0, 5},
      {"a tall map fills the width, less the bar, and scrolls down", 100, 100, 2, 20, 10, 45},
      {"a wide map fills the height, less the bar, and scrolls across", 100, 100, 20, 2, 10, 45},
      {"a tall map in a wide view fills the view's width, not its height", 120, 100, 2, 20, 10, 55},
      {"a wide map in a tall view fills the view's height, not its width", 100, 120, 20, 2, 10, 55},
      {"a map larger than the view: at least a pixel a hex", 100, 100, 1000, 1000, 16, 1},
      {"no columns or rows: taken as one", 50, 40, 0, 0, 0, 40},
  };
  for (const FillCase& c : cases)
    EXPECT_EQ(CellPixelsToFill(c.view_width, c.view_height, c.columns, c.rows, c.bar), c.cell) << c.what;
}

}  // namespace
