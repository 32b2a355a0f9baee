#pragma once
// The toolkit image behind a Surface; included only by the platform layer's own sources.

#include <QImage>

#include "platform/draw/surface.h"

struct Surface::Impl {
  QImage image;  // always QImage::Format_RGB32 (0xFFRRGGBB), or null when the surface is empty
  mutable std::string last_error;  // why the last load or save failed; a save is a const act
};

// The image a surface draws into (Format_RGB32); paint it into widgets or draw on it with QPainter.
QImage& SurfaceImage(Surface& surface);
// The image a surface draws into (Format_RGB32).
const QImage& SurfaceImage(const Surface& surface);

// A surface colour (0x00BBGGRR) as an image pixel (0xFFRRGGBB).
inline QRgb PixelOfColour(int32_t colour) {
  return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}
// An image pixel (0xAARRGGBB) as a surface colour (0x00BBGGRR).
inline int32_t ColourOfPixel(QRgb pixel) { return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)); }
