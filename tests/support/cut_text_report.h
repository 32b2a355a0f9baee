#pragma once
// Every suite watches the texts its windows show (platform/forms/cut_texts.h): each test starts with the
// watch on and fails on each text a control cut while it ran, naming the window, the control and the
// text. A test that shows cut texts on purpose turns the watch off (WatchForCutTexts(false)) or takes
// what it found (TakeCutTexts) before it ends.

// Turns the watch on at the start of each test of this run and reports at its end (the test main
// calls it).
void ReportCutTextsAtEachTestEnd();
