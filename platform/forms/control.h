#pragma once
// What every control of a window has: name, place, look, and the events a person's input raises.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class Form;
class Control;
struct ControlPeer;

// Where a new control goes: its window, name, index in its control array (-1 for none) and container.
struct ControlSite {
  Form* form = nullptr;          // the window that owns the control
  std::string name;              // the control's name, as the windows' code calls it
  int index = -1;                // index in its control array, -1 when it is not in one
  Control* container = nullptr;  // the frame or picture box holding it, or null for the window itself
};

// A width and a height in pixels: the size a text takes, or the room a control gives its text.
struct TextExtent {
  int width = 0;   // across; for a text, its widest line
  int height = 0;  // down; for a text, all its lines
};

// How a control lays out its caption or a row of its text: the room it gives it, placed in the
// control's own pixels, and how the text stands in that room.
struct TextLayout {
  int left = 0;               // the room's left edge in the control's pixels
  int top = 0;                // the room's top edge (a list: its first row's)
  int width = 0;              // the room's width
  int height = 0;             // the room's height (a list: one row's)
  int alignment = 0;          // across the room: vbLeftJustify, vbRightJustify or vbCenter
  bool middle = false;        // down the room: in its middle, else from its top
  bool wraps = false;         // wrapped at the room's width at word ends (a label's caption)
  bool accelerators = false;  // "&" marks the next letter as an accelerator and is not shown ("&&" one "&")
};

// A control on a window; positions and sizes are pixels of its container.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const;  // the control's name
  int Index() const;                // its index in a control array, -1 when it is not in one
  Form& Parent() const;             // the window holding it
  Control* Container() const;       // the frame or picture box holding it, or null

  int Left() const;                 // left edge in the container's pixels
  int Top() const;                  // top edge in the container's pixels
  int Width() const;                // width in pixels
  int Height() const;               // height in pixels
  void SetLeft(int left);           // moves the left edge (scrolls a nested picture box)
  void SetTop(int top);             // moves the top edge
  virtual void SetWidth(int width);    // resizes the width
  virtual void SetHeight(int height);  // resizes the height
  void Move(int left, int top, int width, int height);  // moves and resizes at once
  int ScreenLeft() const;           // left edge on the screen in pixels, wherever its window stands
  int ScreenTop() const;            // top edge on the screen in pixels

  bool Visible() const;             // shown (as set, whatever its container shows)
  void SetVisible(bool visible);    // shows or hides it
  bool Enabled() const;             // takes input
  virtual void SetEnabled(bool enabled);  // lets it take input or greys it out

  int32_t ForeColor() const;        // text and drawing colour (0x00BBGGRR)
  void SetForeColor(int32_t colour);  // sets the text and drawing colour
  int32_t BackColor() const;        // background colour
  void SetBackColor(int32_t colour);  // sets the background colour
  bool FontBold() const;            // text drawn bold
  void SetFontBold(bool bold);      // switches bold text on or off
  double FontSize() const;          // text size in points
  void SetFontSize(double points);  // sets the text size in points
  std::string FontName() const;     // the font family name
  void SetFontName(const std::string& name);  // sets the font family
  void SetFixedPitchFont();         // takes the system's fixed-pitch family, so that columns line up
  // The size `text` takes in the control's font: its lines broken at CR and, with `wrap_width` above 0,
  // wrapped at word ends within that width as a label wraps its caption (a word too long for the width
  // makes the text wider than it).
  TextExtent MeasureText(const std::string& text, int wrap_width = 0) const;
  // The room the control gives its caption or text: its inner area less its frame, and less the box of
  // a check box, the bevel of a button or the margins of a text box (the size of LayoutOfText's room).
  TextExtent TextRoom() const;
  // How the control lays out its caption or a row of its text; the plain control: its inner area,
  // the text at its top left.
  virtual TextLayout LayoutOfText() const;

  const std::string& ToolTipText() const;      // the tip shown when the pointer rests on it
  void SetToolTipText(const std::string& text);  // sets the tip
  const std::string& Tag() const;              // free text kept for the program
  void SetTag(const std::string& tag);         // sets the free text
  int MousePointer() const;                    // pointer shape over it (vbDefault, vbHourglass ...)
  void SetMousePointer(int pointer);           // sets the pointer shape over it

  void SetFocus();                  // gives it the keyboard focus
  void ZOrder(int position = 0);    // 0 brings it in front of its siblings, 1 sends it behind
  virtual void Refresh();           // repaints it at once

  // Events raised by a person's input (and, where said, by code).
  std::function<void()> Click;      // clicked (buttons: also Enter/space; lists: any selection)
  std::function<void()> DblClick;   // double-clicked
  std::function<void(int button, int shift, float x, float y)> MouseDown;  // a button went down
  std::function<void(int button, int shift, float x, float y)> MouseMove;  // the pointer moved
  std::function<void(int button, int shift, float x, float y)> MouseUp;    // a button came up
  std::function<void(int& keycode, int shift)> KeyDown;  // a key went down; 0 swallows it
  std::function<void(int& keycode, int shift)> KeyUp;    // a key came up; 0 swallows it
  std::function<void(int& keyascii)> KeyPress;           // a character was typed; 0 swallows it
  std::function<void()> GotFocus;   // took the keyboard focus
  std::function<void()> LostFocus;  // lost the keyboard focus

  ControlPeer& Peer() const;        // the toolkit side of the control (layer-internal)
  // Applies colours and background to the toolkit side (layer-internal; after any change of them).
  virtual void Restyle();

 protected:
  explicit Control(const ControlSite& site);

 private:
  std::unique_ptr<ControlPeer> peer_;
};
