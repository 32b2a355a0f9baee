#pragma once

// A person's clicks on the main map window's picture, by hex.

#include <cstdint>

#include "game/commands/main_map_window.h"
#include "game/commands/stack_panel.h"
#include "game/data/hex_info_file.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"

// Presses a mouse button over the middle of hex (x, y) where the map picture shows it now.
inline void PressOnHex(int x, int y, int button = vbLeftButton) {
  int32_t px = 0, py = 0;
  HexPicturePosition(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
  MouseDownOn(*Form1->Picture1, button, static_cast<float>(px + hex_width / 2), static_cast<float>(py + hex_height / 2));
}

// Presses the left button over unit u's slot of the stack panel, which shows u's hex; false when no slot
// shows u.
inline bool PressOnUnitInPanel(int u) {
  int slot = 0;
  for (int s = 1; s <= stack_slot_units(0); ++s)
    if (stack_slot_units(s) == u) slot = s;
  if (slot == 0) return false;
  MouseDownOn(*Form1->Picture4, vbLeftButton, static_cast<float>((slot - 1) * hex_width + 10), 10);
  return true;
}

// Brings hex (x, y) into the middle of the view, draws the map anew and presses a button over the hex.
inline void PressOnHexInView(int x, int y, int button = vbLeftButton) {
  Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
  Form1->RedrawBuffers();
  PressOnHex(x, y, button);
}

// A hex next to (x, y), in direction order, that the unit picked up there reaches (lit in its range)
// and that no ground unit holds; false when there is none.
inline bool FreeNeighbourInReach(int16_t x, int16_t y, int16_t& to_x, int16_t& to_y) {
  for (int16_t d = 1; d <= 6; ++d) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (OnMap(nx, ny) && maze(nx, ny) >= 1 && maze(nx, ny) <= range_limit && ground_stack(nx, ny) == 0) {
      to_x = nx;
      to_y = ny;
      return true;
    }
  }
  return false;
}
