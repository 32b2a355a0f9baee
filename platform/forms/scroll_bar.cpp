#include "platform/forms/scroll_bar.h"

#include <QScrollBar>

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"

// The toolkit's bar always runs from its minimum at the left or top; when Max lies below Min the
// bar holds the negated value, so that the left or top end is still Min.
namespace {
QScrollBar* Bar(const Control& control) { return static_cast<QScrollBar*>(control.Peer().widget); }
}  // namespace

ScrollBar::ScrollBar(const ControlSite& site, bool horizontal) : Control(site) {
  auto* bar = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, ContainerWidget(*site.form, site.container));
  bar->setTracking(false);  // a drag raises Scroll while it lasts and Change when it ends
  bar->setSingleStep(1);
  bar->setPageStep(1);
  Peer().widget = bar;
  BridgeEvents(*this, bar, false);
  ApplyRange();
  QObject::connect(bar, &QScrollBar::valueChanged, [this] {
    if (EventsReach(Parent()) && Change) Change();
  });
  QObject::connect(bar, &QScrollBar::sliderMoved, [this] {
    if (EventsReach(Parent()) && Scroll) Scroll();
  });
  // The action comes before the value moves: a step that leaves the thumb where it was pressed against
  // an end. An Add step goes toward Max in both orientations of the range.
  QObject::connect(bar, &QScrollBar::actionTriggered, [this, bar](int action) {
    const bool add = action == QAbstractSlider::SliderSingleStepAdd || action == QAbstractSlider::SliderPageStepAdd;
    const bool sub = action == QAbstractSlider::SliderSingleStepSub || action == QAbstractSlider::SliderPageStepSub;
    if (!add && !sub) return;
    const int end = add ? bar->maximum() : bar->minimum();
    if (bar->value() != end || bar->sliderPosition() != end) return;
    if (EventsReach(Parent()) && StepAtEnd) StepAtEnd(add ? 1 : -1);
  });
}

int ScrollBar::Min() const { return min_; }
void ScrollBar::SetMin(int value) {
  min_ = std::clamp(value, -32768, 32767);
  ApplyRange();
}
int ScrollBar::Max() const { return max_; }
void ScrollBar::SetMax(int value) {
  max_ = std::clamp(value, -32768, 32767);
  ApplyRange();
}
// While the thumb is dragged the value is where the thumb is, as the Scroll handlers read it.
int ScrollBar::Value() const {
  const int shown = Bar(*this)->sliderPosition();
  return reversed_ ? -shown : shown;
}
void ScrollBar::SetValue(int value) {
  const int kept = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  Bar(*this)->setValue(reversed_ ? -kept : kept);
}
int ScrollBar::SmallChange() const { return Bar(*this)->singleStep(); }
void ScrollBar::SetSmallChange(int step) { Bar(*this)->setSingleStep(std::max(1, step)); }
int ScrollBar::LargeChange() const { return Bar(*this)->pageStep(); }
void ScrollBar::SetLargeChange(int step) { Bar(*this)->setPageStep(std::max(1, step)); }

void ScrollBar::ApplyRange() {
  QScrollBar* bar = Bar(*this);
  const int value = Value();
  const int kept = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  {
    // The value keeps its meaning across the change of range.
    const QSignalBlocker quiet(bar);
    reversed_ = max_ < min_;
    if (reversed_) {
      bar->setRange(-min_, -max_);
    } else {
      bar->setRange(min_, max_);
    }
    bar->setValue(reversed_ ? -kept : kept);
  }
  // A value pulled into the new range has changed, and says so.
  if (kept != value && EventsReach(Parent()) && Change) Change();
}
