// The main map window's commands of unit purchase and organisation that the keys and the button bar
// call: buying and disbanding.

#include "game/commands/main_map_window.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "platform/forms/constants.h"

// STAND-IN: the purchase window's issue remembers the active unit and opens the unit purchase window;
// until then the player is told that the command is not written yet.
void MainMapWindow::PurchaseNewUnit() { ShowCodeNotWritten(cur_unit, 0); }

// STAND-IN: the purchase issue brings the disband command with its own checks; until then the
// confirmation window asks in its disband mode, and its OK disbands the active unit.
void MainMapWindow::DisbandUnit() {
  dialog_kind = kDisbandKind;
  Form13->Show(vbModal);
}
