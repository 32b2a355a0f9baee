#pragma once
// Game messages: a line or a few lines shown to the player in the message window, for a short
// moment or until the player closes it.

#include <cstdint>
#include <string>
#include <vector>

// One-shot: when not 0 the next ShowGameMessage waits for the player to close its window, and clears it.
extern int16_t next_message_modal;

// Shows `text` in the message window when dialog_kind is 0 (any other kind silences messages): until
// the player closes it when next_message_modal is set, otherwise for about 0.85 s, during which no input
// is served (in instant mode a timed message is only kept with the recent messages).
void ShowGameMessage(const std::string& text);

// The texts of the game messages shown lately, oldest first (the last 200), whether timed or waiting:
// what a player read go by during a phase.
std::vector<std::string> RecentGameMessages();
// Forgets the recent game messages.
void ClearRecentGameMessages();
