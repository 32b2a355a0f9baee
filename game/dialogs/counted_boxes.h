#pragma once
// The message boxes of one run of findings (a check of the units, the repairs tried at a side's turn's
// end): the first few are shown each in its box, the rest only counted and told in one box at the end
// ("And 12 more ..."), so that a file or a side with thousands of them asks for a handful of clicks.

#include <string>

// How many boxes of one run are shown whole before the rest are only counted.
inline constexpr int kBoxesShownWhole = 4;

class CountedBoxes {
 public:
  // `rest` ends the box that tells the boxes only counted: "And " + their number + " " + rest.
  explicit CountedBoxes(std::string rest);
  // Shows `text` in a message box with an OK button while fewer than kBoxesShownWhole were shown; past
  // them only counts it. True when the box was shown.
  bool Show(const std::string& text);
  // True when the next box would only be counted (its text need not be made).
  bool CountsOnly() const { return shown_ >= kBoxesShownWhole; }
  // Shows "And N <rest>" when N boxes were only counted, and begins a new run.
  void TellTheRest();

 private:
  std::string rest_;
  int shown_ = 0;
  int untold_ = 0;
};
