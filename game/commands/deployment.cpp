/*
 * Applies the deployment rules to the shared unit table and map grids, while the window decides
 * when each step runs. For a side, its hexes are marked in `maze` and its units listed; later the
 * units still waiting are placed. Listing also writes the held status that the second pass of
 * placement looks for, so it has to come first. Ending deployment is a last sweep over all sides
 * that also resets the shared words.
 */
#include "game/commands/deployment.h"

#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/movement/mounting.h"
#include "game/movement/route_field.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/message_box.h"

namespace {

constexpr int kWaiting = -2;
constexpr int kHeld = -3;
constexpr uint8_t kDeploymentMark = 9;

int16_t F(int u, int field) { return unit_table(u, field); }

// Gives -1 for a nation outside the table, so such a hex matches no side numbered from 0.
int SideOfNation(int nation) {
  return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : -1;
}

bool MapGridsExist() {
  return map_max_x >= 0 && map_max_y >= 0 && control_map.Dimensions() == 3 && control_map.Upper(1) >= map_max_x &&
         control_map.Upper(2) >= map_max_y;
}

}  // namespace

void MarkDeployableHexes(int16_t side) {
  // Runs before the grid check, so that even without a map the previous side's marks are gone.
  StartRouteField(MazeKind::none);
  if (!MapGridsExist()) return;
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x)
      if (SideOfNation(control_map(x, y, 0)) == side) maze(x, y) = 1;
}

void ListDeployableUnits(int16_t side, VbTable<int16_t>& list) {
  std::vector<int16_t> listed;
  for (int16_t u = 1; u <= unit_count; ++u) {
    if (F(u, UnitField::side) != side) continue;
    const int c = F(u, UnitField::cmdr);
    // Must precede the test below: a rider held here drops out of the list in the same pass, even
    // if its partner has a higher number.
    if (IsUnit(c) && F(c, UnitField::trans1) == u) unit_table(u, UnitField::status) = kHeld;
    if (F(u, UnitField::EnterTurn) == 0 && F(u, UnitField::status) != kHeld) listed.push_back(u);
  }
  // The upper bound is the count itself: units 4, 7 and 9 give 3, 4, 7, 9, and an empty list is
  // the single element 0.
  list.Redim(static_cast<int>(listed.size()));
  list(0) = static_cast<int16_t>(listed.size());
  for (size_t k = 0; k < listed.size(); ++k) list(static_cast<int>(k) + 1) = listed[k];
}

void PrepareDeploymentView(int16_t which) {
  StartRouteField(MazeKind::none);
  for (int i = 1; i <= objective_count && i <= objectives.Upper(1); ++i) {
    const int x = objectives(i, ObjectiveField::x), y = objectives(i, ObjectiveField::y);
    if (objectives(i, ObjectiveField::owner_side) == current_side && x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y)
      maze(x, y) = 1;
  }
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::spotted) = static_cast<int16_t>(F(u, UnitField::side) == which ? 1 : 0);
  if (!MapGridsExist() || recon_map.Dimensions() != 3) return;
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) {
      recon_map(1, x, y) = 0;
      // Marked before the sight test below, which reads `maze`: an empty hex of the side becomes
      // both marked and seen, and an objective marked earlier is seen even if occupied.
      if (SideOfNation(control_map(x, y, 0)) == which && ground_stack(x, y) == 0) maze(x, y) = 1;
      const int g = ground_stack(x, y), a = air_stack(x, y);
      if ((IsUnit(g) && F(g, UnitField::side) == which) || (IsUnit(a) && F(a, UnitField::side) == which) || maze(x, y) == 1)
        recon_map(1, x, y) = 1;
    }
}

void PlaceRemainingUnits(int16_t which) {
  // A world game's units still waiting lie off the loaded window, in world coordinates.
  for (int16_t u = 1; u <= unit_count && scenario_type != 2; ++u) {
    if (F(u, UnitField::side) != which || F(u, UnitField::EnterTurn) > turn || F(u, UnitField::status) != kWaiting) continue;
    PlaceUnitInHex(F(u, UnitField::mapx), F(u, UnitField::mapy), u);
    ForgetLoadNotAboard(u);
  }
  // Follows the waiting pass, so a partner placed there is already on the map when its rider joins
  // it.
  for (int16_t u = 1; u <= unit_count; ++u) {
    if (F(u, UnitField::side) != which || F(u, UnitField::EnterTurn) > turn || F(u, UnitField::status) != kHeld) continue;
    const int16_t c = F(u, UnitField::cmdr);
    // Without a valid partner there is no hex to use: the rider is reported and stays held, and
    // the loop goes on.
    if (c < 1 || !IsUnit(c)) {
      MsgBox("Debug deploy sub");
      continue;
    }
    PlaceUnitInHex(F(c, UnitField::mapx), F(c, UnitField::mapy), u);
    unit_table(c, UnitField::trans2) = 0;
    MountDismount(c);
  }
}

void EndDeployment() {
  PlaceWaitingUnits(2);
  FaceTheEnemyAtTheStart();
  if (MapGridsExist())
    for (int y = 0; y <= map_max_y; ++y)
      for (int x = 0; x <= map_max_x; ++x)
        if (control_map(x, y, 1) == kDeploymentMark) {
          // Layer 1 holds the mark and layer 0 the nation, so a marked hex ends up with nation 0
          // while other hexes keep theirs.
          control_map.Cell(x, y, 1) = 0;
          control_map.Cell(x, y, 0) = 0;
        }
  campaign_flag = 0;
  deployment_pending = 0;
  cur_unit = 0;
  current_side = 0;
}
