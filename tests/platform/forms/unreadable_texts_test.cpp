// What keeps a person from reading a window besides a text's own room: another control drawn over the
// text, a label showing an accelerator's "&", too little contrast, a check box's box unseen, a window past
// any edge of the screen or behind the window that opened it, and a window left open over the menu bar
// or buttons of the window that opened it or of the window that one belongs to. The watch names each;
// what only looks alike (a shadow, glyphs missing each other, an "&" that is the character) it leaves
// alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/draw/contrast.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/twips.h"

namespace {

// Colours as the windows write them (0x00BBGGRR).
constexpr int32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kDarkRed = 0x000080, kOlive = 0x008080,
                  kLightOlive = 0x00C0C0, kDarkGreen = 0x004000, kDarkGrey = 0x404040, kSilver = 0xC0C0C0;

class OptionsWindow : public Form {
 public:
  OptionsWindow() {
    SetCaption("Options");
    Move(1500, 1500, 6000, 4500);
    Label1->SetCaption("Experience Bonus");
    Label2->SetCaption("Back");
    Label3->SetCaption("Supply Rules");
    Check1->SetCaption("Command Version");
    Option1->SetCaption("Yes");
    Frame1->SetCaption("Weather");
    Command1->SetCaption("&Show");
  }
  Label* Label1 = Add<Label>("Label1", 8, 8, 140, 20);
  Label* Label2 = Add<Label>("Label2", 8, 36, 140, 20);
  Label* Label3 = Add<Label>("Label3", 8, 64, 140, 20);
  CheckBox* Check1 = Add<CheckBox>("Check1", 8, 92, 160, 22);
  OptionButton* Option1 = Add<OptionButton>("Option1", 8, 120, 160, 22);
  PictureBox* Picture1 = Add<PictureBox>("Picture1", 200, 150, 180, 60);
  Label* Label4 = Add<Label>("Label4", 8, 8, 160, 20, Picture1);
  Frame* Frame1 = Add<Frame>("Frame1", 200, 8, 180, 130);
  Label* Label5 = Add<Label>("Label5", 10, 30, 150, 20, Frame1);
  CommandButton* Command1 = Add<CommandButton>("Command1", 8, 220, 100, 26);
  TextBox* Text1 = Add<TextBox>("Text1", 160, 8, 30, 20);
};

// A small window of its own, opened from the options window.
class NotesWindow : public Form {
 public:
  NotesWindow() {
    SetCaption("Notes");
    Move(3000, 3000, 3000, 1500);
    Command1->SetCaption("Options");
  }
  CommandButton* Command1 = Add<CommandButton>("Command1", 8, 8, 100, 26);
};

class UnreadableTexts : public testing::Test {
 public:
  void TearDown() override {
    WatchForCutTexts(false);
    sketch.Unload();
    notes.Unload();
    window.Unload();
    ResetTestHooks();
  }
  OptionsWindow window;
  NotesWindow notes;
  NotesWindow sketch;  // opened from the notes
};

// Drags `opened`, which opened clear of the options window's button, over that button.
void DragOverTheOptionsButton(UnreadableTexts& t, Form& opened) {
  DoEvents();
  TakeCutTexts();  // opened clear of it
  DragWindow(opened, t.window.Command1->ScreenLeft() - opened.Left() / kTwipsPerPixel,
             t.window.Command1->ScreenTop() - opened.Top() / kTwipsPerPixel);
}

// Each kind, made on the shown window as a window's code or a person would make it, is named once with
// its control and how; the same window laid out to read whole shows nothing.
TEST_F(UnreadableTexts, TheWatchNamesEachKindAndItsControl) {
  struct Case {
    const char* name;
    std::function<void(UnreadableTexts&)> spoil;  // makes the fault
    ShownFault kind;                               // what the watch names it
    const char* control;                           // the control it names ("" for the window)
    const char* how;                               // how (part of the watch's account)
    std::function<void(UnreadableTexts&)> mend;    // lays the window out to read whole
  };
  const std::vector<Case> cases = {
      {"a number box over the end of a caption",
       [](UnreadableTexts& t) {
         Label& label = *t.window.Label1;
         t.window.Text1->Move(label.Left() + label.MeasureText("Experience Bonus").width - 5, 8, 30, 20);
       },
       ShownFault::kCovered, "Label1", "covered by Text1",
       [](UnreadableTexts& t) { t.window.Text1->Move(160, 8, 30, 20); }},
      {"a label in a frame moved over the frame's caption",
       [](UnreadableTexts& t) { t.window.Label5->Move(10, 0, 150, 20); }, ShownFault::kCovered, "Frame1",
       "covered by Label5", [](UnreadableTexts& t) { t.window.Label5->Move(10, 30, 150, 20); }},
      {"a transparent label's words over another's",
       [](UnreadableTexts& t) {
         t.window.Label2->SetBackStyle(0);
         t.window.Label2->Move(12, 10, 140, 20);
       },
       ShownFault::kCovered, "Label1", "covered by Label2",
       [](UnreadableTexts& t) { t.window.Label2->Move(8, 36, 140, 20); }},
      {"a command label showing its accelerator's mark",
       [](UnreadableTexts& t) { t.window.Label2->SetCaption("&Back"); }, ShownFault::kAmpersand, "Label2",
       "\"&\" before \"B\"", [](UnreadableTexts& t) { t.window.Label2->SetCaption("Back"); }},
      {"olive words on a dark red label",
       [](UnreadableTexts& t) {
         t.window.Label3->SetBackColor(kDarkRed);
         t.window.Label3->SetForeColor(kOlive);
       },
       ShownFault::kLowContrast, "Label3", "contrast 2.6:1, #808000 on #800000",
       [](UnreadableTexts& t) { t.window.Label3->SetForeColor(kLightOlive); }},
      {"dark grey words on a transparent label over a dark green picture",
       [](UnreadableTexts& t) {
         t.window.Picture1->SetBackColor(kDarkGreen);
         t.window.Label4->SetBackStyle(0);
         t.window.Label4->SetCaption("PURCHASE");
         t.window.Label4->SetForeColor(kDarkGrey);
       },
       ShownFault::kLowContrast, "Label4", "#404040 on #004000",
       [](UnreadableTexts& t) { t.window.Label4->SetForeColor(kSilver); }},
      {"an unticked box black on black",
       [](UnreadableTexts& t) {
         t.window.Check1->SetBackColor(kBlack);
         t.window.Check1->SetForeColor(kWhite);
       },
       ShownFault::kUnseenMark, "Check1", "its box cannot be seen",
       [](UnreadableTexts& t) {
         t.window.Check1->SetBackColor(kSilver);
         t.window.Check1->SetForeColor(kBlack);
       }},
      {"dark grey words over a dark green picture, light under their first letter only",
       [](UnreadableTexts& t) {
         // Read where most of the text stands: the light patch under one letter does not make it read.
         t.window.Picture1->SetBackColor(kDarkGreen);
         t.window.Picture1->Box(8, 8, 18, 28, kWhite, true);
         t.window.Label4->SetBackStyle(0);
         t.window.Label4->SetCaption("PURCHASE");
         t.window.Label4->SetForeColor(kDarkGrey);
       },
       ShownFault::kLowContrast, "Label4", "#404040 on #004000",
       // Silver reads on the green under most of it, though not on the patch under its first letter.
       [](UnreadableTexts& t) { t.window.Label4->SetForeColor(kSilver); }},
      {"a window dragged partly past the screen's right edge",
       [](UnreadableTexts& t) {
         DragWindow(t.window, ScreenWidthPixels() - t.window.Left() / kTwipsPerPixel - 100, 0);
       },
       ShownFault::kOffScreen, "", "pixels past the screen's right edge",
       [](UnreadableTexts& t) { DragWindow(t.window, -(ScreenWidthPixels() - 200), 0); }},
      {"a window dragged partly past the screen's bottom edge",
       [](UnreadableTexts& t) {
         DragWindow(t.window, 0, ScreenHeightPixels() - t.window.Top() / kTwipsPerPixel - 100);
       },
       ShownFault::kOffScreen, "", "pixels past the screen's bottom edge",
       [](UnreadableTexts& t) { DragWindow(t.window, 0, -(ScreenHeightPixels() - 200)); }},
      {"a window dragged partly past the screen's left edge",
       [](UnreadableTexts& t) { DragWindow(t.window, -(t.window.Left() / kTwipsPerPixel + 100), 0); },
       ShownFault::kOffScreen, "", "pixels past the screen's left edge",
       [](UnreadableTexts& t) { DragWindow(t.window, 200, 0); }},
      {"a window dragged partly past the screen's top edge",
       [](UnreadableTexts& t) { DragWindow(t.window, 0, -(t.window.Top() / kTwipsPerPixel + 50)); },
       ShownFault::kOffScreen, "", "pixels past the screen's top edge",
       [](UnreadableTexts& t) { DragWindow(t.window, 0, 150); }},
      {"a window opened from a window it stays behind",
       [](UnreadableTexts& t) {
         // The notes opened from the options stay in front of them; the options hidden, then opened
         // again from the notes, can only stand behind them (beside them, clear of their button).
         t.notes.Show();
         DragWindow(t.notes, ScreenWidthPixels() - 220 - t.notes.Left() / kTwipsPerPixel, 0);
         t.window.Hide();
         ClickControl(*t.notes.Command1);
       },
       ShownFault::kBehindOpener, "", "NotesWindow \"Notes\", the window that opened it",
       [](UnreadableTexts& t) { t.notes.Unload(); }},
      {"a window left open beside the window that opened it, dragged over its buttons",
       [](UnreadableTexts& t) {
         t.window.Command1->Click = [&t] { t.notes.Show(); };
         ClickControl(*t.window.Command1);
         DragOverTheOptionsButton(t, t.notes);
       },
       ShownFault::kOverCommands, "", "\"Options\"'s Command1 \"&Show\"",
       [](UnreadableTexts& t) {
         t.notes.Unload();
         t.window.Command1->Click = nullptr;
       }},
      {"a window opened from one the window opened, dragged over the first window's buttons",
       [](UnreadableTexts& t) {
         // The options' buttons stay in use while the notes are open, and so while the notes' own
         // windows are.
         t.window.Command1->Click = [&t] { t.notes.Show(); };
         t.notes.Command1->Click = [&t] { t.sketch.Show(); };
         t.sketch.SetCaption("Sketch");
         t.notes.Move(3000, 3000, 3000, 1500);  // where they are made, not where the case before left them
         ClickControl(*t.window.Command1);
         ClickControl(*t.notes.Command1);
         DragOverTheOptionsButton(t, t.sketch);
       },
       ShownFault::kOverCommands, "", "\"Options\"'s Command1 \"&Show\"",
       [](UnreadableTexts& t) {
         t.sketch.Unload();
         t.notes.Unload();
         t.window.Command1->Click = nullptr;
         t.notes.Command1->Click = [&t] { t.window.Show(); };
       }},
  };
  notes.Command1->Click = [this] { window.Show(); };
  WatchForCutTexts(true);
  window.Show();
  ASSERT_TRUE(TakeCutTexts().empty()) << "the window starts whole";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil(*this);
    DoEvents();
    const std::vector<CutText> found = TakeCutTexts();
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? "" : Describe(found[0]))
                                << (found.size() > 1 ? "; " + Describe(found[1]) : "");
    EXPECT_EQ(found[0].kind, c.kind) << Describe(found[0]);
    EXPECT_EQ(found[0].control, c.control);
    EXPECT_NE(found[0].how.find(c.how), std::string::npos) << found[0].how;
    EXPECT_NE(Describe(found[0]).find("OptionsWindow \"Options\""), std::string::npos) << Describe(found[0]);
    c.mend(*this);
    DoEvents();
    EXPECT_TRUE(TakeCutTexts().empty()) << "laid out to read whole";
    EXPECT_TRUE(CutTextsOf(window).empty()) << Describe(CutTextsOf(window).front());
  }
}

// What only looks like a fault is left alone: glyphs of a transparent label that miss the text below,
// the same words drawn twice as a shadow, controls inside a frame below its caption, an opaque label
// laid under a text as its background, an "&" inside a word or before a blank, "&&", a button's
// accelerator, greyed captions, the toolkit's own look of boxes and captions, and windows whole on the
// screen in front of their openers. Each layout on a window of its own.
TEST_F(UnreadableTexts, WhatOnlyLooksLikeAFaultIsLeftAlone) {
  const std::vector<std::pair<const char*, std::function<void(OptionsWindow&, NotesWindow&)>>> layouts = {
      {"a transparent label whose glyphs miss the text below",
       [](OptionsWindow& w, NotesWindow&) {
         w.Label2->SetBackStyle(0);
         w.Label2->SetAlignment(vbRightJustify);
         w.Label2->SetCaption("x");
         w.Label2->Move(8, 8, 140, 20);
       }},
      {"a shadow: the same words one pixel off",
       [](OptionsWindow& w, NotesWindow&) {
         w.Label2->SetBackStyle(0);
         w.Label2->SetCaption("Experience Bonus");
         w.Label2->Move(9, 9, 140, 20);
       }},
      {"a label in a frame, below the caption",
       [](OptionsWindow& w, NotesWindow&) { w.Label5->SetCaption("Rain and snow"); }},
      {"an opaque label laid under a text as its background",
       [](OptionsWindow& w, NotesWindow&) {
         w.Label3->SetCaption("");
         w.Label3->Move(4, 4, 150, 28);
         w.Label3->ZOrder(1);
         w.Label3->SetBackColor(kSilver);
       }},
      {"ampersands that are characters, and a button's accelerator",
       [](OptionsWindow& w, NotesWindow&) {
         w.Label1->SetCaption("R&D budget");
         w.Label2->SetCaption("Salt & Iron");
         w.Label3->SetCaption("Fish && Chips");
         w.Check1->SetCaption("&Command Version");
       }},
      {"a greyed caption", [](OptionsWindow& w, NotesWindow&) { w.Check1->SetEnabled(false); }},
      {"light words on a dark label",
       [](OptionsWindow& w, NotesWindow&) {
         w.Label1->SetBackColor(kDarkGreen);
         w.Label1->SetForeColor(kWhite);
       }},
      {"boxes on a white background",
       [](OptionsWindow& w, NotesWindow&) {
         w.Check1->SetBackColor(kWhite);
         w.Option1->SetBackColor(kWhite);
       }},
      {"a window at the screen's bottom right corner",
       [](OptionsWindow& w, NotesWindow&) {
         w.Move((ScreenWidthPixels() - 400) * kTwipsPerPixel, (ScreenHeightPixels() - 300) * kTwipsPerPixel,
                6000 - 60, 4500 - 60);
       }},
      {"a window that opens another", [](OptionsWindow&, NotesWindow& notes) { notes.Show(); }},
      {"a window waiting for its answer over the buttons of the window that opened it",
       [](OptionsWindow& w, NotesWindow& notes) {
         OnModalShown([&w](Form& shown) {
           DragWindow(shown, w.Command1->ScreenLeft() - shown.Left() / kTwipsPerPixel,
                      w.Command1->ScreenTop() - shown.Top() / kTwipsPerPixel);
           DoEvents();
         });
         w.Command1->Click = [&notes] { notes.Show(vbModal); };
         ClickControl(*w.Command1);
         OnModalShown(nullptr);
       }},
      {"light words over a dark green picture, light under their first letter only",
       [](OptionsWindow& w, NotesWindow&) {
         w.Picture1->SetBackColor(kDarkGreen);
         w.Picture1->Box(8, 8, 18, 28, kWhite, true);
         w.Label4->SetBackStyle(0);
         w.Label4->SetCaption("PURCHASE");
         w.Label4->SetForeColor(kSilver);
       }},
  };
  for (const auto& [name, layout] : layouts) {
    SCOPED_TRACE(name);
    OptionsWindow options;
    NotesWindow more;
    WatchForCutTexts(true);
    options.Show();
    layout(options, more);
    DoEvents();
    for (const CutText& found : TakeCutTexts()) ADD_FAILURE() << Describe(found);
    EXPECT_TRUE(CutTextsOf(options).empty());
    more.Unload();
    options.Unload();
  }
}

// A greyed caption reads on its control's own background, light or dark, and a transparent label's on
// the picture it stands on: the platform takes the nearest shade of the toolkit's grey that does
// (measured on the screen, at the glyphs' darkest or lightest pixel against the colour most of the
// control shows).
TEST_F(UnreadableTexts, AGreyedCaptionReadsOnItsOwnBackground) {
  const std::vector<std::pair<const char*, int32_t>> backgrounds = {
      {"the window face", -1}, {"white", kWhite}, {"dark green", kDarkGreen}, {"dark red", kDarkRed},
      {"silver", kSilver}, {"black", kBlack}};
  WatchForCutTexts(true);
  window.Label4->SetBackStyle(0);
  window.Label4->SetCaption("UPGRADE");
  window.Show();
  window.Label1->SetEnabled(false);
  window.Command1->SetEnabled(false);
  for (const auto& [name, colour] : backgrounds) {
    SCOPED_TRACE(name);
    if (colour >= 0) {
      window.Label1->SetBackColor(colour);
      window.Command1->SetBackColor(colour);
      window.Label4->SetEnabled(true);
      window.Picture1->SetBackColor(colour);  // the picture under the transparent label
    }
    window.Label4->SetEnabled(false);
    DoEvents();  // the screen shows it
    for (Control* control : std::vector<Control*>{window.Label1, window.Command1, window.Label4}) {
      const Screenshot shot = GrabScreen(*control);
      // The background: the colour most of the control shows.
      std::map<int32_t, int> counts;
      for (const int32_t pixel : shot.pixels) ++counts[pixel];
      const auto most = [](const auto& a, const auto& b) { return a.second < b.second; };
      const int32_t background = std::max_element(counts.begin(), counts.end(), most)->first;
      double best = 1;
      for (const int32_t pixel : shot.pixels) best = std::max(best, ContrastRatio(pixel, background));
      EXPECT_GE(best, kLeastTextContrast) << control->Name();
    }
    EXPECT_TRUE(CutTextsOf(window).empty()) << Describe(CutTextsOf(window).front());
  }
}

}  // namespace
