/*
 * Checks how BitBlt, StretchBlt and MaskedPaint combine a source with what is already on a
 * surface, and which pixels they may touch. Small surfaces are built from rows of letters, drawn
 * on, and read back as letters, so an expected result can be worked out by eye. White is all ones
 * and black all zeros, which is what the mask tests build on: AND with white and OR with black
 * both leave a pixel as it was.
 */
#include <gtest/gtest.h>

#include "platform/draw/surface.h"
#include "tests/platform/draw/pixel_rows.h"

using Rows = std::vector<std::string>;

namespace {

// Single pixels let a case use colours that have no letter, compared by their number.
Surface OnePixel(int32_t colour) {
  Surface surface(1, 1);
  surface.SetPixel(0, 0, colour);
  return surface;
}

}  // namespace

TEST(RasterOperations, CombineEachPixelAsTheirLogicSays) {
  struct Case {
    uint32_t rop;
    int32_t destination, source, expected;
  };
  // The operations work bit by bit on the whole colour. For SRCAND, FF0F0F and F0F0FF share
  // F0000F. For MERGEPAINT, the source FF00F0 inverted is 00FF0F, and OR with 000011 gives 00FF1F.
  // The last two rows ignore both colours and give black.
  const Case cases[] = {
      {SRCCOPY, 0x123456, 0xABCDEF, 0xABCDEF},
      {SRCAND, 0xFF0F0F, 0xF0F0FF, 0xF0000F},
      {SRCPAINT, 0x100F01, 0x010102, 0x110F03},
      {MERGEPAINT, 0x000011, 0xFF00F0, 0x00FF1F},  // destination OR NOT source
      {BLACKNESS, 0x123456, 0xFFFFFF, 0x000000},
      {0, 0x123456, 0xFFFFFF, 0x000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rop " << std::hex << c.rop);
    Surface destination = OnePixel(c.destination);
    EXPECT_TRUE(BitBlt(destination, 0, 0, 1, 1, OnePixel(c.source), 0, 0, c.rop));
    EXPECT_EQ(destination.GetPixel(0, 0), c.expected);
    // At one pixel to one, stretching must give the same result as the plain copy.
    Surface stretched = OnePixel(c.destination);
    EXPECT_TRUE(StretchBlt(stretched, 0, 0, 1, 1, OnePixel(c.source), 0, 0, 1, 1, c.rop));
    EXPECT_EQ(stretched.GetPixel(0, 0), c.expected);
  }
}

// The order matters: the mask first blackens the shape, then the picture is ORed into the black.
// On the first row "bbb" AND "wkw" gives "bkb", and OR "kyk" gives "byb". Without the first pass
// the yellow would mix with the blue below it to white.
TEST(RasterOperations, MaskThenPictureDrawsThePictureShapeOverTheBackground) {
  Surface screen = SurfaceFromRows({"bbbbb", "bbbbb", "bbbbb"});
  const Surface mask = SurfaceFromRows({"wkw", "kkk"});     // black where the picture goes
  const Surface picture = SurfaceFromRows({"kyk", "rgr"});  // black outside its shape
  EXPECT_TRUE(BitBlt(screen, 1, 1, 3, 2, mask, 0, 0, SRCAND));
  EXPECT_TRUE(BitBlt(screen, 1, 1, 3, 2, picture, 0, 0, SRCPAINT));
  EXPECT_EQ(RowsOf(screen), (Rows{"bbbbb", "bbybb", "brgrb"}));
}

// The one-pass masked paint gives what the mask's AND and the picture's OR give, also where the
// rectangles run over the edge of the screen, the mask or the picture, and from a missing mask.
TEST(RasterOperations, AMaskedPaintIsTheMasksAndThenThePicturesOr) {
  const Surface mask = SurfaceFromRows({"wkwk", "kkkw", "wkww"});
  const Surface picture = SurfaceFromRows({"kykrg", "rgrkk", "kbkkc"});
  // The mask and the picture have their own starting points, mx, my and px, py. The last case is 5
  // wide over a mask of 4, so the picture goes on where the mask has ended, and the single pass
  // must treat that column as the two separate passes do.
  const struct { int x, y, w, h, mx, my, px, py; } cases[] = {
      {1, 1, 3, 2, 0, 0, 0, 0}, {-1, 0, 4, 3, 0, 0, 1, 0}, {3, 2, 4, 3, 1, 1, 0, 0},
      {0, 0, 4, 3, 1, 0, 0, 0}, {2, -1, 3, 3, 0, 0, 2, 1}, {0, 0, 5, 3, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " from " << c.mx << ", " << c.px);
    Surface two_passes = SurfaceFromRows({"bbbbb", "bybgb", "bbbbb", "rrrrr"});
    Surface one_pass = two_passes;
    BitBlt(two_passes, c.x, c.y, c.w, c.h, mask, c.mx, c.my, SRCAND);
    BitBlt(two_passes, c.x, c.y, c.w, c.h, picture, c.px, c.py, SRCPAINT);
    MaskedPaint(one_pass, c.x, c.y, c.w, c.h, mask, c.mx, c.my, picture, c.px, c.py);
    EXPECT_EQ(RowsOf(one_pass), RowsOf(two_passes));
  }
  // Were the missing mask taken as white, the green would stay under the black pixels and the row
  // would read "gyg".
  Surface screen = SurfaceFromRows({"ggg"});
  MaskedPaint(screen, 0, 0, 3, 1, Surface(), 0, 0, picture, 0, 0);  // a missing mask cuts all out
  EXPECT_EQ(RowsOf(screen), (Rows{"kyk"}));
}

TEST(RasterOperations, BlackOperationsPaintOnlyTheirRectangle) {
  for (const uint32_t rop : {0u, BLACKNESS}) {
    Surface screen = SurfaceFromRows({"wwww", "wwww", "wwww"});
    // The rectangle is 5 wide from column 1 of a 4-wide surface, so it is cut to columns 1 to 3.
    // The surface is its own source here, as its colours play no part.
    EXPECT_TRUE(BitBlt(screen, 1, 1, 5, 1, screen, 0, 0, rop));
    EXPECT_EQ(RowsOf(screen), (Rows{"wwww", "wkkk", "wwww"}));
  }
}

TEST(RasterOperations, CopiesAreClippedAtBothSurfacesEdges) {
  const Surface source = SurfaceFromRows({"rgb", "ycm"});
  struct Case {
    int x, y, w, h, sx, sy;
    Rows expected;
  };
  // Clipping drops pixels without shifting the rest. Starting at -1, the red column falls off the
  // left edge and green lands in column 0. Starting at -1, -1 in the source, its corner pixel
  // lands one further right and down, at 2, 2.
  const Case cases[] = {
      {-1, 0, 3, 2, 0, 0, {"gbww", "cmww", "wwww"}},   // left of the destination
      {2, 2, 3, 2, 0, 0, {"wwww", "wwww", "wwrg"}},    // past its right and bottom edges
      {0, 0, 4, 2, 1, 1, {"cmww", "wwww", "wwww"}},    // past the source's edges
      {1, 1, 3, 2, -1, -1, {"wwww", "wwww", "wwrg"}},  // before the source's corner
      {5, 0, 2, 2, 0, 0, {"wwww", "wwww", "wwww"}},    // wholly outside
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y << " from " << c.sx << ","
                                    << c.sy);
    Surface screen = SurfaceFromRows({"wwww", "wwww", "wwww"});
    // A copy clipped away entirely still counts as a success.
    EXPECT_TRUE(BitBlt(screen, c.x, c.y, c.w, c.h, source, c.sx, c.sy, SRCCOPY));
    EXPECT_EQ(RowsOf(screen), c.expected);
  }
}

// Source and destination overlap, so pixels must be read before they are overwritten. Scrolling
// "rgbb" right has to give "rrgb"; a simple copy from left to right would smear the red along the
// row.
TEST(RasterOperations, ScrollingASurfaceOntoItselfCopiesInEveryDirection) {
  struct Case {
    const char* direction;
    int x, y, w, h, sx, sy;
    Rows expected;
  };
  // The strip the scroll leaves behind keeps its old pixels, for the caller to draw over.
  const Case cases[] = {
      {"right", 1, 0, 3, 3, 0, 0, {"rrgb", "yycm", "kkwr"}},
      {"left", 0, 0, 3, 3, 1, 0, {"gbbb", "cmmm", "wrrr"}},
      {"down", 0, 1, 4, 2, 0, 0, {"rgbb", "rgbb", "ycmm"}},
      {"up", 0, 0, 4, 2, 0, 1, {"ycmm", "kwrr", "kwrr"}},
      {"diagonal", 1, 1, 3, 2, 0, 0, {"rgbb", "yrgb", "kycm"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    Surface buffer = SurfaceFromRows({"rgbb", "ycmm", "kwrr"});
    EXPECT_TRUE(BitBlt(buffer, c.x, c.y, c.w, c.h, buffer, c.sx, c.sy, SRCCOPY));
    EXPECT_EQ(RowsOf(buffer), c.expected);
  }
}

// Combining in place from left to right would read the white just written to column 2 and carry it
// on into column 3, giving "kwww".
TEST(RasterOperations, OverlappingMaskedCopyOntoItselfReadsTheSourceBeforeChangingIt) {
  Surface buffer = SurfaceFromRows({"kwkk"});
  EXPECT_TRUE(BitBlt(buffer, 1, 0, 3, 1, buffer, 0, 0, SRCPAINT));
  EXPECT_EQ(RowsOf(buffer), (Rows{"kwwk"}));
}

// An empty source is read as black over the whole rectangle, unlike a source that merely ends
// early, where the destination keeps its pixels. OR with that black leaves the lower row white.
TEST(RasterOperations, ASurfaceWithoutPictureDrawsBlack) {
  const Surface nothing;
  Surface screen = SurfaceFromRows({"www", "www"});
  EXPECT_TRUE(BitBlt(screen, 0, 0, 2, 1, nothing, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(screen, 0, 1, 3, 1, nothing, 0, 0, SRCPAINT));
  EXPECT_TRUE(StretchBlt(screen, 2, 0, 1, 1, nothing, 0, 0, 5, 5, SRCAND));
  EXPECT_EQ(RowsOf(screen), (Rows{"kkk", "www"}));
}

// A source width of 0 is refused in StretchBlt, while a negative one there is a valid way to
// mirror. In BitBlt a negative width is refused.
TEST(RasterOperations, RefuseUnknownOperationsAndNegativeSizesWithoutDrawing) {
  const Surface source = SurfaceFromRows({"rr", "rr"});
  Surface screen = SurfaceFromRows({"ww", "ww"});
  EXPECT_FALSE(BitBlt(screen, 0, 0, 2, 2, source, 0, 0, 0x123456));
  EXPECT_FALSE(BitBlt(screen, 0, 0, -2, 2, source, 0, 0, SRCCOPY));
  EXPECT_FALSE(StretchBlt(screen, 0, 0, 2, 2, source, 0, 0, 2, 2, 0x660046));
  EXPECT_FALSE(StretchBlt(screen, 0, 0, 2, 2, source, 0, 0, 0, 2, SRCCOPY));
  EXPECT_EQ(RowsOf(screen), (Rows{"ww", "ww"}));
}

TEST(StretchBlt, ScalesAndMirrorsWithNearestPixels) {
  // A sheet of two 3 x 2 cells; the second cell is the one drawn.
  const Surface sheet = SurfaceFromRows({"kkkrgb", "kkkycm"});
  struct Case {
    const char* what;
    int w, h, sx, sy, sw, sh;
    Rows expected;
  };
  // A negative source size reads backwards from an edge that is itself left out: from 6 with -3
  // come columns 5, 4, 3. Halving takes the first pixel of each pair in reading order, so columns
  // 2 to 5 give 2 and 4, "kg", and mirrored from 6 they give 5 and 3, "br". The doubled cell is 6
  // x 4 and is cut to the screen's 4 x 3.
  const Case cases[] = {
      {"same size", 3, 2, 3, 0, 3, 2, {"rgbw", "ycmw", "wwww"}},
      {"mirrored from the cell's right edge", 3, 2, 6, 0, -3, 2, {"bgrw", "mcyw", "wwww"}},
      {"mirrored top to bottom", 3, 2, 3, 2, 3, -2, {"ycmw", "rgbw", "wwww"}},
      {"doubled", 6, 4, 3, 0, 3, 2, {"rrgg", "rrgg", "yycc"}},
      {"halved", 2, 1, 2, 0, 4, 2, {"kgww", "wwww", "wwww"}},
      {"halved and mirrored", 2, 1, 6, 0, -4, 2, {"brww", "wwww", "wwww"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Surface screen = SurfaceFromRows({"wwww", "wwww", "wwww"});
    EXPECT_TRUE(StretchBlt(screen, 0, 0, c.w, c.h, sheet, c.sx, c.sy, c.sw, c.sh, SRCCOPY));
    EXPECT_EQ(RowsOf(screen), c.expected);
  }
}

// The rectangle sticks out one column to the right. Mirroring applies to the full width before the
// cut: the icon's top row "krr" turns to "rrk", and its first two pixels land in columns 1 and 2.
TEST(StretchBlt, MirroredMaskedIconLandsWhereTheUnmirroredOneWould) {
  // An icon facing right, its mask, and the same drawn mirrored into a clipped corner.
  const Surface icons = SurfaceFromRows({"krr", "kkg"});
  const Surface masks = SurfaceFromRows({"wkk", "wwk"});
  Surface screen = SurfaceFromRows({"bbb", "bbb"});
  EXPECT_TRUE(StretchBlt(screen, 1, 0, 3, 2, masks, 3, 0, -3, 2, SRCAND));
  EXPECT_TRUE(StretchBlt(screen, 1, 0, 3, 2, icons, 3, 0, -3, 2, SRCPAINT));
  EXPECT_EQ(RowsOf(screen), (Rows{"brr", "bgb"}));
}

// With no picture ORed in afterwards, the mask's black stays as a silhouette. Halved and mirrored,
// the top row takes mask columns 3 and 1, black and white, so yellow survives on the right.
TEST(StretchBlt, ShrunkSilhouetteIsTheMaskAlone) {
  const Surface masks = SurfaceFromRows({"wwkk", "wwkk", "kkkk", "kkkk"});
  Surface screen = SurfaceFromRows({"yy", "yy"});
  EXPECT_TRUE(StretchBlt(screen, 0, 0, 2, 2, masks, 4, 0, -4, 4, SRCAND));
  EXPECT_EQ(RowsOf(screen), (Rows{"ky", "kk"}));
}
