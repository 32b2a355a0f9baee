#include "platform/forms/window_frame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"

namespace {

// How long a window just shown may take to be framed by the window manager.
constexpr int kFramingWaitMs = 500;
// Set on a window once it has been waited for: a desktop without a window manager never frames it.
constexpr const char* kFramingWaitedProperty = "dravexFramingWaited";

// The frames last measured: tool windows have a title bar of their own on some desktops.
WindowFrame last_measured[2];
bool measured[2] = {false, false};

bool Borderless(const Form& form) { return form.BorderStyle() == vbBSNone; }
int KindOf(const Form& form) {
  return form.BorderStyle() == vbFixedToolWindow || form.BorderStyle() == vbSizableToolWindow ? 1 : 0;
}

WindowFrame FrameNow(const QWidget* window) {
  // The frame geometry asks the toolkit afresh for the frame round the window.
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

bool Empty(const WindowFrame& frame) {
  return frame.left == 0 && frame.top == 0 && frame.right == 0 && frame.bottom == 0;
}

// The frame of a shown window. A window manager frames a window only after it is shown, and tells
// the program later still; the events are served until it has, once for each window.
WindowFrame MeasureShown(const Form& form) {
  QWidget* window = form.Peer().window;
  WindowFrame frame = FrameNow(window);
  if (Empty(frame) && !window->property(kFramingWaitedProperty).toBool()) {
    window->setProperty(kFramingWaitedProperty, true);
    QElapsedTimer clock;
    clock.start();
    while (Empty(frame) && clock.elapsed() < kFramingWaitMs && window->isVisible()) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      QThread::msleep(5);
      frame = FrameNow(window);
    }
  }
  const int kind = KindOf(form);
  if (!Empty(frame) || !measured[kind]) {
    last_measured[kind] = frame;
    measured[kind] = true;
  }
  return frame;
}

bool Shown(const Form& form) {
  const QWidget* window = form.Peer().window;
  return form.Loaded() && window->isVisible() && !window->isMinimized();
}

// A window standing at its own size, framed as a new one will be (a maximised one may lose its border).
bool ShownAtItsSize(const Form& form) { return Shown(form) && form.WindowState() == vbNormal; }

}  // namespace

WindowFrame FrameOf(const Form& form) {
  if (Borderless(form)) return {};
  if (Shown(form)) return MeasureShown(form);
  const int kind = KindOf(form);
  // A shown window with a title bar of the same kind, else of any kind, gives what this one will get.
  for (int pass = 0; pass < 2; ++pass)
    for (const Form* other : LoadedForms())
      if (other != &form && ShownAtItsSize(*other) && !Borderless(*other) && (pass == 1 || KindOf(*other) == kind))
        return MeasureShown(*other);
  if (measured[kind]) return last_measured[kind];
  return last_measured[1 - kind];
}
