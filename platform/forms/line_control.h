#pragma once
// The Line control: a straight line drawn on a window or in a container; it takes no input.

#include <cstdint>

#include "platform/forms/control.h"

// A line from (X1, Y1) to (X2, Y2) in its container's pixels. Created with Form::Add and then
// placed with SetEnds (its Left/Top/Width/Height are the box round it).
class LineControl : public Control {
 public:
  explicit LineControl(const ControlSite& site);

  int X1() const;                   // start, across
  int Y1() const;                   // start, down
  int X2() const;                   // end, across
  int Y2() const;                   // end, down
  void SetEnds(int x1, int y1, int x2, int y2);  // moves both ends
  void SetX1(int x);                // moves the start across
  void SetY1(int y);                // moves the start down
  void SetX2(int x);                // moves the end across
  void SetY2(int y);                // moves the end down
  int32_t BorderColor() const;      // the line's colour
  void SetBorderColor(int32_t colour);  // sets the line's colour
  int BorderWidth() const;          // the line's width in pixels
  void SetBorderWidth(int width);   // sets the line's width

 protected:
  void Restyle() override;  // drawn without a background of its own

 private:
  void Place();
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int32_t colour_ = 0;
  int width_ = 1;
};
