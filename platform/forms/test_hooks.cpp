/*
 * Plays the person at the windows: it answers boxes from scripts, sends mouse and key events to
 * the widgets behind forms and controls, and reads back what they show. The Script functions
 * append to queues that the Take functions empty from the front, and the On functions store hooks
 * that boxes, popup menus, modal forms and picture boxes call. Mouse input passes through
 * SendMouse and direct keys through Key; both deliver at once, so handlers have run on return,
 * while PostKey and PostCloseBox wait until events are served. Queues, hooks and records are
 * shared by the whole program until ResetTestHooks drops them and unloads the windows.
 */
#include "platform/forms/test_hooks.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <list>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/colors.h"
#include "platform/forms/internal/framing.h"
#include "platform/forms/internal/keys.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/stacking.h"
#include "platform/forms/internal/test_hook_state.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"
#include "platform/forms/internal/window_manager.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/pump.h"
#include "platform/forms/scroll_bar.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace {
// Lists rather than double-ended queues: an empty list holds no memory, so that after ResetTestHooks the
// hooks are as a program that has just started holds them.
std::list<int> msg_box_answers;
std::list<std::string> input_box_answers;
std::list<std::string> file_dialog_answers;
std::list<std::pair<int, int>> cursor_positions;
// ShownBoxes hands out a reference to this list, so a box shown later can move its entries in
// memory.
std::vector<ShownBox> shown_boxes;
// Gets the record of a box, answer included; message_box_look instead gets the frame of a message
// box really placed on a desktop.
std::function<void(const ShownBox&)> box_look;
std::function<void(Form&)> modal_hook;
std::function<void(const MessageBoxOnScreen&)> message_box_look;
std::function<Menu*(Menu&)> popup_choice;
std::function<void(PictureBox&)> picture_refreshed;

// Gives `value` back as a fresh one: an emptied list or hook keeps no room nor any byte of what it held,
// as when the program started.
template <class T>
void Renew(T& value) {
  // The swap leaves the old storage in `fresh`, which frees it on return; clear() on a vector
  // would keep its capacity.
  T fresh{};
  std::swap(value, fresh);
}

// Leaves `answer` untouched when the queue is empty. ShowOpenFileDialog relies on this: its empty
// string then means Cancel.
template <class T>
bool Take(std::list<T>& queue, T& answer) {
  if (queue.empty()) return false;
  answer = queue.front();
  queue.pop_front();
  return true;
}

// Pixels are stored row by row from the top, the order Screenshot::Pixel counts on. A null image
// gives a shot of 0 x 0 without pixels.
Screenshot FromImage(const QImage& grabbed) {
  Screenshot shot;
  // The cast of each line to QRgb below needs this format, which holds one 32-bit value a pixel.
  const QImage image = grabbed.convertToFormat(QImage::Format_RGB32);
  shot.width = image.width();
  shot.height = image.height();
  shot.pixels.reserve(static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height));
  // A line at a time: a colour object a pixel made a screenshot of a large map cost more than drawing it.
  for (int y = 0; y < shot.height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(FromQRgb(line[x]));
  }
  return shot;
}

Screenshot GrabWidget(QWidget* widget) {
  CheckNotedTexts();
  QWidget* window = widget->window();
  // grabWindow counts its offset from the corner of the window it is given, so the widget's place
  // within that window is needed, not its place on the screen.
  const QPoint origin = widget->mapTo(window, QPoint(0, 0));
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  QImage image;
  if (window->isVisible() && screen) {
    image = screen->grabWindow(window->winId(), origin.x(), origin.y(), widget->width(), widget->height()).toImage();
  }
  if (image.isNull()) image = widget->grab().toImage();  // not on a screen: paint it afresh
  return FromImage(image);
}

// The widget that takes a control's mouse input (the inner area of lists and picture boxes).
QWidget* MouseTarget(const Control& control) {
  const ControlPeer& peer = control.Peer();
  // A mouse widget set in the peer wins. Otherwise a scroll area's viewport is taken, because the
  // toolkit delivers the mouse events of such a widget to its viewport.
  if (peer.mouse) return peer.mouse;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(peer.widget)) return area->viewport();
  return peer.widget;
}

// Makes the window of a widget the active one, as a person's click or key does.
void Activate(QWidget* widget) {
  QWidget* window = widget->window();
  if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
}

// `button` is the one that changes and `buttons` the mask held once it has: a press names its
// button in both, a release passes 0 as `buttons`. Positions are pixels from the widget's own
// corner.
void SendMouse(QWidget* widget, QEvent::Type type, int button, int buttons, float x, float y, int shift) {
  if (!widget->isVisible()) return;  // a person cannot reach a hidden control
  CheckNotedTexts();  // the person acts on what the windows show
  if (type == QEvent::MouseButtonPress) {
    // A press activates the window and gives the focus to the first control under it that takes it.
    Activate(widget);
    // The toolkit moves the focus by itself just for real clicks, so a press sent by code must do
    // it here. From a picture box's inner area, which takes no focus, the walk goes on to its
    // frame, which has Qt::ClickFocus.
    for (QWidget* taker = widget; taker; taker = taker->parentWidget()) {
      if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus)) {
        taker->setFocus(Qt::MouseFocusReason);
        break;
      }
      // The window itself is tried before the walk ends; going further could give the focus to
      // another window that is this one's parent.
      if (taker->isWindow()) break;
    }
  }
  const QPointF local(x, y);
  const QPointF global = widget->mapToGlobal(local);
  // With no scripted position left, GetCursorPos reads this place, so handlers that ask for the
  // pointer agree with the event.
  QCursor::setPos(global.toPoint());  // the pointer is where the person moved it
  Qt::MouseButtons held;
  if (buttons & vbLeftButton) held |= Qt::LeftButton;
  if (buttons & vbRightButton) held |= Qt::RightButton;
  if (buttons & vbMiddleButton) held |= Qt::MiddleButton;
  // No button changes state during a move, so it carries Qt::NoButton, and `held` alone tells a
  // drag from a plain move.
  QMouseEvent event(type, local, global, global, type == QEvent::MouseMove ? Qt::NoButton : QtButtonOf(button), held,
                    ModifiersOf(shift));
  QApplication::sendEvent(widget, &event);
}

// The release passes the visibility test anew: when the press handler hides the widget, no release
// is sent.
void Click(QWidget* widget, int button, float x, float y, int shift) {
  SendMouse(widget, QEvent::MouseButtonPress, button, button, x, y, shift);
  SendMouse(widget, QEvent::MouseButtonRelease, button, 0, x, y, shift);
}

// The text comes apart from the key code because TypeText passes the character it types, while the
// overload below derives the text from code and shift.
void Key(QWidget* widget, int keycode, int shift, const QString& text) {
  CheckNotedTexts();  // the person acts on what the windows show
  // A widget with a focus proxy hands its focus on to it, so the keys must go to the proxy as
  // well.
  QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
  Activate(target);
  target->setFocus(Qt::OtherFocusReason);
  // The number pad's codes, vbKeyNumpad0 to vbKeyDivide, carry the keypad modifier, by which the
  // toolkit tells a pad 5 from the 5 above the letters.
  const Qt::KeyboardModifiers modifiers =
      ModifiersOf(shift) | (keycode >= vbKeyNumpad0 && keycode <= vbKeyDivide ? Qt::KeypadModifier : Qt::NoModifier);
  QKeyEvent press(QEvent::KeyPress, QtKeyOf(keycode), modifiers, text);
  QApplication::sendEvent(target, &press);
  // The release goes to the same widget as the press, even when a handler has moved the focus in
  // between.
  QKeyEvent release(QEvent::KeyRelease, QtKeyOf(keycode), modifiers, text);
  QApplication::sendEvent(target, &release);
}

void Key(QWidget* widget, int keycode, int shift) { Key(widget, keycode, shift, ToQt(TextOfKey(keycode, shift))); }

// Queues a press and release of a key for `widget` (or its focus proxy); they arrive when events are
// next served.
void QueueKey(QWidget* widget, int keycode, int shift) {
  CheckNotedTexts();
  QWidget* target = widget->focusProxy() ? widget->focusProxy() : widget;
  const Qt::KeyboardModifiers modifiers =
      ModifiersOf(shift) | (keycode >= vbKeyNumpad0 && keycode <= vbKeyDivide ? Qt::KeypadModifier : Qt::NoModifier);
  const QString text = ToQt(TextOfKey(keycode, shift));
  // The event queue takes ownership of posted events, so they are made on the heap, whereas Key
  // can send from the stack. The target is settled now, and unlike Key this changes neither the
  // active window nor the focus.
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, QtKeyOf(keycode), modifiers, text));
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, QtKeyOf(keycode), modifiers, text));
}
}  // namespace

// False means that no scripted answer is left; MsgBox then answers with its default button.
bool TakeMsgBoxAnswer(int& answer) { return Take(msg_box_answers, answer); }
const std::function<void(const MessageBoxOnScreen&)>& MessageBoxLook() { return message_box_look; }
void OnMessageBoxShown(std::function<void(const MessageBoxOnScreen&)> look) { message_box_look = std::move(look); }
bool TakeInputBoxAnswer(std::string& answer) { return Take(input_box_answers, answer); }
bool TakeFileDialogAnswer(std::string& answer) { return Take(file_dialog_answers, answer); }
void RecordShownBox(const ShownBox& box) {
  // Stored before the hook runs, so a hook that reads ShownBoxes finds this box there. The hook
  // gets the caller's `box` rather than the stored copy, which further boxes could move.
  shown_boxes.push_back(box);
  if (box_look) box_look(box);
}
bool TakeCursorPosition(int& x, int& y) {
  std::pair<int, int> position;
  if (!Take(cursor_positions, position)) return false;
  x = position.first;
  y = position.second;
  return true;
}
// Without a chooser the result is null, meaning no entry.
Menu* ChoosePopupItem(Menu& menu) { return popup_choice ? popup_choice(menu) : nullptr; }
void NotePictureRefreshed(PictureBox& picture) {
  if (picture_refreshed) picture_refreshed(picture);
}
void RunModalShownHook(Form& form) {
  if (modal_hook) modal_hook(form);
}

// Appends, so calls line up: with an empty queue, scripting {vbYes} and then {vbNo} answers the
// next box with 6 and the one after it with 7.
void ScriptMsgBoxAnswers(const std::vector<int>& answers) {
  msg_box_answers.insert(msg_box_answers.end(), answers.begin(), answers.end());
}
void ScriptInputBoxAnswers(const std::vector<std::string>& answers) {
  input_box_answers.insert(input_box_answers.end(), answers.begin(), answers.end());
}
void ScriptFileDialogAnswers(const std::vector<std::string>& answers) {
  file_dialog_answers.insert(file_dialog_answers.end(), answers.begin(), answers.end());
}
void ScriptCursorPositions(const std::vector<std::pair<int, int>>& positions) {
  cursor_positions.insert(cursor_positions.end(), positions.begin(), positions.end());
}
const std::vector<ShownBox>& ShownBoxes() { return shown_boxes; }
void OnBoxShown(std::function<void(const ShownBox&)> look) { box_look = std::move(look); }
void OnModalShown(std::function<void(Form&)> hook) { modal_hook = std::move(hook); }
void OnPopupMenu(std::function<Menu*(Menu&)> choose) { popup_choice = std::move(choose); }
void OnPictureRefreshed(std::function<void(PictureBox&)> hook) { picture_refreshed = std::move(hook); }

void UseInstantWaitsAndSeed(uint64_t seed) {
  SetInstantWaits(true);
  SeedRandom(seed);
}

// Scripts and hooks go before the windows, so handlers that run while forms unload find none of
// them; a headless MsgBox then takes its default answer.
void ResetTestHooks() {
  msg_box_answers.clear();
  input_box_answers.clear();
  file_dialog_answers.clear();
  cursor_positions.clear();
  Renew(shown_boxes);
  Renew(box_look);
  Renew(modal_hook);
  Renew(message_box_look);
  Renew(popup_choice);
  Renew(picture_refreshed);
  CheckNotedTexts();  // the windows as they were left, before they go
  for (Form* form : LoadedForms()) form->Unload();
  // Stands after the loop so that the forms just unloaded are covered too.
  DeleteUnloadedFormsNow();
  ForgetProgramEnding();
  // The frames those windows had are no guide to the next windows' frames in a run of its own.
  ForgetMeasuredFrames();
}

void DeleteUnloadedForms() { DeleteUnloadedFormsNow(); }

// Gives -1 outside the picture. In a shot 10 pixels wide, (3, 2) reads entry 2 * 10 + 3 = 23.
int32_t Screenshot::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return -1;
  return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

// False when the file cannot be written, and also for a 0 x 0 shot, whose image is null and cannot
// be saved.
bool Screenshot::SavePng(const std::string& path) const {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, ToQColor(Pixel(x, y)).rgb());
  }
  return image.save(ToQt(path), "PNG");
}

// Takes the whole window, while the mouse functions for forms count from the client area, so a
// place in the shot can be offset from the place to click.
Screenshot GrabScreen(const Form& form) { return GrabWidget(form.Peer().window); }
Screenshot GrabScreen(const Control& control) { return GrabWidget(control.Peer().widget); }
Screenshot GrabWholeScreen() {
  CheckNotedTexts();
  QScreen* screen = QGuiApplication::primaryScreen();
  // Window id 0 stands for the whole screen. Without a screen the null image gives an empty shot.
  return FromImage(screen ? screen->grabWindow(0).toImage() : QImage());
}
AreaOnScreen InnerAreaOnScreen(const Form& form) {
  // A window that shows its inside scrolling shows the scroller, with its bars, inside its frame.
  const FormPeer& peer = form.Peer();
  const QWidget* inside = peer.scrolled ? static_cast<const QWidget*>(peer.scroller) : peer.client;
  const QPoint corner = inside->mapToGlobal(QPoint(0, 0));
  return {corner.x(), corner.y(), inside->width(), inside->height()};
}
bool SaveScreenshot(const Form& form, const std::string& path) {
  // Waiting repaints and resizes are served first so that the picture is up to date; handlers of
  // other waiting events can run here too.
  DoEvents();
  return GrabScreen(form).SavePng(path);
}
bool SaveScreenshot(const Control& control, const std::string& path) {
  DoEvents();
  return GrabScreen(control).SavePng(path);
}

// Clicks the middle in whole pixels: a control of 75 x 25 is clicked at (37, 12).
void ClickControl(Control& control) {
  QWidget* target = MouseTarget(control);
  Click(target, vbLeftButton, static_cast<float>(target->width() / 2), static_cast<float>(target->height() / 2), 0);
}

void DoubleClickControl(Control& control) {
  QWidget* target = MouseTarget(control);
  const auto x = static_cast<float>(target->width() / 2);
  const auto y = static_cast<float>(target->height() / 2);
  // A real double click arrives as press, release, double-click, release: the second press comes
  // as MouseButtonDblClick, so the control sees one full click before it.
  Click(target, vbLeftButton, x, y, 0);
  SendMouse(target, QEvent::MouseButtonDblClick, vbLeftButton, vbLeftButton, x, y, 0);
  SendMouse(target, QEvent::MouseButtonRelease, vbLeftButton, 0, x, y, 0);
}

void MouseDownOn(Control& control, int button, float x, float y, int shift) {
  SendMouse(MouseTarget(control), QEvent::MouseButtonPress, button, button, x, y, shift);
}
// Passes 0 as the held mask, so the event says no button is down, even if MouseDownOn pressed
// another one before.
void MouseUpOn(Control& control, int button, float x, float y, int shift) {
  SendMouse(MouseTarget(control), QEvent::MouseButtonRelease, button, 0, x, y, shift);
}
// `buttons` is the mask of held buttons; a drag passes vbLeftButton here, between MouseDownOn and
// MouseUpOn.
void MouseMoveOn(Control& control, float x, float y, int buttons, int shift) {
  SendMouse(MouseTarget(control), QEvent::MouseMove, 0, buttons, x, y, shift);
}
void ClickOn(Control& control, int button, float x, float y, int shift) {
  Click(MouseTarget(control), button, x, y, shift);
}
void ClickOnForm(Form& form, int button, float x, float y, int shift) { Click(form.Peer().client, button, x, y, shift); }
void MouseMoveOnForm(Form& form, float x, float y, int buttons, int shift) {
  SendMouse(form.Peer().client, QEvent::MouseMove, 0, buttons, x, y, shift);
}

// Keys go to the control's own widget, not to MouseTarget: in a scroll area the viewport takes the
// mouse, but the area itself takes the keys.
void SendKey(Control& control, int keycode, int shift) { Key(control.Peer().widget, keycode, shift); }
void SendKey(Form& form, int keycode, int shift) { Key(form.Peer().client, keycode, shift); }
// Returns before the key arrives, so a key can be laid ready for a loop that calls DoEvents later.
void PostKey(Form& form, int keycode, int shift) { QueueKey(form.Peer().client, keycode, shift); }

// Types one byte at a time, each decoded by itself. Both "c" and "C" give vbKeyA + 2, the capital
// with vbShiftMask added. A byte outside letters, digits, space and carriage return keeps key code
// 0 and is carried by its text alone.
void TypeText(Control& control, const std::string& text) {
  for (char byte : text) {
    // As unsigned, bytes above 127 do not turn negative in the range tests.
    const auto c = static_cast<unsigned char>(byte);
    int keycode = 0;
    int shift = 0;
    if (c >= 'a' && c <= 'z') keycode = vbKeyA + (c - 'a');
    if (c >= 'A' && c <= 'Z') {
      keycode = vbKeyA + (c - 'A');
      shift = vbShiftMask;
    }
    if (c >= '0' && c <= '9') keycode = vbKey0 + (c - '0');
    if (c == ' ') keycode = vbKeySpace;
    if (c == '\r') keycode = vbKeyReturn;
    Key(control.Peer().widget, keycode, shift, ToQt(std::string(1, byte)));
  }
}

void SelectListItem(ListBox& list, int index) {
  auto* widget = qobject_cast<QListWidget*>(list.Peer().widget);
  // An index out of range, or a list whose widget is not a QListWidget, is passed over without any
  // click.
  if (!widget || index < 0 || index >= widget->count()) return;
  // Scrolling comes before measuring: visualItemRect depends on the scroll position, and an item
  // out of view has no place in the viewport to click.
  widget->scrollToItem(widget->item(index));
  const QRect place = widget->visualItemRect(widget->item(index));
  Click(widget->viewport(), vbLeftButton, static_cast<float>(place.center().x()), static_cast<float>(place.center().y()), 0);
}

namespace {
// Rebuilds the option the bar hands to its style, since the bar's own way of filling it is
// protected, and asks the style where a part lies. Range and page step set the thumb's length and
// sliderPosition its place, so they must match the bar as it stands. The result is in the bar's
// own coordinates.
QRect ScrollPartRect(QScrollBar* bar, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}
}  // namespace

void ClickScrollBar(ScrollBar& bar, ScrollBarPart part) {
  auto* widget = static_cast<QScrollBar*>(bar.Peer().widget);
  // "Before" is the left or top end, where Min stands even when Max is lower. With Min 10, Max 0
  // and a small step of 1, the toolkit's bar runs from -10 to 0; the arrow after the trough moves
  // it from -10 to -9, so Value goes from 10 to 9.
  const QStyle::SubControl control = part == ScrollBarPart::kArrowBefore    ? QStyle::SC_ScrollBarSubLine
                                     : part == ScrollBarPart::kTroughBefore ? QStyle::SC_ScrollBarSubPage
                                     : part == ScrollBarPart::kTroughAfter  ? QStyle::SC_ScrollBarAddPage
                                                                            : QStyle::SC_ScrollBarAddLine;
  const QPoint at = ScrollPartRect(widget, control).center();
  Click(widget, vbLeftButton, static_cast<float>(at.x()), static_cast<float>(at.y()), 0);
}

void DragScrollThumb(ScrollBar& bar, int pixels) {
  auto* widget = static_cast<QScrollBar*>(bar.Peer().widget);
  const QPoint from = ScrollPartRect(widget, QStyle::SC_ScrollBarSlider).center();
  // Moves along the bar alone; a positive `pixels` goes right or down, toward Max.
  const QPoint to = widget->orientation() == Qt::Horizontal ? from + QPoint(pixels, 0) : from + QPoint(0, pixels);
  SendMouse(widget, QEvent::MouseButtonPress, vbLeftButton, vbLeftButton, static_cast<float>(from.x()),
            static_cast<float>(from.y()), 0);
  // The left button stays held during the move, without which the bar would not take it as a drag.
  // Tracking is off, so the move raises Scroll, and a changed value raises Change at the release.
  SendMouse(widget, QEvent::MouseMove, 0, vbLeftButton, static_cast<float>(to.x()), static_cast<float>(to.y()), 0);
  SendMouse(widget, QEvent::MouseButtonRelease, vbLeftButton, 0, static_cast<float>(to.x()), static_cast<float>(to.y()), 0);
}

void ClickCloseBox(Form& form) {
  CheckNotedTexts();
  // Sent directly to the window, so this needs no window manager, and the window has dealt with
  // the event on return.
  QCloseEvent event;
  QApplication::sendEvent(form.Peer().window, &event);
}

// The event waits in the queue, which owns it, until events are next served, so a close can be set
// up ahead of a running loop.
void PostCloseBox(Form& form) { QApplication::postEvent(form.Peer().window, new QCloseEvent); }

void CloseByWindowManager(Form& form) {
  if (!WindowManagerRuns()) {
    ClickCloseBox(form);
    return;
  }
  CheckNotedTexts();
  // Here the close request goes by way of the desktop, so its effect comes later, and the wait
  // below gives it time to arrive.
  CloseOnDesktop(form.Peer().window);
  WaitForWindowManager();
}

void DragWindow(Form& form, int dx, int dy) {
  CheckNotedTexts();
  QWidget* window = form.Peer().window;
  // pos() and move() both count the window's frame, so the shift is exact: (100, 80) moved by (20,
  // -10) gives (120, 70).
  window->move(window->pos() + QPoint(dx, dy));
  NoteWindowsMoved();
}

void PickMenu(Menu& menu) { menu.Pick(); }

void WaitForWindowManager() {
  WaitForWindowManagerNow();
  NoteWindowsMoved();  // the window manager may have moved and restacked them
  CheckNotedTexts();
}

void ClickTitleBar(Form& form) {
  if (!WindowManagerRuns()) {
    form.SetFocus();
    return;
  }
  ActivateOnDesktop(form.Peer().window);
  WaitForWindowManager();
}

bool WindowManagerReports() { return WindowManagerRuns(); }

bool OffersMinimiseOrMaximise(const Form& form) { return MinimiseOrMaximiseOfferedOnDesktop(form.Peer().window); }

const Form* OwnerOf(const Form& form) { return form.Peer().owner; }

// The arguments change places: `form` is in front when `other` stands behind it.
bool StandsInFront(const Form& form, const Form& other) { return StandsBehind(other, form); }

// Owners are gathered before the first click because clicks can run handlers that show, hide or
// unload forms. An owner of several visible windows is clicked once.
void ClickEachOwnersTitleBar() {
  std::vector<Form*> owners;
  for (Form* form : LoadedForms()) {
    Form* owner = form->Peer().owner;
    if (owner && form->Visible() && owner->Visible() && std::find(owners.begin(), owners.end(), owner) == owners.end())
      owners.push_back(owner);
  }
  for (Form* owner : owners) {
    // An earlier click may have unloaded or hidden this owner, so it is tested again when its turn
    // comes.
    if (!owner->Loaded() || !owner->Visible()) continue;
    ClickTitleBar(*owner);
    // Without a window manager ClickTitleBar just sets the focus and returns, so the moves and
    // texts are noted here for that case too.
    NoteWindowsMoved();
    CheckNotedTexts();
  }
}
