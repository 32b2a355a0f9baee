/*
 * Draws and measures single-line text through one shared route, style to font and bytes to
 * QString, so TextWidth agrees with the advance DrawText returns.
 */
#include "platform/draw/text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

#include "platform/draw/surface.h"
#include "platform/draw/surface_qt.h"
#include "platform/runtime/text_encoding.h"

namespace {

// Sized in pixels from the points at 96 dots an inch, so text measures the same on every screen.
QFont FontOf(const TextStyle& style) {
  QFont font(QString::fromStdString(style.font_name));
  // The default 8 points give 8 * 96 / 72 = 10.67, rounded to 11 pixels; the floor of 1 is there
  // because Qt rejects a pixel size of zero or less.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.size_points * 96.0 / 72.0))));
  font.setBold(style.bold);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QString ToolkitText(const std::string& text) {
  return QString::fromStdString(Windows1252ToUtf8(text));
}

}  // namespace

int DrawText(Surface& surface, int x, int y, const std::string& text, const TextStyle& style) {
  const QFont font = FontOf(style);
  const QString string = ToolkitText(text);
  const QFontMetrics metrics(font);
  QImage& image = SurfaceImage(surface);
  // An empty surface or text skips the painting, yet the advance below is still returned.
  if (!image.isNull() && !string.isEmpty()) {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(PixelOfColour(style.colour)));
    // QPainter places text by its baseline, so the ascent is added to turn the caller's top edge
    // into one.
    painter.drawText(x, y + metrics.ascent(), string);
  }
  return x + metrics.horizontalAdvance(string);
}

int TextWidth(const std::string& text, const TextStyle& style) {
  return QFontMetrics(FontOf(style)).horizontalAdvance(ToolkitText(text));
}

int TextHeight(const TextStyle& style) { return QFontMetrics(FontOf(style)).height(); }
