#include "platform/forms/window_frame.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/framing.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/owner_places.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_watch.h"
#include "platform/forms/internal/window_manager.h"

namespace {

// How long a window just shown may take to be framed by the window manager.
constexpr int kFramingWaitMs = 1000;
// Where the program or the layer placed a window's frame while the window had no frame yet.
constexpr const char* kFramePlaceProperty = "dravexFramePlace";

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

bool Shown(const Form& form) {
  const QWidget* window = form.Peer().window;
  return form.Loaded() && window->isVisible() && !window->isMinimized();
}

// A window standing at its own size, framed as a new one will be (a maximised one may lose its border).
bool ShownAtItsSize(const Form& form) { return Shown(form) && form.WindowState() == vbNormal; }

// The frame of a shown window the window manager has framed, noted as what a window of its kind gets;
// none before it is framed.
WindowFrame MeasureShown(const Form& form) {
  const WindowFrame frame = FrameNow(form.Peer().window);
  if (!Empty(frame) && ShownAtItsSize(form)) {
    last_measured[KindOf(form)] = frame;
    measured[KindOf(form)] = true;
  }
  return frame;
}

// The frame round the window as far as is known now: its own where it is framed, else that of a shown
// window with the same kind of title bar, else of any kind, else the last one measured.
WindowFrame KnownFrameOf(const Form& form) {
  if (Borderless(form)) return {};
  if (Shown(form)) {
    const WindowFrame frame = MeasureShown(form);
    if (!Empty(frame)) return frame;
  }
  const int kind = KindOf(form);
  for (int pass = 0; pass < 2; ++pass)
    for (const Form* other : LoadedForms())
      if (other != &form && ShownAtItsSize(*other) && !Borderless(*other) && (pass == 1 || KindOf(*other) == kind)) {
        const WindowFrame frame = MeasureShown(*other);
        if (!Empty(frame)) return frame;
      }
  if (measured[kind]) return last_measured[kind];
  return last_measured[1 - kind];
}

// Serves window events until the window manager has framed the shown window, as a nested event loop:
// no window unloaded meanwhile is deleted while code that called this may still use it.
void AwaitFrame(const Form& form) {
  if (Borderless(form) || !Shown(form)) return;
  NestedLoopGuard guard;
  WaitUntilFramedOnDesktop(form.Peer().window, kFramingWaitMs);
}

}  // namespace

void ForgetMeasuredFrames() {
  for (int kind = 0; kind < 2; ++kind) {
    last_measured[kind] = {};
    measured[kind] = false;
  }
}

WindowFrame FrameOf(const Form& form) {
  AwaitFrame(form);
  return KnownFrameOf(form);
}

QSize FrameSizeOf(const Form& form) {
  const WindowFrame frame = KnownFrameOf(form);
  return {frame.left + frame.right, frame.top + frame.bottom};
}

bool HasFrameYet(const QWidget* window) { return window->frameGeometry().size() != window->size(); }

void MoveFrameTo(QWidget* window, const QPoint& place) {
  const bool framed = HasFrameYet(window);
  if (!framed) window->setProperty(kFramePlaceProperty, place);
  QWindow* handle = window->windowHandle();
  // A framed window's inner area is placed from its known frame. Asked for the frame's place instead, a
  // window manager may read it as the inner area's, under the placing rule the window last gave it, and
  // the window jumps up by its title bar when it only changes size. An unframed window on a desktop asks
  // for its frame's place; the widget learns its new place from the system a moment later, and until
  // then reads it from here.
  if (!framed && handle && WindowSystemStacks()) handle->setFramePosition(place);
  window->move(place);
}

void SettleFramed(Form& form) {
  if (!form.Peer().window->isVisible()) return;
  AwaitFrame(form);
  FitFramed(form);
}

void FitFramed(Form& form) {
  FormPeer& peer = form.Peer();
  QWidget* window = peer.window;
  // A window manager slower than the wait (one starting up) frames the window later: its move or resize
  // then fits it (FitOnceFramed).
  peer.frame_awaited = !Borderless(form) && !HasFrameYet(window);
  if (!peer.frame_awaited) {
    const QVariant place = window->property(kFramePlaceProperty);
    window->setProperty(kFramePlaceProperty, QVariant());
    if (place.isValid() && peer.window_state == vbNormal && window->frameGeometry().topLeft() != place.toPoint())
      MoveFrameTo(window, place.toPoint());
  }
  peer.FitOnScreen();
  // Framing moved its inner area, though the toolkit may not tell it as a move.
  FollowFramedOwner(form);
  FollowMovedOwner(form);
  NoteWindowsMoved();
}
