/*
 * Drives the game's message window through its real entry points, ShowGameMessage,
 * ShowEndOfGamePicture and Form12->Show, and checks what it displays, how it closes and what it
 * leaves in the shared globals. A modal Show does not return until the window closes, so a test
 * first registers its reaction with OnMessageShown, then makes the call, then inspects what the
 * reaction recorded. The global dialog_kind selects the role: 0 lets messages through, and the
 * number entry and the end pictures have kinds of their own. next_message_modal decides whether a
 * message waits for the player or closes by itself, and dialog_answer carries the number entered.
 * Both fixtures start from known globals, and the number entry's fixture adds three units on top
 * of the base one.
 */
#include "game/dialogs/message_window.h"

#include <gtest/gtest.h>

#include "game/commands/game_messages.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "platform/draw/colour.h"
#include "platform/draw/contrast.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/message_box.h"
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

// Two colours that differ clearly, so that one pixel read from the OK button tells which half of
// its picture is drawn.
constexpr int32_t kOkAtRest = RGB(10, 200, 10);
constexpr int32_t kOkPressed = RGB(200, 10, 10);

class MessageWindowTest : public testing::Test {
 protected:
  // Gives each test a picture of the OK button, the files it copies and known globals. The later
  // steps rely on the hooks having been cleared first, since a reaction registered by an earlier
  // test could otherwise answer this test's window.
  void SetUp() override {
    ResetTestHooks();
    CopyDemoFiles(folder_.Path(), {"graphics/122x113.gif", "graphics/victory.bmp", "graphics/defeat.bmp",
                                   "sounds/win.wav", "sounds/cover.wav", "sounds/lose.wav"});
    ok_button_dc.Create(92, 48);
    // The button's picture holds two states one above the other, each 92 x 24: rows 0 to 23 at
    // rest, rows 24 to 47 pressed.
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 92; ++x) ok_button_dc.SetPixel(x, y, y < 24 ? kOkAtRest : kOkPressed);
    dialog_kind = 0;
    next_message_modal = 0;
    Sound_Effects = 1;
    ClearSoundLog();
    UseInstantWaitsAndSeed(7);
  }
  // Undoes the process-wide state that SetUp and the tests change, because the globals outlive the
  // fixture object. The button surface is replaced by an empty one for the same reason.
  void TearDown() override {
    ResetTestHooks();
    SetInstantWaits(false);
    UseMachineClock();
    EraseAllGameTables();
    ok_button_dc = Surface();
    dialog_kind = 0;
  }

  // Answers the next modal showing of the message window with `act`, after noting what it showed.
  void OnMessageShown(std::function<void(MessageWindow&)> act) {
    // The lambda keeps `this` and a copy of `act`, so the caller's function object need not live
    // on. A failed ASSERT leaves the lambda alone, not the test: the showing then goes uncounted
    // and `act` does not run.
    OnModalShown([this, act](Form& form) {
      auto* window = dynamic_cast<MessageWindow*>(&form);
      ASSERT_NE(window, nullptr);
      ++modal_showings_;
      shown_caption_ = window->Label2->Caption();
      shown_size_ = {window->ScaleWidth(), window->ScaleHeight()};
      label_visible_ = window->Label2->Visible();
      box_visible_ = window->Text1->Visible();
      box_text_ = window->Text1->Text();
      // Runs last, because `act` usually closes the window or changes its text, and the values
      // noted above must be those the player first saw.
      act(*window);
    });
  }

  TempGameFolder folder_;
  int modal_showings_ = 0;
  std::string shown_caption_;
  std::pair<int, int> shown_size_;
  bool label_visible_ = false;
  bool box_visible_ = false;
  std::string box_text_;
};

TEST_F(MessageWindowTest, AModalMessageWaitsForOkAndTheNextOneIsTimed) {
  OnMessageShown([](MessageWindow& window) {
    EXPECT_EQ(window.Point(window.Label1->Left() + 5, window.Label1->Top() + 5), kOkAtRest);
    // The button is 92 wide, so half of it is 46: 61 - 46 puts its left edge at 15, and 113 - 36
    // its top at 77.
    EXPECT_EQ(window.Label1->Left(), 122 / 2 - 46);
    EXPECT_EQ(window.Label1->Top(), 113 - 36);
    // Press and release are sent separately to see the state between them: the press swaps in the
    // lower half of the picture, and the release closes the window.
    MouseDownOn(*window.Label1, vbLeftButton, 5, 5);
    EXPECT_EQ(window.Point(window.Label1->Left() + 5, window.Label1->Top() + 5), kOkPressed);
    EXPECT_TRUE(window.Visible()) << "the press alone does not close it";
    MouseUpOn(*window.Label1, vbLeftButton, 5, 5);
  });
  next_message_modal = 1;
  ShowGameMessage("Set unit Facing\rClick an Adjacent Hex.");
  EXPECT_EQ(modal_showings_, 1);
  EXPECT_EQ(shown_caption_, "Set unit Facing\rClick an Adjacent Hex.");
  EXPECT_EQ(shown_size_, std::make_pair(122, 113));
  EXPECT_TRUE(label_visible_);
  EXPECT_FALSE(box_visible_);
  // The flag serves one message and is used up by it, which is why the second message below is not
  // modal.
  EXPECT_EQ(next_message_modal, 0);
  EXPECT_FALSE(Form12.Loaded());

  // Without a new flag the next message stands about 0.85 s of the tick count and closes by itself.
  const int64_t before = GetTickCount();
  ShowGameMessage("Objective captured");
  // Only a lower bound is checked. The count of modal showings staying at 1 proves that the second
  // message took the timed path.
  EXPECT_GE(GetTickCount() - before, 850);
  EXPECT_EQ(modal_showings_, 1);
  EXPECT_FALSE(Form12.Loaded());
}

TEST_F(MessageWindowTest, AnyKeyClosesAMessage) {
  OnMessageShown([](MessageWindow& window) { SendKey(window, 'X'); });
  next_message_modal = 1;
  ShowGameMessage("Out of supply");
  EXPECT_EQ(modal_showings_, 1);
  EXPECT_FALSE(Form12.Loaded());
}

TEST_F(MessageWindowTest, AnyOtherDialogKindSilencesMessages) {
  // The kinds include a negative one, so the rule is "anything but 0" and not "anything above 0".
  for (int16_t kind : {2, 413, 13, -1}) {
    dialog_kind = kind;
    next_message_modal = 1;
    const int64_t before = GetTickCount();
    ShowGameMessage("dropped");
    EXPECT_LT(GetTickCount() - before, 100) << kind << ": no wait (reading the test clock moves it 50 ms)";
    EXPECT_FALSE(Form12.Loaded()) << kind;
    EXPECT_EQ(next_message_modal, 1) << "the flag waits for a message that shows";
  }
  EXPECT_EQ(modal_showings_, 0);
}

TEST_F(MessageWindowTest, TheRecentMessagesAreTheLast200OldestFirst) {
  // Switched off again by hand at the end of the body, as TearDown does not call SetInstantMode.
  // The checks here are EXPECTs, so a failing one still lets that line run.
  SetInstantMode(true);
  ClearRecentGameMessages();
  // Builds the expected list from the count alone: with 201 shown and 200 kept it runs from
  // "message 2" to "message 201".
  auto expect_last = [](int shown, size_t kept) {
    std::vector<std::string> expected;
    for (int k = shown - static_cast<int>(kept) + 1; k <= shown; ++k) expected.push_back("message " + std::to_string(k));
    EXPECT_EQ(RecentGameMessages(), expected) << shown << " shown";
  };
  int shown = 0;
  // The stops lie just before, at and just after 200, again around 400, and once well past it,
  // where a list that reuses its places could lose its order. The messages add up from stop to
  // stop; at 457 the list must hold 258 to 457.
  for (const int until : {1, 199, 200, 201, 399, 400, 457}) {
    while (shown < until) ShowGameMessage("message " + std::to_string(++shown));
    expect_last(shown, std::min<size_t>(static_cast<size_t>(shown), 200));
  }
  // Forgotten, the list starts again from its first message.
  ClearRecentGameMessages();
  EXPECT_TRUE(RecentGameMessages().empty());
  ShowGameMessage("after");
  EXPECT_EQ(RecentGameMessages(), std::vector<std::string>{"after"});
  ClearRecentGameMessages();
  SetInstantMode(false);
}

TEST_F(MessageWindowTest, TheMessageWindowShowsItsBackgroundPicture) {
  Surface background;
  ASSERT_TRUE(background.Load(GamePath("\\graphics\\122x113.gif")));
  Form12->Label2->SetCaption("Hello");
  Form12->Show();
  EXPECT_EQ(Form12->Point(60, 40), background.GetPixel(60, 40));
  // Centred at its design size (to the pixel).
  EXPECT_NEAR(Form12->Left(), ScreenWidthTwips() / 2 - 1830 / 2, 15);
  // At 15 twips to the pixel, 1695 twips are 113 pixels and the 1830 above are 122, the picture's
  // size. The tolerance of 15 is therefore one pixel.
  EXPECT_NEAR(Form12->Top(), ScreenHeightTwips() / 2 - 1695 / 2, 15);
  Form12.Unload();
}

// Without its background picture the window keeps its light grey, and its yellow text takes the nearest
// shade that reads there; with the picture the design's dark yellow reads on its dark middle.
TEST_F(MessageWindowTest, WithoutItsBackgroundTheTextTakesAShadeThatReadsOnTheGrey) {
  constexpr int32_t kDesignYellow = RGB(192, 192, 0), kGrey = RGB(224, 224, 224);
  Form12->Label2->SetCaption("Hello");
  Form12->Show();
  EXPECT_EQ(Form12->Label2->ForeColor(), kDesignYellow) << "on the picture";
  // The window has to be unloaded before the file goes, so that the second Show loads it anew and
  // finds no picture.
  Form12.Unload();

  ASSERT_TRUE(DeleteFile(GamePath("\\graphics\\122x113.gif")));
  Form12->Label2->SetCaption("Hello");
  Form12->Show();
  const int32_t shade = Form12->Label2->ForeColor();
  EXPECT_EQ(Form12->BackColor(), kGrey);
  EXPECT_GE(ContrastRatio(shade, kGrey), kLeastTextContrast);
  // Equal red and green with no blue keep the hue of the design's yellow, so only its brightness
  // may have changed.
  EXPECT_EQ(RedOf(shade), GreenOf(shade)) << "a yellow still";
  EXPECT_EQ(BlueOf(shade), 0);
  EXPECT_LT(RedOf(shade), 192) << "a darker one";
  Form12.Unload();
}

// A message too long for the design's text area stays wrapped inside the picture, which grows as a
// whole around it: its frame runs along the new edges (no strip of the bare window beside it), and the
// OK button sits on its dark slot in the middle of the bottom, where the design has them.
TEST_F(MessageWindowTest, ALongMessageGrowsThePictureWithItsTextAndOkStaysOnItsSlot) {
  Surface design;
  ASSERT_TRUE(design.Load(GamePath("\\graphics\\122x113.gif")));
  // At the design size the button's corner is at (15, 77). This point is 3 left of it and 12 below
  // its top, the same offsets used on the grown picture further down.
  const int32_t slot = design.GetPixel(12, 89);  // the dark slot, left of the OK button at rest
  const std::vector<std::string> texts = {
      "The Corvenian Mountain Army side has broken, and is running away !",
      "Turn 5\rCorvenian Mountain Army\rWeather: Clear\rGround: Dry\rReinforcements: 3",
      "Set unit Facing\rClick an Adjacent Hex."};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    Form12->Label2->SetCaption(text);
    Form12->Show();
    MessageWindow& w = *Form12;
    const int width = w.ScaleWidth(), height = w.ScaleHeight();
    EXPECT_EQ(HowControlCutsText(*w.Label2, text), "") << "wrapped, it reads whole";
    EXPECT_LE(w.Label2->Left() + w.Label2->Width(), width - 8) << "inside the picture's frame";
    EXPECT_LE(w.Label2->Top() + w.Label2->Height(), height - 40) << "above the OK slot";
    // The last text has 38 characters and must leave the window at its design size; the two longer
    // ones must make it grow.
    if (text.size() < 40) {
      EXPECT_EQ(std::make_pair(width, height), std::make_pair(122, 113)) << "the design size";
    } else {
      EXPECT_TRUE(width > 122 || height > 113) << "grown: " << width << " x " << height;
    }
    // What the screen shows: the OK button where the design puts it, on the slot that the grown
    // picture keeps beside it, and the frame along every edge as the design draws it.
    EXPECT_EQ(w.Label1->Left(), width / 2 - 46);
    EXPECT_EQ(w.Label1->Top(), height - 36);
    const Screenshot shot = GrabScreen(w);
    ASSERT_EQ(std::make_pair(shot.width, shot.height), std::make_pair(width, height));
    EXPECT_EQ(shot.Pixel(w.Label1->Left() + 5, w.Label1->Top() + 5), kOkAtRest);
    EXPECT_EQ(shot.Pixel(w.Label1->Left() - 3, w.Label1->Top() + 12), slot) << "the slot left of OK";
    // 92 is the button's width, so this point lies 3 pixels past the first column to its right.
    EXPECT_EQ(shot.Pixel(w.Label1->Left() + 92 + 3, w.Label1->Top() + 12), slot) << "the slot right of OK";
    // Rows near an edge are compared with the design's row at the same distance from that edge,
    // and the middle with row 60. In a window 150 high, row 2 maps to 2, row 75 to 60, and row
    // 130, 20 above the bottom, to 113 - 20 = 93.
    for (int y : {2, height / 2, height - 20}) {
      // Rows of the frame's sides: the design's own colours all along them.
      const int design_y = y < 4 ? y : y >= height - 43 ? 113 - (height - y) : 60;
      EXPECT_EQ(shot.Pixel(0, y), design.GetPixel(0, design_y)) << "left edge, row " << y;
      EXPECT_EQ(shot.Pixel(width - 1, y), design.GetPixel(121, design_y)) << "right edge, row " << y;
      EXPECT_EQ(shot.Pixel(width - 4, y), design.GetPixel(118, design_y)) << "inner frame, row " << y;
    }
    // The top and bottom edges have one colour along their length, so column 1 of the design
    // stands for all three places.
    for (int x : {1, width / 3, width - 2}) {
      EXPECT_EQ(shot.Pixel(x, 0), design.GetPixel(1, 0)) << "top edge";
      EXPECT_EQ(shot.Pixel(x, height - 1), design.GetPixel(1, 112)) << "bottom edge";
    }
    // The window was shown without vbModal, so the test closes it itself. `w` refers to this form
    // and must not be used after these two calls; the next round takes *Form12 again.
    Form12.Unload();
    DeleteUnloadedForms();
  }
}

// The number entry for splitting a unit: unit 1 of strength 10 carries a unit of strength 3 and, behind
// it, one of strength 2.
class NumberEntryTest : public MessageWindowTest {
 protected:
  // The base setup comes first, then the units. Unit 1's trans2 names unit 2 as its load, and unit
  // 2's next_unit names unit 3 behind it, while cur_unit makes unit 1 the one to split.
  void SetUp() override {
    MessageWindowTest::SetUp();
    MakeSmallWorld(3, 3, {{0, 10}, {0, 3}, {0, 2}});
    SetUnitFields(1, {{trans2, 2}});
    SetUnitFields(2, {{next_unit, 3}});
    cur_unit = 1;
  }

  // Opens the number entry, types `text` and presses Enter; returns the answer.
  int16_t Answer(const std::string& text) {
    OnMessageShown([text](MessageWindow& window) {
      window.Text1->SetText("");
      TypeText(*window.Text1, text);
      SendKey(*window.Text1, vbKeyReturn);
    });
    // A value that no accepted entry can give, so a window that closes without writing its answer
    // is noticed. The kind is set before each Show because the window resets it to 0 on closing.
    dialog_answer = -99;
    dialog_kind = kNumberEntryKind;
    Form12->Show(vbModal);
    return dialog_answer;
  }
};

TEST_F(NumberEntryTest, TheWindowOffersTheMostThatMayBeSplitOff) {
  // The maximum is the unit's strength less that of the first unit carried: 10 - 3 = 7. Counting
  // the second one too would give 5.
  EXPECT_EQ(Answer("4"), 4);
  EXPECT_EQ(shown_caption_, "Number to Detach ?\r Max Allowed = 7") << "only the first unit carried counts";
  EXPECT_EQ(box_text_, "2") << "the box starts at 2";
  EXPECT_TRUE(box_visible_);
  // The question's lines stand whole above the box (the watch finds no text under it): the window as
  // wide as its longest line needs, as high as the design.
  EXPECT_GE(shown_size_.first, 122);
  EXPECT_EQ(shown_size_.second, 113);

  OnMessageShown([](MessageWindow& window) { SendKey(*window.Text1, vbKeyReturn); });
  dialog_kind = kNumberEntryKind;
  Form12->Show(vbModal);
  // The previous answer was 4, so a 2 here cannot be left over from it.
  EXPECT_EQ(dialog_answer, 2) << "Enter on the number offered";
}

TEST_F(NumberEntryTest, AUnitCarryingNothingHasNoMaximumAndAnEmptyBox) {
  // A trans2 of 0 means no load. The caption then ends after its first line and the box gets no
  // suggestion.
  SetUnitFields(1, {{trans2, 0}});
  OnMessageShown([](MessageWindow& window) { SendKey(*window.Text1, vbKeyReturn); });
  dialog_kind = kNumberEntryKind;
  Form12->Show(vbModal);
  EXPECT_EQ(shown_caption_, "Number to Detach ?\r");
  EXPECT_EQ(box_text_, "");
  EXPECT_EQ(dialog_answer, 0) << "an empty box answers 0, which gives up";
}

TEST_F(NumberEntryTest, TheTypedNumberIsReadAsTheRuntimeReadsNumbers) {
  struct Case {
    const char* typed;
    int16_t answer;
  };
  // Halves go to the even neighbour, so 4.5 gives 4 but 5.5 gives 6. Reading stops at the first
  // character that is no part of a number, and text without leading digits counts as 0.
  for (const Case& c : {Case{"4.5", 4}, {"5.5", 6}, {"3abc", 3}, {"abc", 0}, {"32767", 32767}, {" 12", 12}}) {
    EXPECT_EQ(Answer(c.typed), c.answer) << c.typed;
    EXPECT_EQ(dialog_kind, 0) << "the window gives its kind back as it closes";
  }
}

TEST_F(NumberEntryTest, NumbersBeyondTheLimitsAreRefusedNotWrapped) {
  // 40000 is too large for the 16-bit answer and would wrap to -25536; the last value does not fit
  // 32 bits either.
  for (const char* typed : {"40000", "-3", "99999999999"}) {
    SCOPED_TRACE(typed);
    bool still_open = false;
    OnMessageShown([&](MessageWindow& window) {
      window.Text1->SetText("");
      TypeText(*window.Text1, typed);
      SendKey(*window.Text1, vbKeyReturn);
      // Read between the refused Enter and the valid second try, since by the time Show returns
      // the window has closed in any case.
      still_open = window.Visible();
      window.Text1->SetText("5");
      ClickControl(*window.Label1);
    });
    // Has to be queued before Show: the refusal's message box comes up inside the modal call,
    // where the test body cannot answer it.
    ScriptMsgBoxAnswers({vbOK});
    dialog_kind = kNumberEntryKind;
    Form12->Show(vbModal);
    EXPECT_TRUE(still_open);
    // An ASSERT, because back() on an empty list would be undefined.
    ASSERT_FALSE(ShownBoxes().empty());
    EXPECT_EQ(ShownBoxes().back().prompt, "Please enter a number from 0 to 32767.");
    EXPECT_EQ(dialog_answer, 5);
  }
  // OK refuses as Enter does.
  OnMessageShown([](MessageWindow& window) {
    window.Text1->SetText("70000");
    ClickControl(*window.Label1);
    EXPECT_TRUE(window.Visible());
    window.Text1->SetText("1");
    ClickControl(*window.Label1);
  });
  ScriptMsgBoxAnswers({vbOK});
  dialog_kind = kNumberEntryKind;
  Form12->Show(vbModal);
  EXPECT_EQ(dialog_answer, 1);
}

TEST_F(NumberEntryTest, KeysOtherThanEnterOnlyEditTheNumber) {
  OnMessageShown([](MessageWindow& window) {
    TypeText(*window.Text1, "7");
    EXPECT_TRUE(window.Visible());
    // The typed 7 lands behind the offered 2 and does not replace it, which is why Answer clears
    // the box before typing.
    EXPECT_EQ(window.Text1->Text(), "27");
    SendKey(*window.Text1, vbKeyReturn);
  });
  dialog_kind = kNumberEntryKind;
  Form12->Show(vbModal);
  EXPECT_EQ(dialog_answer, 27);
}

TEST_F(NumberEntryTest, MessagesShowAgainOnceTheNumberEntryHasClosed) {
  // This leaves dialog_kind at 0; any other value would silence the message below.
  Answer("3");
  OnMessageShown([](MessageWindow& window) { window.Unload(); });
  next_message_modal = 1;
  ShowGameMessage("Unit split");
  EXPECT_EQ(shown_caption_, "Unit split");
}

TEST_F(MessageWindowTest, VictoryShowsThePictureWhileItsSoundPlaysThenWaitsForOk) {
  OnMessageShown([](MessageWindow& window) { ClickControl(*window.Label1); });
  ShowEndOfGamePicture(kVictoryKind);
  EXPECT_EQ(modal_showings_, 1);
  EXPECT_EQ(shown_size_, std::make_pair(176, 153));
  EXPECT_FALSE(label_visible_);
  EXPECT_FALSE(box_visible_);
  ASSERT_EQ(SoundLog().size(), 1u);
  EXPECT_EQ(SoundLog()[0].path, GamePath("\\sounds\\win.wav"));
  // Synchronous means that the call returns when the sound has ended, so the wait for OK follows
  // the sound.
  EXPECT_TRUE(SoundLog()[0].synchronous);
  EXPECT_EQ(dialog_kind, 0);
}

TEST_F(MessageWindowTest, DefeatPlaysTheCoverSoundToItsEndBeforeTheLament) {
  OnMessageShown([](MessageWindow& window) { SendKey(window, ' '); });
  ShowEndOfGamePicture(kDefeatKind);
  EXPECT_EQ(modal_showings_, 1);
  EXPECT_EQ(shown_size_, std::make_pair(176, 153));
  ASSERT_EQ(SoundLog().size(), 2u);
  // The log keeps the order of playing. The first sound holds the game until it ends, while the
  // second runs on as the window already takes input.
  EXPECT_EQ(SoundLog()[0].path, GamePath("\\sounds\\cover.wav"));
  EXPECT_TRUE(SoundLog()[0].synchronous);
  EXPECT_EQ(SoundLog()[1].path, GamePath("\\sounds\\lose.wav"));
  EXPECT_FALSE(SoundLog()[1].synchronous);
}

TEST_F(MessageWindowTest, WithoutSoundThePicturesStillShow) {
  // SetUp turned sounds on, so this test switches them off before the picture is shown.
  Sound_Effects = 0;
  OnMessageShown([](MessageWindow& window) { ClickControl(*window.Label1); });
  ShowEndOfGamePicture(kVictoryKind);
  EXPECT_EQ(modal_showings_, 1);
  EXPECT_EQ(shown_size_, std::make_pair(176, 153));
  EXPECT_TRUE(SoundLog().empty());
}

}  // namespace
