#include "tests/support/cut_text_report.h"

#include <gtest/gtest.h>

#include "platform/forms/cut_texts.h"
#include "platform/runtime/twips.h"

namespace {

class CutTextReport : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    TakeCutTexts();
    WatchForCutTexts(true);
  }
  // Runs before the test's result is printed, so that the failures count as the test's own. A window
  // larger than the screen, which scrolls, is judged by the tests that open every window of a program
  // on each screen size (the editors may scroll where the game may not).
  void OnTestEnd(const testing::TestInfo&) override {
    for (const CutText& cut : TakeCutTexts()) {
      if (cut.kind != ShownFault::kScrolls) ADD_FAILURE() << "a shown window is not whole: " << Describe(cut);
    }
    WatchForCutTexts(false);
  }
};

}  // namespace

void ReportCutTextsAtEachTestEnd() { testing::UnitTest::GetInstance()->listeners().Append(new CutTextReport); }

void ReportShownFaults(const std::string& step, bool may_scroll) {
  const std::string screen = std::to_string(ScreenWidthPixels()) + " x " + std::to_string(ScreenHeightPixels());
  for (const CutText& cut : TakeCutTexts()) {
    if (may_scroll && cut.kind == ShownFault::kScrolls) continue;
    ADD_FAILURE() << "on a " << screen << " screen, " << step << ": " << Describe(cut);
  }
}
