/*
 * Rasterises simple shapes into one row-major array of colours, without blending: a pixel is
 * painted whole or left alone. Curves, lines and polygons decide by the pixel's centre, hence the
 * 0.5 added to columns and rows. FillRect and FillPolygon clip their loops and write to the array
 * directly, while the other shapes and both pastes rely on SetPixel to drop what falls outside.
 * Saving converts the array to a Surface, which writes the file. The free functions supply the
 * noise, shades, masks and hex outlines that callers combine with these shapes.
 */
#include "demo/demo_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/surface.h"

// The product is taken in int before the cast, so width x height must fit an int.
DemoPicture::DemoPicture(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), kBlack) {}

uint32_t DemoPicture::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kBlack;
  return pixels_[static_cast<size_t>(y * width_ + x)];
}

void DemoPicture::SetPixel(int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y * width_ + x)] = colour;
}

// A part outside is cut off, not shifted: x = -3 with width 5 paints columns 0 and 1. A zero or
// negative size paints nothing.
void DemoPicture::FillRect(int x, int y, int width, int height, uint32_t colour) {
  for (int row = std::max(0, y); row < std::min(height_, y + height); ++row)
    for (int column = std::max(0, x); column < std::min(width_, x + width); ++column)
      pixels_[static_cast<size_t>(row * width_ + column)] = colour;
}

// The four bars overlap at the corners, which is harmless in a single colour. They stay inside the
// rectangle only while `pen` is no larger than its width and height.
void DemoPicture::Frame(int x, int y, int width, int height, uint32_t colour, int pen) {
  FillRect(x, y, width, pen, colour);
  FillRect(x, y + height - pen, width, pen, colour);
  FillRect(x, y, pen, height, colour);
  FillRect(x + width - pen, y, pen, height, colour);
}

// Works row by row: finds where the outline crosses the row's centre line and fills between pairs
// of crossings (even-odd rule), so concave outlines work and the points may run either way round.
void DemoPicture::FillPolygon(const std::vector<CanvasPoint>& points, uint32_t colour) {
  if (points.size() < 3) return;
  for (int row = 0; row < height_; ++row) {
    const double y = row + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < points.size(); ++i) {
      const auto [x0, y0] = points[i];
      const auto [x1, y1] = points[(i + 1) % points.size()];
      // Each edge includes its upper end but not its lower one, so a corner lying exactly on the
      // centre line is not counted twice where the outline passes through. Horizontal edges never
      // match, which keeps the division below from dividing by zero.
      if ((y0 <= y && y < y1) || (y1 <= y && y < y0))
        crossings.push_back(x0 + (y - y0) * (x1 - x0) / (y1 - y0));
    }
    // Crossings come in edge order; only from left to right do neighbouring pairs enclose the
    // inside.
    std::sort(crossings.begin(), crossings.end());
    // A span takes the columns whose centres lie from the left crossing up to, but not including,
    // the right one: crossings 2.5 and 5.5 paint columns 2, 3 and 4. Polygons sharing an edge thus
    // neither overlap nor leave a gap.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int column = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
           column < std::min(width_, static_cast<int>(std::ceil(crossings[i + 1] - 0.5))); ++column)
        pixels_[static_cast<size_t>(row * width_ + column)] = colour;
  }
}

// Tests each pixel of the widened bounding box by its distance from the segment. A pen of 1 along
// y = 10 paints rows 9 and 10, whose centres are both exactly 0.5 away; along y = 10.5 it paints
// row 10 alone.
void DemoPicture::Line(double x0, double y0, double x1, double y1, uint32_t colour, double pen) {
  const double half = pen / 2.0;
  const int left = static_cast<int>(std::floor(std::min(x0, x1) - half));
  const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half));
  const int top = static_cast<int>(std::floor(std::min(y0, y1) - half));
  const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half));
  const double dx = x1 - x0, dy = y1 - y0;
  const double length2 = dx * dx + dy * dy;
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column) {
      const double px = column + 0.5, py = row + 0.5;
      // t is the nearest point's place along the segment, 0 at the start and 1 at the end. A
      // segment of no length keeps t = 0 and becomes a dot.
      double t = length2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / length2 : 0.0;
      // Without the clamp the distance would be to the endless line, and the ends would not be
      // round.
      t = std::clamp(t, 0.0, 1.0);
      const double ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
      if (ex * ex + ey * ey <= half * half) SetPixel(column, row, colour);
    }
}

// Both half-axes must be above zero, as they are divisors. The extra pixel on each side makes up
// for the casts, which cut towards zero.
void DemoPicture::FillEllipse(double cx, double cy, double rx, double ry, uint32_t colour) {
  for (int row = static_cast<int>(cy - ry) - 1; row <= static_cast<int>(cy + ry) + 1; ++row)
    for (int column = static_cast<int>(cx - rx) - 1; column <= static_cast<int>(cx + rx) + 1; ++column) {
      const double ex = (column + 0.5 - cx) / rx, ey = (row + 0.5 - cy) / ry;
      if (ex * ex + ey * ey <= 1.0) SetPixel(column, row, colour);
    }
}

void DemoPicture::Ellipse(double cx, double cy, double rx, double ry, uint32_t colour, double pen) {
  for (int row = static_cast<int>(cy - ry - pen) - 1; row <= static_cast<int>(cy + ry + pen) + 1; ++row)
    for (int column = static_cast<int>(cx - rx - pen) - 1; column <= static_cast<int>(cx + rx + pen) + 1;
         ++column) {
      const double outer_x = (column + 0.5 - cx) / (rx + pen / 2), outer_y = (row + 0.5 - cy) / (ry + pen / 2);
      // The inner half-axes are held at 0.5 or more, so a pen as thick as the ellipse cannot make
      // a divisor zero or negative.
      const double inner_x = (column + 0.5 - cx) / std::max(0.5, rx - pen / 2),
                   inner_y = (row + 0.5 - cy) / std::max(0.5, ry - pen / 2);
      if (outer_x * outer_x + outer_y * outer_y <= 1.0 && inner_x * inner_x + inner_y * inner_y > 1.0)
        SetPixel(column, row, colour);
    }
}

void DemoPicture::Paste(const DemoPicture& source, int x, int y) {
  for (int row = 0; row < source.height_; ++row)
    for (int column = 0; column < source.width_; ++column)
      SetPixel(x + column, y + row, source.Pixel(column, row));
}

void DemoPicture::PasteOver(const DemoPicture& source, int x, int y, uint32_t transparent) {
  for (int row = 0; row < source.height_; ++row)
    for (int column = 0; column < source.width_; ++column)
      if (source.Pixel(column, row) != transparent) SetPixel(x + column, y + row, source.Pixel(column, row));
}

namespace {
// The picture on a surface of the drawing layer, which writes the picture files.
Surface SurfaceOf(const std::vector<uint32_t>& pixels, int width, int height) {
  // Three bytes a pixel, with no padding between rows.
  std::vector<uint8_t> bits;
  bits.reserve(pixels.size() * 3);
  for (uint32_t pixel : pixels) {  // blue, green, red, rows from the top
    bits.push_back(static_cast<uint8_t>(BluePart(pixel)));
    bits.push_back(static_cast<uint8_t>(GreenPart(pixel)));
    bits.push_back(static_cast<uint8_t>(RedPart(pixel)));
  }
  Surface surface(width, height);
  surface.SetBitmapBits(bits, 3);
  return surface;
}
}  // namespace

bool DemoPicture::SaveBmp(const std::string& path) const { return SurfaceOf(pixels_, width_, height_).SaveBmp(path); }

bool DemoPicture::SaveGif(const std::string& path) const { return SurfaceOf(pixels_, width_, height_).SaveGif(path); }

double TextureNoise(double x, double y, int seed) {
  // Value noise on a 4-pixel lattice, smoothly interpolated: calm texture rather than speckle.
  auto lattice = [seed](int ix, int iy) {
    // Unsigned arithmetic wraps by definition, so negative lattice positions hash repeatably too.
    uint32_t h = static_cast<uint32_t>(ix) * 374761393u + static_cast<uint32_t>(iy) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
  };
  const double gx = x / 4.0, gy = y / 4.0;
  // floor, not a plain cast, keeps fx and fy within 0..1 left of and above zero: x = -2 gives gx =
  // -0.5, cell -1 and fx = 0.5.
  const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
  const double fx = gx - ix, fy = gy - iy;
  // The smoothing curve is flat at both ends, so no crease shows where cells meet: fx = 0.25
  // becomes about 0.16, while 0.5 stays 0.5.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double top = lattice(ix, iy) + sx * (lattice(ix + 1, iy) - lattice(ix, iy));
  const double bottom = lattice(ix, iy + 1) + sx * (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1));
  return top + sy * (bottom - top);
}

// Works on each part alone: 100 becomes 178 at amount 0.5 and 50 at -0.5. The clamp holds amounts
// beyond -1..1 at black or white.
uint32_t Shade(uint32_t colour, double amount) {
  auto part = [amount](int value) {
    const double shaded = amount >= 0 ? value + (255 - value) * amount : value * (1 + amount);
    return std::clamp(static_cast<int>(std::lround(shaded)), 0, 255);
  };
  return Rgb(part(RedPart(colour)), part(GreenPart(colour)), part(BluePart(colour)));
}

// The comparison is exact, so a detail drawn in the background colour inside a shape turns white
// in the mask as well.
DemoPicture MaskOf(const DemoPicture& picture, uint32_t background) {
  DemoPicture mask(picture.Width(), picture.Height());
  for (int row = 0; row < picture.Height(); ++row)
    for (int column = 0; column < picture.Width(); ++column)
      mask.SetPixel(column, row, picture.Pixel(column, row) == background ? kWhite : kBlack);
  return mask;
}

// The points run round from the top edge's left end, ready for FillPolygon. Width 40 with top 20
// gives an inset of 10: the top edge spans x + 10 to x + 30, and the side corners lie at half
// height.
std::vector<CanvasPoint> HexOutline(double x, double y, double width, double height, double top) {
  const double inset = (width - top) / 2.0;
  return {{x + inset, y},         {x + inset + top, y},     {x + width, y + height / 2.0},
          {x + inset + top, y + height}, {x + inset, y + height}, {x, y + height / 2.0}};
}
