// Bodies of the reference-data, picture and equipment-file services that the start window calls.

#include "game/data/equipment_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"

// STAND-IN: the reference tables come with the reference data files.
VbTable<int16_t> weapons_table;
// STAND-IN: the equipment buffer comes with the equipment file access.
VbTable<int16_t> equipment_record;

namespace {
bool interface_bitmaps_loaded = false;
}  // namespace

// STAND-IN: the list colours come with the reference data files.
void LoadColorsFile() {}

// STAND-IN: the reference tables come with the reference data files.
void FreeReferenceTables() { weapons_table.Erase(); }

// STAND-IN: the pictures come with the interface and map pictures; only the once-per-run mark is kept.
void LoadInterfaceBitmaps() { interface_bitmaps_loaded = true; }

// STAND-IN: see LoadInterfaceBitmaps.
bool InterfaceBitmapsLoaded() { return interface_bitmaps_loaded; }

// STAND-IN: see LoadInterfaceBitmaps.
void DeleteInterfaceBitmaps() { interface_bitmaps_loaded = false; }

// STAND-IN: the reference data files give the real reading; until then only the purchase templates
// and the war matrix that the rest of start-up relies on are created.
void StartWindow::BasicArrays() {
  new_unit.Redim(unit_field_max);
  new_transport.Redim(unit_field_max);
  war_matrix.Redim(nation_count, nation_count);
}

// STAND-IN: the equipment file access converts the foreign equipment file.
void StartWindow::Create_New_Efile() {}
