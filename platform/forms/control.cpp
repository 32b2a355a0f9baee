/*
 * Carries out what controls have in common on one Qt widget held in the peer. The constructor here
 * fills in only the site's data; the widget is left to the derived class, and most methods use it
 * unchecked, so it must be set before they are called. Place, size and font are read back from the
 * widget, while visibility, enabled state, colours, tip, tag and pointer are answered from the
 * peer. Changes to place, size, visibility, stacking or style also note the control for the text
 * check.
 */
#include "platform/forms/control.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <QWidget>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"

namespace {

// A colour set again as it stands changes nothing that shows, so the control is not restyled: a
// restyle works out the greyed text's contrast afresh (for a transparent label, from the picture
// behind it), and the map's unit label is given its colour once for every unit a turn's upkeep digs
// in. A disabled control still restyles, as its greyed text follows what lies behind it now.
bool SameColourAsShown(const ControlPeer& peer, int32_t shown, int32_t colour) {
  // While `styled` is false the first colour goes through even when it equals the stored one,
  // because nothing has been applied to the widget yet.
  return peer.styled && peer.enabled && shown == colour;
}

}  // namespace

Control::Control(const ControlSite& site) : peer_(std::make_unique<ControlPeer>()) {
  peer_->form = site.form;
  peer_->name = site.name;
  peer_->index = site.index;
  peer_->container = site.container;
}

// The text watch holds plain pointers to noted controls, so this one must leave its list before it
// dies. The call reads the peer, which still exists while the destructor body runs.
Control::~Control() { ForgetNotedControl(*this); }

ControlPeer& Control::Peer() const { return *peer_; }
const std::string& Control::Name() const { return peer_->name; }
int Control::Index() const { return peer_->index; }
Form& Control::Parent() const { return *peer_->form; }
Control* Control::Container() const { return peer_->container; }

int Control::Left() const { return peer_->widget->x(); }
int Control::Top() const { return peer_->widget->y(); }
int Control::Width() const { return peer_->widget->width(); }
int Control::Height() const { return peer_->widget->height(); }
void Control::SetLeft(int left) {
  peer_->widget->move(left, Top());
  NoteTextMayShow(*this);  // it may now stand past an edge of what holds it
}
void Control::SetTop(int top) {
  peer_->widget->move(Left(), top);
  NoteTextMayShow(*this);
}
void Control::SetWidth(int width) {
  // Negative widths become 0: SetWidth(-5) leaves a control 0 pixels wide at its present height.
  peer_->widget->resize(std::max(0, width), Height());
  NoteTextMayShow(*this);
}
void Control::SetHeight(int height) {
  peer_->widget->resize(Width(), std::max(0, height));
  NoteTextMayShow(*this);
}
void Control::Move(int left, int top, int width, int height) {
  peer_->widget->move(left, top);
  NoteTextMayShow(*this);
  // Both setters are virtual, so a derived class's own sizing rules hold for Move too. Noting the
  // control again in them is harmless, as one already noted is passed over.
  SetWidth(width);
  SetHeight(height);
}

int Control::ScreenLeft() const { return peer_->widget->mapToGlobal(QPoint(0, 0)).x(); }
int Control::ScreenTop() const { return peer_->widget->mapToGlobal(QPoint(0, 0)).y(); }

bool Control::Visible() const { return peer_->visible; }
void Control::SetVisible(bool visible) {
  peer_->visible = visible;
  peer_->widget->setVisible(visible);
  NoteTextMayShow(*this);
}
bool Control::Enabled() const { return peer_->enabled; }
void Control::SetEnabled(bool enabled) {
  peer_->enabled = enabled;
  peer_->widget->setEnabled(enabled);
}

// A stored -1 is reported as 0, black; Restyle still hands the raw -1 to ApplyColour.
int32_t Control::ForeColor() const { return peer_->fore_colour == -1 ? 0 : peer_->fore_colour; }
void Control::SetForeColor(int32_t colour) {
  if (SameColourAsShown(*peer_, peer_->fore_colour, colour)) return;
  peer_->fore_colour = colour;
  Restyle();
}
int32_t Control::BackColor() const { return peer_->back_colour == -1 ? 0x8000000F : peer_->back_colour; }
void Control::SetBackColor(int32_t colour) {
  if (SameColourAsShown(*peer_, peer_->back_colour, colour)) return;
  peer_->back_colour = colour;
  Restyle();
}
bool Control::FontBold() const { return peer_->widget->font().bold(); }
void Control::SetFontBold(bool bold) {
  // Works on a copy of the widget's font, so that size, family and other traits survive the
  // change.
  QFont font = peer_->widget->font();
  font.setBold(bold);
  peer_->widget->setFont(font);
  Restyle();
}
// Qt gives -1 here when the font's size was set in pixels.
double Control::FontSize() const { return peer_->widget->font().pointSizeF(); }
void Control::SetFontSize(double points) {
  // Qt takes only point sizes above 0, so other values leave the font alone.
  if (points <= 0) return;
  QFont font = peer_->widget->font();
  font.setPointSizeF(points);
  peer_->widget->setFont(font);
  Restyle();
}
std::string Control::FontName() const { return FromQt(peer_->widget->font().family()); }
void Control::SetFontName(const std::string& name) {
  QFont font = peer_->widget->font();
  font.setFamily(ToQt(name));
  peer_->widget->setFont(font);
  Restyle();
}

void Control::SetFixedPitchFont() {
  QFont font = peer_->widget->font();
  font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  font.setFixedPitch(true);
  font.setStyleHint(QFont::TypeWriter);
  peer_->widget->setFont(font);
  Restyle();
}

TextExtent Control::MeasureText(const std::string& text, int wrap_width) const {
  constexpr int kUnbounded = 1 << 20;
  const QFontMetrics metrics(peer_->widget->font());
  const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap_width > 0 ? Qt::TextWordWrap : 0);
  // With `wrap_width` 200 the text is laid out in a box 200 wide; with 0 the box is 1048576 wide
  // and nothing wraps. The height is 1048576 either way, leaving room for the lines.
  const QRect bounds = metrics.boundingRect(QRect(0, 0, wrap_width > 0 ? wrap_width : kUnbounded, kUnbounded), flags, ToQt(text, true));
  return {bounds.width(), bounds.height()};
}
TextExtent Control::TextRoom() const {
  // Goes through the virtual LayoutOfText, so a derived class that overrides it gets a matching
  // TextRoom.
  const TextLayout layout = LayoutOfText();
  return {layout.width, layout.height};
}
TextLayout Control::LayoutOfText() const {
  const QRect inner = peer_->widget->contentsRect();
  return {.left = inner.left(), .top = inner.top(), .width = inner.width(), .height = inner.height()};
}

const std::string& Control::ToolTipText() const { return peer_->tool_tip; }
void Control::SetToolTipText(const std::string& text) {
  peer_->tool_tip = text;
  peer_->widget->setToolTip(ToQt(text, true));
}
const std::string& Control::Tag() const { return peer_->tag; }
void Control::SetTag(const std::string& tag) { peer_->tag = tag; }
int Control::MousePointer() const { return peer_->mouse_pointer; }
void Control::SetMousePointer(int pointer) {
  peer_->mouse_pointer = pointer;
  if (pointer == 0) {
    // Drops the control's own cursor, after which Qt shows the one of its parent widget.
    peer_->widget->unsetCursor();
  } else {
    peer_->widget->setCursor(CursorOf(pointer));
  }
}

void Control::SetFocus() { peer_->widget->setFocus(Qt::OtherFocusReason); }
void Control::ZOrder(int position) {
  // Any value other than 0 lowers the control, not just 1.
  if (position == 0) {
    peer_->widget->raise();
  } else {
    peer_->widget->lower();
  }
  NoteTextMayShow(*this);  // it may now stand over another control's text, or under one
}
void Control::Refresh() { RepaintNow(peer_->widget); }

// Takes both colours from the peer, so a setter must store its new value before calling this.
void Control::Restyle() {
  NoteTextMayShow(*this);  // a new font may take more room
  // Controls paint their own background, whatever the colour of the window or frame they sit on.
  ApplyColour(peer_->widget, peer_->fore_colour, true);
  ApplyColour(peer_->widget, peer_->back_colour, false);
  ReadableGreyedText(peer_->widget);
  peer_->widget->setAutoFillBackground(true);
  peer_->styled = true;
}
