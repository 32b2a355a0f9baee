/*
 * Reads the options, shows the faults found in one message, and has the options window write the
 * file again after a computer's factor of 0 became 1.
 */
#include "game/dialogs/load_options.h"

#include "game/data/common_services.h"
#include "game/data/options_file.h"
#include "game/dialogs/game_options_window.h"
#include "platform/forms/message_box.h"

void LoadOptions() {
  const OptionsReadResult result = ReadOptionsFile();
  if (!result.faults.empty()) MsgBox(FaultListMessage(result.faults), vbOKOnly);
  if (AI_Setting == 0) {
    AI_Setting = 1;
    Form14->SaveSettings();
    Unload(Form14);
  }
}
