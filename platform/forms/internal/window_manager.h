#pragma once
// What the window manager of a desktop reports of the shown windows, for the frames the layer places
// windows by, the watch over what a person can see and the tests that run on a desktop (layer-internal).
// Elsewhere (offscreen, or a display without a window manager) none of it is known. Nothing here serves
// events but the tests' own wait.

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

// True when the toolkit shows its windows on a display whose windows a window manager manages.
bool WindowManagerRuns();
// The system window a window belongs to as the window manager reads it (its transient-for window), 0
// for none.
uint32_t TransientForOnDesktop(const QWidget* window);
// Before the window maps: tells the window manager that a tool window, or a framed window another owns,
// offering neither a minimise nor a maximise box is of the kind that has neither (a tool window's title
// bar then keeps its room for the caption).
void TellWindowKindOnDesktop(const QWidget* window);
// True when the window manager lets a person minimise or maximise the shown window.
bool MinimiseOrMaximiseOfferedOnDesktop(const QWidget* window);
// The system windows the window manager manages, from the back to the front.
std::vector<uint32_t> StackingOnDesktop();
// Asks the window manager to activate the window and bring it to the front as a person's click on it
// does.
void ActivateOnDesktop(const QWidget* window);
// Asks the window manager to close the window as its close box or Alt+F4 does: the window manager asks
// the program to close it.
void CloseOnDesktop(const QWidget* window);
// Before the window shows, asks the window manager what frame it will put round it, where the window
// manager tells that in advance, and takes the answer that comes within `timeout_ms`, serving no events
// meanwhile: the frame's left, right, top and bottom, none without an answer.
std::vector<uint32_t> FrameForeseenOnDesktop(QWidget* window, int timeout_ms);
// The frame the window manager reports it has put round the shown window (its frame extents): left,
// right, top and bottom; none where it reports none.
std::vector<uint32_t> FrameReportedOnDesktop(const QWidget* window);
// From now on tells `framed`, as window events are served, of each window whose frame the window
// manager has put round it or changed, after the toolkit has read that report too; the last one given is
// told. Nothing where the windows show on no desktop.
void WatchFramingOnDesktop(const std::function<void(QWidget*)>& framed);
// For tests: serves window events until the window manager has framed (where it tells frames) and placed
// every shown window and answered every request sent so far, at most three seconds.
void WaitForWindowManagerNow();
