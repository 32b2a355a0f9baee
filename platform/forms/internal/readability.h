#pragma once
// What keeps a person from reading a control's text besides its own room (layer-internal; see
// cut_texts.h): another control drawn over it, an accelerator's "&" shown as a character, too little
// contrast with what lies behind it, and a check box or option button whose box cannot be seen.

#include <QColor>
#include <QRect>

#include <string>
#include <vector>

#include "platform/forms/cut_texts.h"

class Control;
class Form;

// A fault of one text of a control.
struct TextFault {
  std::string where;  // "" for a caption, " row 3" for a list's row
  std::string text;   // the whole text
  ShownFault kind;    // what keeps it from being read
  std::string how;    // how, in the words of the report
};

// A check box's or option button's box needs this much contrast with its background to be seen.
inline constexpr double kLeastMarkContrast = 1.5;

// The faults of the visible control's texts besides cuts.
std::vector<TextFault> ReadabilityFaultsOf(const Control& control);
// The visible controls of the window whose drawing reaches `area` (in the window's inner area).
std::vector<const Control*> ControlsReaching(const Form& form, const QRect& area);
// Where the control's drawing stands in its window's inner area, cut to what holds it.
QRect DrawnBox(const Control& control);
