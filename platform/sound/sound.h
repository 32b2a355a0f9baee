#pragma once
// Playing the game's .wav sounds: synchronously, or in the background where a new sound cuts the
// one still playing.

#include <string>
#include <vector>

// One sound that was played, as tests read it back.
struct PlayedSound {
  std::string path;
  bool synchronous = false;
};

// Plays a .wav file. Synchronous: returns when the sound has ended. Otherwise starts it and returns
// at once, cutting any sound still playing. A missing or unreadable file plays nothing (no default
// sound) and gives false; where the machine has no audio device a synchronous sound waits its
// length in silence.
bool PlaySound(const std::string& path, bool synchronous);
// Stops a background sound still playing.
void StopSound();
// Why the last PlaySound played nothing (empty after a success).
const std::string& LastSoundError();

// The sounds played since the log was last cleared, in order.
const std::vector<PlayedSound>& SoundLog();
// Empties the log of played sounds and forgets why the last play played nothing.
void ClearSoundLog();
// For tests: nothing reaches the audio device and synchronous sounds return at once; plays are
// still checked and logged.
void SetSoundSilentForTests(bool silent);
