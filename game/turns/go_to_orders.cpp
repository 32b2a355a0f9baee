/*
 * Walks the table of units once for the side to move, skipping units without strength, and hands
 * each to a routine that settles its order in one pass. That routine clears a skip, ends the turn
 * of a unit already on its target, and otherwise turns the target into window coordinates and
 * passes the move to the computer's own movement code. The shared cur_unit and ai_phase are set
 * before those calls and return to 0 at the end.
 */
#include "game/turns/go_to_orders.h"

#include <string>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_phase.h"
#include "game/computer/unit_tasks.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/message_window.h"
#include "game/movement/mounting.h"
#include "game/movement/route_field.h"
#include "platform/runtime/data_file_error.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int16_t kDefendOrder = 11;
constexpr int16_t kAttackOrder = 12;
constexpr int16_t kSkipOrder = 13;
constexpr int16_t kLeaderClass = 20;
constexpr int16_t kNavalTransportClass = 17;
constexpr int16_t kFinished = 9;
// The computer's step word while the units with standing orders move.
constexpr int16_t kStandingOrdersPhase = 60;
constexpr int16_t kWorldMap = 2;

// Returns a reference into the unit table, so an assignment through it changes the unit itself.
int16_t& Field(int u, int field) { return unit_table(u, field); }

bool StandsOn(int u, int x, int y) { return Field(u, UnitField::mapx) == x && Field(u, UnitField::mapy) == y; }

// A unit waiting outside the loaded window of the world brings its window onto the map.
void LoadWindowOfUnit(int u) {
  // Guards the divisions below against a zero divisor. With a width of 50, a unit at x 130 lies in
  // column 2.
  if (sector_width <= 0 || sector_height <= 0) return;
  sector_col = static_cast<int16_t>(Field(u, UnitField::mapx) / sector_width);
  sector_row = static_cast<int16_t>(Field(u, UnitField::mapy) / sector_height);
  try {
    LoadWorldSector();
  } catch (const DataFileError& error) {
    MsgBox(error.what());
  }
}

// "Unit: n reached target." in the date label and, for half a second, the message window.
void AnnounceArrival(int u, int16_t x, int16_t y) {
  if (!Form1.Loaded()) return;
  if (!InstantMode()) Form1->Center_Hex(x, y);
  const std::string text = "Unit: " + PlainNumber(u) + "\rreached target.";
  Form1->Label7->SetCaption(text);
  Form12->Label2->SetCaption(text);
  Form12->Show();
  PauseMilliseconds(500);
  Form12.Unload();
}

// One unit of the side with strength: its skip order cleared, and a go-to order walked one turn's way.
void ExecuteUnitOrder(int16_t u) {
  // Bound to the table's cell, so the tests further down see any change the called movement code
  // makes to the order.
  int16_t& order = Field(u, UnitField::order);
  if (Field(u, UnitField::clss) == kLeaderClass && order == kSkipOrder) Field(u, UnitField::moved) = 1;
  if (order == kSkipOrder) order = 0;
  if (order != kDefendOrder && order != kAttackOrder) return;
  if (StandsOn(u, Field(u, UnitField::order_x), Field(u, UnitField::order_y))) {
    Field(u, UnitField::moved) = kFinished;
    return;
  }
  if (Field(u, UnitField::status) == -1) return;
  const bool world = scenario_type == kWorldMap;
  if (world && Field(u, UnitField::status) == -2) LoadWindowOfUnit(u);
  // A 0 counts as no coordinate given, each axis by itself: a unit at (4, 3) ordered to (0, 7)
  // heads for (4, 7).
  if (Field(u, UnitField::order_x) == 0) Field(u, UnitField::order_x) = Field(u, UnitField::mapx);
  if (Field(u, UnitField::order_y) == 0) Field(u, UnitField::order_y) = Field(u, UnitField::mapy);
  int tx = Field(u, UnitField::order_x), ty = Field(u, UnitField::order_y);
  if (world) {
    // Orders hold world coordinates: with window column 2 and width 50, x 130 becomes 30.
    tx -= sector_col * sector_width;
    ty -= sector_row * sector_height;
  }
  if (tx < 0 || tx > map_max_x || ty < 0 || ty > map_max_y) {
    // A target off the loaded map cancels the order; aiming at the unit's own hex then keeps the
    // move below from starting.
    order = 0;
    tx = Field(u, UnitField::mapx);
    ty = Field(u, UnitField::mapy);
  }
  if (!StandsOn(u, tx, ty) && Field(u, UnitField::moved) == 0) {
    if (Field(u, UnitField::clss) != kNavalTransportClass) {
      if (Field(u, UnitField::mounted_on) == 1) MountDismount(u);
      EngageNearbyEnemy(u);
    }
    maze_kind = MazeKind::none;
    AiMoveUnitTo(u, static_cast<int16_t>(tx), static_cast<int16_t>(ty));
    // A unit that could not move at all loses its order instead of trying again next turn.
    if (Field(u, UnitField::moved) == 0) order = 0;
  }
  if (order == kAttackOrder && StandsOn(u, tx, ty)) {
    AnnounceArrival(u, static_cast<int16_t>(tx), static_cast<int16_t>(ty));
    // A core unit goes on to hold the hex, so its next pass ends early at the target test above;
    // others become free.
    order = Field(u, UnitField::core) == 1 ? kDefendOrder : int16_t{0};
  }
}

}  // namespace

void ExecuteGoToOrders() {
  computer_busy = 0;
  ai_phase = kStandingOrdersPhase;
  for (int u = 1; u <= unit_count; ++u) {
    cur_unit = static_cast<int16_t>(u);
    if (Field(u, UnitField::side) != current_side || Field(u, UnitField::strength) <= 0) continue;
    ExecuteUnitOrder(cur_unit);
  }
  ai_phase = 0;
  computer_busy = 0;
  // The loop's unit is no unit: nothing stays selected after the orders.
  cur_unit = 0;
}
