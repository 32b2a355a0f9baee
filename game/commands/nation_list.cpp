// The nation list of the main map window: the nations of the side to move, in name order.

#include "game/commands/main_map_window.h"
#include "game/data/tables.h"

// STAND-IN: the unit cycling and nation list bring the list's click (the acting nation and its pool of
// points); the list itself is filled here.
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
