#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/forms/application.h"
#include "platform/sound/sound.h"
#include "tests/support/cut_text_report.h"
#include "tests/support/seeded_shards.h"

// Every suite runs without a display (the toolkit starts on its offscreen platform) and without
// sound: plays are only logged, and synchronous ones return at once. A test fails on each text its windows
// showed cut by its control, and on each window shown partly off the screen or behind its opener.
// The screen is the offscreen platform's own (800 x 800 pixels) unless `--screen=WIDTHxHEIGHT` names
// another: every window of each program is also opened on the screens a person may have
// (tests/CMakeLists.txt).
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  DealShardBySeed();
  int width = 0, height = 0;
  for (int k = 1; k < argc; ++k) {
    if (std::strncmp(argv[k], "--screen=", 9) != 0) continue;
    if (std::sscanf(argv[k] + 9, "%dx%d", &width, &height) != 2 || width < 320 || height < 200) {
      std::fprintf(stderr, "%s: --screen wants a size such as 800x600, not \"%s\"\n", argv[0], argv[k] + 9);
      return 2;
    }
  }
  StartHeadlessApplication(argc, argv, width, height);
  SetSoundSilentForTests(true);
  ReportCutTextsAtEachTestEnd();
  return RUN_ALL_TESTS();
}
