#include "game/dialogs/load_options.h"

#include "game/dialogs/game_options_window.h"
#include "game/dialogs/options_file.h"
#include "platform/forms/message_box.h"

void LoadOptions() {
  const OptionsReadResult result = ReadOptionsFile();
  if (!result.faults.empty()) {
    std::string message;
    for (const std::string& fault : result.faults) message += fault + "\r\n";
    MsgBox(message, vbOKOnly);
  }
  if (AI_Setting == 0) {
    AI_Setting = 1;
    Form14->SaveSettings();
    Unload(Form14);
  }
}
