#include "platform/forms/cut_texts.h"

#include <QComboBox>
#include <QListWidget>
#include <QRect>
#include <QWidget>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <typeinfo>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/control.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"
#include "platform/forms/internal/text_watch.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"

namespace {

bool watching = false;
std::vector<const Control*> noted;  // changed since the last check
std::vector<CutText> found;         // found since the last take, in order
std::set<std::tuple<std::string, std::string, std::string>> found_keys;  // window, control, text

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string ClassName(const Form& form) {
  const char* mangled = typeid(form).name();
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string WindowName(const Form& form) { return ClassName(form) + " \"" + form.Caption() + "\""; }

std::string ControlName(const Control& control) {
  return control.Index() >= 0 ? control.Name() + "(" + std::to_string(control.Index()) + ")" : control.Name();
}

// A text a control shows, where in the control (a list's row), and the row of the list it stands in.
struct ShownText {
  std::string where;
  std::string text;
  int slot = 0;
};

// The rows of a list, each in the row of the list where it shows: its own while the rows fit, else the
// list's last whole row at most, where scrolling brings it.
std::vector<ShownText> RowsOf(const QListWidget& list, int row_height) {
  const int whole_rows = std::max(1, list.viewport()->height() / std::max(1, row_height));
  std::vector<ShownText> rows;
  for (int row = 0; row < list.count(); ++row)
    rows.push_back({" row " + std::to_string(row), FromQt(list.item(row)->text()), std::min(row, whole_rows - 1)});
  return rows;
}

std::vector<ShownText> TextsOf(const Control& control) {
  if (const auto* label = dynamic_cast<const Label*>(&control)) return {{"", label->Caption()}};
  if (const auto* box = dynamic_cast<const CheckBox*>(&control)) return {{"", box->Caption()}};
  if (const auto* option = dynamic_cast<const OptionButton*>(&control)) return {{"", option->Caption()}};
  if (const auto* button = dynamic_cast<const CommandButton*>(&control)) return {{"", button->Caption()}};
  if (const auto* frame = dynamic_cast<const Frame*>(&control)) return {{"", frame->Caption()}};
  if (dynamic_cast<const ListBox*>(&control) || dynamic_cast<const DirListBox*>(&control) ||
      dynamic_cast<const FileListBox*>(&control)) {
    return RowsOf(*static_cast<const QListWidget*>(control.Peer().widget), control.TextRoom().height);
  }
  std::vector<ShownText> drives;
  if (dynamic_cast<const DriveListBox*>(&control)) {
    // Whichever drive is chosen shows in the box's one field.
    const auto* combo = static_cast<const QComboBox*>(control.Peer().widget);
    for (int row = 0; row < combo->count(); ++row)
      drives.push_back({" row " + std::to_string(row), FromQt(combo->itemText(row))});
  }
  return drives;
}

// The text as it shows: an accelerator's "&" takes no room, and "&&" shows one "&".
std::string WithoutAccelerators(const std::string& text) {
  std::string shown;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '&' && k + 1 < text.size()) ++k;
    shown += text[k];
  }
  return shown;
}

// Where a text `size` big stands in the control's pixels, laid out as the control lays it out, `slot`
// rows down (a list's row).
QRect DrawnAt(const TextLayout& layout, const TextExtent& size, int slot) {
  int left = layout.left;
  if (layout.alignment == vbRightJustify) left += layout.width - size.width;
  if (layout.alignment == vbCenter) left += (layout.width - size.width) / 2;
  int top = layout.top + slot * layout.height;
  if (layout.middle) top += (layout.height - size.height) / 2;
  return {left, top, size.width, size.height};
}

// How far a text drawn at `drawn` in the control stands past an edge of what holds the control (its
// frame or picture box, and theirs, up to its window's inner area): "" when all of it lies inside.
std::string HowFarPastAnEdge(const Control& control, const QRect& drawn) {
  for (const Control* holder = control.Container();; holder = holder->Container()) {
    const QWidget* area = holder ? (holder->Peer().content ? holder->Peer().content : holder->Peer().widget)
                                 : control.Parent().Peer().client;
    const QRect text(control.Peer().widget->mapTo(area, drawn.topLeft()), drawn.size());
    const QRect room = area->rect();
    const std::string whose = holder ? ControlName(*holder) + "'s" : std::string("the window's");
    const std::tuple<int, const char*> past[] = {{text.right() - room.right(), "right"},
                                                 {text.bottom() - room.bottom(), "bottom"},
                                                 {room.left() - text.left(), "left"},
                                                 {room.top() - text.top(), "top"}};
    for (const auto& [pixels, edge] : past) {
      if (pixels > 0) return std::to_string(pixels) + " pixels past " + whose + " " + edge + " edge";
    }
    if (!holder) return "";
  }
}

// How the control cuts `whole`, shown `slot` rows down.
std::string HowControlCutsTextIn(const Control& control, const std::string& whole, int slot) {
  if (Blank(whole)) return "";
  const TextLayout layout = control.LayoutOfText();
  // Blanks and line breaks at the end show nothing.
  std::string text = whole.substr(0, whole.find_last_not_of(" \t\r\n") + 1);
  if (layout.accelerators) text = WithoutAccelerators(text);
  // Only a label wraps its text; the others keep it on one line.
  const TextExtent size = control.MeasureText(text, layout.wraps ? std::max(1, layout.width) : 0);
  if (size.width > layout.width) {
    return (layout.wraps ? "a word " : "") + std::to_string(size.width) + " pixels wide in " +
           std::to_string(layout.width);
  }
  if (size.height > layout.height) {
    const int lines = size.height / std::max(1, control.MeasureText("X").height);
    return std::to_string(lines) + (lines == 1 ? " line, " : " lines, ") + std::to_string(size.height) +
           " pixels high in " + std::to_string(layout.height);
  }
  return HowFarPastAnEdge(control, DrawnAt(layout, size, slot));
}

// The control's texts that it cuts, when a person can see it: it, its containers and its window shown.
void CheckControl(const Control& control, std::vector<CutText>& into) {
  if (!control.Peer().widget->isVisible()) return;
  for (const ShownText& shown : TextsOf(control)) {
    const std::string how = HowControlCutsTextIn(control, shown.text, shown.slot);
    if (!how.empty()) into.push_back({WindowName(control.Parent()), ControlName(control) + shown.where, shown.text, how});
  }
}

// The control, and the controls it holds, which show or hide with it.
void CheckControlAndContents(const Control& control, std::vector<CutText>& into) {
  CheckControl(control, into);
  if (!control.Peer().content) return;
  for (const Control* held : control.Parent().Controls()) {
    if (held->Container() == &control) CheckControlAndContents(*held, into);
  }
}

void Record(const std::vector<CutText>& cuts) {
  for (const CutText& cut : cuts) {
    if (found_keys.insert({cut.window, cut.control, cut.text}).second) found.push_back(cut);
  }
}

void ForgetNoted() {
  for (const Control* control : noted) control->Peer().text_noted = false;
  noted.clear();
}

}  // namespace

std::string HowControlCutsText(const Control& control, const std::string& text) {
  return HowControlCutsTextIn(control, text, 0);
}

std::vector<CutText> CutTextsOf(const Form& form) {
  std::vector<CutText> cuts;
  for (const Control* control : form.Controls()) CheckControl(*control, cuts);
  return cuts;
}

void WatchForCutTexts(bool on) {
  ForgetNoted();
  watching = on;
  if (!on) return;
  for (const Form* form : LoadedForms()) Record(CutTextsOf(*form));
}

bool WatchingForCutTexts() { return watching; }

std::vector<CutText> TakeCutTexts() {
  CheckNotedTexts();
  std::vector<CutText> taken;
  taken.swap(found);
  found_keys.clear();
  return taken;
}

std::string Describe(const CutText& cut) {
  // Line breaks written out, so that the text stays on the report's one line.
  std::string text;
  for (const char c : cut.text) text += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
  return cut.window + ", " + cut.control + ": \"" + text + "\" (" + cut.how + ")";
}

void NoteTextMayShow(const Control& control) {
  if (!watching || control.Peer().text_noted) return;
  control.Peer().text_noted = true;
  noted.push_back(&control);
}

void NoteWindowResized(const Form& form) {
  if (!watching) return;
  // The controls inside frames and picture boxes are checked with them.
  for (const Control* control : form.Controls()) {
    if (!control->Container()) NoteTextMayShow(*control);
  }
}

void NoteWindowShown(const Form& form) {
  if (!watching) return;
  CheckNotedTexts();
  Record(CutTextsOf(form));
}

void CheckNotedTexts() {
  if (!watching || noted.empty()) return;
  std::vector<const Control*> batch;
  batch.swap(noted);
  std::vector<CutText> cuts;
  for (const Control* control : batch) {
    control->Peer().text_noted = false;
    CheckControlAndContents(*control, cuts);
  }
  Record(cuts);
}

void ForgetNotedControl(const Control& control) {
  if (!control.Peer().text_noted) return;
  control.Peer().text_noted = false;
  std::erase(noted, &control);
}
