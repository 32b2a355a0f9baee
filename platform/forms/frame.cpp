#include "platform/forms/frame.h"

#include <QGroupBox>

#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"

Frame::Frame(const ControlSite& site) : Control(site) {
  auto* box = new QGroupBox(ContainerWidget(*site.form, site.container));
  Peer().widget = box;
  Peer().content = box;
  BridgeEvents(*this, box, true);
}

const std::string& Frame::Caption() const { return caption_; }
void Frame::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QGroupBox*>(Peer().widget)->setTitle(ToQt(caption));
}
int Frame::BorderStyle() const { return border_style_; }
void Frame::SetBorderStyle(int style) {
  border_style_ = style;
  static_cast<QGroupBox*>(Peer().widget)->setFlat(style == 0);
}
