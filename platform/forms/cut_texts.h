#pragma once
// For tests: texts a window shows cut by their controls. A label wraps its caption at its width, so it
// cuts a word wider than a line and lines its height cannot hold; a check box, option button, command
// button and frame keep their captions on one line (beside the box, inside the bevel, along the top
// edge); a list, folder list, file list or drive list cuts a row wider than its rows. Each is measured
// in the control's own font against the room the control gives it. A text whole in its control is
// still cut where it stands past an edge of what holds the control: its frame or picture box, or its
// window's inner area. While the watch is on, every text of a shown window is checked whenever a
// person could see it: as the window shows, when it is repainted or window events are served, before
// each input the tests send, and before the windows are reset.

#include <string>
#include <vector>

class Control;
class Form;

// A text a window showed that its control cut.
struct CutText {
  std::string window;   // the window: its class and caption, as in DeploymentWindow "Deployment"
  std::string control;  // the control: its name and index, and a list's row, as in Label3(1)
  std::string text;     // the whole text, as the program set it
  std::string how;      // how it was cut, in pixels of the control's font
};

// How `control` cuts `text` (its caption, or a list's first row): "" when it shows it whole. Blanks and
// line breaks at its end show nothing and are not measured.
std::string HowControlCutsText(const Control& control, const std::string& text);
// Every text the visible controls of a shown window cut now.
std::vector<CutText> CutTextsOf(const Form& form);
// Starts or stops the watch over the texts of the shown windows.
void WatchForCutTexts(bool on);
// True while the watch is on.
bool WatchingForCutTexts();
// The cut texts the watch found since the last call, each once, in the order found; checks the texts
// changed since the last check first. The found ones are forgotten.
std::vector<CutText> TakeCutTexts();
// One line naming a cut text: its window, control, text and how it was cut.
std::string Describe(const CutText& cut);
