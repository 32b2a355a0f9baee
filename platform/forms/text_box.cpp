/*
 * Wraps a Qt line edit as a form control and keeps no copy of its state: each getter asks the
 * widget and each setter writes to it. The constructor stores the widget in the peer, where the
 * other methods find it, so it must run that step before any of them is used. Text edits come back
 * through Qt's signal to the Change handler.
 */
#include "platform/forms/text_box.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"

namespace {
QLineEdit* Edit(const Control& control) { return static_cast<QLineEdit*>(control.Peer().widget); }
}  // namespace

TextBox::TextBox(const ControlSite& site) : Control(site) {
  auto* edit = new QLineEdit(ContainerWidget(*site.form, site.container));
  Peer().widget = edit;
  BridgeEvents(*this, edit, true);
  // Qt raises this signal for typing and for setText alike, so code that sets the text also
  // reaches Change. An unset handler is skipped, since calling an empty std::function throws.
  QObject::connect(edit, &QLineEdit::textChanged, [this] {
    if (EventsReach(Parent()) && Change) Change();
  });
}

TextLayout TextBox::LayoutOfText() const {
  // The toolkit keeps a small margin of its own on either side of the text, inside the frame.
  constexpr int kInnerMargin = 2;
  QLineEdit* edit = Edit(*this);
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  // The inner margin comes off both sides: with no text margins, contents 100 wide leave 96,
  // starting 2 further right.
  return {.left = contents.left() + margins.left() + kInnerMargin,
          .top = contents.top() + margins.top(),
          .width = contents.width() - margins.left() - margins.right() - 2 * kInnerMargin,
          .height = contents.height() - margins.top() - margins.bottom(),
          .middle = true};
}

std::string TextBox::Text() const { return FromQt(Edit(*this)->text()); }
void TextBox::SetText(const std::string& text) {
  const QString shown = ToQt(text);
  // Setting equal text would still move the caret to the end and drop the selection, so it is
  // skipped.
  if (Edit(*this)->text() != shown) Edit(*this)->setText(shown);
}
bool TextBox::Locked() const { return Edit(*this)->isReadOnly(); }
void TextBox::SetLocked(bool locked) { Edit(*this)->setReadOnly(locked); }
int TextBox::MaxLength() const {
  const int length = Edit(*this)->maxLength();
  // 32767 is Qt's own default limit and stands for "no limit", read back as 0.
  return length >= 32767 ? 0 : length;
}
void TextBox::SetMaxLength(int length) { Edit(*this)->setMaxLength(length <= 0 ? 32767 : length); }
int TextBox::Alignment() const {
  const Qt::Alignment alignment = Edit(*this)->alignment();
  return alignment & Qt::AlignRight ? 1 : alignment & Qt::AlignHCenter ? 2 : 0;
}
void TextBox::SetAlignment(int alignment) {
  Edit(*this)->setAlignment((alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignVCenter);
}
int TextBox::SelStart() const {
  QLineEdit* edit = Edit(*this);
  // Without a selection Qt gives -1 as its start, so the caret's place is used.
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}
void TextBox::SetSelStart(int start) { Edit(*this)->setCursorPosition(start); }
int TextBox::SelLength() const { return static_cast<int>(Edit(*this)->selectedText().size()); }
void TextBox::SetSelLength(int length) {
  QLineEdit* edit = Edit(*this);
  const int start = edit->cursorPosition();
  edit->setSelection(start, length);
}
