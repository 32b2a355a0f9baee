#pragma once
// The strategic view window `Form18`: the whole map in small, with the main map's visible area framed.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/scroll_bar.h"

class StrategicViewWindow : public Form {
 public:
  StrategicViewWindow();

  HScrollBar* HScroll1;  // moves the view across; shown only when the map is wider than the view
  VScrollBar* VScroll1;  // moves the view down; shown only when the map is taller than the view

  // Copies the visible part of the strategic map into the window and frames the main map's view.
  void Blit18();
};

// The strategic view window's one instance.
inline FormHandle<StrategicViewWindow> Form18;
