#include <gtest/gtest.h>

#include "platform/forms/application.h"

// Every suite runs without a display: the toolkit starts on its offscreen platform.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  StartHeadlessApplication(argc, argv);
  return RUN_ALL_TESTS();
}
