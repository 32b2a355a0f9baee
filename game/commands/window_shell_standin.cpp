// STAND-IN: the main window's shell brings the message window and the showing of a hex; until then a
// message is only recorded and a hex is not shown.
#include "game/commands/game_messages.h"
#include "game/commands/show_hex.h"
#include "game/data/game_state.h"

int16_t next_message_modal = 0;

void ShowGameMessage(const std::string& text) {
  if (dialog_kind == 0) message_text = text;
  next_message_modal = 0;
}

void ShowHexOnMaps(int16_t, int16_t) {}
