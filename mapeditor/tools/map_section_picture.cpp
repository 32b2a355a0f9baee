/*
 * Renders a rectangle of map hexes into a bitmap and saves it as map.bmp. The save routine first
 * runs the modal size window, then takes the main view's corner as the section's first hex. The
 * section passes through a check that returns a message, empty when it is acceptable, and only
 * then is it drawn and written. The canvas is shared between saves, while a refusal or failure at
 * any stage ends in a message box.
 */
#include "mapeditor/tools/map_section_picture.h"

#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_drawing.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/tools/map_section_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/paths.h"

namespace {

// The most pixels a side of the picture may have.
constexpr long long kLargestSide = 32767;

std::string Size(long long width, long long height) {
  return std::to_string(width) + " by " + std::to_string(height);
}

}  // namespace

std::string MapSectionFault(int left, int top, int width, int height) {
  // Widened before multiplying, so that huge sizes are refused by the limit instead of overflowing
  // an int. At a column step of 40, 819 columns make 32760 pixels and pass; 820 make 32800 and are
  // refused.
  const long long pixels_across = static_cast<long long>(width) * ed_column_step;
  const long long pixels_down = static_cast<long long>(height) * ed_row_step;
  if (pixels_across > kLargestSide || pixels_down > kLargestSide)
    return "A section of " + Size(width, height) + " hexes makes a picture of " + Size(pixels_across, pixels_down) +
           " pixels, more than the " + std::to_string(kLargestSide) + " pixels a side a picture may have.";
  // The last hex is inclusive, matching ed_map_max_x as the highest index: left 10 and width 5 end
  // at column 14.
  const long long last_column = static_cast<long long>(left) + width - 1;
  const long long last_row = static_cast<long long>(top) + height - 1;
  if (left < 0 || top < 0 || last_column > ed_map_max_x || last_row > ed_map_max_y)
    return "A section of " + Size(width, height) + " hexes from hex (" + std::to_string(left) + ", " +
           std::to_string(top) + ") reaches hex (" + std::to_string(last_column) + ", " + std::to_string(last_row) +
           "), past the map's last column " + std::to_string(ed_map_max_x) + " or last row " +
           std::to_string(ed_map_max_y) + ".";
  return {};
}

// Keeps its picture after a successful save, so that a next section of the same size reuses it.
Surface section_canvas;

// Expects a section MapSectionFault has accepted: the products here are plain ints and the tile
// lookups are not range-checked. Returns false when the canvas is empty after sizing.
bool DrawMapSection(int left, int top, int width, int height, Surface& canvas) {
  const int pixels_across = width * ed_column_step, pixels_down = height * ed_row_step;
  if (canvas.Width() == pixels_across && canvas.Height() == pixels_down) {
    // A reused canvas still holds the previous section, which would show wherever the new tiles do
    // not paint.
    canvas.Clear(0);
  } else {
    canvas.Create(pixels_across, pixels_down);
  }
  if (canvas.Empty()) return false;
  const int half_row = ed_row_step / 2;
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      const int column = left + i, row = top + j;
      const int x = i * ed_column_step;
      // Even columns sit half a row lower. The parity is that of the map column, not of i, so a
      // section starting at an odd column keeps the map's stagger. With a row step of 30, j = 2
      // gives y = 75 in an even column and 60 in an odd one.
      const int y = j * ed_row_step + (column % 2 == 0 ? half_row : 0);
      PaintHexTile(canvas, x, y, ed_tile_map(column, row));
    }
  return true;
}

void SaveMapSectionBitmap() {
  Form9->Show(vbModal);
  // The window gives its sizes back as it closes; one still open when the modal showing ends is
  // closed here, so that its sizes count and the next F6 starts from them.
  Unload(Form9);
  const int width = section_width, height = section_height;
  const int left = ed_view_left, top = ed_view_top;
  std::string fault = MapSectionFault(left, top, width, height);
  // The && keeps drawing from running on a refused section.
  if (fault.empty() && !DrawMapSection(left, top, width, height, section_canvas))
    fault = "Not enough memory for a picture of " +
            Size(static_cast<long long>(width) * ed_column_step, static_cast<long long>(height) * ed_row_step) +
            " pixels.";
  if (!fault.empty()) {
    // Shrinks the shared canvas to one pixel, so a failed attempt does not leave a large picture
    // held.
    section_canvas.Create(1, 1);
    MsgBox(fault + " Reduce the Width and Height; map.bmp was not written.", vbOKOnly + vbExclamation);
    return;
  }
  // Written beside its place and renamed over it, so a failed write leaves an earlier map.bmp whole.
  const std::string path = GamePath("\\map.bmp");
  if (!section_canvas.SaveBmp(path)) {
    const std::string why =
        section_canvas.LastError().empty() ? path + " could not be written." : section_canvas.LastError();
    section_canvas.Create(1, 1);
    MsgBox(why + " The map section picture was not written.", vbOKOnly + vbExclamation);
  }
}
