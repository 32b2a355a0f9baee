#include "equipeditor/weapons_window.h"

WeaponsWindow::WeaponsWindow() {
  SetCaption("Weapons/Ordnance");
  Move(15 * 1232, 0, 15 * 260, 15 * 420);
  List1 = Add<ListBox>("List1", 4, 4, 244, 380);
}
