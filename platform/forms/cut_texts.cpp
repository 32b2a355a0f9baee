#include "platform/forms/cut_texts.h"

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
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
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

// A text a control shows, and where in the control (a list's row).
struct ShownText {
  std::string where;
  std::string text;
};

std::vector<ShownText> TextsOf(const Control& control) {
  if (const auto* label = dynamic_cast<const Label*>(&control)) return {{"", label->Caption()}};
  if (const auto* box = dynamic_cast<const CheckBox*>(&control)) return {{"", box->Caption()}};
  if (const auto* option = dynamic_cast<const OptionButton*>(&control)) return {{"", option->Caption()}};
  std::vector<ShownText> rows;
  if (const auto* list = dynamic_cast<const ListBox*>(&control)) {
    for (int row = 0; row < list->ListCount(); ++row) rows.push_back({" row " + std::to_string(row), list->List(row)});
  }
  return rows;
}

// The control's texts that it cuts, when a person can see it: it, its containers and its window shown.
void CheckControl(const Control& control, std::vector<CutText>& into) {
  if (!control.Peer().widget->isVisible()) return;
  for (const ShownText& shown : TextsOf(control)) {
    const std::string how = HowControlCutsText(control, shown.text);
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

std::string HowControlCutsText(const Control& control, const std::string& whole) {
  if (Blank(whole)) return "";
  // Blanks and line breaks at the end show nothing.
  const std::string text = whole.substr(0, whole.find_last_not_of(" \t\r\n") + 1);
  const TextExtent room = control.TextRoom();
  // Only a label wraps its text; the others keep it on one line.
  const bool wraps = dynamic_cast<const Label*>(&control) != nullptr;
  const TextExtent size = control.MeasureText(text, wraps ? std::max(1, room.width) : 0);
  if (size.width > room.width) {
    return (wraps ? "a word " : "") + std::to_string(size.width) + " pixels wide in " + std::to_string(room.width);
  }
  if (size.height > room.height) {
    const int lines = size.height / std::max(1, control.MeasureText("X").height);
    return std::to_string(lines) + (lines == 1 ? " line, " : " lines, ") + std::to_string(size.height) +
           " pixels high in " + std::to_string(room.height);
  }
  return "";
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
