/*
 * Turns the per-hex control and owner grids into a flat objective table, and the table's column 4
 * back into the owner grid.
 */
#include "mapeditor/document/objective_list.h"

#include "mapeditor/document/map_document.h"

void BuildObjectiveList() {
  int count = 0;
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) {
      if (ed_control_map(x, y, 1) == 0) continue;
      if (ed_control_map(x, y, 0) != 0) {
        ++count;
      } else {
        ed_control_map(x, y, 1) = 0;
      }
    }
  ed_objective_count = static_cast<int16_t>(count);
  // Bounds are highest indexes: 3 objectives fill rows 1 to 3, and row 0 stays unused.
  ed_objectives.Redim(count, 5);
  int row = 0;
  // The first pass cleared kinds without a controller, so testing the kind alone finds exactly
  // count hexes and row stays within the table.
  for (int x = 0; x <= ed_map_max_x; ++x)
    for (int y = 0; y <= ed_map_max_y; ++y) {
      if (ed_control_map(x, y, 1) == 0) continue;
      ++row;
      ed_objectives(row, 0) = static_cast<int16_t>(x);
      ed_objectives(row, 1) = static_cast<int16_t>(y);
      ed_objectives(row, 2) = ed_control_map(x, y, 0);
      ed_objectives(row, 3) = 0;
      ed_objectives(row, 4) = ed_original_owner(x, y);
      ed_objectives(row, 5) = 3;
    }
}

void BuildOwnerGrid() {
  ed_original_owner.Redim(ed_map_max_x, ed_map_max_y);
  for (int row = 1; row <= ed_objective_count; ++row)
    ed_original_owner(ed_objectives(row, 0), ed_objectives(row, 1)) = static_cast<uint8_t>(ed_objectives(row, 4));
}
