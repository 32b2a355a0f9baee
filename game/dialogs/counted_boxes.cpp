/*
 * Caps the message boxes of a run: seven calls to Show give four boxes, then TellTheRest reports
 * "And 3" with the ending text.
 */
#include "game/dialogs/counted_boxes.h"

#include <string>
#include <utility>

#include "platform/forms/message_box.h"

CountedBoxes::CountedBoxes(std::string rest) : rest_(std::move(rest)) {}

bool CountedBoxes::Show(const std::string& text) {
  if (shown_ >= kBoxesShownWhole) {
    ++untold_;
    return false;
  }
  ++shown_;
  MsgBox(text, vbOKOnly);
  return true;
}

void CountedBoxes::TellTheRest() {
  const int untold = untold_;
  // Cleared even when nothing was left untold, so the next run gets its full four boxes.
  shown_ = untold_ = 0;
  if (untold > 0) MsgBox("And " + std::to_string(untold) + " " + rest_, vbOKOnly);
}
