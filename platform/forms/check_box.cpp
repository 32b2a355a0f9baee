#include "platform/forms/check_box.h"

#include <QCheckBox>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"

namespace {
// Takes a click anywhere on the control, not only on its box and caption.
class CheckWidget : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};
}  // namespace

CheckBox::CheckBox(const ControlSite& site) : Control(site) {
  auto* box = new CheckWidget(ContainerWidget(*site.form, site.container));
  Peer().widget = box;
  BridgeEvents(*this, box, false);
  // A change of value raises Click, whether the person ticked it or code set it.
  QObject::connect(box, &QCheckBox::stateChanged, [this] {
    if (EventsReach(Parent()) && Click) Click();
  });
}

const std::string& CheckBox::Caption() const { return caption_; }
void CheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QCheckBox*>(Peer().widget)->setText(ToQt(caption, true));
  NoteTextMayShow(*this);
}
int CheckBox::Value() const {
  switch (static_cast<QCheckBox*>(Peer().widget)->checkState()) {
    case Qt::Checked: return vbChecked;
    case Qt::PartiallyChecked: return vbGrayed;
    default: return vbUnchecked;
  }
}
void CheckBox::SetValue(int value) {
  auto* box = static_cast<QCheckBox*>(Peer().widget);
  box->setTristate(value == vbGrayed);  // a person's click only ticks and clears
  by_code_ = true;
  box->setCheckState(value == vbChecked ? Qt::Checked : value == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
  by_code_ = false;
}

bool CheckBox::SelectionByCode() const { return by_code_; }

TextLayout CheckBox::LayoutOfText() const {
  const QRect room = ButtonCaptionRoom(Peer().widget, QStyle::SE_CheckBoxContents);
  return {.left = room.left(), .top = room.top(), .width = room.width(), .height = room.height(), .middle = true,
          .accelerators = true};
}
