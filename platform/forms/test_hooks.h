#pragma once
// Hooks for tests only: scripted answers to boxes, a record of what was shown, acting on modal
// windows, screenshots and pixel reads, and input sent to controls as a person would.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Control;
class Form;
class ListBox;
class Menu;
class PictureBox;
class ScrollBar;

// A message box, input box or file dialog as it was shown, with the answer it gave.
struct ShownBox {
  enum Kind { kMessage, kInput, kFileDialog };
  Kind kind = kMessage;   // which kind of box
  std::string prompt;     // its text (the folder, for a file dialog)
  std::string title;      // its title
  int buttons = 0;        // the button set and flags it was asked with
  int answer = 0;         // a message box's answer (vbOK, vbYes ...)
  std::string text;       // an input box's or file dialog's answer
};

// Queues answers for the next message boxes; with none left a box gives its default button.
void ScriptMsgBoxAnswers(const std::vector<int>& answers);
// A message box as it stands on the screen, its frame and title bar counted, in pixels.
struct MessageBoxOnScreen {
  int left = 0, top = 0, width = 0, height = 0;  // its frame's place and size
  std::string title;                             // its title
};
// On a desktop with a window manager: shows each message box as a person sees it, placed and framed, and
// runs `look` once it stands there; the box then gives its answer as without the hook (null: the boxes
// answer without showing, as elsewhere).
void OnMessageBoxShown(std::function<void(const MessageBoxOnScreen&)> look);
// Queues answers for the next input boxes ("" is Cancel); with none left a box gives its default text.
void ScriptInputBoxAnswers(const std::vector<std::string>& answers);
// Queues chosen paths for the next file-open dialogs ("" is Cancel); with none left they cancel.
void ScriptFileDialogAnswers(const std::vector<std::string>& answers);
// Every box shown since the last reset, in order.
const std::vector<ShownBox>& ShownBoxes();
// Runs `look` on each box a headless run shows, as it gives its answer, while the windows behind it stand
// as a person would see them round the box (a caption, a list); null: none.
void OnBoxShown(std::function<void(const ShownBox&)> look);
// Runs `hook` on each modal window once it shows; a window still open after it is hidden.
void OnModalShown(std::function<void(Form&)> hook);
// Runs `hook` each time a picture box repaints at once (its Refresh), once the repaint shows: what a
// person sees between the steps of an animation (null stops it).
void OnPictureRefreshed(std::function<void(PictureBox&)> hook);
// Chooses the item picked when a popup menu shows (null dismisses it).
void OnPopupMenu(std::function<Menu*(Menu&)> choose);
// Queues the screen positions (pixels) that the next reads of the pointer's place give, in order; with
// none left the real pointer's place is read again.
void ScriptCursorPositions(const std::vector<std::pair<int, int>>& positions);
// Makes the clock's busy waits return at once and seeds the random generator, for a repeatable run.
void UseInstantWaitsAndSeed(uint64_t seed);
// Clears scripts, records and hooks, unloads every window and deletes the unloaded ones.
void ResetTestHooks();
// Deletes the windows unloaded so far (only where none of their code is running).
void DeleteUnloadedForms();

// A picture of what the screen shows, as 0x00BBGGRR pixels.
struct Screenshot {
  int width = 0;                 // width in pixels
  int height = 0;                // height in pixels
  std::vector<int32_t> pixels;   // row by row
  int32_t Pixel(int x, int y) const;          // the colour at a pixel (-1 outside)
  bool SavePng(const std::string& path) const;  // writes it as a PNG file
};
// What the screen shows of a window right now, without serving any event.
Screenshot GrabScreen(const Form& form);
// What the screen shows of a control right now, without serving any event.
Screenshot GrabScreen(const Control& control);
// What the whole screen shows right now, every window where it stands, without serving any event.
Screenshot GrabWholeScreen();
// A window's inner area (inside its frame and title bar) on the screen, in pixels, as the toolkit has it;
// of a window that shows its inside scrolling, the part that shows, with the scroll bars.
struct AreaOnScreen {
  int left = 0, top = 0, width = 0, height = 0;
};
AreaOnScreen InnerAreaOnScreen(const Form& form);
// Lets pending paints happen, then writes a PNG of the window; false when it cannot be written.
bool SaveScreenshot(const Form& form, const std::string& path);
// Lets pending paints happen, then writes a PNG of the control; false when it cannot be written.
bool SaveScreenshot(const Control& control, const std::string& path);

// Presses and releases the left button in the middle of a control, as a person clicks it.
void ClickControl(Control& control);
// Double-clicks the middle of a control.
void DoubleClickControl(Control& control);
// Presses a mouse button at a point of a control (its window becomes active, the focus moves).
void MouseDownOn(Control& control, int button, float x, float y, int shift = 0);
// Releases a mouse button at a point of a control.
void MouseUpOn(Control& control, int button, float x, float y, int shift = 0);
// Moves the pointer to a point of a control with `buttons` held.
void MouseMoveOn(Control& control, float x, float y, int buttons = 0, int shift = 0);
// Presses and releases a mouse button at a point of a control.
void ClickOn(Control& control, int button, float x, float y, int shift = 0);
// Presses and releases a mouse button at a point of a window's background.
void ClickOnForm(Form& form, int button, float x, float y, int shift = 0);
// Moves the pointer to a point of a window's background.
void MouseMoveOnForm(Form& form, float x, float y, int buttons = 0, int shift = 0);
// Gives a control the focus, then presses and releases a key on it (with key preview the window
// sees it first).
void SendKey(Control& control, int keycode, int shift = 0);
// Gives a window's background the focus, then presses and releases a key on it.
void SendKey(Form& form, int keycode, int shift = 0);
// Queues a press and release of a key on a window's background, served the next time window events
// are (DoEvents inside long work): a key pressed while the program is busy.
void PostKey(Form& form, int keycode, int shift = 0);
// Types text into a control, one key per character.
void TypeText(Control& control, const std::string& text);
// Clicks a list box's entry, as a person picks it.
void SelectListItem(ListBox& list, int index);
// The parts of a scroll bar a person clicks.
enum class ScrollBarPart {
  kArrowBefore,   // the left or top arrow
  kTroughBefore,  // the trough between that arrow and the thumb
  kTroughAfter,   // the trough between the thumb and the other arrow
  kArrowAfter,    // the right or bottom arrow
};
// Clicks a part of a scroll bar.
void ClickScrollBar(ScrollBar& bar, ScrollBarPart part);
// Drags the thumb of a scroll bar by `pixels` along it (Scroll while it moves, Change when let go).
void DragScrollThumb(ScrollBar& bar, int pixels);
// Clicks a window's close box.
void ClickCloseBox(Form& form);
// Queues a click on a window's close box, served the next time window events are (DoEvents inside
// long work): a window closed while the program is busy.
void PostCloseBox(Form& form);
// On a desktop: asks the window manager to close a shown window, as its close box or Alt+F4 does, and
// serves window events until it has done what it was asked; elsewhere clicks the window's close box.
void CloseByWindowManager(Form& form);
// Drags a shown window by its title bar `dx` pixels across and `dy` down, as a person moves it, wherever
// that puts it.
void DragWindow(Form& form, int dx, int dy);
// On a desktop with a window manager: serves window events until it has framed and placed every shown
// window and done what it was asked; elsewhere nothing.
void WaitForWindowManager();
// True when the windows show on a desktop whose window manager tells where they stand and which belongs
// to which.
bool WindowManagerReports();
// Clicks the title bar of each shown window that other shown windows belong to, one after the other, and
// has the watch over cut texts check after each click where the windows stand (each of them in front).
void ClickEachOwnersTitleBar();
// Clicks a shown window's title bar: on a desktop the window manager brings it to the front and gives it
// the focus, elsewhere the layer does.
void ClickTitleBar(Form& form);
// On a desktop: true when the window manager lets a person minimise or maximise the shown window (its
// title bar then holds those boxes); elsewhere false.
bool OffersMinimiseOrMaximise(const Form& form);
// The window `form` belongs to and stands in front of (the window that opened it), or null for none.
const Form* OwnerOf(const Form& form);
// True when the shown `form` stands in front of the shown `other` (on a desktop, as the window manager
// stacks them).
bool StandsInFront(const Form& form, const Form& other);
// Picks a menu entry, as a person does from the menu bar.
void PickMenu(Menu& menu);
