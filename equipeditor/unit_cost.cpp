// The purchase cost of every unit type, figured from its record's other fields.

#include "equipeditor/not_yet_available.h"
#include "equipeditor/record_editor_window.h"

// STAND-IN: the unit cost comes with its own work; until then the command says so.
void RecordEditorWindow::mAverageFactors_Click() { TellNotYetAvailable(mAverageFactors->Caption()); }
