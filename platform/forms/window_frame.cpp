#include "platform/forms/window_frame.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <climits>

#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/framing.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/owner_places.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_watch.h"
#include "platform/forms/internal/window_manager.h"

namespace {

// Where the program or the layer placed a window's frame while the window had no frame yet.
constexpr const char* kFramePlaceProperty = "dravexFramePlace";

// How long a window about to show may wait for the window manager to foretell its frame.
constexpr int kForetellWaitMs = 100;

// The kinds of frame a desktop gives: a tool window may have a title bar of its own, and a window a person
// can resize may have wider edges (a grip along its bottom) than one of a fixed size.
constexpr int kFrameKinds = 4;

// The frames last measured, one for each kind.
WindowFrame last_measured[kFrameKinds];
bool measured[kFrameKinds] = {false, false, false, false};
// The window manager was asked to foretell the frame of a window of the kind, once.
bool foretold[kFrameKinds] = {false, false, false, false};

// A frame as the window manager tells it: its left, right, top and bottom extents.
WindowFrame FromExtents(const std::vector<uint32_t>& extents) {
  return {static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
          static_cast<int>(extents[3])};
}

bool Borderless(const Form& form) { return form.BorderStyle() == vbBSNone; }
// The kind of frame of a window: twice its kind of title bar (a tool window's or another), plus one where
// a person can resize it.
int KindOf(const Form& form) {
  const int style = form.BorderStyle();
  const bool tool = style == vbFixedToolWindow || style == vbSizableToolWindow;
  const bool sizable = style == vbSizable || style == vbSizableToolWindow;
  return (tool ? 2 : 0) + (sizable ? 1 : 0);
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

// The frame round the window as far as is known now: its own where it is framed, else the likest one
// known: of a window of its kind of frame, shown before measured, then of one with its kind of title bar,
// then of any.
WindowFrame KnownFrameOf(const Form& form) {
  if (Borderless(form)) return {};
  if (Shown(form)) {
    const WindowFrame frame = MeasureShown(form);
    if (!Empty(frame)) return frame;
  }
  const int kind = KindOf(form);
  WindowFrame likest;
  int best = INT_MAX;
  const auto consider = [&](int other_kind, bool shown, const WindowFrame& frame) {
    const int likeness = other_kind == kind ? 0 : other_kind / 2 == kind / 2 ? 1 : 2;
    const int rank = likeness * 2 + (shown ? 0 : 1);
    if (rank < best) {
      best = rank;
      likest = frame;
    }
  };
  for (const Form* other : LoadedForms())
    if (other != &form && ShownAtItsSize(*other) && !Borderless(*other)) {
      const WindowFrame frame = MeasureShown(*other);
      if (!Empty(frame)) consider(KindOf(*other), true, frame);
    }
  for (int other_kind = 0; other_kind < kFrameKinds; ++other_kind)
    if (measured[other_kind]) consider(other_kind, false, last_measured[other_kind]);
  return likest;
}

// Puts the frame of the shown window `form` where it was placed before it was framed, once it is, fits it
// on the screen with its frame counted, and lets the windows placed from its inner area or beside it
// follow where framing moved it.
void FitFramed(Form& form) {
  FormPeer& peer = form.Peer();
  QWidget* window = peer.window;
  // A window manager frames a window a moment after it shows, and some never do: the window stands and
  // fits by the frame it will likely have until its framing is reported (FitOnceFramed).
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

// The window manager has framed, or framed anew, the top-level `window`.
void NoteFramed(QWidget* window) {
  for (Form* form : LoadedForms())
    if (form->Peer().window == window) FitOnceFramed(*form);
}

}  // namespace

WindowFrame FrameOf(const Form& form) { return KnownFrameOf(form); }

WindowFrame FrameReportedOf(const Form& form) {
  const std::vector<uint32_t> frame = FrameReportedOnDesktop(form.Peer().window);
  return frame.size() == 4 ? FromExtents(frame) : FrameOf(form);
}

void ForgetMeasuredFrames() {
  for (int kind = 0; kind < kFrameKinds; ++kind) {
    last_measured[kind] = {};
    measured[kind] = false;
    foretold[kind] = false;
  }
}

QSize FrameSizeOf(const Form& form) {
  const WindowFrame frame = KnownFrameOf(form);
  return {frame.left + frame.right, frame.top + frame.bottom};
}

QPoint FramePlaceOf(const Form& form) {
  const QWidget* window = form.Peer().window;
  return form.Peer().frame_awaited ? window->geometry().topLeft() : window->pos();
}

bool HasFrameYet(const QWidget* window) { return window->frameGeometry().size() != window->size(); }

void MoveFrameTo(QWidget* window, const QPoint& place) {
  const bool framed = HasFrameYet(window);
  // A place given before the window was framed is kept to be taken once it is; a framed window takes the
  // new one at once, and a place kept from before is no longer meant.
  window->setProperty(kFramePlaceProperty, framed ? QVariant() : QVariant(place));
  QWindow* handle = window->windowHandle();
  // A framed window's inner area is placed from its known frame. Asked for the frame's place instead, a
  // window manager may read it as the inner area's, under the placing rule the window last gave it, and
  // the window jumps up by its title bar when it only changes size. An unframed window on a desktop asks
  // for its frame's place; the widget learns its new place from the system a moment later, and until
  // then reads it from here.
  if (!framed && handle && WindowSystemStacks()) handle->setFramePosition(place);
  window->move(place);
}

void ForeseeFrame(const Form& form) {
  const int kind = KindOf(form);
  if (Borderless(form) || measured[kind] || foretold[kind]) return;
  foretold[kind] = true;
  const std::vector<uint32_t> frame = FrameForeseenOnDesktop(form.Peer().window, kForetellWaitMs);
  if (frame.size() != 4) return;
  last_measured[kind] = FromExtents(frame);
  measured[kind] = true;
}

void SettleFramed(Form& form) {
  if (!form.Peer().window->isVisible()) return;
  WatchFramingOnDesktop(NoteFramed);
  FitFramed(form);
}

void FitOnceFramed(Form& form) {
  const QWidget* window = form.Peer().window;
  if (form.Peer().frame_awaited && window->isVisible() && EventsReach(form) && HasFrameYet(window)) FitFramed(form);
}
