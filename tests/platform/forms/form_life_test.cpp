// The life of a window as the game's code relies on it: load on first reference, modal showing,
// unloading (also from inside its own handler) and loading again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/application.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"

namespace {

std::vector<std::string> events;  // what the windows below did, in order

// A small question window: OK closes it after recording, Quit unloads it from its own handler.
class QuestionWindow : public Form {
 public:
  QuestionWindow() {
    SetCaption("Question");
    Move(1500, 1500, 4500, 3000);
    Label1->SetCaption("Go on ?");
    Command1->SetCaption("&OK");
    Command1->Click = [this] { Command1_Click(); };
    Command2->SetCaption("Quit");
    Command2->Click = [this] { Command2_Click(); };
  }
  void Form_Load() override {
    events.push_back("load");
    if (unload_as_it_loads) Unload();
  }
  void Form_Activate() override { events.push_back("activate"); }
  void Form_QueryUnload(int& cancel, int unload_mode) override {
    events.push_back("query " + std::to_string(unload_mode));
    cancel = refuse_close ? 1 : 0;
  }
  void Form_Unload(int&) override { events.push_back("unload"); }
  void Command1_Click() {
    events.push_back("ok");
    Hide();
  }
  void Command2_Click() {
    Unload();
    // The window's members are still there after it unloaded itself.
    events.push_back("after unload: " + Label1->Caption());
  }

  Label* Label1 = Add<Label>("Label1", 10, 10, 200, 20);
  CommandButton* Command1 = Add<CommandButton>("Command1", 10, 40, 80, 25);
  CommandButton* Command2 = Add<CommandButton>("Command2", 100, 40, 80, 25);
  bool refuse_close = false;
  inline static int times_loaded = 0;  // kept across unloads
  inline static bool unload_as_it_loads = false;  // Form_Load unloads the window, as a failed start does
};

FormHandle<QuestionWindow> Form13;

// A window the person works in, which asks its question in the modal window above.
class WorkWindow : public Form {
 public:
  WorkWindow() { SetCaption("Work"); }
  void Form_Activate() override { events.push_back("work activate"); }
};

FormHandle<WorkWindow> Form7;

class FormLifeTest : public testing::Test {
 protected:
  void SetUp() override { events.clear(); }
  void TearDown() override {
    Unload(Form13);
    Unload(Form7);
    ResetTestHooks();
  }
};

TEST_F(FormLifeTest, ReferenceLoadsTheWindowOnceAndUnloadForgetsIt) {
  EXPECT_FALSE(Form13.Loaded());
  EXPECT_EQ(Form13->Caption(), "Question");
  Form13->Label1->SetCaption("changed");
  EXPECT_TRUE(Form13.Loaded());
  EXPECT_EQ(events, (std::vector<std::string>{"load"}));
  EXPECT_FALSE(Form13->Visible());

  Unload(Form13);
  EXPECT_FALSE(Form13.Loaded());
  EXPECT_EQ(events, (std::vector<std::string>{"load", "query 1", "unload"}));
  // A later reference loads a fresh window: its controls start again from their design state.
  EXPECT_EQ(Form13->Label1->Caption(), "Go on ?");
  EXPECT_EQ(events.back(), "load");
}

TEST_F(FormLifeTest, CodeAfterModalShowRunsWhenTheWindowHasClosed) {
  OnModalShown([](Form& shown) {
    events.push_back("shown " + shown.Caption() + (shown.IsModal() ? " modal" : ""));
    ClickControl(*static_cast<QuestionWindow&>(shown).Command1);
  });
  Form13->Show(vbModal);
  events.push_back("after show");
  EXPECT_EQ(events, (std::vector<std::string>{"load", "activate", "shown Question modal", "ok", "after show"}));
  EXPECT_FALSE(Form13->Visible());
  EXPECT_TRUE(Form13.Loaded());
}

// Closing a modal window gives the activation back to the window the person was in, whose
// Form_Activate runs again before the code after the modal Show goes on.
TEST_F(FormLifeTest, TheWindowBelowIsActiveAgainOnceTheModalWindowHasClosed) {
  Form7->Show();
  OnModalShown([](Form& shown) { ClickControl(*static_cast<QuestionWindow&>(shown).Command1); });
  Form13->Show(vbModal);
  events.push_back("after show");
  EXPECT_EQ(events, (std::vector<std::string>{"work activate", "load", "activate", "ok", "work activate", "after show"}));
}

TEST_F(FormLifeTest, AfterTheProgramWasEndedTheNextTestsModalWindowsStillRun) {
  EndProgram();
  ResetTestHooks();
  OnModalShown([](Form& shown) { ClickControl(*static_cast<QuestionWindow&>(shown).Command1); });
  Form13->Show(vbModal);
  EXPECT_EQ(events.back(), "ok");
}

TEST_F(FormLifeTest, AModalWindowLeftOpenByATestIsHiddenSoNoTestWaits) {
  Form13->Show(vbModal);
  EXPECT_FALSE(Form13->Visible());
}

TEST_F(FormLifeTest, AWindowMayUnloadItselfInsideItsOwnHandler) {
  OnModalShown([](Form& shown) { ClickControl(*static_cast<QuestionWindow&>(shown).Command2); });
  Form13->Show(vbModal);
  events.push_back("after show");
  EXPECT_FALSE(Form13.Loaded());
  EXPECT_EQ(events, (std::vector<std::string>{"load", "activate", "query 1", "unload", "after unload: Go on ?",
                                              "after show"}));
  DeleteUnloadedForms();
  Form13->Show();
  EXPECT_TRUE(Form13->Visible());
  EXPECT_EQ(events.back(), "activate");
}

// A window whose Form_Load unloads it (a start that fails) and which is shown through its handle loads
// once: the Show does not run Form_Load a second time, and nothing shows.
TEST_F(FormLifeTest, AWindowThatUnloadsItselfAsItLoadsIsNotLoadedAgainByItsShow) {
  QuestionWindow::unload_as_it_loads = true;
  Form13->Show();
  QuestionWindow::unload_as_it_loads = false;
  EXPECT_FALSE(Form13.Loaded());
  EXPECT_EQ(events, (std::vector<std::string>{"load", "query 1", "unload"}));
  EXPECT_TRUE(LoadedForms().empty());
}

TEST_F(FormLifeTest, TheCloseBoxAsksTheWindowWhichMayRefuse) {
  Form13->Show();
  Form13->refuse_close = true;
  ClickCloseBox(*Form13);
  EXPECT_TRUE(Form13.Loaded());
  Form13->refuse_close = false;
  ClickCloseBox(*Form13);
  EXPECT_FALSE(Form13.Loaded());
  EXPECT_EQ(events, (std::vector<std::string>{"load", "activate", "query 0", "query 0", "unload"}));
}

TEST_F(FormLifeTest, StaticMembersOutliveAnUnload) {
  QuestionWindow::times_loaded = 0;
  ++Form13->times_loaded;
  Unload(Form13);
  ++Form13->times_loaded;
  EXPECT_EQ(QuestionWindow::times_loaded, 2);
}

}  // namespace
