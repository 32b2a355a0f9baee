#include "equipeditor/icon_picker.h"

#include "equipeditor/equipment_store.h"
#include "equipeditor/not_yet_available.h"
#include "equipeditor/record_editor_window.h"
#include "platform/runtime/numbers.h"

// STAND-IN: the icon picker window comes with its own work. Until then "Change Icon" says so, the
// sheet is not loaded and the preview shows only the icon's number.
void ShowIconPicker() { TellNotYetAvailable("Change Icon"); }
void UnloadIconPicker() {}
void LoadIconSheet(std::string&) {}
void RecordEditorWindow::displayicon() { Label22->SetCaption(PlainNumber(eqp_record.img1)); }
