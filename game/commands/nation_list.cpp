// The nation list of the main map window: the nations of the side to move, in name order. A click on a
// row makes that nation the acting one; in a battle the side's pool of purchase points goes with it.

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"

void MainMapWindow::LoadList1() {
  List1->Clear();
  int rows = 0;
  for (int j = 1; j <= nation_count && j <= NationRecord.display_order.Upper(); ++j) {
    const int n = NationRecord.display_order(j);
    if (n < 1 || n > nation_count || n > NationRecord.side.Upper()) continue;
    if (NationRecord.side(n) != current_side) continue;
    ++rows;
    list1_nations.RedimPreserve(rows);
    List1->AddItem(NationRecord.name(n));
    list1_nations(rows) = static_cast<int16_t>(n);
  }
  if (rows == 1) {
    List1->SetVisible(false);
  } else if (rows > 1) {
    List1->SetVisible(true);
    List1->Refresh();
  }
}

void MainMapWindow::List1_Click() {
  const int row = List1->ListIndex() + 1;
  if (row < 1 || row > list1_nations.Upper()) return;
  const bool pool = current_side >= 0 && current_side <= SideRecord.points.Upper();
  auto nation_points = [](int n) -> int32_t* {
    return n >= 0 && n <= NationRecord.production_points.Upper() ? &NationRecord.production_points(n) : nullptr;
  };
  // The side's pool takes back what the acting nation holds.
  if (pool && nation_points(current_nation)) SideRecord.points(current_side) = *nation_points(current_nation);
  current_nation = list1_nations(row);
  // In a battle the chosen nation spends the side's whole pool.
  if (scenario_type == 0 && pool && nation_points(current_nation)) {
    *nation_points(current_nation) = SideRecord.points(current_side);
    SideRecord.points(current_side) = 0;
  }
  Picture1->SetFocus();
  cur_unit = 0;
  int16_t step = 1;
  NextUnit(step);
}
