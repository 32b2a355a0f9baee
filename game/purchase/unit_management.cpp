// The main window's commands that change the make-up of a person's forces: combine, detach, rename,
// disband and purchase. Their rules live in unit_detach.cpp and the windows they open.

#include "game/commands/main_map_window.h"
#include "game/commands/name_unit_window.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/mapview/map_view.h"
#include "game/movement/human_move.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/purchase_window.h"
#include "game/purchase/unit_detach.h"
#include "platform/forms/constants.h"

void MainMapWindow::Combine() { CombineLikeUnits(); }

void MainMapWindow::Detach(int16_t n, int16_t u) { ::Detach(n, u); }

void MainMapWindow::RenameUnit() { Form10->Show(vbModal); }

void MainMapWindow::DisbandUnit() {
  dialog_kind = kDisbandKind;
  Form13->Show(vbModal);
}

void MainMapWindow::PurchaseNewUnit() {
  const bool active = IsUnit(cur_unit);
  if (current_nation < 0 || current_nation > nation_count || NationRecord.side(current_nation) != current_side) {
    if (active) current_nation = unit_table(cur_unit, UnitField::nation);
  }
  undo_unit = cur_unit;
  undo_x = active ? unit_table(cur_unit, UnitField::mapx) : int16_t{0};
  undo_y = active ? unit_table(cur_unit, UnitField::mapy) : int16_t{0};
  // In this economy the production unit's cost word only mirrors the nation's points, so the points are
  // left where they are; the new unit is placed around the production unit.
  if (Prestige_Production == 2 && turn > 1) purchase_base_unit = cur_unit;
  cur_unit = 0;
  show_range_buffer = 0;
  RedrawBuffers();
  BlitPic1();
  Form5->Show(vbModal);
}
