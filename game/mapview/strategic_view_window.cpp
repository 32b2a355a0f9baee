#include "game/mapview/strategic_view_window.h"

// STAND-IN: the strategic map issue builds this window with its picture, its scroll bars' ranges and
// its view frame. Until then it is an empty window whose scroll bars stay hidden.
StrategicViewWindow::StrategicViewWindow() {
  SetCaption("Strategic Map");
  Move(0, 0, 4800, 3600);
  HScroll1 = Add<HScrollBar>("HScroll1", 0, 223, 303, 17);
  VScroll1 = Add<VScrollBar>("VScroll1", 303, 0, 17, 223);
  HScroll1->SetVisible(false);
  VScroll1->SetVisible(false);
}

// STAND-IN: the strategic map issue copies its picture here.
void StrategicViewWindow::Blit18() {}
