#pragma once
// The toolkit side of windows, controls and images (layer-internal; only platform/forms includes it).

#include <QEventLoop>
#include <QImage>
#include <QObject>
#include <QStyle>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/surface.h"
#include "platform/forms/control.h"

class Control;
class Form;
class Menu;
class QMenuBar;
class QKeyEvent;
class QScrollArea;
class QListWidget;

// The toolkit side of a control.
struct ControlPeer {
  Form* form = nullptr;
  Control* container = nullptr;
  std::string name;
  int index = -1;
  QWidget* widget = nullptr;   // the control's widget
  QWidget* content = nullptr;  // where contained controls go (frames and picture boxes)
  QWidget* mouse = nullptr;    // the widget that takes the control's mouse input
  int32_t fore_colour = -1;    // -1: the toolkit's own
  int32_t back_colour = -1;    // -1: the toolkit's own
  bool styled = false;         // colours and background applied to the widget at least once
  bool visible = true;         // as set by the program (the widget may be hidden with its window)
  bool enabled = true;
  int mouse_pointer = 0;
  std::string tool_tip;
  std::string tag;
  bool text_noted = false;     // waits for the watch over cut texts to check it
};

// The persistent image of a window or picture box.
struct CanvasState {
  QWidget* widget = nullptr;  // the widget that shows the image
  Surface picture;            // background picture (empty without one)
  Surface image;              // what is shown: the picture with the drawing on it
  std::string picture_error;  // why the last LoadPicture failed ("" after a success)
  float current_x = 0;
  float current_y = 0;
  int draw_width = 1;
  int32_t fill_colour = 0;
  int fill_style = 1;
  bool font_transparent = true;
  bool auto_redraw = true;
  std::function<QColor()> fore;  // the owner's fore colour
  std::function<QColor()> back;  // the owner's back colour
  // The memory the image lies in once it was resized within it: an image made smaller, or grown back
  // no larger than this, is a view of it rather than a new image (a strip of hundreds of slots that
  // loses one slot at a time is not allocated, cleared and copied again for each).
  std::shared_ptr<QImage> store;

  // Makes the image the widget's size (keeping what is drawn at the top left) and returns it.
  QImage& Ensure();
  // The image wiped to the picture (or the back colour) at its present size.
  void Wipe();
  // Schedules a repaint of the shown widget.
  void Changed();
  // Paints the image onto the widget (from its paint event).
  void PaintOn(QWidget* target) const;
};

// The toolkit side of a window.
struct FormPeer {
  Form* form = nullptr;        // the window this is the toolkit side of
  QWidget* window = nullptr;   // the top-level window
  QWidget* client = nullptr;   // the inner area that holds the controls and shows the image
  QMenuBar* menu_bar = nullptr;
  std::vector<std::unique_ptr<Control>> owned;  // every control, deleted with the window
  std::vector<Control*> controls;
  std::vector<std::unique_ptr<Menu>> menus;
  std::string caption;
  std::string tag;
  int border_style = 2;
  bool control_box = true;
  bool min_button = true;
  bool max_button = true;
  bool show_in_taskbar = true;
  int window_state = 0;
  bool key_preview = false;
  bool enabled = true;
  int mouse_pointer = 0;
  int32_t fore_colour = -1;
  int32_t back_colour = -1;
  bool loaded = false;
  bool dying = false;         // handed over for deletion: no more events reach its code, it loads no more
  bool modal = false;
  QEventLoop* modal_loop = nullptr;
  QSize last_reported_size;   // size of the last Form_Resize
  std::function<void()> owner_release;
  bool shown_since_load = false;  // shown at least once since it loaded
  Form* opener = nullptr;      // the window that opened it when it last opened (none for a main window)
  Form* owner = nullptr;       // the window it stays in front of (its opener, unless that stays in front of it)
  bool stands_alone = false;   // a program's own main window, which belongs to no window
  QScrollArea* scroller = nullptr;  // shows the inner area while the window is larger than the screen
  bool scrolled = false;       // the inner area is in the scroller
  QSize designed;              // while scrolled: the window's size as the program set it
  bool owned_kind = false;     // made a dialog, the kind of window the system lets belong to another
  bool waits_for_owner = false;  // shown while its owner loads: shows as soon as its owner does
  bool placed_by_layer = false;  // placed beside its owner by the layer, its program having given no place
  bool centred = false;        // its program asked for it centred, and placed it no other way since
  bool placed_from_owner = false;  // placed by its program while its owner showed
  bool shown_before_owner_framed = false;  // shown before a window manager framed its owner
  bool frame_awaited = false;  // shown, and not framed yet when it was last fitted on the screen
  QPoint owner_inside_when_placed;  // where its owner's inner area stood on the screen when it was placed
  QRect room_for_windows;      // where the windows it opens stand, in its inner area; empty: none offered
  std::vector<const Control*> commands_for_windows;  // what those windows keep clear of
  bool scrolls_in_room = false;  // left open where no place keeps it clear of commands: fitted in the room

  // Applies border, boxes and task bar flags to the window.
  void ApplyWindowFlags();
  // Places the menu bar and the inner area in the window at once, shown or not.
  void LayOut();
  // Moves the window onto the screen's free area, its frame counted (before the window manager has put
  // it round the window, as it will be); a window larger than that area is made as large as the area
  // and scrolls its inner area.
  void FitOnScreen();
  // Notes that the program gives the window its place now.
  void NotePlacedByProgram();
  // Puts the inner area back in the window at the size the program set.
  void EndScrolling();
};

// True when events may reach the window's code: loaded and not being destroyed.
bool EventsReach(const Form& form);
// True while a HoldRepaints is not released: the repaints asked at once wait for the events.
bool RepaintsHeld();
// Repaints the widget at once (no other event is served), or marks it for the next serving of events
// while repaints are held.
void RepaintNow(QWidget* widget);
// Repaints at once only `area` of the widget (in its own pixels), with the controls that lie over it (or
// marks it, while repaints are held).
void RepaintAreaNow(QWidget* widget, const QRect& area);
// The toolkit cursor shape of a mouse pointer value.
Qt::CursorShape CursorOf(int pointer);
// Hands a control's toolkit widget mouse, key and focus events to its event functions.
void BridgeEvents(Control& control, QWidget* widget, bool raises_click, QWidget* mouse_widget = nullptr);
// Hands the window's inner area mouse and key events to the window's Form_ events.
void BridgeFormEvents(Form& form, QWidget* client);
// Runs the window's key preview and the control's key events for a key event sent to `target`;
// true swallows it. A character changed by a KeyPress handler is typed in place of the first.
bool DispatchKey(Form& form, Control* control, QObject* target, QKeyEvent* event);
// The room a button gives its caption, in its own pixels: the style's `contents` area (beside the box
// of a check box or option button, inside the bevel of a command button).
QRect ButtonCaptionRoom(const QWidget* button, QStyle::SubElement contents);
// How a list lays out its rows' text when it holds `rows` rows: its width less its frame, its scroll bar
// when the rows overflow, and a row's margins; one row high, from the top of its first row.
TextLayout ListRowLayout(const QListWidget* list, int rows);
// The container widget for a new control of a window.
QWidget* ContainerWidget(Form& form, Control* container);
// Sets a game colour as the text or background roles of a widget's palette (-1: the toolkit's
// default), so that the widget no longer takes those colours from its container.
void ApplyColour(QWidget* widget, int32_t colour, bool foreground);
// Makes the widget's greyed text the nearest shade of the toolkit's grey that reads well (4.5:1) on the
// widget's own background, or on `behind` where the widget shows what lies behind it (a transparent
// label): the toolkit's light grey all but vanishes on a light face, and a greyed choice still tells
// the person what there is.
void ReadableGreyedText(QWidget* widget, const QColor* behind = nullptr);
