// Texts cut by their controls: what a control cuts, measured in its font the way it lays the text out,
// and the watch that finds every one a shown window shows, naming the window, the control and the text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/temporary_folder.h"

namespace {

class TextsWindow : public Form {
 public:
  TextsWindow() {
    SetCaption("Texts");
    Move(0, 0, 6000, 4500);
  }
  Label* Label1 = Add<Label>("Label1", 4, 4, 100, 40);
  Label* Label2 = Add<Label>("Label2", 4, 50, 100, 40);
  ListBox* List1 = Add<ListBox>("List1", 120, 4, 120, 80);
  CheckBox* Check1 = Add<CheckBox>("Check1", 120, 100, 100, 20);
  OptionButton* Option1 = Add<OptionButton>("Option1", 120, 124, 100, 20);
  PictureBox* Picture1 = Add<PictureBox>("Picture1", 250, 4, 120, 60);
  CommandButton* Command1 = Add<CommandButton>("Command1", 4, 160, 100, 26);
  Frame* Frame1 = Add<Frame>("Frame1", 120, 160, 120, 80);
  Label* Label4 = Add<Label>("Label4", 8, 24, 100, 20, Frame1);
  Label* Label5 = Add<Label>("Label5", 250, 200, 100, 20);
  FileListBox* File1 = Add<FileListBox>("File1", 4, 200, 100, 60);
  ControlArray<Label> Label3;
  TextsWindow* Init() {
    Add<Label>(Label3, "Label3", 0, 4, 4, 100, 20, Picture1);
    File1->SetPattern("*.map");  // none in the folder the tests run in
    return this;
  }
};

class CutTexts : public testing::Test {
 protected:
  void SetUp() override { window.Init(); }
  void TearDown() override {
    WatchForCutTexts(false);
    window.Unload();
    ResetTestHooks();
  }
  // The height of `lines` lines of the label's font.
  int LinesHigh(const Label& label, int lines) const {
    std::string text = "X";
    for (int k = 1; k < lines; ++k) text += "\rX";
    return label.MeasureText(text).height;
  }
  TextsWindow window;
};

// A label wraps its caption at its width: it cuts a word wider than its lines and more lines than its
// height holds, one line or wrapped; a frame takes room of its own.
TEST_F(CutTexts, ALabelCutsAWordWiderThanItsLinesAndLinesItsHeightCannotHold) {
  Label& label = *window.Label1;
  const std::string words = "Drusian Heavy Tanks assigned to unit";
  const TextExtent one_line = label.MeasureText(words);
  label.Move(4, 4, one_line.width, one_line.height);
  EXPECT_EQ(HowControlCutsText(label, words), "") << "one line that fits";
  label.Move(4, 4, one_line.width - 1, one_line.height);
  EXPECT_NE(HowControlCutsText(label, words), "") << "a pixel too narrow: it wraps to two lines in one";
  label.Move(4, 4, one_line.width - 1, 2 * one_line.height);
  EXPECT_EQ(HowControlCutsText(label, words), "") << "wrapped onto a second line it has room for";
  label.Move(4, 4, one_line.width - 1, LinesHigh(label, 2) - 1);
  EXPECT_NE(HowControlCutsText(label, words), "") << "the second line shows only its top pixels";

  const int word = label.MeasureText("Mountaineers").width;
  label.Move(4, 4, word - 1, LinesHigh(label, 4));
  EXPECT_EQ(HowControlCutsText(label, "Mountaineers"), "a word " + std::to_string(word) + " pixels wide in " +
                                                            std::to_string(word - 1));
  EXPECT_EQ(HowControlCutsText(label, "   "), "") << "blanks show nothing to cut";

  // A frame takes its line and the clear margin inside it.
  label.Move(4, 4, word, LinesHigh(label, 1) + 8);
  EXPECT_EQ(HowControlCutsText(label, "Mountaineers"), "");
  label.SetBorderStyle(1);
  EXPECT_NE(HowControlCutsText(label, "Mountaineers"), "");
  label.SetAlignment(vbCenter);
  label.SetWidth(word + 2);
  EXPECT_EQ(HowControlCutsText(label, "Mountaineers"), "") << "centred, the frame's line is all it takes";
}

// A list cuts a row wider than its rows; the scroll bar takes its room once the rows overflow. A check
// box and an option button keep their captions on one line beside their box.
TEST_F(CutTexts, AListCutsARowWiderThanItAndABoxACaptionWiderThanItsRoom) {
  ListBox& list = *window.List1;
  const std::string row = "Drusian Howitzers -> Ridge Mountaineers Range: 800 meters (+-)";
  list.AddItem("Short");
  const int room_with_few_rows = list.TextRoom().width;
  EXPECT_LT(room_with_few_rows, list.Width());
  EXPECT_EQ(HowControlCutsText(list, "Short"), "");
  EXPECT_NE(HowControlCutsText(list, row), "");
  for (int k = 0; k < 12; ++k) list.AddItem("Short");
  EXPECT_LT(list.TextRoom().width, room_with_few_rows) << "the scroll bar takes its share";

  for (Control* box : std::vector<Control*>{window.Check1, window.Option1}) {
    EXPECT_EQ(HowControlCutsText(*box, "Done"), "") << box->Name();
    EXPECT_NE(HowControlCutsText(*box, "Hand every coalition to the computer"), "") << box->Name();
  }
}

// A command button keeps its caption on one line inside its bevel; a frame keeps its caption on its
// top edge, from where the caption starts to as far from the right edge. An "&" marks an accelerator
// and takes no room. A file list cuts a file's name wider than its rows.
TEST_F(CutTexts, AButtonCutsACaptionWiderThanItsBevelAndAFrameOneWiderThanItsTop) {
  CommandButton& button = *window.Command1;
  const int bevel = button.Width() - button.TextRoom().width;
  EXPECT_GT(bevel, 0) << "the bevel takes room on both sides";
  EXPECT_LT(button.TextRoom().height, button.Height());
  const std::string caption = "Save Scenario As";
  const int wide = button.MeasureText(caption).width;
  button.SetWidth(wide + bevel);
  EXPECT_EQ(HowControlCutsText(button, caption), "");
  EXPECT_EQ(HowControlCutsText(button, "&" + caption), "") << "the accelerator's mark shows no letter";
  button.SetWidth(wide + bevel - 1);
  EXPECT_EQ(HowControlCutsText(button, caption), std::to_string(wide) + " pixels wide in " + std::to_string(wide - 1));
  button.SetWidth(wide + 1);
  EXPECT_NE(HowControlCutsText(button, caption), "") << "inside the button, but over its bevel";
  button.SetHeight(button.MeasureText(caption).height);
  EXPECT_NE(HowControlCutsText(button, caption), "") << "too low for its bevel";
  button.SetHeight(26);

  Frame& frame = *window.Frame1;
  const int margins = frame.Width() - frame.TextRoom().width;
  EXPECT_GE(margins, 0);
  EXPECT_GE(frame.TextRoom().height, frame.MeasureText("X").height) << "one line along its top";
  const std::string title = "Tile terrain of the map";
  const int title_width = frame.MeasureText(title).width;
  frame.SetWidth(title_width + margins);
  EXPECT_EQ(HowControlCutsText(frame, title), "");
  frame.SetWidth(title_width + margins - 1);
  EXPECT_EQ(HowControlCutsText(frame, title),
            std::to_string(title_width) + " pixels wide in " + std::to_string(title_width - 1));

  TemporaryFolder folder;
  folder.Write("short.map", "");
  folder.Write("the landing at the salt coast, second version.map", "");
  folder.Write("notes.txt", "");
  window.File1->SetPath(folder.Path());
  ASSERT_EQ(window.File1->ListCount(), 2);
  button.SetCaption("&Open");
  frame.SetCaption(title);
  WatchForCutTexts(true);
  window.Show();
  std::vector<std::string> cut;
  for (const CutText& text : TakeCutTexts()) cut.push_back(text.control + " " + text.text);
  EXPECT_EQ(cut, (std::vector<std::string>{"Frame1 " + title,
                                           "File1 row 1 the landing at the salt coast, second version.map"}));
}

// A text whole in its control is still cut where it stands past an edge of what holds the control: its
// window's inner area, or the frame or picture box it sits in. A text that ends inside is whole, however
// far the control itself reaches.
TEST_F(CutTexts, ATextPastTheEdgeOfItsWindowOrFrameIsCut) {
  window.Show();
  Label& label = *window.Label5;  // on the window itself
  const int word = label.MeasureText("Torpedoes").width;
  const int edge = window.ScaleWidth();
  label.Move(edge - 30, 200, 80, 20);
  EXPECT_EQ(HowControlCutsText(label, "Torpedoes"), std::to_string(word - 30) + " pixels past the window's right edge");
  EXPECT_EQ(HowControlCutsText(label, "Bo"), "") << "a short text ends inside the window";
  label.SetAlignment(vbRightJustify);
  label.Move(edge - 80, 200, 80, 20);
  EXPECT_EQ(HowControlCutsText(label, "Torpedoes"), "") << "right-aligned, ending at the window's edge";
  label.SetAlignment(vbLeftJustify);
  label.Move(edge - 80, window.ScaleHeight() - 10, 80, 20);
  EXPECT_EQ(HowControlCutsText(label, "Bombs"),
            std::to_string(label.MeasureText("Bombs").height - 10) + " pixels past the window's bottom edge");
  label.Move(-10, 200, 80, 20);
  EXPECT_EQ(HowControlCutsText(label, "Bombs"), "10 pixels past the window's left edge");
  label.Move(4, 240, 80, 20);
  EXPECT_EQ(HowControlCutsText(label, "Torpedoes"), "");

  // Inside a frame: cut by the frame's edge, though the window has room.
  Label& held = *window.Label4;
  Frame& frame = *window.Frame1;
  held.Move(frame.Width() - 20, 24, 100, 20);
  EXPECT_EQ(HowControlCutsText(held, "Torpedoes"), std::to_string(word - 20) + " pixels past Frame1's right edge");
  held.Move(frame.Width() - word - 2, 24, 100, 20);
  EXPECT_EQ(HowControlCutsText(held, "Torpedoes"), "");
  held.Move(8, frame.Height() - 4, 100, 20);
  EXPECT_EQ(HowControlCutsText(held, "Torpedoes"),
            std::to_string(held.MeasureText("Torpedoes").height - 4) + " pixels past Frame1's bottom edge");
  held.Move(8, 24, 100, 20);
  EXPECT_EQ(HowControlCutsText(held, "Torpedoes"), "");
  // A frame moved partly out of the window takes its contents and its caption with it.
  frame.Move(edge - 40, 160, 120, 80);
  EXPECT_EQ(HowControlCutsText(held, "Torpedoes"), std::to_string(8 + word - 40) + " pixels past the window's right edge");
  const int title = frame.MeasureText("Tile terrain").width;
  EXPECT_EQ(HowControlCutsText(frame, "Tile terrain"),
            std::to_string(frame.LayoutOfText().left + title - 40) + " pixels past the window's right edge");
  frame.Move(120, 160, 120, 80);

  // A list's rows past the window's edge.
  ListBox& list = *window.List1;
  list.AddItem("Tanks");
  list.Move(edge - 20, 4, 120, 80);
  const TextLayout row = list.LayoutOfText();
  EXPECT_EQ(HowControlCutsText(list, "Tanks"),
            std::to_string(row.left + list.MeasureText("Tanks").width - 20) + " pixels past the window's right edge");
  list.Move(120, 4, 120, 80);
  EXPECT_EQ(HowControlCutsText(list, "Tanks"), "");

  // The watch finds a text that a narrower window cuts.
  WatchForCutTexts(true);
  TakeCutTexts();
  label.SetCaption("Torpedoes");
  label.Move(edge - word - 4, 200, 80, 20);
  DoEvents();
  EXPECT_TRUE(TakeCutTexts().empty()) << "whole, with 4 pixels to spare";
  window.SetWidth(window.Width() - 8 * 15);
  DoEvents();
  const std::vector<CutText> cuts = TakeCutTexts();
  ASSERT_EQ(cuts.size(), 1u) << "the narrower window cuts it";
  EXPECT_EQ(cuts[0].control, "Label5");
  EXPECT_EQ(cuts[0].how, "4 pixels past the window's right edge");
}

// The watch finds each kind of cut the wider check reads, on a shown window, naming the control and
// how it cuts; the same control laid out to hold its text shows it whole. A list's rows past its last
// whole row scroll into view and are not cut.
TEST_F(CutTexts, TheWatchFindsButtonsFramesFileRowsAndTextsPastAnEdge) {
  TemporaryFolder folder;
  folder.Write("short.map", "");
  folder.Write("the landing at the salt coast, second version.map", "");
  struct Case {
    const char* name;
    std::function<void(TextsWindow&)> cut;   // lays a control out so that it cuts its text
    const char* control;                     // the control the watch names
    const char* how;                         // how it cuts (the end of the watch's account)
    std::function<void(TextsWindow&)> mend;  // lays it out to show the text whole
  };
  const std::vector<Case> cases = {
      {"a button's caption wider than its bevel",
       [](TextsWindow& w) { w.Command1->SetCaption("Hand every coalition to the computer"); }, "Command1",
       "pixels wide in", [](TextsWindow& w) { w.Command1->SetCaption("&Open"); }},
      {"a frame's caption longer than its top edge",
       [](TextsWindow& w) { w.Frame1->SetCaption("Tile terrain of the whole map"); }, "Frame1", "pixels wide in",
       [](TextsWindow& w) { w.Frame1->SetWidth(w.Frame1->Width() + 200); }},
      {"a file's name wider than the file list",
       [&folder](TextsWindow& w) { w.File1->SetPath(folder.Path()); }, "File1 row 1", "pixels wide in",
       [](TextsWindow& w) { w.File1->SetPattern("short.*"); }},
      {"a label past the window's right edge",
       [](TextsWindow& w) {
         w.Label5->SetCaption("Torpedoes");
         w.Label5->Move(w.ScaleWidth() - 20, 270, 80, 20);
       },
       "Label5", "pixels past the window's right edge",
       [](TextsWindow& w) { w.Label5->Move(w.ScaleWidth() - 80, 270, 80, 20); }},
      {"a label past the window's bottom edge",
       [](TextsWindow& w) {
         w.Label5->SetCaption("Torpedoes");
         w.Label5->Move(4, w.ScaleHeight() - 6, 80, 20);
       },
       "Label5", "pixels past the window's bottom edge",
       [](TextsWindow& w) { w.Label5->Move(4, w.ScaleHeight() - 20, 80, 20); }},
      {"a label inside a picture box past the box's right edge",
       [](TextsWindow& w) {
         w.Label3[0]->SetCaption("Torpedoes");
         w.Label3[0]->Move(w.Picture1->ScaleWidth() - 20, 4, 100, 20);
       },
       "Label3(0)", "pixels past Picture1's right edge",
       [](TextsWindow& w) { w.Label3[0]->Move(4, 4, 100, 20); }},
      {"a label inside a frame past the frame's bottom edge",
       [](TextsWindow& w) {
         w.Label4->SetCaption("Torpedoes");
         w.Label4->Move(8, w.Frame1->Height() - 6, 100, 20);
       },
       "Label4", "pixels past Frame1's bottom edge", [](TextsWindow& w) { w.Label4->Move(8, 24, 100, 20); }},
      {"a frame moved partly out of the window, taking its label with it",
       [](TextsWindow& w) {
         w.Frame1->SetCaption("");
         w.Label4->SetCaption("Torpedoes");
         DoEvents();  // whole where it stands; only the frame moves after
         w.Frame1->Move(w.ScaleWidth() - 40, 160, 120, 80);
       },
       "Label4", "pixels past the window's right edge", [](TextsWindow& w) { w.Frame1->Move(120, 160, 120, 80); }},
  };
  WatchForCutTexts(true);
  window.Show();
  ASSERT_TRUE(TakeCutTexts().empty()) << "the window starts whole";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.cut(window);
    DoEvents();
    const std::vector<CutText> cuts = TakeCutTexts();
    ASSERT_EQ(cuts.size(), 1u) << (cuts.empty() ? "" : Describe(cuts[0]))
                               << (cuts.size() > 1 ? "; " + Describe(cuts[1]) : "");
    EXPECT_EQ(cuts[0].control, c.control);
    EXPECT_NE(cuts[0].how.find(c.how), std::string::npos) << cuts[0].how;
    c.mend(window);
    DoEvents();
    EXPECT_TRUE(TakeCutTexts().empty()) << "laid out to hold it";
    EXPECT_TRUE(CutTextsOf(window).empty());
  }

  // Rows past the list's last whole row are read where scrolling brings them, inside the list.
  window.List1->Move(120, window.ScaleHeight() - 60, 120, 60);
  for (int row = 0; row < 20; ++row) window.List1->AddItem("Tanks " + std::to_string(row));
  DoEvents();
  EXPECT_TRUE(TakeCutTexts().empty()) << "scrolled rows are not cut";
}

// The watch names each cut text of a shown window once, as the window shows, after a change once a
// person could see it, and never one of a hidden control or window.
TEST_F(CutTexts, TheWatchNamesEachCutTextOfAShownWindowOnce) {
  const std::string long_caption = "The Corvenian Mountain Army side has broken, and is running away !";
  window.Label1->SetCaption(long_caption);
  window.Label2->SetCaption(long_caption);
  window.Label2->SetVisible(false);
  window.Check1->SetCaption("Fits");
  WatchForCutTexts(true);
  EXPECT_TRUE(TakeCutTexts().empty()) << "nothing shown yet";

  window.Show();
  std::vector<CutText> cuts = TakeCutTexts();
  ASSERT_EQ(cuts.size(), 1u);
  EXPECT_EQ(cuts[0].window, "(anonymous namespace)::TextsWindow \"Texts\"");
  EXPECT_EQ(cuts[0].control, "Label1");
  EXPECT_EQ(cuts[0].text, long_caption);
  EXPECT_NE(Describe(cuts[0]).find("Label1: \"" + long_caption + "\" ("), std::string::npos) << Describe(cuts[0]);

  // Changes are found once a person could see them: a refresh, window events served, an input.
  window.Label1->SetCaption("Short");
  window.Label1->SetCaption(long_caption + " again");
  window.Check1->SetCaption("Hand every coalition to the computer");
  window.List1->AddItem(long_caption);
  window.Label3[0]->SetCaption(long_caption);
  window.Refresh();
  cuts = TakeCutTexts();
  std::vector<std::string> names;
  for (const CutText& cut : cuts) names.push_back(cut.control);
  EXPECT_EQ(names, (std::vector<std::string>{"Label1", "Check1", "List1 row 0", "Label3(0)"}));

  window.Label2->SetVisible(true);
  window.Label2->SetVisible(false);
  ClickControl(*window.Label1);
  EXPECT_TRUE(TakeCutTexts().empty()) << "hidden again before anyone could see it";
  window.Picture1->SetVisible(false);
  window.Label3[0]->SetCaption(long_caption + "!");
  DoEvents();
  EXPECT_TRUE(TakeCutTexts().empty()) << "inside a hidden picture box";
  window.Picture1->SetVisible(true);
  DoEvents();
  ASSERT_EQ(TakeCutTexts().size(), 1u) << "shown with its picture box";

  window.Label1->SetCaption(long_caption);
  window.Hide();
  window.Refresh();
  EXPECT_TRUE(TakeCutTexts().empty()) << "a hidden window shows nothing";
  WatchForCutTexts(false);
  window.Show();
  EXPECT_TRUE(TakeCutTexts().empty()) << "the watch is off";
  EXPECT_EQ(CutTextsOf(window).size(), 4u) << "Label1, List1's row, Check1 and Label3(0), asked for at once";
}

}  // namespace
