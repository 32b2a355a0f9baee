/*
 * Shows, computes and carries out rail moves, branching on Rail_Movement_Rule. The range command
 * floods the network or marks hexes for cur_unit, then arms the next click through rail_move_mode.
 * The flood classes the hexes of a box as open or closed in `maze`, then lets the link passes
 * number them from the start. The move itself borrows cur_unit and, under rule 0, the unit's own
 * movement values, and puts them back before it ends.
 */
#include "game/movement/rail_movement.h"

#include <cstddef>

#include "game/commands/main_map_window.h"
#include "game/computer/move_primitives.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/mapview/map_view.h"
#include "game/movement/ground_path.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/link_flood.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"

namespace {

// One figure serves as flood radius, shown range, and the rate and fuel lent for the trip, so the
// lit hexes and the move share a limit.
constexpr int16_t kRailReach = 60;
constexpr int kSea = 0, kCity = 5, kPort = 14;
constexpr int kFortification = 7, kGroundTransport = 15, kAirTransport = 16, kNavalTransport = 17, kDepot = 18;
constexpr int16_t kRailMode = MoveMode::rail;
constexpr int kIconWord = 23;

int16_t& F(int u, int field) { return unit_table(u, field); }

}  // namespace

void ShowRailMoveRange() {
  const int u = cur_unit;
  if (!IsUnit(u)) return;
  const int16_t ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
  if (Rail_Movement_Rule == 0) {
    FloodRailNetwork(ux, uy, kRailReach);
    range_limit = kRailReach;
    show_range_buffer = -1;
  } else if (Rail_Movement_Rule == 1) {
    const int clss = F(u, UnitField::clss);
    if (clss == kAirTransport || clss == kNavalTransport) return;
    if (clss == kGroundTransport && F(u, UnitField::mounted_on) == 1) MountDismount(static_cast<int16_t>(u));
    // Marks only: tagged as no route, so that no later move walks them.
    StartRouteField(MazeKind::none);
    int16_t x = ux, y = uy, value = 0, found = 0;
    FindHexByCondition(x, y, 1, 48, value, found);
  } else {
    // Leaves before the redraw and before rail_move_mode is set, so an unknown rule arms no click.
    return;
  }
  if (Form1.Loaded()) Form1->RedrawBuffers();
  rail_move_mode = -1;
}

void FloodRailNetwork(int16_t x, int16_t y, int16_t radius) {
  StartRouteField(MazeKind::distance_flood);
  if (Form1.Loaded()) Form1->StartTimer();
  // The flat indexing below takes its strides from the map's size; a table of other bounds would
  // yield the wrong hexes, so the flood is then skipped.
  const bool grids = terrain_map.Upper(1) == map_max_x && terrain_map.Upper(2) == map_max_y &&
                     terrain_map.Upper(3) >= kTerrainLayerMax && control_map.Upper(1) == map_max_x &&
                     control_map.Upper(2) == map_max_y;
  if (OnMap(x, y) && grids) {
    const LinkFloodBox box = LinkFloodBoxAround(x, y, radius);
    // The box is read straight from the grids, which StartRouteField and the map's loading size to the map.
    const int columns = map_max_x + 1;
    // The column runs fastest, then the row, then the layer: with map_max_x 9 and map_max_y 4, hex
    // (3, 2) is entry 23 and its direction 1 link entry 73.
    const std::ptrdiff_t layer = static_cast<std::ptrdiff_t>(columns) * (map_max_y + 1);
    const uint8_t* const terrain = terrain_map.data();
    const uint8_t* const control = control_map.data();
    const bool zones = zoc_map.Upper(2) == map_max_x && zoc_map.Upper(3) == map_max_y;
    // Here the layer is the first index, so a hex's entry 0 lies at zone_layers * at.
    const int zone_layers = zoc_map.Upper(1) + 1;
    int16_t* const field = maze.data();
    for (int cx = box.lo_x; cx <= box.hi_x; ++cx)
      for (int cy = box.lo_y; cy <= box.hi_y; ++cy) {
        const std::ptrdiff_t at = cx + static_cast<std::ptrdiff_t>(columns) * cy;
        const int kind = terrain[at];
        const int holder = control[at];
        const bool allied = holder != 0 && Allied(holder, current_nation) == 1;
        int16_t value = -2;
        if (kind == kCity || kind == kPort) {
          value = allied ? 0 : -2;
        } else if (kind != kSea) {
          for (int d = 1; d <= kTerrainLayerMax; ++d)
            if (terrain[at + layer * d] != 0) value = 0;
          if (!allied) value = -2;
        }
        // Tested last, so a zone closes even an allied city or port.
        if (zones && zoc_map.data()[zone_layers * at] != 0) value = -2;
        field[at] = value;
      }
    field_target_x = x;
    field_target_y = y;
    // Set after the loop, so the start counts as 1 even where its own hex was classed as closed.
    maze(x, y) = 1;
    RunLinkFloodPasses(x, y, radius, box, false);
  }
  if (Form1.Loaded()) Form1->HaltTimer();
}

void RailMoveUnitToHex(int16_t unit, int16_t x, int16_t y) {
  const int16_t kept = cur_unit;
  cur_unit = unit;
  rail_move_mode = -1;
  const int u = unit;
  // Every exit goes through here, so the caller's cur_unit returns and the rail click is disarmed
  // even when the move is refused.
  auto done = [kept] {
    cur_unit = kept;
    rail_move_mode = 0;
  };
  if (!IsUnit(u) || F(u, UnitField::clss) == kFortification || F(u, UnitField::move_rate) < 0) return done();
  const int16_t ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
  if (HexDistance(ux, uy, x, y) == 1 && OnMap(x, y) && ground_stack(x, y) == 0) {
    StepUnitTowardHex(unit, x, y);
    return done();
  }
  if (!OnMap(ux, uy) || control_map(ux, uy, 0) == 0) return done();
  if (Rail_Movement_Rule == 0) {
    maze_kind = MazeKind::none;
    // Copied by value, since F yields references into the table that the next lines overwrite.
    const int16_t fuel = F(u, UnitField::fuel), mode = F(u, UnitField::move_mode);
    const int16_t rate = F(u, UnitField::move_rate), icon = unit_equipment(kIconWord, u);
    // Aboard the train: a rail unit with the reach of a rail move, drawn with the sheet's first cell.
    F(u, UnitField::move_mode) = kRailMode;
    F(u, UnitField::move_rate) = kRailReach;
    F(u, UnitField::fuel) = kRailReach;
    unit_equipment(kIconWord, u) = 0;
    if (computer_busy == -1) {
      AiMoveUnitTo(unit, x, y);
      if (F(u, UnitField::clss) != kDepot && F(u, UnitField::moved) == 1 && current_nation >= 0 &&
          current_nation <= NationRecord.rail_moves_used.Upper())
        ++NationRecord.rail_moves_used(current_nation);
    } else if (Form1.Loaded()) {
      // Putting_Unit_Down takes no arguments, so the destination is set here first.
      click_x = x;
      click_y = y;
      Form1->Putting_Unit_Down();
    }
    F(u, UnitField::fuel) = fuel;
    F(u, UnitField::move_mode) = mode;
    F(u, UnitField::move_rate) = rate;
    unit_equipment(kIconWord, u) = icon;
  } else if (Rail_Movement_Rule == 1) {
    AiMoveUnitTo(unit, x, y);
  }
  // Must come before done(), which would put the kept unit in cur_unit and let the mark fall on
  // that one.
  if (IsUnit(cur_unit) && F(cur_unit, UnitField::moved) == 1) F(cur_unit, UnitField::fired) = 1;
  done();
}

