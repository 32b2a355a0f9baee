#include "equipeditor/weapons_window.h"

#include "equipeditor/companion_places.h"

WeaponsWindow::WeaponsWindow() {
  SetCaption("Weapons/Ordnance");
  // Beside the record editor, or in front of it on a screen too small for both; the list fills it.
  MoveTo(*this, CompanionPlacesOnScreen().weapons);
  List1 = Add<ListBox>("List1", 4, 4, ScaleWidth() - 8, ScaleHeight() - 8);
}
