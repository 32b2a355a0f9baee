#include "equipeditor/batch_passes.h"

#include "equipeditor/not_yet_available.h"
#include "equipeditor/record_editor_window.h"

// STAND-IN: the batch passes come with their own work; until then each command says so.
void AssignDefaultSounds() { TellNotYetAvailable("Assign Default Sounds"); }
void RunCheckStuffFixes() { TellNotYetAvailable("Check Stuff"); }
void ScanOldFormatRecords() { TellNotYetAvailable("F12: scan at the old record spacing"); }
void RecordEditorWindow::mSounds_Click() { AssignDefaultSounds(); }
void RecordEditorWindow::mCheckStuff_Click() { RunCheckStuffFixes(); }
void RecordEditorWindow::mSwapNations_Click() { TellNotYetAvailable(mSwapNations->Caption()); }
