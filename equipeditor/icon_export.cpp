// Icons out of the editor: a record's icon saved as a picture, the list of which records use each
// icon, and the renumbering of icons (key F10).

#include "equipeditor/not_yet_available.h"
#include "equipeditor/record_editor_window.h"

// STAND-IN: the icon export comes with its own work; until then each command says so.
void RecordEditorWindow::Command13_Click() { TellNotYetAvailable(Command13->Caption()); }
void RecordEditorWindow::IconList_Click() { TellNotYetAvailable(IconList->Caption()); }
void RecordEditorWindow::NewIconNumber() { TellNotYetAvailable("F10: new icon number"); }
