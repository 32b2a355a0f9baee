#pragma once
// Every suite watches the texts and windows it shows (platform/forms/cut_texts.h): each test starts with
// the watch on and fails on each text a person could not read whole while it ran (cut, covered, showing
// an accelerator's "&", too faint) and each window standing past the screen or behind its opener, naming
// the window, the control and the text. A window larger than the screen, which scrolls, and one left
// over its owner's menu bar or buttons are left to the tests that open every window of a program
// (ReportShownFaults). A test that shows such faults on
// purpose turns the watch off (WatchForCutTexts(false)) or takes what it found (TakeCutTexts) before
// it ends.

// Turns the watch on at the start of each test of this run and reports at its end (the test main
// calls it).
void ReportCutTextsAtEachTestEnd();

#include <string>

class Form;

// Fails the running test on each fault the watch found so far, naming the screen's size and `step` (what
// a person just opened): the tests that open every window of a program on each screen size report so.
// With `may_scroll`, a window larger than the screen, which scrolls, or one left over its owner's menu bar
// or buttons, is no fault (the editors' windows on a screen smaller than they are made for); a window left
// open beside its owner that scrolls because no place clear of the owner's commands holds it is none on a
// screen smaller than 1280 x 768 (EditorWindowsMayScroll). A shown
// window captioned with a design default ("Form3") fails too. On a desktop it first waits for the window
// manager, then also clicks each window that others belong to and fails on each of those that the click
// leaves behind it.
void ReportShownFaults(const std::string& step, bool may_scroll = false);
// True on a screen smaller than the editors are made for (1280 x 768): there their windows may scroll and
// stand over their owner's commands.
bool EditorWindowsMayScroll();
// Fails the running test where the shown `window` stands wrong, naming `what` it is: past the screen,
// behind the window it belongs to or not known to belong to it, over that window's menu bar or buttons or
// scrolling where the editors' windows may not (EditorWindowsMayScroll), or captioned with a design
// default.
void ReportWhereTheWindowStands(const Form& window, const std::string& what);
