#include <gtest/gtest.h>

#include "platform/forms/application.h"
#include "platform/sound/sound.h"

// Every suite runs without a display (the toolkit starts on its offscreen platform) and without
// sound: plays are only logged, and synchronous ones return at once.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  StartHeadlessApplication(argc, argv);
  SetSoundSilentForTests(true);
  return RUN_ALL_TESTS();
}
