/*
 * Drives the confirmation window from question to answer in a tiny world. A test picks the
 * question through the globals dialog_kind and message_text, registers a callback with
 * OnModalShown, and shows Form13 modally; the callback reads the window and presses a button or
 * key while Show is still running. The outcome is then checked in dialog_answer, in the objective
 * counters or in the nation and unit tables. Several tests skip the window and call the disband
 * functions directly. All of this state is global, so SetUp fills it and TearDown empties it
 * around each test.
 */
#include "game/dialogs/confirmation_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "game/dialogs/disband.h"
#include "platform/draw/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/sound/sound.h"
#include "tests/support/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

// Button pictures of one colour each, at rest and pressed, so that a test can tell them apart.
constexpr int32_t kOkRest = RGB(10, 200, 10), kOkPressed = RGB(10, 120, 10);
constexpr int32_t kCancelRest = RGB(200, 10, 10), kCancelPressed = RGB(120, 10, 10);
constexpr int32_t kYesRest = RGB(10, 10, 200), kYesPressed = RGB(10, 10, 120);
constexpr int32_t kNoRest = RGB(200, 200, 10), kNoPressed = RGB(120, 120, 10);

// Puts both states in one 92 x 48 bitmap: rows 0 to 23 carry the resting colour, rows 24 to 47 the
// pressed one. Ask samples a point 4 pixels inside the button, so a window that draws the wrong
// half, or the wrong button, yields a different colour.
Surface ButtonPicture(int32_t rest, int32_t pressed) {
  Surface picture(92, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 92; ++x) picture.SetPixel(x, y, y < 24 ? rest : pressed);
  return picture;
}

// A 4 x 4 world of two nations on two sides, turn 1, side 1 to move; unit 1 a 7-factor infantry unit
// of nation 1 costing 15 at (1, 1).
class ConfirmationWindowTest : public testing::Test {
 protected:
  // Besides the call by the test framework, the disband test calls this by hand for each case, so
  // it has to rebuild the whole starting state and not rely on what an earlier case left.
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(3);
    SetSoundSilentForTests(true);
    ClearSoundLog();
    CopyDemoFiles(folder_.Path(), {"sounds/message.wav"});
    CreateFolder(folder_.Path() + "/graphics");
    // The yes and no pictures are supplied as files, the OK and cancel pictures as the shared
    // surfaces in memory. The graphics folder has to exist before the files are saved; a failed
    // save ends SetUp here.
    ASSERT_TRUE(ButtonPicture(kYesRest, kYesPressed).SaveBmp(GamePath("\\graphics\\yesbn.bmp")));
    ASSERT_TRUE(ButtonPicture(kNoRest, kNoPressed).SaveBmp(GamePath("\\graphics\\nobn.bmp")));
    ok_button_dc = ButtonPicture(kOkRest, kOkPressed);
    cancel_button_dc = ButtonPicture(kCancelRest, kCancelPressed);
    // Unit 2, with strength 3, belongs to nation and side 2. It gives unit 1 an enemy, and the
    // naval transport test loads it as cargo.
    MakeSmallWorld(4, 4, {{0, 7, 1, 1, 0}, {0, 3, 2, 2, 0}}, 2, 2);
    NationRecord.side(2) = 2;
    PlaceUnitInHex(1, 1, 1);
    PlaceUnitInHex(2, 2, 2);
    // Word 22 of entry 1 is the cost, 15 here; the disband test overwrites the same word through
    // unit_equipment(22, 1).
    SetEquipmentWords(1, {{22, 15}});
    current_side = 1;
    turn = 1;
    scenario_type = 0;
    Sound_Effects = 1;
    Disband_Option = 1;
    Prestige_Production = 0;
    dialog_kind = 0;
    dialog_answer = 0;
    message_text.clear();
  }
  // After the disband test has called this by hand for its last case, the framework calls it once
  // more, so it has to bear running twice in a row.
  void TearDown() override {
    ResetTestHooks();
    SetInstantWaits(false);
    UseMachineClock();
    EraseAllGameTables();
    ok_button_dc = cancel_button_dc = Surface();
    dialog_kind = dialog_answer = 0;
    objective_selection = objectives_to_select = 0;
    unit_count = side_count = current_side = turn = cur_unit = scenario_type = 0;
    nation_count = 0;
    Disband_Option = 0;
    message_text.clear();
  }

  // Shows the window modally for `kind`; when it appears, notes what it shows and presses OK (yes) or
  // cancel (no) as a person does.
  void Ask(int16_t kind, bool ok) {
    dialog_kind = kind;
    // The callback has to be registered before Show, because a modal Show returns only after the
    // window has closed. Whatever a test wants to know about the open window is therefore copied
    // into fixture members here.
    OnModalShown([this, ok](Form& form) {
      auto& window = dynamic_cast<ConfirmationWindow&>(form);
      question_ = window.Label1->Caption();
      // Both buttons are sampled before the press: Label3 is the OK or yes button, Label2 the
      // cancel or no button.
      yes_colour_ = window.Point(window.Label3->Left() + 4, window.Label3->Top() + 4);
      no_colour_ = window.Point(window.Label2->Left() + 4, window.Label2->Top() + 4);
      Label& button = ok ? *window.Label3 : *window.Label2;
      // Press and release are sent separately so that the pressed picture can be sampled while the
      // button is held down.
      MouseDownOn(button, vbLeftButton, 4, 4);
      pressed_colour_ = window.Point(button.Left() + 4, button.Top() + 4);
      MouseUpOn(button, vbLeftButton, 4, 4);
    });
    Form13->Show(vbModal);
    DeleteUnloadedForms();
  }

  TempGameFolder folder_;
  std::string question_;
  int32_t yes_colour_ = 0, no_colour_ = 0, pressed_colour_ = 0;
};

// Opens sixteen windows, eight kinds with both buttons. Kinds 0, 22 and 413 show message_text as
// it stands, 4 and 9 put it in front of their own line, and 13 and 21 replace it with a fixed
// question, which the text "ignored" proves.
TEST_F(ConfirmationWindowTest, EachKindAsksItsQuestionWithItsPicturesAndAnswers) {
  objectives_to_select = 2;
  struct Case {
    int16_t kind;
    std::string message;
    std::string question;
    bool yes_no;
  };
  const std::vector<Case> cases = {
      {0, "Combine the two units ?", "Combine the two units ?", false},
      {2, "", "Are you sure you want to end your turn ?", false},
      {4, "Fuel short.\r", "Fuel short.\rCancel Supply or OK to Procede ?", false},
      {9, "None in stock.\r", "None in stock.\rCancel Supply or OK to Procede ?", false},
      {13, "ignored", "This is a neutral unit.\rAre you sure you want to attack it ?", true},
      {21, "ignored", "Land on Aircraft Carrier ?", true},
      {22, "Mount the truck ?", "Mount the truck ?", true},
      {413, "Mission Scheduled", "Mission Scheduled", false},
  };
  for (const Case& c : cases) {
    for (bool ok : {true, false}) {
      SCOPED_TRACE(std::to_string(c.kind) + (ok ? " OK" : " cancel"));
      message_text = c.message;
      // 7 is neither of the two answers, so a window that closed without writing one would be
      // noticed.
      dialog_answer = 7;
      Ask(c.kind, ok);
      EXPECT_EQ(question_, c.question);
      EXPECT_EQ(yes_colour_, c.yes_no ? kYesRest : kOkRest);
      EXPECT_EQ(no_colour_, c.yes_no ? kNoRest : kCancelRest);
      // The pressed left button is always the shared cancel picture, for yes/no questions too.
      EXPECT_EQ(pressed_colour_, ok ? (c.yes_no ? kYesPressed : kOkPressed) : kCancelPressed);
      EXPECT_EQ(dialog_answer, ok ? 1 : 0);
      EXPECT_FALSE(Form13.Loaded());
      EXPECT_EQ(dialog_kind, c.kind == kFireMissionKind ? kFireMissionKind : 0)
          << "the kind is given back so that game messages show again; the fire mission keeps its own";
    }
  }
  // Only the newest log entry is examined: it has to be the message sound, started without waiting
  // for it to end.
  ASSERT_FALSE(SoundLog().empty());
  EXPECT_NE(SoundLog().back().path.find("message.wav"), std::string::npos);
  EXPECT_FALSE(SoundLog().back().synchronous);
}

TEST_F(ConfirmationWindowTest, EndTurnNamesTheComputerOnceAndAnyKeyAnswersYes) {
  NationRecord.ai_posture(1) = 1;
  MakeSmallWorld(4, 4, {}, 3, 2);
  // Several computer nations are needed here: with just one, a line repeated for each nation would
  // look the same as a line written once.
  for (int n = 1; n <= 3; ++n) NationRecord.ai_posture(n) = 1;
  current_side = 1;
  dialog_kind = kEndTurnKind;
  dialog_answer = 0;
  OnModalShown([this](Form& form) {
    auto& window = dynamic_cast<ConfirmationWindow&>(form);
    question_ = window.Label1->Caption();
    SendKey(window, 'X');
  });
  Form13->Show(vbModal);
  EXPECT_EQ(question_, "Are you sure you want to end your turn ?\rAI will finish moving AI units.");
  EXPECT_EQ(dialog_answer, 1);
  EXPECT_FALSE(Form13.Loaded());

  // Other kinds ignore keys.
  dialog_kind = 0;
  bool still_open = false;
  OnModalShown([&still_open](Form& form) {
    SendKey(form, 'X');
    still_open = Form13.Loaded() && Form13->Visible();
    // The key has left the window open, so the callback closes it itself; otherwise the modal Show
    // below would not return.
    form.Unload();
  });
  Form13->Show(vbModal);
  EXPECT_TRUE(still_open);
}

TEST_F(ConfirmationWindowTest, TheEndOfSelectionEndsThePhaseOnOkAndKeepsItOnCancel) {
  objective_selection = -1;
  objectives_to_select = 3;
  dialog_answer = 5;
  // Cancel is tried first because it leaves the phase running with its 3 objectives, so the same
  // state can serve for the OK that ends it.
  Ask(kEndSelectionKind, false);
  EXPECT_EQ(question_,
            " You may still select  3 Objective to \rbecome a Home Nation Objective.\rAre you sure you want to exit ?"
            "\rCancel = contiunue selecting\rOK = quit selection phase");
  EXPECT_EQ(objective_selection, -1);
  EXPECT_EQ(objectives_to_select, 3);
  EXPECT_EQ(dialog_answer, 0);
  dialog_answer = 5;
  Ask(kEndSelectionKind, true);
  EXPECT_EQ(objective_selection, 0);
  EXPECT_EQ(objectives_to_select, 0);
  EXPECT_EQ(dialog_answer, 5) << "OK acts itself and leaves the answer as it was";
}

TEST_F(ConfirmationWindowTest, DisbandPaysTheRefundTheOptionSets) {
  // The refund works out as strength x cost / 10 under option 1 and half of that under option 2.
  // For the first unit that is 7 x 15 / 10 / 2 = 5.25, paid as 5; for the dear one 20 x 30000 / 10
  // = 60000, above the 32767 a signed 16-bit word can hold.
  struct Case {
    int16_t option;
    int16_t strength;
    int16_t cost;
    int32_t refund;
  };
  // 7 x 1.5 = 10.5 goes to the even 10; a dear unit's value runs past a 16-bit word and is paid whole.
  const std::vector<Case> cases = {{1, 7, 15, 10}, {2, 7, 15, 5}, {1, 20, 30000, 60000}, {2, 20, 30000, 30000}};
  for (const Case& c : cases) {
    SCOPED_TRACE("option " + std::to_string(c.option) + " cost " + std::to_string(c.cost));
    // Each case removes unit 1 from the world, so the next one needs it built again.
    SetUp();
    Disband_Option = c.option;
    unit_table(1, strength) = c.strength;
    unit_equipment(22, 1) = c.cost;
    NationRecord.production_points(1) = 100;
    cur_unit = 1;
    // Asked before the window opens, since disbanding sets the unit's strength to 0 and the refund
    // depends on it.
    EXPECT_EQ(ComputeDisbandRefund(1), c.refund);
    dialog_answer = 9;
    Ask(kDisbandKind, true);
    EXPECT_EQ(question_, " Are you sure you want to disband \r\nUnit #  1 ?\r\n and regain  " + std::to_string(c.refund) +
                             " prestige points.\rOn turn  3.");
    // Option 1 adds the refund to the nation's points at once, 100 + 10 = 110 in the first case.
    // Option 2 leaves the 100 alone and books the amount in delayed_refund.
    EXPECT_EQ(NationRecord.production_points(1), c.option == 1 ? 100 + c.refund : 100);
    EXPECT_EQ(NationRecord.delayed_refund(1, 1), c.option == 2 ? c.refund : 0) << "paid two production phases later";
    EXPECT_EQ(unit_table(1, strength), 0);
    EXPECT_EQ(ground_stack(1, 1), 0) << "the unit left its hex";
    EXPECT_EQ(cur_unit, 0);
    // The 9 survives because OK does the disbanding itself for this kind and hands no answer back.
    EXPECT_EQ(dialog_answer, 9);
    TearDown();
  }
}

TEST_F(ConfirmationWindowTest, AnIsolatedUnitIsDisbandedWithoutPointsOrPoolAndCancelKeepsIt) {
  // With scenario_type 0 no veteran pool is kept at all, so 1 is needed for the empty pool at the
  // end to say something about isolation.
  scenario_type = 1;
  Prestige_Production = 1;
  unit_table(1, supply) = -1;
  NationRecord.production_points(1) = 50;
  cur_unit = 1;
  Ask(kDisbandKind, false);
  EXPECT_EQ(question_, " Are you sure you want to disband \r\nUnit #  1 ?\r\nUnit is currently isolated. \rNo points will be reclaimed.");
  EXPECT_EQ(unit_table(1, strength), 7) << "cancel keeps the unit";
  EXPECT_EQ(dialog_answer, 0);
  Ask(kDisbandKind, true);
  EXPECT_EQ(unit_table(1, strength), 0);
  EXPECT_EQ(NationRecord.production_points(1), 50);
  EXPECT_EQ(NationRecord.veteran_pool_factors(1), 0) << "an isolated unit's experience is not pooled";
}

// A unit with move_mode 6 is treated as a ship, and terrain 14 under its own nation's control as a
// friendly port. DisbandQuestion does more than build text: it also sets the refund and writes its
// finding into the unit's supply field, 1 in port and -1 outside.
TEST_F(ConfirmationWindowTest, ShipsReclaimPointsOnlyInAFriendlyPort) {
  unit_table(1, move_mode) = 6;
  control_map.Cell(1, 1, 0) = 1;
  terrain_map.Cell(1, 1, 0) = 14;
  int32_t refund = 0;
  EXPECT_NE(DisbandQuestion(1, refund).find("regain  10 prestige points."), std::string::npos);
  EXPECT_EQ(unit_table(1, supply), 1);
  control_map.Cell(1, 1, 0) = 2;  // the port is the enemy's
  EXPECT_NE(DisbandQuestion(1, refund).find("Not in friendly port.\rNo points will be reclaimed."), std::string::npos);
  EXPECT_EQ(refund, 0);
  EXPECT_EQ(unit_table(1, supply), -1) << "the check stays written in the unit";
}

// The mean is weighted by factors: (30000 x 100 + 40000 x 500) / 70000 = 328.57, stored as 329.
// The products reach 20,000,000, so both they and the factor total need more than 16 bits.
TEST_F(ConfirmationWindowTest, ThePoolTakesTheMeanExperienceComputedWide) {
  scenario_type = 1;
  unit_table(1, exp) = 250;
  PoolDisbandedExperience(1);
  EXPECT_EQ(NationRecord.veteran_pool_factors(1), 7) << "an empty pool takes the unit as it is";
  EXPECT_EQ(NationRecord.veteran_pool_experience(1), 250);
  // Pools past a 16-bit word: 30000 factors of 100 join 40000 of 500.
  unit_table(1, strength) = 30000;
  unit_table(1, exp) = 100;
  NationRecord.veteran_pool_factors(1) = 40000;
  NationRecord.veteran_pool_experience(1) = 500;
  PoolDisbandedExperience(1);
  EXPECT_EQ(NationRecord.veteran_pool_factors(1), 70000);
  EXPECT_EQ(NationRecord.veteran_pool_experience(1), 329);  // 42.86 + 285.71
  scenario_type = 0;
  PoolDisbandedExperience(1);
  EXPECT_EQ(NationRecord.veteran_pool_factors(1), 70000) << "battles keep no pool";
}

// The cargo goes down with the ship although it belongs to side 2, while the counts that drop,
// owned from 2 to 1 and used from 1 to 0, are those of the transport's side.
TEST_F(ConfirmationWindowTest, ANavalTransportTakesItsCargoAndItsSidesCounts) {
  Naval_Transport = 1;
  unit_table(1, clss) = 17;
  unit_table(1, trans1) = 2;
  SideRecord.naval_transport_owned(1) = 2;
  SideRecord.naval_transport_used(1) = 1;
  DisbandUnit(1, 0);
  EXPECT_EQ(unit_table(2, strength), 0);
  EXPECT_EQ(SideRecord.naval_transport_owned(1), 1);
  EXPECT_EQ(SideRecord.naval_transport_used(1), 0);
  // TearDown does not reset this option, so it is switched off here before the next test.
  Naval_Transport = 0;
}

TEST_F(ConfirmationWindowTest, TheWindowIsDraggedByItsFace) {
  dialog_kind = 0;
  message_text = "Drag me";
  int left_before = 0, top_before = 0, left_after = 0, top_after = 0, left_released = 0;
  OnModalShown([&](Form& form) {
    auto& window = dynamic_cast<ConfirmationWindow&>(form);
    left_before = window.Left();
    top_before = window.Top();
    // The scripted cursor moves 40 pixels right and 20 down between the first two positions,
    // matching the step from (5, 5) to (45, 25) in the mouse events. The third position is far
    // away, so a drag still active after the release would show.
    ScriptCursorPositions({{300, 300}, {340, 320}, {400, 400}});
    MouseDownOn(*window.Image1, vbLeftButton, 5, 5);
    MouseMoveOn(*window.Image1, 45, 25, vbLeftButton);
    left_after = window.Left();
    top_after = window.Top();
    ClickOnForm(window, vbLeftButton, 4, 4);  // a press and release: the drag ends
    MouseMoveOnForm(window, 100, 100);
    left_released = window.Left();
    window.Unload();
  });
  Form13->Show(vbModal);
  // 100 twips beyond the map's corner (the screen's without a map), to the nearest whole pixel.
  EXPECT_NEAR(left_before, 100, 15);
  EXPECT_NEAR(top_before, 100, 15);
  // Window positions are in twips, 15 to the pixel: 40 pixels are 600 twips and 20 pixels are 300.
  EXPECT_EQ(left_after - left_before, 40 * 15);
  EXPECT_EQ(top_after - top_before, 20 * 15);
  EXPECT_EQ(left_released, left_after);
}

}  // namespace
