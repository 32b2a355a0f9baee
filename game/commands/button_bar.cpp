// The main map window's button bar: the pictures of its 38 command buttons, drawn usable, pressed or
// greyed by the states the button rules compute.

#include "game/commands/button_states.h"
#include "game/commands/main_map_window.h"
#include "game/data/pictures.h"
#include "game/dialogs/objectives_window.h"
#include "game/dialogs/review_window.h"

namespace {
// Columns of a button's pictures in the button sheet: up and usable, pressed, not usable.
constexpr int kUpColumn = 0;
constexpr int kPressedColumn = kButtonWidth;
constexpr int kGreyColumn = 2 * kButtonWidth;
constexpr int kEndTurnButton = 25;
constexpr int kExitButton = 26;
}  // namespace

void MainMapWindow::ButtonStatus() {
  ComputeButtonStates();
  for (int k = 1; k < kCommandButtonCount; ++k)
    DrawButtonPicture(k, buttons_dc, button_enabled(k) == -1 ? kUpColumn : kGreyColumn, (k - 1) * kButtonHeight);
  button_enabled(kEndTurnButton) = -1;
  // A command has changed units: the labels that describe one show it as it now is.
  RefreshUnitDescriptions();
  Refresh();
}

void MainMapWindow::Label5_MouseDown(int index, int, int, float, float) {
  if (button_enabled.Upper() != kCommandButtonCount - 1) ResetButtonStates();
  button_enabled(kEndTurnButton) = -1;
  button_enabled(kExitButton) = -1;
  Form17.Unload();
  review.Unload();
  if (index == 0) {
    DrawButtonPicture(0, help_button_dc, kPressedColumn, 0);
  } else if (index > 0 && index < kCommandButtonCount && button_enabled(index) == -1) {
    DrawButtonPicture(index, buttons_dc, kPressedColumn, (index - 1) * kButtonHeight);
  } else {
    return;
  }
  Refresh();
}
