#include "platform/forms/picture_box.h"

#include <QFrame>
#include <QPaintEvent>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/test_hook_state.h"

namespace {
// The inner area that shows the image and holds contained controls.
class PictureArea : public QWidget {
 public:
  PictureArea(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the image covers it all
  }

 protected:
  void paintEvent(QPaintEvent*) override { box_.State().PaintOn(this); }
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // The image follows the area at once, so a box grown to its picture shows all of it.
    box_.State().Ensure();
    if (EventsReach(box_.Parent()) && box_.Resize) box_.Resize();
  }

 private:
  PictureBox& box_;
};
}  // namespace

PictureBox::PictureBox(const ControlSite& site) : Control(site) {
  auto* frame = new QFrame(ContainerWidget(*site.form, site.container));
  auto* area = new PictureArea(*this, frame);
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  frame->setLineWidth(1);
  // A click gives the picture box the focus, so that its keys and GotFocus reach its events.
  area->setFocusPolicy(Qt::NoFocus);
  frame->setFocusPolicy(Qt::ClickFocus);
  Peer().widget = frame;
  Peer().content = area;
  PlaceArea();
  CanvasState& canvas = State();
  canvas.widget = area;
  canvas.fore = [area] { return area->palette().color(QPalette::WindowText); };
  canvas.back = [area] { return area->palette().color(QPalette::Window); };
  BridgeEvents(*this, frame, true, area);
}

bool PictureBox::LoadPicture(const std::string& path) {
  if (!Canvas::LoadPicture(path)) return false;
  FitToPicture();
  return true;
}

bool PictureBox::AutoSize() const { return auto_size_; }
void PictureBox::SetAutoSize(bool on) {
  auto_size_ = on;
  FitToPicture();
}
int PictureBox::BorderStyle() const { return border_style_; }
void PictureBox::SetBorderStyle(int style) {
  border_style_ = style;
  static_cast<QFrame*>(Peer().widget)->setFrameStyle(style == 0 ? QFrame::NoFrame : (QFrame::Panel | QFrame::Sunken));
  PlaceArea();
  FitToPicture();
}
int PictureBox::ScaleWidth() const { return Peer().widget->contentsRect().width(); }
int PictureBox::ScaleHeight() const { return Peer().widget->contentsRect().height(); }
void PictureBox::Refresh() {
  RepaintNow(Peer().content);
  NotePictureRefreshed(*this);
}

void PictureBox::Restyle() {
  Control::Restyle();
  // A new back colour wipes what was drawn, as on the screens the windows were made for.
  if (shown_back_ != Peer().back_colour) {
    shown_back_ = Peer().back_colour;
    Cls();
  }
}

void PictureBox::SetWidth(int width) {
  Control::SetWidth(width);
  PlaceArea();
}

void PictureBox::SetHeight(int height) {
  Control::SetHeight(height);
  PlaceArea();
}

void PictureBox::PlaceArea() {
  // Placed at once, shown or not: windows draw on picture boxes before they are shown.
  Peer().content->setGeometry(Peer().widget->contentsRect());
}

void PictureBox::FitToPicture() {
  if (!auto_size_ || !HasPicture()) return;
  QWidget* frame = Peer().widget;
  const int border = frame->width() - frame->contentsRect().width();
  SetWidth(PictureWidth() + border);
  SetHeight(PictureHeight() + border);
}
