#include "game/commands/game_messages.h"

int16_t next_message_modal = 0;

// STAND-IN: the map command interface shows the message window; until then a message shows nothing
// and a modal one is taken as closed.
void ShowGameMessage(const std::string&) { next_message_modal = 0; }
