#include "game/commands/game_messages.h"

#include <cstddef>

#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/dialogs/message_window.h"
#include "platform/forms/constants.h"
#include "platform/runtime/clock.h"

int16_t next_message_modal = 0;

namespace {
// How many recent messages are kept.
constexpr size_t kRecentMessages = 200;
// The recent messages in a ring: once it is full, the oldest (at `oldest_message`) gives its place to
// the newest, where taking it off the front would move every other one (a phase can show thousands).
std::vector<std::string> recent_messages;
size_t oldest_message = 0;
// How long a timed message stays before the closing pause, in milliseconds of the tick count.
constexpr int kTimedMessageMilliseconds = 750;
}  // namespace

void ShowGameMessage(const std::string& text) {
  if (dialog_kind != 0) return;
  if (recent_messages.size() < kRecentMessages) {
    recent_messages.push_back(text);
  } else {
    recent_messages[oldest_message] = text;
    oldest_message = (oldest_message + 1) % recent_messages.size();
  }
  // In instant mode a timed message would stand for no time at all: it is kept with the recent
  // messages, and the window is not made for it.
  if (next_message_modal == 0 && InstantMode()) return;
  Form12->Label2->SetCaption(text);
  if (next_message_modal != 0) {
    Form12->Show(vbModal);
    next_message_modal = 0;
    return;
  }
  Form12->Show();
  Form12->Refresh();
  // A busy wait: the window was painted above, and no input is served while the message stands.
  const int64_t start = GetTickCount();
  while (GetTickCount() - start < kTimedMessageMilliseconds) {
  }
  PauseMilliseconds(500);
  Form12.Unload();
}

std::vector<std::string> RecentGameMessages() {
  std::vector<std::string> in_order(recent_messages.begin() + static_cast<std::ptrdiff_t>(oldest_message),
                                    recent_messages.end());
  in_order.insert(in_order.end(), recent_messages.begin(),
                  recent_messages.begin() + static_cast<std::ptrdiff_t>(oldest_message));
  return in_order;
}

void ClearRecentGameMessages() {
  recent_messages.clear();
  oldest_message = 0;
}
