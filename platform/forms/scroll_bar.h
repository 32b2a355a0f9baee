#pragma once
// Scroll bars: a value between Min and Max that the person moves with the arrows, the trough and the thumb.

#include "platform/forms/control.h"

// A scroll bar. Max may lie below Min (the value then falls as the thumb moves right or down).
class ScrollBar : public Control {
 public:
  int Min() const;                  // the value at the left or top end
  void SetMin(int value);           // sets the value at the left or top end
  int Max() const;                  // the value at the right or bottom end
  void SetMax(int value);           // sets the value at the right or bottom end
  int Value() const;                // the value
  void SetValue(int value);         // moves the thumb (kept between Min and Max); a change raises Change
  int SmallChange() const;          // step of an arrow click
  void SetSmallChange(int step);    // sets the step of an arrow click
  int LargeChange() const;          // step of a trough click
  void SetLargeChange(int step);    // sets the step of a trough click

  std::function<void()> Change;     // the value changed (by code, an arrow, the trough, or a finished drag)
  std::function<void()> Scroll;     // the thumb is being dragged
  // An arrow or the trough was clicked toward the end the value already stands at (+1 Max, -1 Min):
  // the value stays, so no Change is raised.
  std::function<void(int toward)> StepAtEnd;

 protected:
  ScrollBar(const ControlSite& site, bool horizontal);

 private:
  void ApplyRange();
  int min_ = 0;
  int max_ = 32767;
  bool reversed_ = false;  // the toolkit's bar holds the negated value
};

// A horizontal scroll bar.
class HScrollBar : public ScrollBar {
 public:
  explicit HScrollBar(const ControlSite& site) : ScrollBar(site, true) {}
};

// A vertical scroll bar.
class VScrollBar : public ScrollBar {
 public:
  explicit VScrollBar(const ControlSite& site) : ScrollBar(site, false) {}
};
