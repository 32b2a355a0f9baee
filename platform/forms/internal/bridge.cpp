// Turns the toolkit's input events into the game's control and window events.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStyleOptionButton>

#include <utility>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/colors.h"
#include "platform/forms/internal/keys.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"

namespace {

// Raises the mouse, key and focus events of one control, or of a window's inner area when
// `control` is null.
class EventBridge : public QObject {
 public:
  // `keys` turns on the focus events as well as the key events, so one control can split its keys
  // and its mouse between two bridges. The owner is the QObject parent and deletes the filter with
  // itself.
  EventBridge(Form& form, Control* control, bool raises_click, bool keys, bool mouse, QObject* owner)
      : QObject(owner), form_(form), control_(control), raises_click_(raises_click), keys_(keys),
        mouse_(mouse) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Nothing is raised before the window is loaded or once it is being torn down; the event still
    // goes on to the widget, since false lets it through.
    if (!EventsReach(form_)) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        // A disabled control takes no input: its mouse events are not raised.
        if (mouse_ && !(control_ && !control_->Enabled()))
          Mouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (!keys_) return false;
        if (!control_) {
          // Keys that a control received reach the window through the control's own bridge.
          QWidget* focus = static_cast<QWidget*>(watched)->window()->focusWidget();
          if (focus && focus != watched && static_cast<QWidget*>(watched)->isAncestorOf(focus)) return false;
        }
        // True swallows the key, so the widget does not act on it; the mouse and focus cases
        // return false and leave the widget its own handling.
        return DispatchKey(form_, control_, watched, static_cast<QKeyEvent*>(event));
      case QEvent::FocusIn:
        if (keys_) {
          if (control_ && control_->GotFocus) control_->GotFocus();
          if (!control_) form_.Form_GotFocus();
        }
        return false;
      case QEvent::FocusOut:
        if (keys_ && control_ && control_->LostFocus) control_->LostFocus();
        return false;
      default:
        return false;
    }
  }

 private:
  void Mouse(QWidget* widget, QMouseEvent* event) {
    const int shift = ShiftMaskOf(event->modifiers());
    const auto x = static_cast<float>(event->position().x());
    const auto y = static_cast<float>(event->position().y());
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const int button = ButtonMaskOf(event->button());
        pressed_ = button;
        if (control_) {
          if (control_->MouseDown) control_->MouseDown(button, shift, x, y);
        } else {
          form_.Form_MouseDown(button, shift, x, y);
        }
        break;
      }
      case QEvent::MouseMove: {
        const int buttons = ButtonMaskOf(event->buttons());
        if (control_) {
          if (control_->MouseMove) control_->MouseMove(buttons, shift, x, y);
        } else {
          form_.Form_MouseMove(buttons, shift, x, y);
        }
        break;
      }
      case QEvent::MouseButtonRelease: {
        const int button = ButtonMaskOf(event->button());
        // A click needs the release of the button last pressed, inside the widget: left pressed
        // (1) and right released (2) raises MouseUp alone. The release ending a double-click is
        // left out too, so two quick clicks raise MouseDown, MouseUp, Click, DblClick, MouseUp.
        const bool click = raises_click_ && !after_double_ && pressed_ == button &&
                           widget->rect().contains(event->position().toPoint());
        pressed_ = 0;
        after_double_ = false;
        if (control_) {
          if (control_->MouseUp) control_->MouseUp(button, shift, x, y);
          // MouseUp may have unloaded the window, so whether events still reach it is asked again
          // before Click.
          if (click && EventsReach(form_) && control_->Click) control_->Click();
        } else {
          form_.Form_MouseUp(button, shift, x, y);
          if (click && EventsReach(form_)) form_.Form_Click();
        }
        break;
      }
      case QEvent::MouseButtonDblClick:
        // Qt sends this in place of the second press, so no MouseDown is raised for it.
        after_double_ = true;
        pressed_ = ButtonMaskOf(event->button());
        if (control_) {
          if (control_->DblClick) control_->DblClick();
        } else {
          form_.Form_DblClick();
        }
        break;
      default:
        break;
    }
  }

  Form& form_;
  Control* control_;
  bool raises_click_;
  bool keys_;
  bool mouse_;
  int pressed_ = 0;
  bool after_double_ = false;
};

}  // namespace

bool EventsReach(const Form& form) { return form.Peer().loaded && !form.Peer().dying; }

void RepaintNow(QWidget* widget) {
  if (!widget || !widget->isVisible()) return;
  CheckNotedTexts();  // what the repaint shows
  const bool opaque = widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent);
  QWidget* painted = !opaque && widget->parentWidget() ? widget->parentWidget() : widget;
  // What shows through a transparent control is repainted with it.
  const QRect area = painted == widget ? widget->rect() : widget->geometry();
  // While repaints are held the area is only queued with update, which Qt merges and paints later;
  // repaint paints before it returns.
  if (RepaintsHeld())
    painted->update(area);
  else
    painted->repaint(area);
}

void RepaintAreaNow(QWidget* widget, const QRect& area) {
  if (!widget || !widget->isVisible() || area.isEmpty()) return;
  CheckNotedTexts();  // what the repaint shows
  if (RepaintsHeld())
    widget->update(area);
  else
    widget->repaint(area);
}

// initFrom copies the button's state, rectangle and font metrics into the option, so the style
// answers for the button as it stands now, in the button's own coordinates.
QRect ButtonCaptionRoom(const QWidget* button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(button);
  return button->style()->subElementRect(contents, &option, button);
}

Qt::CursorShape CursorOf(int pointer) {
  switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: return Qt::SizeAllCursor;
    case 11: return Qt::WaitCursor;
    case 13: return Qt::BusyCursor;
    default: return Qt::ArrowCursor;
  }
}

// With a separate mouse widget two filters share the control: the outer widget's raises keys and
// focus, the inner one's the mouse, so neither repeats the other's events. Each filter belongs to
// the widget it watches and goes with it.
void BridgeEvents(Control& control, QWidget* widget, bool raises_click, QWidget* mouse_widget) {
  Form& form = control.Parent();
  control.Peer().mouse = mouse_widget ? mouse_widget : widget;
  // A control's mouse events are its own: the window under it hears none of them, even when the
  // control's widget leaves them unused.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  if (mouse_widget) mouse_widget->setAttribute(Qt::WA_NoMousePropagation);
  widget->installEventFilter(new EventBridge(form, &control, raises_click, true, mouse_widget == nullptr, widget));
  if (mouse_widget) {
    mouse_widget->installEventFilter(new EventBridge(form, &control, raises_click, false, true, mouse_widget));
    // Without tracking, Qt reports moves only while a button is held, and MouseMove would miss a
    // pointer that merely hovers.
    mouse_widget->setMouseTracking(true);
  }
  widget->setMouseTracking(true);
}

void BridgeFormEvents(Form& form, QWidget* client) {
  client->installEventFilter(new EventBridge(form, nullptr, true, true, true, client));
  client->setMouseTracking(true);
}

// Runs the handlers in order: the window's preview, then the control's or the window's own key
// event, then, for a press with text, the same two steps for the character. True means the key is
// used up: a handler set the code to 0, the window stopped taking events, or a changed character
// was sent instead.
bool DispatchKey(Form& form, Control* control, QObject* target, QKeyEvent* event) {
  static bool retyping = false;  // a replaced character is on its way: its key events ran already
  if (retyping) return false;
  const bool down = event->type() == QEvent::KeyPress;
  int keycode = KeyCodeOf(*event);
  const int shift = ShiftStateAfter(keycode, down, ShiftMaskOf(event->modifiers()));
  if (keycode != 0) {
    if (control && form.KeyPreview()) {
      if (down) {
        form.Form_KeyDown(keycode, shift);
      } else {
        form.Form_KeyUp(keycode, shift);
      }
      // A handler can zero the code to cancel the key. Another value is passed on to the control's
      // handler, but the toolkit's event keeps its original key.
      if (keycode == 0 || !EventsReach(form)) return true;
    }
    if (control) {
      auto& handler = down ? control->KeyDown : control->KeyUp;
      if (handler) handler(keycode, shift);
    } else if (down) {
      form.Form_KeyDown(keycode, shift);
    } else {
      form.Form_KeyUp(keycode, shift);
    }
    if (keycode == 0 || !EventsReach(form)) return true;
  }
  // Releases and keys without text, such as the arrows, raise no KeyPress and go on to the widget.
  if (!down || event->text().isEmpty()) return false;
  const std::string typed = FromQt(event->text());
  // Only the first byte counts; the unsigned cast keeps bytes from 128 up positive rather than
  // negative.
  int keyascii = static_cast<unsigned char>(typed[0]);
  const int first = keyascii;
  if (control && form.KeyPreview()) {
    form.Form_KeyPress(keyascii);
    if (keyascii == 0 || !EventsReach(form)) return true;
  }
  if (control) {
    if (control->KeyPress) control->KeyPress(keyascii);
  } else {
    form.Form_KeyPress(keyascii);
  }
  if (keyascii == 0 || !EventsReach(form)) return true;
  if (keyascii == first) return false;
  // The handler changed the character: the control takes the new one instead.
  QKeyEvent replaced(QEvent::KeyPress, event->key(), event->modifiers(),
                     ToQt(std::string(1, static_cast<char>(keyascii))));
  // If 97 (a) was typed and the handler made it 65 (A), an event with the text A goes to the same
  // target. sendEvent comes back through this filter, where the flag lets it straight on to the
  // widget; without it KeyPress would run again, on A.
  retyping = true;
  QCoreApplication::sendEvent(target, &replaced);
  retyping = false;
  return true;
}

QWidget* ContainerWidget(Form& form, Control* container) {
  if (!container) return form.Peer().client;
  ControlPeer& peer = container->Peer();
  return peer.content ? peer.content : peer.widget;
}

void ReadableGreyedText(QWidget* widget, const QColor* behind) {
  // Well over the least that reads: a thin glyph's edges blend with the background.
  constexpr double kGreyedTextContrast = 4.5;
  QPalette palette = widget->palette();
  const QPalette defaults = QApplication::palette(widget);
  static constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextOn[] = {
      {QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base},
      {QPalette::ButtonText, QPalette::Button}};
  for (const auto& [text, background] : kTextOn) {
    // Shading starts from the toolkit's default grey, not the palette's present one, so a repeated
    // call does not shade an already shaded colour. The background comes from the widget's own
    // palette, or from `behind` for WindowText alone.
    const QColor grey = defaults.color(QPalette::Disabled, text);
    const QColor under =
        behind && text == QPalette::WindowText ? *behind : palette.color(QPalette::Disabled, background);
    palette.setColor(QPalette::Disabled, text, ReadableShade(grey, under, kGreyedTextContrast));
  }
  widget->setPalette(palette);
}

void ApplyColour(QWidget* widget, int32_t colour, bool foreground) {
  QPalette palette = widget->palette();
  const QPalette defaults = QApplication::palette(widget);
  static constexpr QPalette::ColorRole kForeground[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
  static constexpr QPalette::ColorRole kBackground[] = {QPalette::Window, QPalette::Base, QPalette::Button};
  const auto& roles = foreground ? kForeground : kBackground;
  for (QPalette::ColorRole role : roles) {
    // -1 restores the defaults in all three groups. It must be caught before ToQColor, which would
    // see its top bit and read it as a system colour. For text this also undoes a shade set by
    // ReadableGreyedText, so that has to run afterwards.
    if (colour == -1) {
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, role, defaults.color(group, role));
      }
      continue;
    }
    palette.setColor(QPalette::Active, role, ToQColor(colour));
    palette.setColor(QPalette::Inactive, role, ToQColor(colour));
    // Disabled text keeps the toolkit's grey; a disabled control keeps its background.
    if (!foreground) palette.setColor(QPalette::Disabled, role, ToQColor(colour));
  }
  widget->setPalette(palette);
}
