/*
 * Checks small helpers: joining faults into one message, trimming fixed-width text, playing a
 * sound file, pausing, instant mode and placeholder messages. Sounds are read back from a log,
 * message boxes from a list and pauses from a test clock. These records and switches are global,
 * so a test clears the log or list before reading it and sets Sound_Effects, instant mode and the
 * clock back at its end.
 */
#include "game/data/common_services.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/sound/sound.h"
#include "platform/sound/wav.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace std::string_literals;

// A long list of faults never makes a box taller than the screen, and it says how many were left out.
TEST(FaultListMessage, ShowsAScreenfulAndCountsTheRest) {
  std::vector<std::string> faults;
  for (int i = 1; i <= 200; ++i)
    faults.push_back("/games/dravex/opt_set.txt: line " + std::to_string(2 * i) + " is \"x\" where a number belongs.");
  const std::string message = FaultListMessage(faults);
  EXPECT_LE(MessageBoxLinesOf(message), MessageBoxLinesOnScreen());
  const size_t last_line = message.rfind("\r\n") + 2;
  // Each fault shown ends in one line break and the closing count has none, so the breaks equal
  // the faults shown: 20 breaks would go with "... and 180 more faults."
  const int shown = static_cast<int>(std::count(message.begin(), message.end(), '\n'));
  EXPECT_GT(shown, 3);
  EXPECT_EQ(message.substr(last_line), "... and " + std::to_string(200 - shown) + " more faults.");
  EXPECT_EQ(message.rfind(faults[0], 0), 0u) << "the first faults come first";

  const std::vector<std::string> few = {"a.txt: line 2 is bad.", "a.txt: line 4 is bad."};
  EXPECT_EQ(FaultListMessage(few), "a.txt: line 2 is bad.\r\na.txt: line 4 is bad.");
}

TEST(TrimTrailingNullsAndSpaces, CutsPaddingOfFixedWidthFields) {
  struct Case {
    std::string text, trimmed;
  };
  // Nulls at the end go first, then the spaces before them, in one round: "Ab\0 \0" loses a null
  // and a space but keeps its inner null. Spaces with no null after them stay, as in the
  // four-space case.
  const Case cases[] = {
      {"Rifle"s + std::string(3, ' ') + std::string(12, '\0'), "Rifle"},
      {std::string(20, '\0'), ""},
      {"", ""},
      {"    ", "    "},
      {"Ab\0 Cd"s, "Ab\0 Cd"s},
      {"Ab \0"s, "Ab"},
      {"Ab\0 \0"s, "Ab\0"s},
      {"  Lead", "  Lead"},
  };
  for (const Case& c : cases) {
    // Trimming changes its argument in place, so each case works on a copy.
    std::string text = c.text;
    EXPECT_EQ(TrimTrailingNullsAndSpaces(text), c.trimmed) << "[" << c.text << "]";
    EXPECT_EQ(text, c.trimmed) << "the caller's text holds the result too";
  }
}

TEST(PlaySoundFile, PlaysOnlyWithSoundEffectsOn) {
  SetSoundSilentForTests(true);
  TempGameFolder folder;
  const std::string chime = folder / "2072.wav";
  ASSERT_TRUE(WriteWav(chime, std::vector<int16_t>(200, 1000), 8000));
  struct Case {
    int16_t effects, wait;
    bool played, synchronous;
  };
  // With effects off the wait flag changes nothing; with them on, a wait of 1 plays synchronously
  // and 0 does not.
  const Case cases[] = {{0, 1, false, false}, {0, 0, false, false}, {1, 1, true, true},
                        {1, 0, true, false}};
  for (const Case& c : cases) {
    ClearSoundLog();
    Sound_Effects = c.effects;
    PlaySoundFile(chime, c.wait);
    ASSERT_EQ(SoundLog().size(), c.played ? 1u : 0u);
    if (c.played) {
      EXPECT_EQ(SoundLog()[0].synchronous, c.synchronous);
    }
  }
  Sound_Effects = 0;
}

TEST(PlaySoundFile, AMissingFilePlaysNothingAndSaysNothing) {
  SetSoundSilentForTests(true);
  ResetTestHooks();
  TempGameFolder folder;
  ClearSoundLog();
  Sound_Effects = 1;
  PlaySoundFile(folder / "sounds/none.wav", 1);
  EXPECT_TRUE(SoundLog().empty());
  EXPECT_TRUE(ShownBoxes().empty());
  Sound_Effects = 0;
}

TEST(PauseMilliseconds, EveryPauseLastsATenthOfASecondWhateverIsAsked) {
  // The test clock moves 50 ms at each read, so the pause's length shows as clock time, not real time.
  SetClockForTests(DateFromNumbers(2026, 3, 14, 12, 0, 0));
  SetInstantWaits(true);
  // 75 lies below the fixed tenth of a second and 32767 is the largest int16_t, so both lengthened
  // and shortened pauses are covered.
  for (const int16_t asked : {int16_t{75}, int16_t{2000}, int16_t{5000}, int16_t{32767}}) {
    const int64_t before = GetTickCount();
    PauseMilliseconds(asked);
    const int64_t waited = GetTickCount() - before;
    EXPECT_GE(waited, 100) << asked;
    // Steps of 50 ms can overshoot 100, so the limit leaves room for a few extra clock reads yet
    // stays well under the 2000 asked.
    EXPECT_LT(waited, 400) << asked;
  }
  SetInstantWaits(false);
  UseMachineClock();
}

TEST(InstantMode, NoPauseNoSoundAndTheCommandLineSwitch) {
  SetSoundSilentForTests(true);
  TempGameFolder folder;
  const std::string chime = folder / "2072.wav";
  ASSERT_TRUE(WriteWav(chime, std::vector<int16_t>(200, 1000), 8000));
  SetClockForTests(DateFromNumbers(2026, 3, 14, 12, 0, 0));
  SetInstantMode(true);
  Sound_Effects = 1;
  ClearSoundLog();
  const int64_t before = GetTickCount();
  PauseMilliseconds(2000);
  PlaySoundFile(chime, 1);
  // Only the two reads of the clock themselves move it: the pause took no time.
  EXPECT_LE(GetTickCount() - before, 50);
  // Sound_Effects is 1 here, which would otherwise log the chime, so the empty log comes from
  // instant mode.
  EXPECT_TRUE(SoundLog().empty());
  SetInstantMode(false);
  Sound_Effects = 0;
  UseMachineClock();

  char program[] = "dravex", instant[] = "--instant", other[] = "-x";
  char* with[] = {program, other, instant};
  char* without[] = {program, other};
  // The switch stands last, after another argument, so looking at the first argument alone would
  // miss it.
  EXPECT_TRUE(InstantModeAsked(3, with));
  EXPECT_FALSE(InstantModeAsked(2, without));
}

TEST(PlaceholderMessages, EachShowsItsTextWithAnOkButton) {
  ResetTestHooks();
  ShowNoCodeYet(1, 2, 3);
  ShowCodeNotWritten(1, 2);
  ShowCodeNotWrittenAt(1, 2, 3);
  const std::vector<ShownBox>& boxes = ShownBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].prompt, "No Code yet.");
  EXPECT_EQ(boxes[1].prompt, "Code Not Written");
  EXPECT_EQ(boxes[2].prompt, "code not written");
  // 0 is the button value for a box with only OK.
  for (const ShownBox& box : boxes) EXPECT_EQ(box.buttons, 0);
}

}  // namespace
