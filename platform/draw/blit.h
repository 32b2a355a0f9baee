#pragma once
// Copying rectangles between surfaces with a raster operation, as the map view and editors draw.

#include <cstdint>

class Surface;

// Raster operation: the destination becomes the source.
constexpr uint32_t SRCCOPY = 0xCC0020;
// Raster operation: destination AND source (a mask's black cuts the shape out of the background).
constexpr uint32_t SRCAND = 0x8800C6;
// Raster operation: destination OR source (the picture painted into the cut-out).
constexpr uint32_t SRCPAINT = 0xEE0086;
// Raster operation: destination OR NOT source.
constexpr uint32_t MERGEPAINT = 0xBB0226;
// Raster operation: the rectangle becomes black (the value 0 does the same).
constexpr uint32_t BLACKNESS = 0x42;

// Copies the w x h rectangle at (sx, sy) of `src` to (x, y) of `dst` through `rop`; clipped at both
// surfaces' edges; `src` may be `dst` (overlapping scrolls copy correctly); a source without a
// picture draws as black. False for an unknown raster operation or a negative size.
bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            uint32_t rop);

// Paints the w x h rectangle at (px, py) of `picture` through the rectangle at (mx, my) of `mask` onto
// (x, y) of `dst`: each pixel becomes (dst AND mask) OR picture, the same as BitBlt with SRCAND from the
// mask and then SRCPAINT from the picture, in one pass where both rectangles lie alike on their surfaces.
void MaskedPaint(Surface& dst, int x, int y, int w, int h, const Surface& mask, int mx, int my, const Surface& picture,
                 int px, int py);

// Copies the sw x sh rectangle at (sx, sy) of `src` scaled onto the w x h rectangle at (x, y) of
// `dst` through `rop`, nearest pixel. A negative sw mirrors left to right (the source rectangle then
// runs from sx + sw up to sx, so sx is the cell's right edge); a negative sh mirrors top to bottom.
// Clipped at both surfaces' edges; a source without a picture draws as black. False for an unknown
// raster operation, a non-positive w or h, or a zero sw or sh.
bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, uint32_t rop);

// The number of copies and paints asked of BitBlt, StretchBlt and MaskedPaint since the program
// started: the work of a drawing, which a test counts as the difference across it.
uint64_t RectanglesDrawn();
// Counts them from 0 again, as at the program's start.
void RestartRectangleCount();
