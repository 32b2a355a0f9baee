#include "mapeditor/tools/view_placement.h"

#include <algorithm>

#include "mapeditor/document/main_window.h"
#include "mapeditor/document/view_layout.h"

namespace {

int WithinBar(int value, const ScrollBar& bar) { return std::clamp(value, bar.Min(), std::max(bar.Min(), bar.Max())); }

}  // namespace

void PlaceViewAt(int left, int top) {
  MapEditorWindow& window = *Form1;
  // The origin is stored before the bars move, so their change handlers find nothing to scroll.
  ed_view_left = WithinBar(left, *window.HScroll1);
  ed_view_top = WithinBar(top, *window.VScroll1);
  window.VScroll1->SetValue(ed_view_top);
  window.HScroll1->SetValue(ed_view_left);
  window.RedrawBuffers();
}
