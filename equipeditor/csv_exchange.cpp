#include "equipeditor/csv_exchange.h"

#include "equipeditor/not_yet_available.h"
#include "equipeditor/record_editor_window.h"

// STAND-IN: the CSV export and imports come with their own work; until then each says so.
void CreateEqpFromCsv(const std::string&) { TellNotYetAvailable("Create .eqp from .csv "); }
void ImportColumnMappedCsv(const std::string&) { TellNotYetAvailable("Import BGT .csv"); }
void RecordEditorWindow::MakeCSV_Click() { TellNotYetAvailable(MakeCSV->Caption()); }
void RecordEditorWindow::CreateEqp_Click() { TellNotYetAvailable(CreateEqp->Caption()); }
void RecordEditorWindow::mBGT_Import_Click() { TellNotYetAvailable(mBGT_Import->Caption()); }
