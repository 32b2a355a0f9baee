#include "platform/forms/cut_texts.h"

#include <QRect>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "platform/forms/constants.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/owner_places.h"
#include "platform/forms/internal/readability.h"
#include "platform/forms/internal/shown_texts.h"
#include "platform/forms/internal/stacking.h"
#include "platform/forms/internal/text_watch.h"
#include "platform/forms/internal/window_manager.h"

namespace {

bool watching = false;
bool windows_noted = false;          // a window moved or the stacking changed since the last check
std::vector<const Control*> noted;  // changed since the last check
std::vector<CutText> found;         // found since the last take, in order
std::set<std::tuple<std::string, std::string, std::string, ShownFault>> found_keys;  // window, control, text, kind

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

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
  const QRect drawn = TextRectInControl(control, whole, slot);
  if (drawn.width() > layout.width) {
    return (layout.wraps ? "a word " : "") + std::to_string(drawn.width()) + " pixels wide in " +
           std::to_string(layout.width);
  }
  if (drawn.height() > layout.height) {
    const int lines = drawn.height() / std::max(1, control.MeasureText("X").height);
    return std::to_string(lines) + (lines == 1 ? " line, " : " lines, ") + std::to_string(drawn.height()) +
           " pixels high in " + std::to_string(layout.height);
  }
  return HowFarPastAnEdge(control, drawn);
}

// The faults of the control's texts, when a person can see it: it, its containers and its window shown.
void CheckControl(const Control& control, std::vector<CutText>& into) {
  if (!control.Peer().widget->isVisible()) return;
  const std::string window = WindowName(control.Parent());
  for (const ShownText& shown : TextsOf(control)) {
    const std::string how = HowControlCutsTextIn(control, shown.text, shown.slot);
    if (!how.empty()) into.push_back({window, ControlName(control) + shown.where, shown.text, how});
  }
  for (const TextFault& fault : ReadabilityFaultsOf(control))
    into.push_back({window, ControlName(control) + fault.where, fault.text, fault.how, fault.kind});
}

// How far the shown window stands past the screen's free area: "" when it stands on it.
std::string HowFarPastTheScreen(const QWidget* window) {
  const QRect area = FreeScreenArea(window);
  const QRect outer = window->frameGeometry();
  const std::tuple<int, const char*> past[] = {{outer.right() - area.right(), "right"},
                                               {outer.bottom() - area.bottom(), "bottom"},
                                               {area.left() - outer.left(), "left"},
                                               {area.top() - outer.top(), "top"}};
  std::string how;
  for (const auto& [pixels, edge] : past) {
    if (pixels > 0)
      how += (how.empty() ? "" : ", ") + std::to_string(pixels) + " pixels past the screen's " + edge + " edge";
  }
  if (how.empty()) return "";
  return how + " (a " + std::to_string(outer.width()) + " x " + std::to_string(outer.height()) + " window at " +
         std::to_string(outer.left()) + "," + std::to_string(outer.top()) + " on a " + std::to_string(area.width()) +
         " x " + std::to_string(area.height()) + " screen)";
}

// The faults of where a shown window stands: past the screen's free area, or behind its opener.
void CheckWindow(const Form& form, std::vector<CutText>& into) {
  const QWidget* window = form.Peer().window;
  if (!window->isVisible() || window->isMinimized()) return;
  // A maximised window fills the free area, whatever size it had before the system resized it.
  const std::string past = form.WindowState() == vbNormal ? HowFarPastTheScreen(window) : "";
  if (!past.empty()) into.push_back({WindowName(form), "", "", past, ShownFault::kOffScreen});
  if (form.Peer().scrolled) {
    const bool in_room = form.Peer().scrolls_in_room;
    const QRect area = in_room ? RoomOnScreenFor(form) : FreeScreenArea(window);
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize outer = form.Peer().designed + frame;
    const std::string how = std::string(in_room ? "larger than the room its owner keeps clear of its commands: "
                                                : "larger than the screen: ") +
                            std::to_string(outer.width()) + " x " + std::to_string(outer.height()) + " with its frame " +
                            (in_room ? "in a " : "on a ") + std::to_string(area.width()) + " x " +
                            std::to_string(area.height()) + (in_room ? " room" : " screen") + ", shown scrolling";
    into.push_back({WindowName(form), "", "", how, in_room ? ShownFault::kScrollsInRoom : ShownFault::kScrolls});
  }
  const Form* opener = OpenerOf(form);
  if (opener && opener->Peer().window->isVisible() && StandsBehind(form, *opener))
    into.push_back({WindowName(form), "", "", "behind " + WindowName(*opener) + ", the window that opened it",
                    ShownFault::kBehindOpener});
  const Form* owner = form.Peer().owner;
  if (!owner || !owner->Peer().window->isVisible()) return;
  // Only a system window that shows is the window manager's: Qt holds a window shown already while its
  // inner area shows (and the program's resize handler runs), before it asks the system to show it.
  const QWindow* system = window->windowHandle();
  if (WindowManagerRuns() && system && system->isVisible()) {
    const uint32_t transient_for = TransientForOnDesktop(window);
    if (transient_for != owner->Peer().window->winId())
      into.push_back({WindowName(form), "", "",
                      std::string(transient_for ? "belongs to another window than " : "belongs to no window, not even ") +
                          WindowName(*owner) + ", the window that opened it",
                      ShownFault::kNotOwned});
  }
  // A window that waits for its answer keeps the person from its owner's commands anyway.
  if (form.Peer().modal) return;
  for (const Form* under : ShownOwnersOf(form)) {
    std::string covered;
    for (const CommandArea& command : CommandAreasOf(*under)) {
      if (window->frameGeometry().intersects(command.rect)) covered += (covered.empty() ? "" : ", ") + command.name;
    }
    if (!covered.empty())
      into.push_back({WindowName(form), "", "", "covers " + WindowName(*under) + "'s " + covered, ShownFault::kOverCommands});
  }
}

// Every shown window's place.
void CheckWindows(std::vector<CutText>& into) {
  windows_noted = false;
  for (const Form* form : LoadedForms()) CheckWindow(*form, into);
}

// The control, and the controls it holds, which show or hide with it.
void CheckControlAndContents(const Control& control, std::vector<CutText>& into) {
  CheckControl(control, into);
  if (!control.Peer().content) return;
  for (const Control* held : control.Parent().Controls()) {
    if (held->Container() == &control) CheckControlAndContents(*held, into);
  }
}

// The changed control with what it holds, and the controls whose texts it may now be drawn over.
void CheckChangedControl(const Control& control, std::vector<CutText>& into) {
  CheckControlAndContents(control, into);
  if (!control.Peer().widget->isVisible()) return;
  for (const Control* other : ControlsReaching(control.Parent(), DrawnBox(control))) {
    if (other != &control && other->Container() != &control) CheckControl(*other, into);
  }
}

void Record(const std::vector<CutText>& cuts) {
  for (const CutText& cut : cuts) {
    if (found_keys.insert({cut.window, cut.control, cut.text, cut.kind}).second) found.push_back(cut);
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
  CheckWindow(form, cuts);
  return cuts;
}

void WatchForCutTexts(bool on) {
  ForgetNoted();
  windows_noted = false;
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
  if (cut.control.empty()) return cut.window + ": " + cut.how;
  // Line breaks written out, so that the text stays on the report's one line.
  std::string text;
  for (const char c : cut.text)
    text += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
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

void NoteWindowsMoved() {
  if (watching) windows_noted = true;
}

void NoteWindowShown(const Form& form) {
  if (!watching) return;
  CheckNotedTexts();
  std::vector<CutText> cuts;
  for (const Control* control : form.Controls()) CheckControl(*control, cuts);
  // Every window's place: a window showing may stand in front of one it opened.
  CheckWindows(cuts);
  Record(cuts);
}

void CheckNotedTexts() {
  if (!watching || (noted.empty() && !windows_noted)) return;
  std::vector<const Control*> batch;
  batch.swap(noted);
  std::vector<CutText> cuts;
  for (const Control* control : batch) {
    control->Peer().text_noted = false;
    CheckChangedControl(*control, cuts);
  }
  if (windows_noted) CheckWindows(cuts);
  Record(cuts);
}

void ForgetNotedControl(const Control& control) {
  if (!control.Peer().text_noted) return;
  control.Peer().text_noted = false;
  std::erase(noted, &control);
}
