/*
 * Draws a line with a child widget just large enough to hold it. The ends are kept in the
 * container's pixels, and a change of ends or width goes through Place, which moves the widget and
 * repaints it. The widget holds no copy of the line but reads it at each paint.
 */
#include "platform/forms/line_control.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

#include "platform/forms/internal/colors.h"
#include "platform/forms/internal/peer.h"

namespace {
// Paints the line inside the box that holds it; clicks pass through to what lies below.
class LineWidget : public QWidget {
 public:
  LineWidget(LineControl& line, QWidget* parent) : QWidget(parent), line_(line) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(ToQColor(line_.BorderColor()), line_.BorderWidth(), Qt::SolidLine, Qt::FlatCap));
    // The ends are in the container's pixels but painting starts at the widget's corner. A line of
    // width 1 from (10, 20) to (50, 20) has its box at (9, 19), so it is drawn from (1, 1) to (41,
    // 1).
    const QPoint origin = pos();
    painter.drawLine(QPoint(line_.X1(), line_.Y1()) - origin, QPoint(line_.X2(), line_.Y2()) - origin);
  }

 private:
  LineControl& line_;
};
}  // namespace

LineControl::LineControl(const ControlSite& site) : Control(site) {
  Peer().widget = new LineWidget(*this, ContainerWidget(*site.form, site.container));
}

int LineControl::X1() const { return x1_; }
int LineControl::Y1() const { return y1_; }
int LineControl::X2() const { return x2_; }
int LineControl::Y2() const { return y2_; }
void LineControl::SetEnds(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Place();
}
void LineControl::SetX1(int x) { SetEnds(x, y1_, x2_, y2_); }
void LineControl::SetY1(int y) { SetEnds(x1_, y, x2_, y2_); }
void LineControl::SetX2(int x) { SetEnds(x1_, y1_, x, y2_); }
void LineControl::SetY2(int y) { SetEnds(x1_, y1_, x2_, y); }
int32_t LineControl::BorderColor() const { return colour_; }
void LineControl::SetBorderColor(int32_t colour) {
  colour_ = colour;
  Peer().widget->update();
}
int LineControl::BorderWidth() const { return width_; }
void LineControl::SetBorderWidth(int width) {
  width_ = std::max(1, width);
  Place();
}

void LineControl::Place() {
  // A full line width is kept clear on each side so that a thick stroke is not cut off; the 1
  // added below counts the end pixel.
  const int margin = width_;
  Move(std::min(x1_, x2_) - margin, std::min(y1_, y2_) - margin, std::abs(x2_ - x1_) + 2 * margin + 1,
       std::abs(y2_ - y1_) + 2 * margin + 1);
  // The box can stay the same while the line changes, as when Y1 and Y2 swap and the diagonal
  // flips, so moving alone would not repaint it.
  Peer().widget->update();
}

void LineControl::Restyle() {}
