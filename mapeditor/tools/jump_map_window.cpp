#include "mapeditor/tools/jump_map_window.h"

#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"

// STAND-IN: the jump map's scrolling, view box and clicks come with the jump map; until then the
// window holds the picture the map save writes.
JumpMapWindow::JumpMapWindow() {
  SetCaption("Jump Map (F1)");
  SetBorderStyle(vbSizableToolWindow);
  Move(0, 0, 320 * kTwipsPerPixel, 320 * kTwipsPerPixel);
  Picture1 = Add<PictureBox>("Picture1", 0, 0, 300, 300);
  Picture1->SetBorderStyle(0);
  Picture2 = Add<PictureBox>("Picture2", 0, 0, 1, 1, Picture1);
  Picture2->SetBorderStyle(0);
  HScroll1 = Add<HScrollBar>("HScroll1", 0, 300, 300, 17);
  VScroll1 = Add<VScrollBar>("VScroll1", 300, 0, 17, 300);
}

void JumpMapWindow::Form_Load() { jump_map_open = -1; }

void JumpMapWindow::Form_Unload(int&) { jump_map_open = 0; }

void JumpMapWindow::DrawStrategicMap() {
  const int width = ed_map_max_x + 1, height = ed_map_max_y + 1;
  Picture2->Move(0, 0, width, height);
  // Every pixel at once: one call for the whole picture instead of one a hex.
  std::vector<uint8_t> bits(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int kind = ed_terrain_map(x, y, 0);
      if (kind > ed_terrain_max) continue;  // a kind the terrain table lacks stays black
      uint8_t* pixel = &bits[(static_cast<size_t>(y) * width + x) * 4];
      pixel[0] = static_cast<uint8_t>(ed_terrain_colours(0, kind));
      pixel[1] = static_cast<uint8_t>(ed_terrain_colours(1, kind));
      pixel[2] = static_cast<uint8_t>(ed_terrain_colours(2, kind));
    }
  Picture2->Image().SetBitmapBits(bits, 4);
  Picture2->FixImage();
}

// STAND-IN: the view box comes with the jump map; until then the picture shows it as the tools will.
void DrawJumpMapViewRect() {
  PictureBox& picture = *Form5->Picture2;
  picture.Cls();
  picture.Box(static_cast<float>(ed_view_left), static_cast<float>(ed_view_top),
              static_cast<float>(ed_view_left + ed_view_columns), static_cast<float>(ed_view_top + ed_view_rows),
              view_box_colour);
}
