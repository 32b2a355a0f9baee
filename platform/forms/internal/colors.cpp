/*
 * Converts between the game's integer colours and Qt's, and lets the contrast functions for
 * integer colours work on QColor by converting on the way in and out. System colours are looked up
 * in the application palette at each call, so they follow it when it changes.
 */
#include "platform/forms/internal/colors.h"

#include <QApplication>
#include <QPalette>

#include "platform/draw/contrast.h"

QColor ToQColor(int32_t colour) {
  const auto value = static_cast<uint32_t>(colour);
  if (value & 0x80000000u) {
    const QPalette palette = QApplication::palette();
    switch (value & 0xFFu) {
      case 0x05: return palette.color(QPalette::Base);            // window background
      case 0x08: return palette.color(QPalette::Text);            // window text
      case 0x0D: return palette.color(QPalette::Highlight);
      case 0x0E: return palette.color(QPalette::HighlightedText);
      case 0x11: return palette.color(QPalette::Disabled, QPalette::Text);  // grey text
      case 0x12: return palette.color(QPalette::ButtonText);
      default: return palette.color(QPalette::Button);            // button face and the rest
    }
  }
  // Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0.
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

// The pixel's alpha is dropped, so a transparent pixel becomes its plain colour.
int32_t FromQRgb(QRgb pixel) {
  return static_cast<int32_t>(static_cast<uint32_t>(qRed(pixel)) | (static_cast<uint32_t>(qGreen(pixel)) << 8) |
                              (static_cast<uint32_t>(qBlue(pixel)) << 16));
}

int32_t FromQColor(const QColor& colour) { return FromQRgb(colour.rgb()); }

double ContrastRatio(const QColor& a, const QColor& b) { return ContrastRatio(FromQColor(a), FromQColor(b)); }

QColor ReadableShade(const QColor& colour, const QColor& background, double least) {
  return ToQColor(ReadableShade(FromQColor(colour), FromQColor(background), least));
}
