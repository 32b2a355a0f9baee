#include "tests/support/cut_text_report.h"

#include <gtest/gtest.h>

#include "platform/forms/cut_texts.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/twips.h"

namespace {

// True for what a screen smaller than a program is made for forces on its windows: a window larger than
// the screen scrolls, and one as large as it cannot keep clear of its owner's commands.
bool SmallScreenFault(const CutText& cut) {
  return cut.kind == ShownFault::kScrolls || cut.kind == ShownFault::kOverCommands ||
         cut.kind == ShownFault::kScrollsInRoom;
}

// True for a window left open beside its owner that scrolls, no place clear of the owner's commands
// holding it whole, on a screen smaller than the programs are made for.
bool ScrollsInRoomOfASmallScreen(const CutText& cut) {
  return cut.kind == ShownFault::kScrollsInRoom && EditorWindowsMayScroll();
}

class CutTextReport : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    TakeCutTexts();
    WatchForCutTexts(true);
  }
  // Runs before the test's result is printed, so that the failures count as the test's own. A window
  // larger than the screen, which scrolls, and one left over its owner's menu bar or buttons are judged
  // by the tests that open every window of a program on each screen size (the editors may scroll where
  // the game may not; other tests open windows wherever they need them).
  void OnTestEnd(const testing::TestInfo&) override {
    for (const CutText& cut : TakeCutTexts()) {
      if (!SmallScreenFault(cut)) ADD_FAILURE() << "a shown window is not whole: " << Describe(cut);
    }
    WatchForCutTexts(false);
  }
};

// True when the window's title bar shows a design default ("Form3"), which tells a person nothing.
bool CaptionLeftAtDefault(const Form& form) {
  const std::string& caption = form.Caption();
  return form.BorderStyle() != 0 && caption.size() > 4 && caption.starts_with("Form") &&
         caption.find_first_not_of("0123456789", 4) == std::string::npos;
}

}  // namespace

void ReportCutTextsAtEachTestEnd() { testing::UnitTest::GetInstance()->listeners().Append(new CutTextReport); }

void ReportShownFaults(const std::string& step, bool may_scroll) {
  const std::string screen = std::to_string(ScreenWidthPixels()) + " x " + std::to_string(ScreenHeightPixels()) +
                             (WindowManagerReports() ? " desktop" : "");
  const auto report = [&](const std::string& when) {
    for (const CutText& cut : TakeCutTexts()) {
      if ((may_scroll && SmallScreenFault(cut)) || ScrollsInRoomOfASmallScreen(cut)) continue;
      ADD_FAILURE() << "on a " << screen << " screen, " << when << ": " << Describe(cut);
    }
  };
  WaitForWindowManager();
  report(step);
  for (const Form* form : LoadedForms()) {
    if (form->Visible() && CaptionLeftAtDefault(*form))
      ADD_FAILURE() << "on a " << screen << " screen, " << step << ": a window captioned \"" << form->Caption() << "\"";
  }
  if (!WindowManagerReports()) return;
  // A person clicks the window that opened the others: the window manager keeps them in front of it.
  ClickEachOwnersTitleBar();
  report(step + ", each window's owner clicked");
}

bool EditorWindowsMayScroll() { return ScreenWidthPixels() < 1280 || ScreenHeightPixels() < 768; }

void ReportWhereTheWindowStands(const Form& window, const std::string& what) {
  WaitForWindowManager();
  if (!window.Visible()) {
    ADD_FAILURE() << what << " did not open";
    return;
  }
  if (CaptionLeftAtDefault(window)) ADD_FAILURE() << what << ": captioned \"" << window.Caption() << "\"";
  for (const CutText& fault : CutTextsOf(window)) {
    if (fault.control.empty() && !(EditorWindowsMayScroll() && SmallScreenFault(fault)))
      ADD_FAILURE() << what << ": " << Describe(fault);
  }
}
