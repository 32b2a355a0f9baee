#pragma once
// Lines, boxes and filled shapes drawn on a surface in one colour (0x00BBGGRR), without smoothing.

#include <cstdint>

class Surface;

// A line from (x1, y1) to (x2, y2), both end pixels included, `pen_width` pixels wide.
void Line(Surface& surface, int x1, int y1, int x2, int y2, int32_t colour, int pen_width = 1);
// The outline of the width x height rectangle at (x, y), its pen `pen_width` pixels wide drawn
// inside the rectangle.
void Box(Surface& surface, int x, int y, int width, int height, int32_t colour, int pen_width = 1);
// The width x height rectangle at (x, y) filled with the colour.
void FillRect(Surface& surface, int x, int y, int width, int height, int32_t colour);
// A filled circle of the given radius centred on (centre_x, centre_y).
void FillCircle(Surface& surface, int centre_x, int centre_y, int radius, int32_t colour);
