/*
 * Converts between twips and pixels and reports the primary screen's size and free area, asking Qt
 * afresh on each call. The screen queries share one helper, whose null result selects the fallback
 * size, so they also answer without a graphical application.
 */
#include "platform/runtime/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/runtime/numbers.h"

namespace {

QScreen* PrimaryScreen() {
  // Only a graphical application knows the screens.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

}  // namespace

int TwipsToPixels(int twips) { return static_cast<int>(DivideRounded(twips, kTwipsPerPixel)); }

// Multiplied in 64 bits, since a large pixel count times 15 can exceed an int.
int PixelsToTwips(int pixels) { return ClampToInt32(static_cast<long long>(pixels) * kTwipsPerPixel); }

int ScreenWidthPixels() {
  const QScreen* screen = PrimaryScreen();
  return screen ? screen->geometry().width() : 1920;
}

int ScreenHeightPixels() {
  const QScreen* screen = PrimaryScreen();
  return screen ? screen->geometry().height() : 1080;
}

int ScreenWidthTwips() { return PixelsToTwips(ScreenWidthPixels()); }

int ScreenHeightTwips() { return PixelsToTwips(ScreenHeightPixels()); }

ScreenRect FreeScreenAreaPixels() {
  const QScreen* screen = PrimaryScreen();
  // Without a screen the whole fallback area counts as free: 0, 0, 1920, 1080.
  if (!screen) return {0, 0, ScreenWidthPixels(), ScreenHeightPixels()};
  const QRect area = screen->availableGeometry();
  return {area.left(), area.top(), area.width(), area.height()};
}
