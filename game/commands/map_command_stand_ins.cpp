// STAND-IN: the map command interface's own issues build these panels, read-outs and commands; until
// then each does the least its callers rely on.

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/show_hex.h"
#include "game/data/tables.h"

// STAND-IN: the command chain display (the map commands' issue).
void HighlightCommandChain() {}

// STAND-IN: the unit cycling (the map commands' issue) with its filters, its marks of the units offered
// this cycle, the pick-up and the world window. Until then the next (or previous) unit of the current
// nation on the map that has neither moved nor fired becomes the current unit, and its hex is shown.
void MainMapWindow::NextUnit(int16_t& which) {
  const int step = which < 0 ? -1 : 1;
  int u = IsUnit(cur_unit) ? cur_unit : (step > 0 ? 0 : unit_count + 1);
  for (int tried = 0; tried < unit_count; ++tried) {
    u += step;
    if (u > unit_count) u = 1;
    if (u < 1) u = unit_count;
    if (!IsUnit(u)) continue;
    auto field = [u](int f) { return unit_table(u, f); };
    if (field(UnitField::nation) != current_nation || field(UnitField::status) < 0 || field(UnitField::strength) < 1 ||
        field(UnitField::moved) != 0 || field(UnitField::fired) != 0)
      continue;
    cur_unit = static_cast<int16_t>(u);
    ShowHexOnMaps(field(UnitField::mapx), field(UnitField::mapy));
    return;
  }
}

// STAND-IN: the command overlays (the keyboard and button commands' issue): nothing is lit yet.
void MarkSupportingArtillery() {}
void BuildFireRangeOverlay() {}
int16_t TestUnitStrikeRange(int16_t, int16_t) { return 1; }
void AutoMoveActiveUnit() {}
