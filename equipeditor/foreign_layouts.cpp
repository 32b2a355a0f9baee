#include "equipeditor/foreign_layouts.h"

#include "equipeditor/not_yet_available.h"
#include "equipeditor/record_editor_window.h"

// STAND-IN: the foreign layouts come with their own work; until then each command says so.
void ImportTextEquipmentFile(const std::string&) { TellNotYetAvailable("Read Text File"); }
void RecordEditorWindow::SaveText_Click() { TellNotYetAvailable(SaveText->Caption()); }
void RecordEditorWindow::mText_Click() { TellNotYetAvailable(mText->Caption()); }
void RecordEditorWindow::Command10_Click() { TellNotYetAvailable(Command10->Caption()); }
void RecordEditorWindow::Command12_Click() { TellNotYetAvailable(Command12->Caption()); }
