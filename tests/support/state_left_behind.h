#pragma once
// Every test of a suite starts from a clean program whichever tests ran before it in its process: after
// each test the suite's reset runs, and then every variable of the program (tests/support/
// program_globals.h: the game's tables, counters, flags and caches, the open windows, the open file
// numbers, the test hooks) must hold what it held at the run's start. A test that leaves one changed
// fails, in every run and whatever its neighbours, naming the variable: what the reset does not clear
// is the test's to undo (a window it opened, a hook it set), or the reset's to clear.

// Each suite of a program with state of its own defines it, in its own folder: brings back the state of
// a run's start that a test of the suite may change and the suite's tests need not undo themselves (the
// game's tables, counters and options, kept searches, a world's numbers), as a program that has just
// started holds it. The test main runs it before the first test and after every test. A suite that
// defines none resets the platform only (ResetPlatformState).
void ResetSuiteState();

// The platform as a program that has just started holds it: no window loaded, file open, box scripted or
// hook set, the machine's clock and waits that take their time, the random numbers from their start, no
// sound logged, pictures read afresh and the executable's folder as the program folder. Every suite's
// reset begins with it.
void ResetPlatformState();

// Runs ResetSuiteState now, notes every variable of the program as the clean state, and from then on
// runs it after each test and fails the test on each variable that differs from the clean state, naming
// the test and the variable (the test main calls it once the toolkit runs). The globals that
// RestoreProgramGlobalsToStart gives back are the reset's by construction and are not compared. After a
// failure what the reset could not clear counts as clean for the tests after it: each is judged by what
// it changes itself.
// What it compares of a variable (GlobalsSnapshot, program_globals.h): its own bytes, and what the
// texts, lists, maps and sets in it hold (not where in the heap they hold it), an empty one as never
// used. What it does not: the contents of other containers (unordered maps, linked lists, the toolkit's
// own) and of the objects a pointer points to, which count by their own bytes only (where they lie,
// their size). A function's static first built during a test counts as clean in whatever state that
// test and the reset leave it: the check cannot know the value it starts with, so what a test leaves in
// a static it built (a cache it filled) is not seen there.
void FailTestsThatLeaveStateBehind();
