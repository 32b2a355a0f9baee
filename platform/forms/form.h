#pragma once
// A window of the game: its life (load, show, hide, unload), look, events, and the controls it holds.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/canvas.h"
#include "platform/forms/constants.h"
#include "platform/forms/control.h"
#include "platform/forms/control_array.h"

struct FormPeer;
class Menu;

// A window. A window class derives from it, creates its controls in its constructor with Add and
// wires their events; Form_Load runs at first use. Its own position and size are twips, the
// positions inside it pixels.
class Form : public Canvas {
 public:
  Form();
  ~Form() override;

  // Life of the window.
  void Load();                        // runs Form_Load once, unless already loaded
  bool Loaded() const;                // loaded and not unloaded since
  void Show(int style = vbModeless);  // shows it; vbModal returns only when it hides or unloads
  void Hide();                        // hides it (ends a modal Show)
  void Unload();                      // asks Form_QueryUnload and Form_Unload, then closes it
  bool IsModal() const;               // shown modally at the moment

  // Look and place.
  const std::string& Caption() const;        // the title bar text
  void SetCaption(const std::string& caption);  // sets the title bar text
  int BorderStyle() const;                   // vbBSNone, vbFixedSingle, vbSizable ...
  void SetBorderStyle(int style);            // sets the border style
  bool ControlBox() const;                   // the title bar has its close box
  void SetControlBox(bool shown);            // shows or hides the title bar's boxes
  bool MinButton() const;                    // has a minimise box
  void SetMinButton(bool shown);             // gives it a minimise box or not
  bool MaxButton() const;                    // has a maximise box
  void SetMaxButton(bool shown);             // gives it a maximise box or not
  bool ShowInTaskbar() const;                // listed in the task bar
  void SetShowInTaskbar(bool shown);         // keeps it out of the task bar when false
  bool StandsAlone() const;                  // a program's own main window: opened by and belonging to none
  void SetStandsAlone(bool alone);           // lets it belong to no window, whichever opens it
  int WindowState() const;                   // vbNormal, vbMinimized or vbMaximized
  void SetWindowState(int state);            // minimises, maximises or restores it
  int Left() const;                          // left edge on the screen in twips
  int Top() const;                           // top edge on the screen in twips
  int Width() const;                         // outer width in twips
  int Height() const;                        // outer height in twips
  void SetLeft(int twips);                   // moves the left edge
  void SetTop(int twips);                    // moves the top edge
  void SetWidth(int twips);                  // resizes the width
  void SetHeight(int twips);                 // resizes the height
  void Move(int left, int top, int width, int height);  // moves and resizes in twips
  void SetInnerSize(int width, int height);  // resizes so that the inner area is width x height pixels
  // Offers the windows it opens, and the windows those open, a room of its inner area (pixels) and names
  // the controls a person gives commands with (a scroll bar by its arrows): such a window stands in the
  // room wherever it fits, else covers as little of the rest as it can; one left open beside it (not
  // modal) covers none of the commands, showing its inside scrolling where nowhere else is clear of them.
  void SetRoomForWindows(int left, int top, int width, int height, std::vector<const Control*> commands);
  // Centres the window, frame and title bar counted, in the room the window it belongs to offers (as
  // SetRoomForWindows places a window there, clear of that window's commands), else on the screen's free
  // area; a window not shown yet is centred as it shows, once it is known whose it is.
  void Centre();
  int ScaleWidth() const;                    // inner width in pixels
  int ScaleHeight() const;                   // inner height in pixels
  int32_t BackColor() const;                 // background colour (0x00BBGGRR)
  void SetBackColor(int32_t colour);         // sets the background colour
  int32_t ForeColor() const;                 // text and drawing colour
  void SetForeColor(int32_t colour);         // sets the text and drawing colour
  bool FontBold() const;                     // printed text is bold
  void SetFontBold(bool bold);               // switches bold printed text
  double FontSize() const;                   // printed text size in points
  void SetFontSize(double points);           // sets the printed text size
  bool Visible() const;                      // shown on the screen
  void SetVisible(bool visible);             // shows (modeless) or hides it
  bool Enabled() const;                      // takes input
  void SetEnabled(bool enabled);             // lets it take input or not
  bool KeyPreview() const;                   // sees keys before its controls do
  void SetKeyPreview(bool on);               // lets the window see keys first
  int MousePointer() const;                  // pointer shape over the window
  void SetMousePointer(int pointer);         // sets the pointer shape over the window
  const std::string& Tag() const;            // free text kept for the program
  void SetTag(const std::string& tag);       // sets the free text
  void Refresh();                            // repaints the window at once
  void SetFocus();                           // brings it to the front with the keyboard focus
  void PopupMenu(Menu& menu);                // shows a menu's items at the pointer and runs the pick
  const std::vector<Control*>& Controls() const;  // every control, in creation order
  Control* FindControl(const std::string& name, int index = -1) const;  // a control by name, or null
  Control* ControlAt(float x, float y) const;  // the visible top-level control under a point, or null

  // Events of the window, overridden by window classes.
  virtual void Form_Load() {}                   // first use: set up what the constructor could not
  virtual void Form_Activate() {}               // became the active window
  virtual void Form_Deactivate() {}             // another window became active
  virtual void Form_Resize() {}                 // shown first, or its size or state changed
  virtual void Form_GotFocus() {}               // took the keyboard focus
  virtual void Form_QueryUnload(int& cancel, int unload_mode) { (void)cancel; (void)unload_mode; }  // may refuse to close
  virtual void Form_Unload(int& cancel) { (void)cancel; }  // closing; a non-zero cancel keeps it open
  virtual void Form_KeyDown(int& keycode, int shift) { (void)keycode; (void)shift; }  // 0 swallows the key
  virtual void Form_KeyUp(int& keycode, int shift) { (void)keycode; (void)shift; }    // 0 swallows the key
  virtual void Form_KeyPress(int& keyascii) { (void)keyascii; }  // a character typed; 0 swallows it
  virtual void Form_Click() {}                  // the background was clicked
  virtual void Form_DblClick() {}               // the background was double-clicked
  virtual void Form_MouseDown(int button, int shift, float x, float y) { (void)button; (void)shift; (void)x; (void)y; }  // on the background
  virtual void Form_MouseMove(int button, int shift, float x, float y) { (void)button; (void)shift; (void)x; (void)y; }  // on the background
  virtual void Form_MouseUp(int button, int shift, float x, float y) { (void)button; (void)shift; (void)x; (void)y; }    // on the background

  // Called when the window unloads, by the global handle that owns it (see form_handle.h).
  void SetOwnerRelease(std::function<void()> release);
  FormPeer& Peer() const;  // the toolkit side of the window (layer-internal)

 protected:
  // Creates a control; `container` is a frame or picture box, or null for the window itself.
  template <class C>
  C* Add(const std::string& name, int left, int top, int width, int height, Control* container = nullptr) {
    auto* control = new C(ControlSite{this, name, -1, container});
    Adopt(control, left, top, width, height);
    return control;
  }
  // Creates element `index` of a control array.
  template <class C>
  C* Add(ControlArray<C>& array, const std::string& name, int index, int left, int top, int width,
         int height, Control* container = nullptr) {
    auto* control = new C(ControlSite{this, name, index, container});
    Adopt(control, left, top, width, height);
    array.SetName(name);
    array.Put(index, control);
    return control;
  }
  // Creates a menu entry with its caption ("&" marks the accelerator, "-" a separator line);
  // `parent` null puts it on the menu bar.
  Menu* AddMenu(const std::string& name, const std::string& caption, Menu* parent = nullptr);
  // Creates element `index` of a menu array.
  Menu* AddMenu(ControlArray<Menu>& array, const std::string& name, int index, const std::string& caption,
                Menu* parent = nullptr);

 private:
  void Adopt(Control* control, int left, int top, int width, int height);
  std::unique_ptr<FormPeer> peer_;
};

// Every loaded window, in load order.
std::vector<Form*> LoadedForms();
// Runs `to`'s Form_KeyDown for a key pressed in a window that passes its keys on to `to`: the key is
// `to`'s own, and the windows its commands open belong to `to`.
void PassKeyDown(Form& to, int& keycode, int shift);
