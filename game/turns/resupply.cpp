// Resupply of a unit from the national stocks, and the replacement commands.

#include "game/commands/main_map_window.h"

// STAND-IN: the upkeep and supply issue refills the unit from the stocks and gives replacements;
// until then the buttons that call these change nothing.
void MainMapWindow::SupplyUnit(int16_t) {}
void MainMapWindow::Replacements() {}
void MainMapWindow::EReplacements() {}
