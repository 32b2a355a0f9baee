#include "game/turns/go_to_orders.h"

#include "game/data/game_state.h"
#include "game/data/tables.h"

namespace {
constexpr int16_t kSkipOrder = 13;
constexpr int16_t kLeaderClass = 20;
constexpr int16_t kFinished = 9;
}  // namespace

// STAND-IN: the go-to orders move each unit toward its target with the computer's move routine; until
// then no unit is moved: the skip orders of the side are cleared (a leader that skipped counts as
// moved) and a unit that stands on its target is marked finished.
void ExecuteGoToOrders() {
  computer_busy = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::side) != current_side || unit_table(u, UnitField::strength) <= 0) continue;
    int16_t& order = unit_table(u, UnitField::order);
    if (order == kSkipOrder) {
      if (unit_table(u, UnitField::clss) == kLeaderClass) unit_table(u, UnitField::moved) = 1;
      order = 0;
    }
    if ((order == 11 || order == 12) && unit_table(u, UnitField::mapx) == unit_table(u, UnitField::order_x) &&
        unit_table(u, UnitField::mapy) == unit_table(u, UnitField::order_y))
      unit_table(u, UnitField::moved) = kFinished;
  }
  computer_busy = 0;
}
