// STAND-IN: the map command interface's own issues build these panels, read-outs and commands; until
// then each does the least its callers rely on.

#include <string>

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/data/tables.h"

// STAND-IN: the command chain display (the map commands' issue).
void HighlightCommandChain() {}

// STAND-IN: the orders menu (the map commands' issue) is not built yet.
void ShowOrdersMenu(int16_t) {}

// STAND-IN: the orders menu (the map commands' issue) is not built yet.
void UnloadOrdersMenu() {}

// STAND-IN: the combat information label (the map commands' issue).
void MainMapWindow::uCmbtInfoLabel() {}

// STAND-IN: the active-unit label (the map commands' issue): the unit's number and strength.
void MainMapWindow::ShowActiveUnitLabel(int16_t& unit) {
  if (unit < 1 || unit > unit_count) return;
  Label1->SetCaption("Unit " + std::to_string(unit) + "  Str " +
                     std::to_string(unit_table(unit, UnitField::strength)));
}
