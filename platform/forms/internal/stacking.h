#pragma once
// Where the shown windows stand on the screen and which window opened which (layer-internal).

#include <QRect>

#include <cstddef>

class Form;
class QObject;
class QWidget;

// The window that opened `form` when it last opened (the one whose code showed it, or that the person
// was in), or null.
const Form* OpenerOf(const Form& form);
// True when the shown `form` stands behind the shown `other`.
bool StandsBehind(const Form& form, const Form& other);
// The free area of the screen a window stands on (the screen less its task bars), in pixels.
QRect FreeScreenArea(const QWidget* window);
// While it lives, the code that runs is the code of one window: the window an input event reaching
// `receiver` belongs to (through a control's widget, the window itself or a popup of one of its menus),
// or a window a key is passed on to. The windows that code opens belong to that window.
class ServedFor {
 public:
  explicit ServedFor(const QObject* receiver);
  explicit ServedFor(Form& form);
  ~ServedFor();
  ServedFor(const ServedFor&) = delete;
  ServedFor& operator=(const ServedFor&) = delete;

 private:
  size_t depth_;  // how many windows were served when it began
};
// The window the person acts in now: the shown window whose input (or passed-on key) is served, the
// innermost, else the active window; null for none.
Form* WindowPersonActsIn();
