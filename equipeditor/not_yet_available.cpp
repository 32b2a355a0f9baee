/*
 * Shows one information message and changes no editor data.
 */
#include "equipeditor/not_yet_available.h"

#include "platform/forms/message_box.h"

void TellNotYetAvailable(const std::string& command) {
  MsgBox("\"" + command + "\" is not yet available in this version of the editor.", vbInformation);
}
