// Bodies of the start window's reference-data and equipment-file steps not yet joined to their readers.

#include "game/data/start_window.h"
#include "game/data/tables.h"

// STAND-IN: the reference data files give the real reading; until then only the purchase templates
// and the war matrix that the rest of start-up relies on are created.
void StartWindow::BasicArrays() {
  new_unit.Redim(unit_field_max);
  new_transport.Redim(unit_field_max);
  war_matrix.Redim(nation_count, nation_count);
}

// STAND-IN: the equipment file access converts the foreign equipment file.
void StartWindow::Create_New_Efile() {}
