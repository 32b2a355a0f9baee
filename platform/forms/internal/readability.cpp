#include "platform/forms/internal/readability.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/draw/contrast.h"
#include "platform/forms/check_box.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/internal/colors.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/shown_texts.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

namespace {

// At most this many points of a text's ink are read for the colour behind it.
constexpr int kBackgroundSamples = 64;

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

bool IsTransparentLabel(const Control& control) {
  const auto* label = dynamic_cast<const Label*>(&control);
  return label && label->BackStyle() == 0;
}

// Where the control stands among everything drawn in its window: the stacking place of the control's
// widget and of each widget holding it, from the window's inner area down. A control whose place comes
// later is drawn over one whose place comes earlier; a control is drawn over what holds it.
std::vector<int> StackingPlace(const Control& control) {
  const QWidget* client = control.Parent().Peer().client;
  std::vector<int> place;
  for (const QWidget* widget = control.Peer().widget; widget && widget != client; widget = widget->parentWidget()) {
    const QWidget* holder = widget->parentWidget();
    place.push_back(holder ? static_cast<int>(holder->children().indexOf(const_cast<QWidget*>(widget))) : 0);
  }
  std::reverse(place.begin(), place.end());
  return place;
}

// True when `upper` is drawn over `lower` where they meet.
bool DrawnOver(const std::vector<int>& upper, const std::vector<int>& lower) {
  return std::lexicographical_compare(lower.begin(), lower.end(), upper.begin(), upper.end());
}

// True when `holder` holds `control`, directly or through other frames and picture boxes.
bool Holds(const Control& holder, const Control& control) {
  for (const Control* up = control.Container(); up; up = up->Container()) {
    if (up == &holder) return true;
  }
  return false;
}

std::string Hex(const QColor& colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red(), colour.green(), colour.blue());
  return text;
}

std::string Ratio(double ratio) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f:1", std::floor(ratio * 10) / 10);
  return text;
}

// A colour of the control's palette as it draws now: greyed while it takes no input.
QColor Role(const Control& control, QPalette::ColorRole role) {
  const QWidget* widget = control.Peer().widget;
  return widget->palette().color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
}

// A list or a text box: it draws its entries in the text colour on the base colour.
bool ShowsEntries(const Control& control) {
  return dynamic_cast<const ListBox*>(&control) || dynamic_cast<const DirListBox*>(&control) ||
         dynamic_cast<const FileListBox*>(&control) || dynamic_cast<const TextBox*>(&control) ||
         dynamic_cast<const ComboBox*>(&control) || dynamic_cast<const DriveListBox*>(&control);
}

// The colour the control draws its texts in.
QColor TextColour(const Control& control) {
  if (dynamic_cast<const CommandButton*>(&control)) return Role(control, QPalette::ButtonText);
  if (ShowsEntries(control))
    return Role(control, QPalette::Text);
  return Role(control, QPalette::WindowText);
}

// The colour an opaque control fills itself with.
QColor FillColour(const Control& control) {
  if (dynamic_cast<const CommandButton*>(&control)) return Role(control, QPalette::Button);
  if (ShowsEntries(control))
    return Role(control, QPalette::Base);
  return Role(control, QPalette::Window);
}

// The colour of a window's or picture box's image at a point of the window's inner area.
QColor CanvasColourAt(const Canvas& canvas, const QWidget* area, const Form& form, const QPoint& point) {
  const QPoint at = area->mapFrom(form.Peer().client, point);
  const int32_t colour = canvas.Point(at.x(), at.y());
  if (colour >= 0) return ToQColor(colour);
  return canvas.State().back ? canvas.State().back() : QColor(Qt::black);
}

// A control drawn under another, with where it stands.
struct Below {
  const Control* control;
  QRect box;               // its drawing in the window's inner area
  std::vector<int> place;  // its stacking place
};

// The opaque visible controls drawn under `above` that reach `area`: what may show through it.
std::vector<Below> ControlsBelow(const Control& above, const QRect& area) {
  const std::vector<int> above_place = StackingPlace(above);
  std::vector<Below> below;
  for (const Control* other : ControlsReaching(above.Parent(), area)) {
    if (other == &above || IsTransparentLabel(*other)) continue;
    std::vector<int> place = StackingPlace(*other);
    if (DrawnOver(above_place, place) || Holds(*other, above))
      below.push_back({other, DrawnBox(*other), std::move(place)});
  }
  return below;
}

// What the window shows at a point of its inner area under the control `above`: the topmost of the
// controls `below` it that draws there, else the window's image.
QColor ColourBelow(const Control& above, const std::vector<Below>& below, const QPoint& point) {
  const Form& form = above.Parent();
  const Control* top = nullptr;
  const std::vector<int>* top_place = nullptr;
  for (const Below& other : below) {
    if (!other.box.contains(point)) continue;
    if (!top || DrawnOver(other.place, *top_place)) {
      top = other.control;
      top_place = &other.place;
    }
  }
  if (!top) return CanvasColourAt(form, form.Peer().client, form, point);
  if (const auto* box = dynamic_cast<const PictureBox*>(top)) {
    if (box->Peer().content->geometry().contains(box->Peer().widget->mapFrom(form.Peer().client, point)))
      return CanvasColourAt(*box, box->Peer().content, form, point);
    return FillColour(*top);  // its border
  }
  if (const auto* image = dynamic_cast<const Image*>(top)) {
    const QPoint at = image->Peer().widget->mapFrom(form.Peer().client, point);
    const Surface& picture = image->Picture();
    const int x = image->Stretch() ? at.x() * picture.Width() / std::max(1, image->Width()) : at.x();
    const int y = image->Stretch() ? at.y() * picture.Height() / std::max(1, image->Height()) : at.y();
    const int32_t colour = picture.GetPixel(x, y);
    return colour >= 0 ? ToQColor(colour) : FillColour(*top);
  }
  return FillColour(*top);
}

// The colours behind a text's ink, read at up to kBackgroundSamples of its points.
std::vector<QColor> ColoursBehind(const Control& control, const TextInk& ink) {
  std::vector<QPoint> inked;
  for (int y = 0; y < ink.alpha.height(); ++y) {
    for (int x = 0; x < ink.alpha.width(); ++x) {
      if (qAlpha(ink.alpha.pixel(x, y)) > 127) inked.push_back(ink.rect.topLeft() + QPoint(x, y));
    }
  }
  std::vector<QColor> colours;
  const std::vector<Below> below = ControlsBelow(control, ink.rect);
  const std::size_t step = std::max<std::size_t>(1, inked.size() / kBackgroundSamples);
  for (std::size_t k = 0; k < inked.size(); k += step) colours.push_back(ColourBelow(control, below, inked[k]));
  return colours;
}

// How the text reads against what lies behind it: "" when it contrasts enough.
std::string HowContrastFails(const Control& control, const ShownText& shown) {
  const QColor text = TextColour(control);
  std::vector<QColor> behind;
  if (IsTransparentLabel(control)) {
    behind = ColoursBehind(control, InkOf(control, shown.text, shown.slot));
  } else {
    behind.push_back(FillColour(control));
  }
  if (behind.empty()) return "";
  // Read where most of the text stands: a few glyphs over a darker patch of a picture still read.
  std::sort(behind.begin(), behind.end(),
            [&text](const QColor& a, const QColor& b) { return ContrastRatio(text, a) < ContrastRatio(text, b); });
  const QColor& middle = behind[behind.size() / 2];
  const double ratio = ContrastRatio(text, middle);
  if (ratio >= kLeastTextContrast) return "";
  return "contrast " + Ratio(ratio) + ", " + Hex(text) + " on " + Hex(middle);
}

// How a check box's or option button's box shows against the control's own background: "" when it can
// be seen. Its look unticked is what tells a person it is there.
std::string HowMarkIsUnseen(const Control& control) {
  const bool option = dynamic_cast<const OptionButton*>(&control) != nullptr;
  if (!option && !dynamic_cast<const CheckBox*>(&control)) return "";
  const QWidget* widget = control.Peer().widget;
  const QStyle* style = widget->style();
  QStyleOptionButton look;
  look.initFrom(widget);
  look.state &= ~QStyle::State_On;
  look.state |= QStyle::State_Off;
  const int width =
      style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &look, widget);
  const int height =
      style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &look, widget);
  look.rect = QRect(0, 0, width, height);
  const QColor background = FillColour(control);
  QImage drawn(width, height, QImage::Format_RGB32);
  drawn.fill(background);
  QPainter painter(&drawn);
  style->drawPrimitive(option ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &look, &painter,
                       widget);
  painter.end();
  double best = 1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) best = std::max(best, ContrastRatio(QColor(drawn.pixel(x, y)), background));
  }
  if (best >= kLeastMarkContrast) return "";
  return std::string(option ? "its circle" : "its box") + " cannot be seen: contrast at most " + Ratio(best) +
         " with " + Hex(background);
}

// Where an "&" in a label's caption marks the next letter as an accelerator but shows as a character:
// "" when none does. An "&" inside a word ("R&D") or before a blank is the character itself.
std::string HowAmpersandShows(const Control& control, const std::string& text) {
  // A label that takes "&" as the mark of a letter draws it as a button does.
  if (!dynamic_cast<const Label*>(&control) || control.LayoutOfText().accelerators) return "";
  for (std::size_t k = 0; k + 1 < text.size(); ++k) {
    if (text[k] != '&') continue;
    if (text[k + 1] == '&') {
      ++k;  // "&&" writes one "&" where "&" marks accelerators
      continue;
    }
    const bool word_start = k == 0 || !std::isalnum(static_cast<unsigned char>(text[k - 1]));
    if (word_start && std::isalnum(static_cast<unsigned char>(text[k + 1])))
      return "shows the \"&\" before \"" + std::string(1, text[k + 1]) +
             "\" as a character: a label draws its caption as it stands";
  }
  return "";
}

// The controls drawn over the text where its glyphs are, named and joined: "" when none is.
std::string HowTextIsCovered(const Control& control, const ShownText& shown) {
  // What the control cuts off its text is not drawn to be covered.
  const QRect visible = DrawnBox(control) & InkRect(control, shown.text, shown.slot);
  const std::vector<int> place = StackingPlace(control);
  std::vector<const Control*> above;
  for (const Control* other : ControlsReaching(control.Parent(), visible)) {
    if (other != &control && !Holds(*other, control) && DrawnOver(StackingPlace(*other), place)) above.push_back(other);
  }
  if (above.empty()) return "";
  const TextInk ink = InkOf(control, shown.text, shown.slot);
  std::string covers;
  for (const Control* other : above) {
    bool covered = false;
    if (IsTransparentLabel(*other)) {
      // A transparent label draws only its glyphs; the same words over them are a shadow, drawn so.
      const std::string& caption = static_cast<const Label*>(other)->Caption();
      covered = !Blank(caption) && caption != shown.text &&
                ink.Touches(InkOf(*other, caption, 0), visible & DrawnBox(*other));
    } else {
      covered = ink.Touches(DrawnBox(*other) & visible);
    }
    if (covered) covers += (covers.empty() ? "" : ", ") + ControlName(*other);
  }
  return covers.empty() ? "" : "covered by " + covers;
}

}  // namespace

QRect DrawnBox(const Control& control) {
  const QWidget* widget = control.Peer().widget;
  QRect box = widget->rect();
  if (const auto* image = dynamic_cast<const Image*>(&control)) {
    // An image draws its picture only, from its top left corner unless stretched.
    if (image->Picture().Empty()) return {};
    if (!image->Stretch()) box &= QRect(0, 0, image->Picture().Width(), image->Picture().Height());
  }
  const Form& form = control.Parent();
  box = InClient(form, widget, box);
  for (const Control* holder = control.Container(); holder; holder = holder->Container()) {
    const QWidget* area = HolderWidget(form, holder);
    box &= InClient(form, area, area->rect());
  }
  return box & form.Peer().client->rect();
}

std::vector<const Control*> ControlsReaching(const Form& form, const QRect& area) {
  std::vector<const Control*> reaching;
  for (const Control* control : form.Controls()) {
    if (!control->Peer().widget->isVisible() || dynamic_cast<const LineControl*>(control)) continue;
    if (IsTransparentLabel(*control)) {
      // Only its glyphs are drawn; what they reach is asked of its ink.
      if (InClient(form, control->Peer().widget, control->Peer().widget->rect()).intersects(area))
        reaching.push_back(control);
      continue;
    }
    if (DrawnBox(*control).intersects(area)) reaching.push_back(control);
  }
  return reaching;
}

std::vector<TextFault> ReadabilityFaultsOf(const Control& control) {
  std::vector<TextFault> faults;
  const QWidget* widget = control.Peer().widget;
  if (!widget->isVisible()) return faults;
  std::vector<ShownText> texts = TextsOf(control);
  if (const auto* box = dynamic_cast<const TextBox*>(&control)) texts.push_back({"", box->Text()});
  bool contrast_read = false;
  const auto* list = qobject_cast<const QListWidget*>(widget);
  for (const ShownText& shown : texts) {
    if (Blank(shown.text)) continue;
    const int row = shown.where.empty() ? -1 : std::stoi(shown.where.substr(5));
    // Rows scrolled into the list's last row are read where they stand when scrolled there, once.
    const bool in_place = row < 0 || row == shown.slot;
    if (in_place && !dynamic_cast<const TextBox*>(&control)) {
      const std::string covered = HowTextIsCovered(control, shown);
      if (!covered.empty()) faults.push_back({shown.where, shown.text, ShownFault::kCovered, covered});
    }
    const std::string ampersand = HowAmpersandShows(control, shown.text);
    if (!ampersand.empty()) faults.push_back({shown.where, shown.text, ShownFault::kAmpersand, ampersand});
    // A list's rows share its colours: the first row not chosen tells for all (a chosen one shows in the
    // toolkit's own). A greyed text is read too: it tells the person what is there to choose once it can be.
    const bool chosen = list && row >= 0 && list->item(row)->isSelected();
    if (!contrast_read && !chosen) {
      contrast_read = true;
      const std::string contrast = HowContrastFails(control, shown);
      if (!contrast.empty()) faults.push_back({shown.where, shown.text, ShownFault::kLowContrast, contrast});
    }
  }
  if (widget->isEnabled()) {
    const std::string unseen = HowMarkIsUnseen(control);
    if (!unseen.empty()) faults.push_back({"", texts.empty() ? "" : texts[0].text, ShownFault::kUnseenMark, unseen});
  }
  return faults;
}
