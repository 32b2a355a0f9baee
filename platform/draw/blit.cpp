#include "platform/draw/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/draw/surface_qt.h"

namespace {

enum class RasterOperation { kCopy, kAnd, kPaint, kMergePaint, kBlack };

bool RasterOperationOf(uint32_t rop, RasterOperation& operation) {
  switch (rop) {
    case SRCCOPY: operation = RasterOperation::kCopy; return true;
    case SRCAND: operation = RasterOperation::kAnd; return true;
    case SRCPAINT: operation = RasterOperation::kPaint; return true;
    case MERGEPAINT: operation = RasterOperation::kMergePaint; return true;
    case BLACKNESS:
    case 0: operation = RasterOperation::kBlack; return true;
    default: return false;
  }
}

constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kBlackPixel = kOpaque;

// One pixel of the result; the top byte stays opaque so the image keeps being a plain RGB picture.
inline QRgb Combine(RasterOperation operation, QRgb destination, QRgb source) {
  switch (operation) {
    case RasterOperation::kCopy: return source | kOpaque;
    case RasterOperation::kAnd: return (destination & source) | kOpaque;
    case RasterOperation::kPaint: return destination | source | kOpaque;
    case RasterOperation::kMergePaint: return destination | ~source | kOpaque;
    case RasterOperation::kBlack: return kBlackPixel;
  }
  return destination;
}

// Applies the operation along one row; the loops are apart so each one stays a tight loop.
void CombineRow(RasterOperation operation, QRgb* destination, const QRgb* source, int count) {
  switch (operation) {
    case RasterOperation::kCopy:
      std::memmove(destination, source, sizeof(QRgb) * count);
      return;
    case RasterOperation::kAnd:
      for (int i = 0; i < count; ++i) destination[i] = (destination[i] & source[i]) | kOpaque;
      return;
    case RasterOperation::kPaint:
      for (int i = 0; i < count; ++i) destination[i] |= source[i];
      return;
    case RasterOperation::kMergePaint:
      for (int i = 0; i < count; ++i) destination[i] |= ~source[i] | kOpaque;
      return;
    case RasterOperation::kBlack:
      std::fill(destination, destination + count, kBlackPixel);
      return;
  }
}

struct Rectangle {
  int x, y, w, h;
};

// The part of (x, y, w, h) inside a width x height surface.
Rectangle ClipToSurface(Rectangle r, int width, int height) {
  const int left = std::max(r.x, 0), top = std::max(r.y, 0);
  const int right = std::min(r.x + r.w, width), bottom = std::min(r.y + r.h, height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// A surface without a picture draws as black, whatever the operation makes of black: a copy, an AND
// and a clear give black rows, an OR leaves them, a merge paint gives white.
void CombineWithBlack(QImage& destination, Rectangle r, RasterOperation operation) {
  r = ClipToSurface(r, destination.width(), destination.height());
  if (operation == RasterOperation::kPaint || r.w == 0) return;
  const QRgb result = Combine(operation, kBlackPixel, kBlackPixel);
  for (int row = r.y; row < r.y + r.h; ++row) {
    QRgb* pixels = reinterpret_cast<QRgb*>(destination.scanLine(row)) + r.x;
    std::fill(pixels, pixels + r.w, result);
  }
}

// Every copy and paint asked for since the program started.
uint64_t rectangles_drawn = 0;

}  // namespace

uint64_t RectanglesDrawn() { return rectangles_drawn; }

void RestartRectangleCount() { rectangles_drawn = 0; }

bool BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
            uint32_t rop) {
  ++rectangles_drawn;
  RasterOperation operation;
  if (!RasterOperationOf(rop, operation) || w < 0 || h < 0) return false;
  QImage& destination = SurfaceImage(dst);
  if (destination.isNull()) return true;
  const QImage& source = SurfaceImage(src);
  if (operation == RasterOperation::kBlack || source.isNull()) {
    CombineWithBlack(destination, {x, y, w, h}, operation);
    return true;
  }

  // Clip both rectangles together so each destination pixel keeps its own source pixel.
  const int shift_x = std::max({0, -x, -sx});
  const int shift_y = std::max({0, -y, -sy});
  x += shift_x, sx += shift_x, w -= shift_x;
  y += shift_y, sy += shift_y, h -= shift_y;
  w = std::min({w, destination.width() - x, source.width() - sx});
  h = std::min({h, destination.height() - y, source.height() - sy});
  if (w <= 0 || h <= 0) return true;

  if (&dst == &src) {
    // A copy of a surface onto itself (a scroll): rows are walked away from the overlap and each
    // row is moved as a whole, so no source pixel is overwritten before it is read.
    if (operation != RasterOperation::kCopy) {
      const Surface snapshot = src;
      return BitBlt(dst, x, y, w, h, snapshot, sx, sy, rop);
    }
    uchar* bits = destination.bits();
    const qsizetype stride = destination.bytesPerLine();
    for (int i = 0; i < h; ++i) {
      const int row = (y > sy) ? h - 1 - i : i;
      std::memmove(bits + (y + row) * stride + 4 * x, bits + (sy + row) * stride + 4 * sx,
                   4 * static_cast<size_t>(w));
    }
    return true;
  }

  uchar* destination_bits = destination.bits();
  const uchar* source_bits = source.constBits();
  const qsizetype destination_stride = destination.bytesPerLine();
  const qsizetype source_stride = source.bytesPerLine();
  for (int row = 0; row < h; ++row) {
    CombineRow(operation,
               reinterpret_cast<QRgb*>(destination_bits + (y + row) * destination_stride) + x,
               reinterpret_cast<const QRgb*>(source_bits + (sy + row) * source_stride) + sx, w);
  }
  return true;
}

namespace {

// The part of a w x h copy from (sx, sy) of a source to (x, y) of a destination that lies on both:
// how far its corner moves in, and its size.
Rectangle ClipCopy(int x, int y, int w, int h, const QImage& destination, int sx, int sy, const QImage& source) {
  const int shift_x = std::max({0, -x, -sx}), shift_y = std::max({0, -y, -sy});
  const int width = std::min({w - shift_x, destination.width() - x - shift_x, source.width() - sx - shift_x});
  const int height = std::min({h - shift_y, destination.height() - y - shift_y, source.height() - sy - shift_y});
  return {shift_x, shift_y, std::max(0, width), std::max(0, height)};
}

}  // namespace

void MaskedPaint(Surface& dst, int x, int y, int w, int h, const Surface& mask, int mx, int my, const Surface& picture,
                 int px, int py) {
  ++rectangles_drawn;
  QImage& destination = SurfaceImage(dst);
  const QImage& mask_image = SurfaceImage(mask);
  const QImage& picture_image = SurfaceImage(picture);
  const bool apart = &dst != &mask && &dst != &picture;
  if (destination.isNull() || w <= 0 || h <= 0) return;
  const Rectangle through_mask = ClipCopy(x, y, w, h, destination, mx, my, mask_image);
  const Rectangle from_picture = ClipCopy(x, y, w, h, destination, px, py, picture_image);
  const bool alike = through_mask.x == from_picture.x && through_mask.y == from_picture.y &&
                     through_mask.w == from_picture.w && through_mask.h == from_picture.h;
  if (!apart || mask_image.isNull() || picture_image.isNull() || !alike) {
    BitBlt(dst, x, y, w, h, mask, mx, my, SRCAND);
    BitBlt(dst, x, y, w, h, picture, px, py, SRCPAINT);
    return;
  }
  const Rectangle r = through_mask;
  uchar* destination_bits = destination.bits();
  const qsizetype stride = destination.bytesPerLine();
  for (int row = 0; row < r.h; ++row) {
    QRgb* pixels = reinterpret_cast<QRgb*>(destination_bits + (y + r.y + row) * stride) + x + r.x;
    const QRgb* cut = reinterpret_cast<const QRgb*>(mask_image.constScanLine(my + r.y + row)) + mx + r.x;
    const QRgb* paint = reinterpret_cast<const QRgb*>(picture_image.constScanLine(py + r.y + row)) + px + r.x;
    for (int i = 0; i < r.w; ++i) pixels[i] = (pixels[i] & cut[i]) | paint[i] | kOpaque;
  }
}

bool StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, uint32_t rop) {
  ++rectangles_drawn;
  RasterOperation operation;
  if (!RasterOperationOf(rop, operation) || w <= 0 || h <= 0) return false;
  if (sw == 0 || sh == 0) return false;
  QImage& destination = SurfaceImage(dst);
  if (destination.isNull()) return true;
  if (operation == RasterOperation::kBlack || SurfaceImage(src).isNull()) {
    CombineWithBlack(destination, {x, y, w, h}, operation);
    return true;
  }
  if (&dst == &src) {
    const Surface snapshot = src;
    return StretchBlt(dst, x, y, w, h, snapshot, sx, sy, sw, sh, rop);
  }
  const QImage& source = SurfaceImage(src);

  // The source rectangle runs between its two corners sx and sx + sw, so with a negative width
  // it is the cell left of sx, read from its right edge.
  const bool mirror_x = sw < 0, mirror_y = sh < 0;
  const int source_left = mirror_x ? sx + sw : sx, source_width = mirror_x ? -sw : sw;
  const int source_top = mirror_y ? sy + sh : sy, source_height = mirror_y ? -sh : sh;

  // Nearest pixel: destination pixel i takes source pixel i * source size / destination size.
  // Columns that fall outside either surface are dropped once, before the rows are walked.
  std::vector<int> destination_columns, source_columns;
  destination_columns.reserve(w);
  source_columns.reserve(w);
  for (int i = 0; i < w; ++i) {
    const int offset = static_cast<int>(static_cast<int64_t>(i) * source_width / w);
    const int column = x + i;
    const int source_x = mirror_x ? source_left + source_width - 1 - offset : source_left + offset;
    if (column < 0 || column >= destination.width()) continue;
    if (source_x < 0 || source_x >= source.width()) continue;
    destination_columns.push_back(column);
    source_columns.push_back(source_x);
  }
  const int count = static_cast<int>(destination_columns.size());
  std::vector<QRgb> gathered(count);
  for (int j = 0; j < h; ++j) {
    const int row = y + j;
    if (row < 0 || row >= destination.height()) continue;
    const int offset = static_cast<int>(static_cast<int64_t>(j) * source_height / h);
    const int source_row = mirror_y ? source_top + source_height - 1 - offset : source_top + offset;
    if (source_row < 0 || source_row >= source.height()) continue;
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(source_row));
    QRgb* out = reinterpret_cast<QRgb*>(destination.scanLine(row));
    for (int i = 0; i < count; ++i) gathered[i] = in[source_columns[i]];
    // The destination columns of a row are consecutive, so the row is combined in one run.
    if (count > 0) CombineRow(operation, out + destination_columns[0], gathered.data(), count);
  }
  return true;
}
