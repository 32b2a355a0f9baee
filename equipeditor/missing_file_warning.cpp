/*
 * Reports a missing file in a message box and returns normally.
 */
#include "equipeditor/missing_file_warning.h"

#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"

void WarnMissingInputFile(const std::string& path) {
  if (!FileExists(path)) MsgBox("Error Opening " + path, vbOKOnly);
}
