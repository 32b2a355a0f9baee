// The per-country equipment lists (.eqs) written from the e-file, and the nation fields read back
// from them.

#include "equipeditor/not_yet_available.h"
#include "equipeditor/record_editor_window.h"

// STAND-IN: the country lists come with their own work; until then each command says so.
void RecordEditorWindow::mCreateEQS_Click() { TellNotYetAvailable(mCreateEQS->Caption()); }
void RecordEditorWindow::mNationUpdate_Click() { TellNotYetAvailable(mNationUpdate->Caption()); }
