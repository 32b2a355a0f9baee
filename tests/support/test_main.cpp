#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/sound/sound.h"
#include "tests/support/cut_text_report.h"

// Every suite runs without a display (the toolkit starts on its offscreen platform) and without
// sound: plays are only logged, and synchronous ones return at once. A test fails on each text its windows
// showed cut by its control.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  StartHeadlessApplication(argc, argv);
  SetSoundSilentForTests(true);
  ReportCutTextsAtEachTestEnd();
  return RUN_ALL_TESTS();
}
