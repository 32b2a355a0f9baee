#include "platform/forms/label.h"

#include <QLabel>

#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"

Label::Label(const ControlSite& site) : Control(site) {
  auto* label = new QLabel(ContainerWidget(*site.form, site.container));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Peer().widget = label;
  BridgeEvents(*this, label, true);
}

const std::string& Label::Caption() const { return caption_; }
void Label::SetCaption(const std::string& caption) {
  caption_ = caption;
  static_cast<QLabel*>(Peer().widget)->setText(ToQt(caption, true));
  Fit();
}
bool Label::AutoSize() const { return auto_size_; }
void Label::SetAutoSize(bool on) {
  auto_size_ = on;
  Fit();
}
bool Label::WordWrap() const { return word_wrap_; }
void Label::SetWordWrap(bool on) {
  word_wrap_ = on;
  Fit();
}
int Label::BackStyle() const { return back_style_; }
void Label::SetBackStyle(int style) {
  back_style_ = style;
  Restyle();
}
int Label::Alignment() const { return alignment_; }
void Label::SetAlignment(int alignment) {
  alignment_ = alignment;
  const Qt::Alignment across = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  static_cast<QLabel*>(Peer().widget)->setAlignment(across | Qt::AlignTop);
}
int Label::BorderStyle() const { return border_style_; }
void Label::SetBorderStyle(int style) {
  border_style_ = style;
  static_cast<QLabel*>(Peer().widget)->setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  Fit();
}

void Label::Restyle() {
  Control::Restyle();
  Peer().widget->setAutoFillBackground(back_style_ != 0);
  Fit();
}

void Label::Fit() {
  if (!auto_size_) return;
  auto* label = static_cast<QLabel*>(Peer().widget);
  if (word_wrap_) {
    // Keeps its width and grows downwards to hold every line.
    label->setWordWrap(true);
    label->resize(label->width(), label->heightForWidth(label->width()));
  } else {
    label->setWordWrap(false);
    label->resize(label->sizeHint());
    label->setWordWrap(true);
  }
}
