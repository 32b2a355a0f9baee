#pragma once
// The toolkit's application object: started once by each program, by the test main and by tools.

#include <string>

// Starts the toolkit for a program with a display; `program_title` is the default message-box title.
void StartApplication(int& argc, char** argv, const std::string& program_title);
// Starts the toolkit without a display (offscreen), for tests and the demo generator, on one screen of
// `screen_width` by `screen_height` pixels (0 by 0: the offscreen platform's own, 800 by 800).
void StartHeadlessApplication(int& argc, char** argv, int screen_width = 0, int screen_height = 0);
// Starts the toolkit for the test suites: offscreen as StartHeadlessApplication, unless the run is given
// a desktop (QT_QPA_PLATFORM=xcb, with its display): there the windows show on it, and tests still drive
// them, answering boxes from their scripts. The screen is then the display's own.
void StartTestApplication(int& argc, char** argv, int screen_width, int screen_height);
// True when the toolkit shows the windows on a desktop of a display server rather than offscreen.
bool OnDesktop();
// True when no real display can be reached (the program cannot show its windows).
bool DisplayMissing();
// Serves window events until the program ends; returns the exit code.
int RunApplication();
// Ends the program: hides every window and leaves the event loops once the current event is done;
// RunApplication then returns `exit_code` (0 for a normal end, non-zero when a fault ended it).
void EndProgram(int exit_code = 0);
// The default title of message boxes (the program's name).
const std::string& ProgramTitle();
