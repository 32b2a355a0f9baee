// The scale and size of an overview window: the whole map at as many whole pixels a hex as fit the room,
// the window no larger than the picture, and bars only where even a pixel a hex does not fit the screen.
#include <gtest/gtest.h>

#include "platform/draw/fill_scale.h"

namespace {

struct FitCase {
  const char* what;
  int columns, rows;
  int room_width, room_height, most_width, most_height;
  // Expected: pixels a cell, the inner size, the view's size and the bars.
  int cell, width, height, view_width, view_height;
  bool across_bar, down_bar;
};

TEST(OverviewFit, TheWholeMapShowsInAWindowFittedRoundIt) {
  constexpr int kBar = 17;
  const FitCase cases[] = {
      {"a square map in a square room", 20, 20, 400, 400, 800, 800, 20, 400, 400, 400, 400, false, false},
      {"a wide map: the width decides and the window is as low as the picture", 40, 10, 400, 400, 800, 800, 10, 400,
       100, 400, 100, false, false},
      {"a tall map: the height decides and the window is as narrow as the picture", 10, 40, 400, 400, 800, 800, 10,
       100, 400, 100, 400, false, false},
      {"a fractional fit: whole pixels a hex, no room left round the picture", 23, 17, 312, 186, 800, 800, 10, 230, 170,
       230, 170, false, false},
      {"larger than the room at a pixel a hex: the window grows to it", 300, 250, 312, 186, 760, 700, 1, 300, 250, 300,
       250, false, false},
      {"larger than the screen's room: a pixel a hex, scrolled both ways", 1000, 900, 312, 186, 760, 700, 1, 760, 700,
       743, 683, true, true},
      {"wider than the screen's room only: a bar across, under the picture", 1000, 100, 312, 186, 760, 700, 1, 760, 117,
       760, 100, true, false},
      {"wider than the screen's room and as high as it: the bar across needs one down", 1000, 700, 312, 186, 760, 700,
       1, 760, 700, 743, 683, true, true},
      {"higher than the screen's room only: a bar down, beside the picture", 100, 1000, 312, 186, 760, 700, 1, 117, 700,
       100, 700, false, true},
      {"exactly the screen's room: no bars", 760, 700, 312, 186, 760, 700, 1, 760, 700, 760, 700, false, false},
      {"wider than the screen's room and a bar short of its height: no bar down", 1000, 683, 312, 186, 760, 700, 1,
       760, 700, 760, 683, true, false},
      {"higher than the screen's room and a bar short of its width: no bar across", 743, 1000, 312, 186, 760, 700, 1,
       760, 700, 743, 700, false, true},
      {"a room larger than the screen's: held to the screen", 10, 10, 2000, 2000, 500, 400, 40, 400, 400, 400, 400,
       false, false},
      {"no columns or rows: taken as one", 0, 0, 50, 40, 800, 800, 40, 40, 40, 40, 40, false, false},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const OverviewFit fit = FitOverview(c.columns, c.rows, c.room_width, c.room_height, c.most_width, c.most_height, kBar);
    EXPECT_EQ(fit.cell, c.cell);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    EXPECT_EQ(fit.view_width, c.view_width);
    EXPECT_EQ(fit.view_height, c.view_height);
    EXPECT_EQ(fit.across_bar, c.across_bar);
    EXPECT_EQ(fit.down_bar, c.down_bar);
  }
}

}  // namespace
