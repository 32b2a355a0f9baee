#pragma once
// The frame a window manager puts round a window after it shows (layer-internal): the frame expected
// before it is there, and the window's place and fit on the screen with the frame counted, as it shows
// and again once the window manager reports its frame (the program's and the game's FrameOf read the
// same). Nothing here waits for the window manager.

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
// Before the first window of the kind of `form` shows on a desktop, learns the frame it will have from
// the window manager, where it tells that in advance within a moment, to place it and the windows
// after it by; nothing once a frame of the kind is known.
void ForeseeFrame(const Form& form);
// Where the frame of the window `form` stands on the screen, or is to stand: while a shown window waits
// for its frame, where its inner area stands (the window manager puts the frame there, and the toolkit
// may learn the frame's size a moment before the inner area's new place, which would read a frame a
// title bar above it).
QPoint FramePlaceOf(const Form& form);
// Moves a top-level window so that its frame's top left corner stands at `place` on the screen. A window
// manager asked to move a window it has not framed yet may take the place for its inner area: the place
// is kept until the window has been framed (SettleFramed).
void MoveFrameTo(QWidget* window, const QPoint& place);
// Once the window `form` shows: puts its frame where it was placed, fits it on the screen with its frame
// counted (the one it has, else the one it will likely have) and lets the windows placed beside it or
// from its inner area before it was framed take their places again; where it is not framed yet, the same
// is done again once it is (FitOnceFramed).
void SettleFramed(Form& form);
// The same for a shown window that was not framed yet when it was last fitted, once the window manager
// has framed it; nothing otherwise. Called as the window moves or changes size, and as the window manager
// reports its frame.
void FitOnceFramed(Form& form);
// Forgets the frames measured round the windows shown so far, as when the program started.
void ForgetMeasuredFrames();
