#pragma once
// Nested event loops, the test hooks' reach into them, and the deferred deletion of unloaded windows.

class Form;

// Counts a nested event loop (modal window, message box, DoEvents ...) while it runs.
class NestedLoopGuard {
 public:
  NestedLoopGuard();
  ~NestedLoopGuard();
  NestedLoopGuard(const NestedLoopGuard&) = delete;
  NestedLoopGuard& operator=(const NestedLoopGuard&) = delete;
};
// True when tests or tools drive the windows (offscreen, or on a desktop for the tests that measure what
// a window manager does): boxes never wait, tests answer them and act on modal windows.
bool Headless();
// True when a window system keeps the windows' stacking order (not on the offscreen platform).
bool WindowSystemStacks();
// Runs the test hook for a modal window that has just appeared.
void RunModalShownHook(Form& form);
// True once the program has been told to end.
bool ProgramEnding();
// Lets a new run begin after the program was told to end (tests that end it and go on).
void ForgetProgramEnding();
// Ends the program when no window is loaded any more and the program's event loop runs.
void EndWhenNoWindowIsLeft();
// Deletes the windows unloaded so far at once (tests call it where no window code runs).
void DeleteUnloadedFormsNow();
