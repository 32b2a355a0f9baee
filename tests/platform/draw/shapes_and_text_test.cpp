/*
 * Draws shapes and text on small surfaces and checks the pixels that result. Shapes are compared
 * with a picture written as rows of letters, one letter a pixel, where k is the black a new
 * surface starts with. Text is held to its own measurements instead: width and height give a box,
 * and a scan of the surface counts drawn pixels inside and outside it.
 */
#include <gtest/gtest.h>

#include "platform/draw/shapes.h"
#include "platform/draw/surface.h"
#include "platform/draw/text.h"
#include "tests/platform/draw/pixel_rows.h"

using Rows = std::vector<std::string>;

TEST(Shapes, DrawTheirExactPixelsClippedAtTheEdges) {
  const int32_t red = ColourOfLetter('r');
  struct Case {
    const char* what;
    void (*draw)(Surface&, int32_t);
    Rows expected;
  };
  // Line includes both end points, so x 1 to 4 is four pixels, while Box and FillRect take a width
  // and a height. The 2-pixel pen on a 6 by 5 box leaves a hole of 6 - 4 by 5 - 4, two pixels in
  // the middle row.
  const Case cases[] = {
      {"line across, both ends drawn", [](Surface& s, int32_t c) { Line(s, 1, 1, 4, 1, c); },
       {"kkkkkk", "krrrrk", "kkkkkk", "kkkkkk", "kkkkkk"}},
      {"line down", [](Surface& s, int32_t c) { Line(s, 2, 4, 2, 2, c); },
       {"kkkkkk", "kkkkkk", "kkrkkk", "kkrkkk", "kkrkkk"}},
      {"diagonal line", [](Surface& s, int32_t c) { Line(s, 0, 0, 3, 3, c); },
       {"rkkkkk", "krkkkk", "kkrkkk", "kkkrkk", "kkkkkk"}},
      {"box with a 1-pixel pen", [](Surface& s, int32_t c) { Box(s, 1, 1, 4, 3, c); },
       {"kkkkkk", "krrrrk", "krkkrk", "krrrrk", "kkkkkk"}},
      {"box with a 2-pixel pen inside its rectangle",
       [](Surface& s, int32_t c) { Box(s, 0, 0, 6, 5, c, 2); },
       {"rrrrrr", "rrrrrr", "rrkkrr", "rrrrrr", "rrrrrr"}},
      {"filled rectangle past the edge", [](Surface& s, int32_t c) { FillRect(s, 4, 3, 5, 5, c); },
       {"kkkkkk", "kkkkkk", "kkkkkk", "kkkkrr", "kkkkrr"}},
      {"filled circle", [](Surface& s, int32_t c) { FillCircle(s, 2, 2, 2, c); },
       {"krrrkk", "rrrrrk", "rrrrrk", "rrrrrk", "krrrkk"}},
      {"filled circle over the corner", [](Surface& s, int32_t c) { FillCircle(s, 0, 0, 1, c); },
       {"rrkkkk", "rrkkkk", "kkkkkk", "kkkkkk", "kkkkkk"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface surface(6, 5);
    c.draw(surface, red);
    EXPECT_EQ(RowsOf(surface), c.expected);
  }
}

TEST(Text, DrawsInsideItsMeasuredBoxOnly) {
  TextStyle style;
  style.font_name = "DejaVu Sans";
  style.size_points = 10;
  style.colour = RGB(255, 255, 255);
  for (const bool bold : {false, true}) {
    SCOPED_TRACE(bold ? "bold" : "regular");
    style.bold = bold;
    Surface surface(80, 40);
    const int width = TextWidth("Hill 112", style), height = TextHeight(style);
    // With no width the box would be empty and every drawn pixel would count as outside.
    ASSERT_GT(width, 0);
    EXPECT_EQ(DrawText(surface, 5, 6, "Hill 112", style), 5 + width);
    int inside = 0, outside = 0;
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) {
        // The text is white on black, so a pixel of any other value than 0 was drawn, however
        // faint.
        if (surface.GetPixel(x, y) == 0) continue;
        const bool in_box = x >= 5 && x < 5 + width && y >= 6 && y < 6 + height;
        (in_box ? inside : outside) += 1;
      }
    }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
  }
  EXPECT_GT(TextWidth("Hill 1120", style), TextWidth("Hill 112", style));
  EXPECT_EQ(TextWidth("", style), 0);
}
