#pragma once
// The frame a window manager puts round a window after it shows (layer-internal): the frame expected
// before it is there, the one wait for it once the window shows, and the window's place and fit on the
// screen with the frame counted (the program's and the game's FrameOf read the same).

#include <QPoint>
#include <QSize>

class Form;
class QWidget;

// True when the toolkit knows a frame round the top-level window: not before a window manager has framed
// it, nor on a platform or a window without frames.
bool HasFrameYet(const QWidget* window);
// What the frame adds to the window's size (left and right borders, title bar and bottom border): as
// measured where the window is framed, else as it will be (see FrameOf); never waits.
QSize FrameSizeOf(const Form& form);
// Moves a top-level window so that its frame's top left corner stands at `place` on the screen. A window
// manager asked to move a window it has not framed yet may take the place for its inner area: the place
// is kept until the window has been framed (SettleFramed).
void MoveFrameTo(QWidget* window, const QPoint& place);
// Once the window `form` shows: waits for the window manager to frame it (on a desktop, once a showing),
// puts its frame where it was placed, fits it on the screen with its frame counted and lets the windows
// placed beside it or from its inner area before it was framed take their places again.
void SettleFramed(Form& form);
// The same without the wait, for a window the wait gave up on, once the window manager has framed it.
void FitFramed(Form& form);
// Forgets the frames measured round the windows shown so far, as when the program started.
void ForgetMeasuredFrames();
