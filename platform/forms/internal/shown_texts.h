#pragma once
// The texts a window's controls show and where they stand, for the watch over what a person can read
// (layer-internal; see cut_texts.h).

#include <QImage>
#include <QRect>

#include <string>
#include <vector>

class Control;
class Form;
class QWidget;

// A text a control shows, where in the control (a list's row), and the row of the list it stands in.
struct ShownText {
  std::string where;  // "" for a caption, " row 3" for a list's row
  std::string text;   // the whole text, as the program set it
  int slot = 0;       // the row of the list it shows in (0 for a caption)
};

// The ink of a text as a control draws it: the pixels its glyphs cover, placed in the window's inner
// area.
struct TextInk {
  QRect rect;    // where the text's lines stand, in the window's inner area
  QImage alpha;  // rect's size: the glyphs' coverage, 0 where the text leaves the background showing
  // True when the ink covers any pixel of `area` (in the window's inner area).
  bool Touches(const QRect& area) const;
  // True when this ink and `other` cover a pixel in common within `area`.
  bool Touches(const TextInk& other, const QRect& area) const;
};

// The window's name in a report: its class and caption, as in DeploymentWindow "Deployment".
std::string WindowName(const Form& form);
// The control's name in a report: its name and index, as in Label3(1).
std::string ControlName(const Control& control);
// The texts the control shows: its caption, or a list's rows.
std::vector<ShownText> TextsOf(const Control& control);
// The text as it shows where "&" marks an accelerator: the "&" takes no room, and "&&" shows one "&".
std::string WithoutAccelerators(const std::string& text);
// The text with the blanks and line breaks at its end left out (they show nothing).
std::string ShownPart(const std::string& text);
// Where `text` stands in the control's own pixels, `slot` rows down, laid out as the control lays it out.
QRect TextRectInControl(const Control& control, const std::string& text, int slot);
// Where the ink of `text` as the control draws it `slot` rows down stands, in the window's inner area
// (a label's whole room across, each line aligned in it).
QRect InkRect(const Control& control, const std::string& text, int slot);
// The ink of `text` as the control draws it `slot` rows down.
TextInk InkOf(const Control& control, const std::string& text, int slot);
// Where a widget of the window stands in the window's inner area.
QRect InClient(const Form& form, const QWidget* widget, const QRect& rect);
// The widget that holds the controls placed in `control` (its frame or picture area), or the window's
// inner area for null.
QWidget* HolderWidget(const Form& form, const Control* control);
