// The objective check of a scenario's opening: every objective a ground unit stands on goes to the
// right nation, window by window on the world map.

#include <algorithm>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/hex_capture.h"
#include "game/turns/war_and_sides.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"

namespace {

constexpr int kAirfieldTerrain = 6;

// Both numbers are checked against the matrix bounds first, so an owner or home number the tables
// do not hold is allied with nobody; only an entry of exactly 1 counts as an alliance.
bool Allied(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2) && alliance_matrix(a, b) == 1;
}
bool AtWar(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) && war_matrix(a, b) == 1;
}
int SideOfNation(int nation) {
  return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : 0;
}

// The objectives of the loaded map.
void CheckLoadedObjectives(MainMapWindow& window) {
  for (int16_t k = 1; k <= objective_count && k <= objectives.Upper(1); ++k) {
    const int16_t x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) continue;
    const int16_t g = ground_stack(x, y);
    if (!IsUnit(g)) continue;
    const int16_t nation = unit_table(g, UnitField::nation), side = unit_table(g, UnitField::side);
    // An objective whose owner is allied with the unit's nation stays as it is, its holding count
    // included.
    if (Allied(objectives(k, ObjectiveField::owner), nation)) continue;
    // From turn 1 on, a change of hands restarts the count, and the production phase collects only
    // from objectives held 3 turns or more; at turn 0 the existing count is kept.
    if (turn > 0) objectives(k, ObjectiveField::turns_held) = 0;
    const int16_t home = objectives(k, ObjectiveField::home_nation);
    // A unit on the home nation's side gives the objective back to that nation, not to its own: a
    // unit of nation 3 on an objective whose home is nation 5 of the same side makes 5 the owner.
    if (SideOfNation(home) == side) {
      objectives(k, ObjectiveField::owner) = home;
      control_map.Cell(x, y, 0) = static_cast<uint8_t>(home);
      objectives(k, ObjectiveField::owner_side) = side;
    }
    // The owner is read again because the block above may have just replaced it; if the nation
    // restored there is an ally, the unit's nation takes nothing and no war is declared.
    const int16_t owner = objectives(k, ObjectiveField::owner);
    if (!Allied(nation, owner)) {
      if (!AtWar(nation, owner)) DeclareWar(nation, owner);
      objectives(k, ObjectiveField::owner) = nation;
      objectives(k, ObjectiveField::owner_side) = side;
      control_map.Cell(x, y, 0) = static_cast<uint8_t>(nation);
      RecordObjectiveCaptureTurn(k);
    }
    if (terrain_map(x, y, 0) == kAirfieldTerrain) SetAirfieldOwner(x, y, objectives(k, ObjectiveField::owner_side));
    cur_unit = g;
    if (current_side > 0 && BackBuffersExist()) {
      const bool computer = current_side <= SideRecord.computer.Upper() && SideRecord.computer(current_side) > 0;
      if (computer) {
        window.Center_Hex(x, y);
        window.RedrawBuffers();
      }
      draw_dc = &map_buffer_dc;
      window.Print_hex(x, y, HexTarget::normal);
    }
    if (scenario_type == 2) UpdateWorldObjectiveOwner(x, y);
  }
}

// The world map: each window of 3 x 3 sectors that holds a world objective is loaded once and its
// objectives checked, until every world objective's sector has been visited.
void CheckWorldObjectives(MainMapWindow& window) {
  const int columns = std::max<int>(world_sector_max_col, 0) + 1, rows = std::max<int>(world_sector_max_row, 0) + 1;
  std::vector<bool> visited(static_cast<size_t>(columns * rows), false);
  auto seen = [&](int c, int r) -> std::vector<bool>::reference { return visited[static_cast<size_t>(r * columns + c)]; };
  for (bool loaded = true; loaded;) {
    loaded = false;
    // The scan starts again at objective 1 after each window. Its sectors are marked before the
    // load, so a second objective in the same window causes no further load and the outer loop
    // comes to an end.
    for (int k = 1; k <= world_objective_count && k <= world_objectives.Upper(1); ++k) {
      const int c = world_objectives(k, WorldObjectiveField::sector_col), r = world_objectives(k, WorldObjectiveField::sector_row);
      if (c < 0 || r < 0 || c >= columns || r >= rows || seen(c, r)) continue;
      for (int wc = c; wc <= std::min(c + 2, columns - 1); ++wc)
        for (int wr = r; wr <= std::min(r + 2, rows - 1); ++wr) seen(wc, wr) = true;
      sector_col = static_cast<int16_t>(c);
      // Near the bottom the window is moved up so that three rows fit: with a last row of 7, an
      // objective in row 7 loads rows 5 to 7.
      sector_row = static_cast<int16_t>(std::min(r, world_sector_max_row - 2));
      try {
        LoadWorldSector();
      } catch (const DataFileError& error) {
        MsgBox(error.what());
        return;
      }
      CheckLoadedObjectives(window);
      loaded = true;
      break;
    }
  }
}

}  // namespace

void MainMapWindow::CheckObjectives() {
  Label3->SetCaption("Checking Objectives");
  if (scenario_type == 2) CheckWorldObjectives(*this);
  else CheckLoadedObjectives(*this);
}
