#pragma once
// Small services that many parts of the game call: sounds, fixed-width text, short pauses and the
// messages shown where an action has no rules yet.

#include <cstdint>
#include <string>
#include <vector>

// Plays a .wav file when sound effects are on and instant mode is off: to its end when `wait` is not 0, else in the background
// followed by a short pause; then lets pending window events run. A missing file plays nothing.
void PlaySoundFile(const std::string& path, int16_t wait);

// One message listing `faults`, one a line, cut to what a message box shows on the screen: when some
// do not fit, its last line says how many more there were.
std::string FaultListMessage(const std::vector<std::string>& faults);

// Cuts a fixed-width text after its last character that is not NUL, then after its last character
// that is not a blank (a text of blanks only keeps them); stores the result in `text` and returns it.
std::string TrimTrailingNullsAndSpaces(std::string& text);

// A short busy wait that serves no window events. Every pause lasts a tenth of a second whatever
// length is asked for; it also ends when the clock passes midnight. None in instant mode.
void PauseMilliseconds(int16_t milliseconds);

// The three placeholder boxes below show their text in a message box; while the computer plays
// (computer_busy -1) the text goes to the event log instead, so that unattended play does not stall.
// Tells the player "No Code yet." (the arguments are not used).
void ShowNoCodeYet(int16_t unit, int16_t x, int16_t y);
// Tells the player "Code Not Written" (the arguments are not used).
void ShowCodeNotWritten(int16_t unit, int16_t value);
// Tells the player "code not written" (the arguments are not used).
void ShowCodeNotWrittenAt(int16_t unit, int16_t x, int16_t y);
// The key handler that does nothing.
void HandleKeyStub();
