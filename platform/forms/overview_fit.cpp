#include "platform/forms/overview_fit.h"

#include "platform/runtime/twips.h"

OverviewFit FitOverviewInWindow(const Form& form, int columns, int rows, int bar) {
  constexpr int kFrameRoom = 40;  // what a window's frame and title take of the screen, in pixels
  const ScreenRect screen = FreeScreenAreaPixels();
  const int frame_width = TwipsToPixels(form.Width()) - form.ScaleWidth();
  const int frame_height = TwipsToPixels(form.Height()) - form.ScaleHeight();
  return FitOverview(columns, rows, form.ScaleWidth(), form.ScaleHeight(), screen.width - kFrameRoom - frame_width,
                     screen.height - kFrameRoom - frame_height, bar);
}
