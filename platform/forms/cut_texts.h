#pragma once
// For tests: what keeps a person from reading a window whole. A text cut by its control: a label wraps
// its caption at its width, so it cuts a word wider than a line and lines its height cannot hold; a
// check box, option button, command button and frame keep their captions on one line (beside the box,
// inside the bevel, along the top edge); a list, folder list, file list or drive list cuts a row wider
// than its rows. Each is measured in the control's own font against the room the control gives it. A
// text whole in its control is still cut where it stands past an edge of what holds the control: its
// frame or picture box, or its window's inner area. Besides cuts: a text another control of its window
// is drawn over, a label showing an accelerator's "&" as a character, a text contrasting less than 3:1
// with what lies behind it, a check box or option button whose box cannot be seen against its
// background, a window standing partly past the screen's free area or behind the window that opened
// it, a window larger than that area, which the layer shows scrolling, a window left open beside the window
// it belongs to that covers the menu bar or command buttons of that window or of the windows that one
// belongs to in turn, and one that scrolls because no place beside them holds it whole. On a desktop with a window
// manager, the frames, the stacking and which window belongs to which are what the window manager
// reports. While the watch is on, every
// text of a shown window is checked whenever a person could see it: as the window shows, when it is
// repainted or window events are served, before each input the tests send, and before the windows are
// reset.

#include <string>
#include <vector>

class Control;
class Form;

// What keeps a person from reading a text or a window whole.
enum class ShownFault {
  kCut,           // the text is cut by its control, or stands past an edge of what holds it
  kCovered,       // another control of the window is drawn over the text
  kAmpersand,     // a label shows an accelerator's "&" as a character
  kLowContrast,   // the text contrasts less than 3:1 with what lies behind it
  kUnseenMark,    // a check box's or option button's box cannot be seen against its background
  kOffScreen,     // the window stands partly past the screen's free area
  kScrolls,       // the window is larger than the screen's free area and shows its inside scrolling
  kScrollsInRoom,  // left open beside its owner, it is larger than the room clear of the commands it must
                   // leave free, and shows its inside scrolling there
  kBehindOpener,  // the window stands behind the window that opened it
  kNotOwned,      // the window manager does not know the window belongs to the shown window that opened it
  kOverCommands,  // a window left open beside its owner covers a command (a menu bar, a command button
                  // or a control the window names as a command) of its owner or of that one's owners
};

// A text a window showed that a person cannot read whole, or a window a person cannot see whole.
struct CutText {
  std::string window;   // the window: its class and caption, as in DeploymentWindow "Deployment"
  std::string control;  // the control: its name and index, and a list's row, as in Label3(1); "" for the window
  std::string text;     // the whole text, as the program set it; "" for the window
  std::string how;      // what keeps it from being read, in pixels of the control's font or of the screen
  ShownFault kind = ShownFault::kCut;  // what kind of fault
};

// How `control` cuts `text` (its caption, or a list's first row): "" when it shows it whole. Blanks and
// line breaks at its end show nothing and are not measured.
std::string HowControlCutsText(const Control& control, const std::string& text);
// Every fault the visible controls of a shown window and the window itself show now.
std::vector<CutText> CutTextsOf(const Form& form);
// Starts or stops the watch over the texts of the shown windows.
void WatchForCutTexts(bool on);
// True while the watch is on.
bool WatchingForCutTexts();
// The faults the watch found since the last call, each once, in the order found; checks the texts and
// windows changed since the last check first. The found ones are forgotten.
std::vector<CutText> TakeCutTexts();
// One line naming a fault: its window, control, text and how it keeps them from being read.
std::string Describe(const CutText& cut);
