#include "mapeditor/tools/land_masses.h"

#include <algorithm>
#include <string>
#include <vector>

#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"

namespace {

// The map as the floods see it: hex (x, y) at index x * rows + y, so that the scan order (columns
// outer, rows inner) is index order.
struct FloodGrid {
  int columns, rows;
  std::vector<uint8_t> land;
  std::vector<int32_t> number;
  std::vector<int32_t> queue;
};

// Gives every hex of the area of `start` (land or sea as `start` is) the number, one breadth-first flood.
void FloodArea(FloodGrid& grid, int start, int32_t area) {
  const uint8_t kind = grid.land[start];
  grid.queue.clear();
  grid.queue.push_back(start);
  grid.number[start] = area;
  for (size_t next = 0; next < grid.queue.size(); ++next) {
    const int hex = grid.queue[next];
    const int x = hex / grid.rows, y = hex % grid.rows;
    for (const NeighbourStep& step : kNeighbourSteps[x % 2 == 0 ? 0 : 1]) {
      const int nx = x + step.dx, ny = y + step.dy;
      if (nx < 0 || nx >= grid.columns || ny < 0 || ny >= grid.rows) continue;
      const int neighbour = nx * grid.rows + ny;
      if (grid.number[neighbour] != 0 || grid.land[neighbour] != kind) continue;
      grid.number[neighbour] = area;
      grid.queue.push_back(neighbour);
    }
  }
}

// Numbers each area of one kind in scan order from `last` + 1; false past the 16-bit limit.
bool NumberAreasOfKind(FloodGrid& grid, uint8_t kind, int32_t& last, const std::function<void(int)>& column_done) {
  for (int x = 0; x < grid.columns; ++x) {
    for (int y = 0; y < grid.rows; ++y) {
      const int hex = x * grid.rows + y;
      if (grid.land[hex] != kind || grid.number[hex] != 0) continue;
      if (last >= kMostLandMasses) return false;
      FloodArea(grid, hex, ++last);
    }
    if (column_done) column_done(x);
  }
  return true;
}

}  // namespace

bool NumberLandMasses(VbTable<int16_t>& numbers, const std::function<void(int column)>& column_done) {
  FloodGrid grid{ed_map_max_x + 1, ed_map_max_y + 1, {}, {}, {}};
  const size_t hexes = static_cast<size_t>(grid.columns) * grid.rows;
  grid.land.resize(hexes);
  grid.number.assign(hexes, 0);
  grid.queue.reserve(hexes);
  for (int x = 0; x < grid.columns; ++x)
    for (int y = 0; y < grid.rows; ++y) grid.land[x * grid.rows + y] = ed_terrain_map(x, y, 0) != 0 ? 1 : 0;

  int32_t last = 0;
  if (!NumberAreasOfKind(grid, 1, last, column_done)) return false;
  // The sea areas start two above the last land area (above 1 when there is no land).
  last = std::max(last, 1) + 1;
  if (!NumberAreasOfKind(grid, 0, last, column_done)) return false;

  numbers.Redim(ed_map_max_x, ed_map_max_y);
  for (int x = 0; x < grid.columns; ++x)
    for (int y = 0; y < grid.rows; ++y) numbers(x, y) = static_cast<int16_t>(grid.number[x * grid.rows + y]);
  return true;
}

void FindLandMasses() {
  MapEditorWindow& window = *Form1;
  window.Picture1->SetMousePointer(vbHourglass);
  const std::string rows = "," + std::to_string(ed_map_max_y + 1);
  const bool numbered = NumberLandMasses(ed_land_mass, [&window, &rows](int column) {
    window.Label3->SetCaption(std::to_string(column) + rows);
    window.Label3->Refresh();
  });
  window.Picture1->SetMousePointer(vbArrow);
  if (!numbered) {
    MsgBox("This map has more than " + std::to_string(kMostLandMasses) +
               " separate land and sea areas, more than a land-mass number can hold. The land masses were not "
               "numbered again.",
           vbOKOnly + vbExclamation);
    return;
  }
  map_edited = true;
}
