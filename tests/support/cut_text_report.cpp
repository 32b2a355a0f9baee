#include "tests/support/cut_text_report.h"

#include <gtest/gtest.h>

#include "platform/forms/cut_texts.h"

namespace {

class CutTextReport : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    TakeCutTexts();
    WatchForCutTexts(true);
  }
  // Runs before the test's result is printed, so that the failures count as the test's own.
  void OnTestEnd(const testing::TestInfo&) override {
    for (const CutText& cut : TakeCutTexts()) ADD_FAILURE() << "a shown window is not whole: " << Describe(cut);
    WatchForCutTexts(false);
  }
};

}  // namespace

void ReportCutTextsAtEachTestEnd() { testing::UnitTest::GetInstance()->listeners().Append(new CutTextReport); }
