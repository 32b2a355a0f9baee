#include "game/data/common_services.h"

#include "game/data/instant_mode.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/turns/history_log.h"
#include "platform/forms/pump.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/clock.h"
#include "platform/sound/sound.h"

namespace {
// Every pause of the game lasts this long, whatever its caller asks for: the game has always paced its
// animations and messages so, and the longer pauses its callers name would make play drag.
constexpr int kPauseLengthMilliseconds = 100;

// A box for a branch the game leaves unwritten. While the computer plays nobody may be there to close
// it, and unattended play would stall: the text goes to the event log instead.
void ShowPlaceholderBox(const char* text) {
  if (computer_busy == -1) {
    AppendEventLog(text);
    return;
  }
  MsgBox(text, vbOKOnly);
}
}  // namespace

void PlaySoundFile(const std::string& path, int16_t wait) {
  if (Sound_Effects == 1 && !InstantMode()) {
    if (wait != 0) {
      PlaySound(path, true);
    } else {
      PlaySound(path, false);
      PauseMilliseconds(200);
    }
  }
  DoEvents();
}

std::string FaultListMessage(const std::vector<std::string>& faults) {
  // A box taller than the screen would put its OK button out of reach: the faults that fit are shown,
  // keeping a line for the count of the others.
  const int room = MessageBoxLinesOnScreen();
  std::string message;
  int used = 0;
  size_t shown = 0;
  for (; shown < faults.size(); ++shown) {
    const int lines = MessageBoxLinesOf(faults[shown]);
    const bool last = shown + 1 == faults.size();
    if (shown > 0 && used + lines > room - (last ? 0 : 1)) break;  // the first is always shown
    message += (shown ? "\r\n" : "") + faults[shown];
    used += lines;
  }
  const size_t more = faults.size() - shown;
  if (more > 0)
    message += (shown ? "\r\n" : "") + std::string("... and ") + std::to_string(more) + " more " +
               (more == 1 ? "fault." : "faults.");
  return message;
}

std::string TrimTrailingNullsAndSpaces(std::string& text) {
  const size_t last_not_nul = text.find_last_not_of('\0');
  if (last_not_nul == std::string::npos) {
    text.clear();
    return text;
  }
  text.erase(last_not_nul + 1);
  const size_t last_not_blank = text.find_last_not_of(' ');
  if (last_not_blank != std::string::npos) text.erase(last_not_blank + 1);
  return text;
}

void PauseMilliseconds(int16_t milliseconds) {
  (void)milliseconds;
  if (InstantMode()) return;
  BusyWaitMilliseconds(kPauseLengthMilliseconds);
}

void ShowNoCodeYet(int16_t, int16_t, int16_t) { ShowPlaceholderBox("No Code yet."); }

void ShowCodeNotWritten(int16_t, int16_t) { ShowPlaceholderBox("Code Not Written"); }

void ShowCodeNotWrittenAt(int16_t, int16_t, int16_t) { ShowPlaceholderBox("code not written"); }

void HandleKeyStub() {}
