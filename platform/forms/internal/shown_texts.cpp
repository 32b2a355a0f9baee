/*
 * Lists the texts a control shows and works out where each stands in the window's inner area and
 * which pixels its glyphs cover. TextsOf gives each text with its slot, TextRectInControl lays one
 * out in the control's own pixels, InkRect moves that rectangle into the window's inner area, and
 * InkOf paints the glyphs into an image placed there. TextInk::Touches then compares such images
 * pixel by pixel. No result is cached, so each one holds only while the control's text, font and
 * layout stay unchanged.
 */
#include "platform/forms/internal/shown_texts.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QWidget>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"

namespace {

std::string ClassName(const Form& form) {
  const char* mangled = typeid(form).name();
  int status = 0;
  // The demangler allocates the name with malloc, hence std::free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// The rows of a list, each in the row of the list where it shows: its own while the rows fit, else the
// list's last whole row at most, where scrolling brings it.
std::vector<ShownText> RowsOf(const QListWidget& list, int row_height) {
  // Both lower bounds matter: a row height of 0 would divide by zero, and a list lower than one
  // row would give slot -1. With a viewport 100 high and rows of 16 there are 6 whole rows, so row
  // 9 gets slot 5.
  const int whole_rows = std::max(1, list.viewport()->height() / std::max(1, row_height));
  std::vector<ShownText> rows;
  for (int row = 0; row < list.count(); ++row)
    rows.push_back({" row " + std::to_string(row), FromQt(list.item(row)->text()), std::min(row, whole_rows - 1)});
  return rows;
}

// The text measured as the control lays it out: an accelerator's "&" takes no room.
std::string MeasuredPart(const Control& control, const std::string& text) {
  // Blanks go first, as in InkOf, so an "&" left at the end counts as a character in both.
  const std::string shown = ShownPart(text);
  return control.LayoutOfText().accelerators ? WithoutAccelerators(shown) : shown;
}

}  // namespace

bool TextInk::Touches(const QRect& area) const {
  // The intersection keeps the lookups inside the image, whose pixel (0, 0) is rect's top left
  // corner; an empty one runs no loop.
  const QRect common = rect.intersected(area);
  for (int y = common.top(); y <= common.bottom(); ++y) {
    for (int x = common.left(); x <= common.right(); ++x) {
      if (qAlpha(alpha.pixel(x - rect.left(), y - rect.top())) > 0) return true;
    }
  }
  return false;
}

bool TextInk::Touches(const TextInk& other, const QRect& area) const {
  const QRect common = rect.intersected(other.rect).intersected(area);
  for (int y = common.top(); y <= common.bottom(); ++y) {
    for (int x = common.left(); x <= common.right(); ++x) {
      // Each image has its own origin, so the same window pixel is looked up at two different
      // offsets.
      if (qAlpha(alpha.pixel(x - rect.left(), y - rect.top())) > 0 &&
          qAlpha(other.alpha.pixel(x - other.rect.left(), y - other.rect.top())) > 0)
        return true;
    }
  }
  return false;
}

std::string WindowName(const Form& form) { return ClassName(form) + " \"" + form.Caption() + "\""; }

std::string ControlName(const Control& control) {
  return control.Index() >= 0 ? control.Name() + "(" + std::to_string(control.Index()) + ")" : control.Name();
}

// The first matching type decides, and a control of no listed type gives no texts. The casts of
// the peer's widget rely on the three list types having a QListWidget and the drive list a
// QComboBox.
std::vector<ShownText> TextsOf(const Control& control) {
  if (const auto* label = dynamic_cast<const Label*>(&control)) return {{"", label->Caption()}};
  if (const auto* box = dynamic_cast<const CheckBox*>(&control)) return {{"", box->Caption()}};
  if (const auto* option = dynamic_cast<const OptionButton*>(&control)) return {{"", option->Caption()}};
  if (const auto* button = dynamic_cast<const CommandButton*>(&control)) return {{"", button->Caption()}};
  if (const auto* frame = dynamic_cast<const Frame*>(&control)) return {{"", frame->Caption()}};
  if (dynamic_cast<const ListBox*>(&control) || dynamic_cast<const DirListBox*>(&control) ||
      dynamic_cast<const FileListBox*>(&control)) {
    return RowsOf(*static_cast<const QListWidget*>(control.Peer().widget), control.TextRoom().height);
  }
  std::vector<ShownText> drives;
  if (dynamic_cast<const DriveListBox*>(&control)) {
    // Whichever drive is chosen shows in the box's one field.
    const auto* combo = static_cast<const QComboBox*>(control.Peer().widget);
    // The slot stays 0 for each drive.
    for (int row = 0; row < combo->count(); ++row)
      drives.push_back({" row " + std::to_string(row), FromQt(combo->itemText(row))});
  }
  return drives;
}

std::string WithoutAccelerators(const std::string& text) {
  std::string shown;
  for (std::size_t k = 0; k < text.size(); ++k) {
    // Skipping one "&" and then copying what follows turns "A && E&xit" into "A & Exit"; an "&" at
    // the very end has nothing to mark and stays.
    if (text[k] == '&' && k + 1 < text.size()) ++k;
    shown += text[k];
  }
  return shown;
}

std::string ShownPart(const std::string& text) {
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

QRect TextRectInControl(const Control& control, const std::string& text, int slot) {
  const TextLayout layout = control.LayoutOfText();
  // Only a label wraps its text; the others keep it on one line.
  const TextExtent size =
      control.MeasureText(MeasuredPart(control, text), layout.wraps ? std::max(1, layout.width) : 0);
  // In a room starting at 4 and 100 wide, a text 60 wide starts at 44 when right-justified and at
  // 24 when centred. A text wider than the room is not clipped: at 120 wide, centred, it starts at
  // -6.
  int left = layout.left;
  if (layout.alignment == vbRightJustify) left += layout.width - size.width;
  if (layout.alignment == vbCenter) left += (layout.width - size.width) / 2;
  int top = layout.top + slot * layout.height;
  if (layout.middle) top += (layout.height - size.height) / 2;
  return {left, top, size.width, size.height};
}

QRect InkRect(const Control& control, const std::string& text, int slot) {
  const TextLayout layout = control.LayoutOfText();
  const QRect block = TextRectInControl(control, text, slot);
  // A label's lines are each aligned within its room; a one-line text fills its own rectangle.
  const QRect drawn = layout.wraps ? QRect(layout.left, block.top(), std::max(1, layout.width), block.height()) : block;
  return InClient(control.Parent(), control.Peer().widget, drawn);
}

TextInk InkOf(const Control& control, const std::string& text, int slot) {
  const TextLayout layout = control.LayoutOfText();
  TextInk ink;
  ink.rect = InkRect(control, text, slot);
  // A text without extent still gets one pixel, since a QPainter cannot paint on a null image.
  ink.alpha = QImage(std::max(1, ink.rect.width()), std::max(1, ink.rect.height()), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, which would otherwise count as ink.
  ink.alpha.fill(Qt::transparent);
  QPainter painter(&ink.alpha);
  painter.setFont(control.Peer().widget->font());
  painter.setPen(Qt::black);
  int flags = Qt::AlignTop;
  if (layout.wraps) {
    flags |= Qt::TextWordWrap;
    flags |= layout.alignment == vbRightJustify ? Qt::AlignRight
             : layout.alignment == vbCenter     ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
  } else {
    // The alignment of a one-line text is already in ink.rect, so it is drawn from the image's
    // left edge.
    flags |= Qt::AlignLeft;
  }
  // Qt then hides the "&" and underlines the next letter, in step with MeasuredPart, which
  // measures without it.
  if (layout.accelerators) flags |= Qt::TextShowMnemonic;
  painter.drawText(QRect(0, 0, ink.alpha.width(), ink.alpha.height()), flags, ToQt(ShownPart(text), true));
  return ink;
}

QRect InClient(const Form& form, const QWidget* widget, const QRect& rect) {
  const QWidget* client = form.Peer().client;
  // mapTo needs an ancestor of the widget, which the client is not to itself.
  if (widget == client) return rect;
  return {widget->mapTo(client, rect.topLeft()), rect.size()};
}

QWidget* HolderWidget(const Form& form, const Control* control) {
  if (!control) return form.Peer().client;
  return control->Peer().content ? control->Peer().content : control->Peer().widget;
}
