/*
 * Lets long work serve waiting events, reports the pointer's place, and keeps one pointer shape
 * for the whole program in screen_pointer.
 */
#include "platform/forms/pump.h"

#include <QApplication>
#include <QCursor>

#include "platform/forms/constants.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/test_hook_state.h"
#include "platform/forms/internal/text_watch.h"

namespace {
int screen_pointer = vbDefault;

}  // namespace

void DoEvents() {
  CheckNotedTexts();  // the windows are painted as they stand
  NestedLoopGuard guard;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool GetCursorPos(CursorPoint& point) {
  // Scripted positions come first, one used up per call; the real pointer is read once none is
  // left.
  if (TakeCursorPosition(point.x, point.y)) return true;
  const QPoint position = QCursor::pos();
  point.x = position.x();
  point.y = position.y();
  return true;
}

int TwipsPerPixelX() { return kTwipsPerPixel; }
int TwipsPerPixelY() { return kTwipsPerPixel; }

void SetScreenMousePointer(int pointer) {
  // The toolkit stacks override cursors, so the earlier one comes off before another goes on.
  if (screen_pointer != vbDefault) QApplication::restoreOverrideCursor();
  screen_pointer = pointer;
  if (pointer != vbDefault) QApplication::setOverrideCursor(QCursor(CursorOf(pointer)));
}

int ScreenMousePointer() { return screen_pointer; }
