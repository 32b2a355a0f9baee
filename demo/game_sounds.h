#pragma once
// The demo's sounds of the message windows: the question's chime, and the victory and defeat sounds
// that play while the end-of-game picture is up.

#include <string>

// Writes message.wav, win.wav, cover.wav and lose.wav below `target`\sounds. Returns "" or what failed.
std::string WriteGameSounds(const std::string& target);
