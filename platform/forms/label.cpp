/*
 * Shows a caption on a QLabel and keeps each property in a field that the getters answer from,
 * while the setters pass what the widget needs on to it. Changes that can alter the room the text
 * takes end in Fit, which resizes the label only while AutoSize is on. A change of background goes
 * through Restyle, which also works out the greyed text colour again and refits.
 */
#include "platform/forms/label.h"

#include <QImage>
#include <QLabel>

#include <algorithm>

#include "platform/forms/canvas.h"
#include "platform/forms/constants.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"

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
  NoteTextMayShow(*this);
}
bool Label::AutoSize() const { return auto_size_; }
void Label::SetAutoSize(bool on) {
  auto_size_ = on;
  Fit();
}
bool Label::WordWrap() const { return word_wrap_; }
// The widget wraps its text whatever is set here; the flag only picks the direction Fit grows in,
// so without AutoSize it changes nothing on screen.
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
  // Any value but 1 and 2 aligns left, and the text stays at the top in every case.
  const Qt::Alignment across = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  static_cast<QLabel*>(Peer().widget)->setAlignment(across | Qt::AlignTop);
  NoteTextMayShow(*this);
}
int Label::BorderStyle() const { return border_style_; }
void Label::SetBorderStyle(int style) {
  border_style_ = style;
  static_cast<QLabel*>(Peer().widget)->setFrameStyle(style == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
  Fit();
  NoteTextMayShow(*this);
}

TextLayout Label::LayoutOfText() const {
  const auto* label = static_cast<const QLabel*>(Peer().widget);
  const QRect inner = label->contentsRect();
  TextLayout layout{.left = inner.left(), .top = inner.top(), .width = inner.width(), .height = inner.height(),
                    .alignment = alignment_, .wraps = true};
  // Inside a frame the toolkit keeps half an "x" clear on the sides the text is aligned to: the top,
  // and the left or the right unless it is centred.
  if (label->indent() < 0 && label->frameWidth() > 0) {
    // With an "x" 7 pixels wide the indent is 3. An inner area of 100 by 40 at (1, 1) then gives
    // left-aligned text 97 by 37 at (4, 4); right-aligned text loses the same width but keeps its
    // left at 1, and centred text keeps the full 100.
    const int indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    layout.top += indent;
    layout.height -= indent;
    if (alignment_ != vbCenter) layout.width -= indent;
    if (alignment_ == vbLeftJustify) layout.left += indent;
  }
  // In a very small framed label the indent can exceed the inner area, so the room stops at zero
  // instead of going negative.
  layout.width = std::max(0, layout.width);
  layout.height = std::max(0, layout.height);
  return layout;
}

void Label::SetEnabled(bool enabled) {
  Control::SetEnabled(enabled);
  if (!enabled) GreyForWhatLiesBehind();
}

void Label::Restyle() {
  Control::Restyle();
  Peer().widget->setAutoFillBackground(back_style_ != 0);
  GreyForWhatLiesBehind();
  Fit();
}

void Label::GreyForWhatLiesBehind() {
  if (back_style_ != 0) return;
  // The mean colour of the image of the window or picture box it stands on, where it stands; a frame's
  // own colour inside a frame.
  const Canvas* canvas = Container() ? dynamic_cast<const Canvas*>(Container()) : &Parent();
  QColor behind;
  if (canvas) {
    const QImage& image = canvas->State().Ensure();
    const QWidget* area = canvas->State().widget;
    // Clipped to the image, so that the pixel reads below stay within it where the label hangs
    // over an edge.
    const QRect under = QRect(Peer().widget->mapTo(area, QPoint(0, 0)), Peer().widget->size()) & image.rect();
    long long red = 0, green = 0, blue = 0, count = 0;
    // Every second pixel both ways is enough for a mean: a label of 100 by 20 reads 50 by 10, or
    // 500 pixels.
    for (int y = under.top(); y <= under.bottom(); y += 2) {
      for (int x = under.left(); x <= under.right(); x += 2) {
        const QRgb pixel = image.pixel(x, y);
        red += qRed(pixel);
        green += qGreen(pixel);
        blue += qBlue(pixel);
        ++count;
      }
    }
    // No part of the label lies over the image, so there is no mean to divide out and the text
    // colour is left as it was.
    if (count == 0) return;
    behind = QColor(static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
  } else {
    // Container() is set here: without one, the form itself was taken as the canvas above.
    behind = Container()->Peer().widget->palette().color(QPalette::Window);
  }
  ReadableGreyedText(Peer().widget, &behind);
}

void Label::Fit() {
  if (!auto_size_) return;
  auto* label = static_cast<QLabel*>(Peer().widget);
  if (word_wrap_) {
    // Keeps its width and grows downwards to hold every line.
    label->setWordWrap(true);
    label->resize(label->width(), label->heightForWidth(label->width()));
  } else {
    // Wrapping is off only while the size is asked for, so that the hint is as wide as the longest
    // line of the caption rather than a wrapped shape.
    label->setWordWrap(false);
    label->resize(label->sizeHint());
    label->setWordWrap(true);
  }
}
