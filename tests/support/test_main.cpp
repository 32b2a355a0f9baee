#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/twips.h"
#include "platform/sound/sound.h"
#include "tests/support/cut_text_report.h"
#include "tests/support/seeded_shards.h"
#include "tests/support/state_left_behind.h"

// Every suite runs without a display (the toolkit starts on its offscreen platform) and without
// sound: plays are only logged, and synchronous ones return at once. Given a desktop (QT_QPA_PLATFORM=xcb
// and a display with a window manager, as tests/support/desktop_run.sh makes one), the windows show
// there, still driven by the tests, and what the window manager reports is checked too. A test fails on
// each text its windows showed cut by its control, and on each window shown partly off the screen or
// behind its opener.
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
  StartTestApplication(argc, argv, width, height);
  if (OnDesktop() && width > 0 && (ScreenWidthPixels() != width || ScreenHeightPixels() != height)) {
    std::fprintf(stderr, "%s: --screen=%dx%d, but the display's screen is %d x %d\n", argv[0], width, height,
                 ScreenWidthPixels(), ScreenHeightPixels());
    return 2;
  }
  if (OnDesktop()) {
    // The window manager starts beside the program: the tests measure what it does.
    for (int waited = 0; !WindowManagerReports() && waited < 100; ++waited)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!WindowManagerReports()) {
      std::fprintf(stderr, "%s: no window manager runs on the display\n", argv[0]);
      return 2;
    }
  }
  SetSoundSilentForTests(true);
  // Before the watch of cut texts: its end of each test (which stops that watch) runs first.
  FailTestsThatLeaveStateBehind();
  ReportCutTextsAtEachTestEnd();
  return RUN_ALL_TESTS();
}
