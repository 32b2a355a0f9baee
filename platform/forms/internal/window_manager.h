#pragma once
// What the window manager of a desktop reports of the shown windows, for the watch over what a person
// can see and for the tests that run on a desktop (layer-internal). Elsewhere (offscreen, or a display
// without a window manager) none of it is known.

#include <cstdint>
#include <vector>

class QWidget;

// True when the toolkit shows its windows on a display whose windows a window manager manages.
bool WindowManagerRuns();
// The system window a window belongs to as the window manager reads it (its transient-for window), 0
// for none.
uint32_t TransientForOnDesktop(const QWidget* window);
// Before the window maps: tells the window manager that a tool window offering neither a minimise nor a
// maximise box is of the kind that has neither, so that its title bar keeps its room for the caption.
void TellToolWindowKindOnDesktop(const QWidget* window);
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
// Serves window events until the window manager has framed the shown window and the toolkit knows that
// frame, at most `timeout_ms`; at once where no window manager runs.
void WaitUntilFramedOnDesktop(const QWidget* window, int timeout_ms);
// Serves window events until the window manager has framed and placed every shown window and answered
// every request sent so far (at most about two seconds).
void WaitForWindowManagerNow();
