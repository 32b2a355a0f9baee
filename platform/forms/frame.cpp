/*
 * Backs a captioned frame with one Qt group box, registered as both the control's widget and its
 * content. The setters keep a copy of each value and push it to the box, and the getters answer
 * from that copy. LayoutOfText instead asks the box's current style where a caption would go.
 */
#include "platform/forms/frame.h"

#include <QGroupBox>
#include <QStyleOptionGroupBox>

#include <algorithm>

#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"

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
  NoteTextMayShow(*this);
}
int Frame::BorderStyle() const { return border_style_; }
void Frame::SetBorderStyle(int style) {
  border_style_ = style;
  static_cast<QGroupBox*>(Peer().widget)->setFlat(style == 0);
}

TextLayout Frame::LayoutOfText() const {
  const auto* box = static_cast<const QGroupBox*>(Peer().widget);
  // Where the style starts a caption, asked with a short one: a caption too long for the frame would
  // be moved to its very edge.
  QStyleOptionGroupBox option;
  option.initFrom(box);
  option.text = QStringLiteral("x");
  option.textAlignment = box->alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
  const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
  // The left inset is taken off both sides: a label starting at 9 in a box 200 wide leaves 182,
  // and a box narrower than two insets gives 0, not a negative width.
  return {.left = label.left(), .top = label.top(), .width = std::max(0, box->width() - 2 * label.left()),
          .height = label.height(), .accelerators = true};
}
