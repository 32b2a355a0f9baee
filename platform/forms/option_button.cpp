#include "platform/forms/option_button.h"

#include <QRadioButton>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"

namespace {
// Takes a click anywhere on the control, not only on its circle and caption.
class OptionWidget : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};
}  // namespace

OptionButton::OptionButton(const ControlSite& site) : Control(site) {
  auto* button = new OptionWidget(ContainerWidget(*site.form, site.container));
  Peer().widget = button;
  BridgeEvents(*this, button, false);
  // Becoming the chosen one raises Click, whether the person chose it or code did.
  QObject::connect(button, &QRadioButton::toggled, [this](bool on) {
    if (on && EventsReach(Parent()) && Click) Click();
  });
}

const std::string& OptionButton::Caption() const { return caption_; }
void OptionButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QRadioButton*>(Peer().widget)->setText(ToQt(caption, true));
  NoteTextMayShow(*this);
}
bool OptionButton::Value() const { return static_cast<QRadioButton*>(Peer().widget)->isChecked(); }
void OptionButton::SetValue(bool value) {
  auto* button = static_cast<QRadioButton*>(Peer().widget);
  if (value) {
    by_code_ = true;
    button->setChecked(true);
    by_code_ = false;
  } else {
    // Clearing the chosen one leaves the group with no choice.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

bool OptionButton::SelectionByCode() const { return by_code_; }

TextLayout OptionButton::LayoutOfText() const {
  const QRect room = ButtonCaptionRoom(Peer().widget, QStyle::SE_RadioButtonContents);
  return {.left = room.left(), .top = room.top(), .width = room.width(), .height = room.height(), .middle = true,
          .accelerators = true};
}
