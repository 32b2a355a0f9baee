#include "platform/draw/shapes.h"

#include <QPainter>

#include <algorithm>

#include "platform/draw/surface.h"
#include "platform/draw/surface_qt.h"

void Line(Surface& surface, int x1, int y1, int x2, int y2, int32_t colour, int pen_width) {
  QImage& image = SurfaceImage(surface);
  if (image.isNull()) return;
  if (x1 == x2 && y1 == y2 && pen_width <= 1) {
    surface.SetPixel(x1, y1, colour);
    return;
  }
  QPainter painter(&image);
  QPen pen{QColor(PixelOfColour(colour))};
  pen.setWidth(std::max(pen_width, 1));
  // A thin line includes both end pixels; a thick one ends in rounded caps, as wide pens do.
  pen.setCapStyle(pen_width > 1 ? Qt::RoundCap : Qt::SquareCap);
  painter.setPen(pen);
  painter.drawLine(x1, y1, x2, y2);
}

void Box(Surface& surface, int x, int y, int width, int height, int32_t colour, int pen_width) {
  if (width <= 0 || height <= 0) return;
  // The pen is laid inside the rectangle as bands, so the box never spills past its corners.
  const int band = std::clamp(pen_width, 1, std::min((width + 1) / 2, (height + 1) / 2));
  FillRect(surface, x, y, width, band, colour);
  FillRect(surface, x, y + height - band, width, band, colour);
  FillRect(surface, x, y, band, height, colour);
  FillRect(surface, x + width - band, y, band, height, colour);
}

void FillRect(Surface& surface, int x, int y, int width, int height, int32_t colour) {
  QImage& image = SurfaceImage(surface);
  if (image.isNull() || width <= 0 || height <= 0) return;
  const QRect area = QRect(x, y, width, height).intersected(image.rect());
  const QRgb pixel = PixelOfColour(colour);
  for (int row = area.top(); row <= area.bottom(); ++row) {
    QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
    std::fill(pixels + area.left(), pixels + area.right() + 1, pixel);
  }
}

void FillCircle(Surface& surface, int centre_x, int centre_y, int radius, int32_t colour) {
  QImage& image = SurfaceImage(surface);
  if (image.isNull() || radius < 0) return;
  // Every pixel whose centre lies within the radius: symmetric and the same on every machine.
  const QRgb pixel = PixelOfColour(colour);
  const int64_t limit = static_cast<int64_t>(radius) * radius + radius;
  for (int dy = -radius; dy <= radius; ++dy) {
    const int row = centre_y + dy;
    if (row < 0 || row >= image.height()) continue;
    QRgb* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int dx = -radius; dx <= radius; ++dx) {
      const int column = centre_x + dx;
      if (column < 0 || column >= image.width()) continue;
      if (static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy <= limit) {
        pixels[column] = pixel;
      }
    }
  }
}
