/*
 * Puts a QPushButton behind the shared Control interface: the constructor builds the widget and
 * routes its clicks to the Click handler, while the caption is kept as given and a converted copy
 * goes to the widget.
 */
#include "platform/forms/command_button.h"

#include <QPushButton>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"

CommandButton::CommandButton(const ControlSite& site) : Control(site) {
  auto* button = new QPushButton(ContainerWidget(*site.form, site.container));
  button->setAutoDefault(false);
  Peer().widget = button;
  BridgeEvents(*this, button, false);
  QObject::connect(button, &QPushButton::clicked, [this] {
    // Click is looked up at each press, so a handler assigned after construction runs and an unset
    // one is skipped.
    if (EventsReach(Parent()) && Click) Click();
  });
}

const std::string& CommandButton::Caption() const { return caption_; }
void CommandButton::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QPushButton*>(Peer().widget)->setText(ToQt(caption, true));
  NoteTextMayShow(*this);
}

TextLayout CommandButton::LayoutOfText() const {
  const QRect room = ButtonCaptionRoom(Peer().widget, QStyle::SE_PushButtonContents);
  return {.left = room.left(), .top = room.top(), .width = room.width(), .height = room.height(),
          .alignment = vbCenter, .middle = true, .accelerators = true};
}
