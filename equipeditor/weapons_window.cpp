#include "equipeditor/weapons_window.h"

#include "platform/runtime/twips.h"

WeaponsWindow::WeaponsWindow() {
  SetCaption("Weapons/Ordnance");
  // Beside the record editor on a screen wide enough for both; on a narrower one it keeps to the
  // screen's right edge, where the whole list can be read.
  constexpr int kLeft = 15 * 1232, kWidth = 15 * 260;
  Move(OnScreenLeft(kLeft, kWidth), 0, kWidth, 15 * 420);
  List1 = Add<ListBox>("List1", 4, 4, 244, 380);
}
