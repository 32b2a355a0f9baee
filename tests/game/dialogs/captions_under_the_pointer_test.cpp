// The windows whose captions turn bold under the pointer, one table of them: a pointer passing from one
// caption straight onto the next, with no move over the window's background between them, leaves only
// the caption under it bold.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/dialogs/combat_results_window.h"
#include "game/dialogs/debug_window.h"
#include "game/dialogs/player_control_window.h"
#include "game/dialogs/unit_editor_window.h"
#include "game/mapview/display_options_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// A window shown, the captions the pointer passes over in turn, a control beside them that the pointer
// leaves the last for (none: only the captions), and the captions bold as the window's current choices.
struct Shown {
  Form* window;
  std::vector<Label*> captions;
  Control* beside = nullptr;
  std::vector<Label*> chosen;
};

struct Case {
  const char* window;
  std::function<Shown()> show;
};

// The captions of `captions` drawn bold, by caption.
std::vector<std::string> BoldOnes(const std::vector<Label*>& captions) {
  std::vector<std::string> bold;
  for (const Label* caption : captions)
    if (caption->FontBold()) bold.push_back(caption->Caption());
  return bold;
}

class CaptionsUnderThePointer : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    // Two coalitions of one nation each, the second played by the computer.
    MakeSmallWorld(4, 4, {}, 2, 2);
    NationRecord.name(1) = "Alvora";
    NationRecord.name(2) = "Belmark";
    NationRecord.side(1) = 1;
    NationRecord.side(2) = 2;
    SideRecord.name(1) = "North";
    SideRecord.name(2) = "South";
    SideRecord.computer(2) = 1;
    NationRecord.ai_posture(2) = 1;
    turn = 1;
    current_side = 1;
    current_nation = 1;
  }
  void TearDown() override {
    for (Form* window : shown_) window->Unload();
    DeleteUnloadedForms();
    ResetTestHooks();
    ClearGameState();
    turn = current_side = current_nation = 0;
    debug_mode = 0;
    results_window_top = results_window_left = -1;
  }
  Shown Show(Form& window, std::vector<Label*> captions, Control* beside = nullptr, std::vector<Label*> chosen = {}) {
    window.Show(vbModeless);
    shown_.push_back(&window);
    return {&window, std::move(captions), beside, std::move(chosen)};
  }
  TempGameFolder folder_;
  std::vector<Form*> shown_;
};

TEST_F(CaptionsUnderThePointer, OnlyTheCaptionUnderThePointerIsBold) {
  const Case cases[] = {
      {"player control",
       [this] {
         PlayerControlWindow& w = *Form2;
         // North, a person's, is chosen as the window opens: its "Human" stays bold.
         return Show(w, {w.Label2[1], w.Label3[0], w.Label3[1], w.Label3[2], w.Label4}, nullptr, {w.Label2[0]});
       }},
      {"debug",
       [this] {
         DebugWindow& w = *Form11;
         return Show(w, {w.Label2, w.Label9, w.Label13, w.Label15, w.Label18, w.Label20});
       }},
      {"unit editor",
       [this] {
         UnitEditorWindow& w = *Form16;
         return Show(w, {w.Label2[0], w.Label2[1], w.Label2[2], w.Label2[3], w.Label2[4]});
       }},
      {"strategic display options",
       [this] {
         StrategicDisplayOptionsWindow& w = *ZoomOpt;
         return Show(w, {w.Label4[0], w.Label4[1], w.Label5[3], w.Label3[17], w.Label6, w.Label7, w.Label1});
       }},
      {"combat results",
       [this] {
         CombatResultsWindow& w = *Form21;
         return Show(w, {w.Label1}, w.List1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const Shown shown = c.show();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(BoldOnes(shown.captions), std::vector<std::string>{}) << "on opening";
    for (Label* under : shown.captions) {
      MouseMoveOn(*under, 2, 2);
      EXPECT_EQ(BoldOnes(shown.captions), std::vector<std::string>{under->Caption()}) << "the pointer on " << under->Caption();
      EXPECT_EQ(BoldOnes(shown.chosen).size(), shown.chosen.size()) << "the current choices, the pointer on " << under->Caption();
    }
    if (shown.beside) {
      MouseMoveOn(*shown.beside, 2, 2);
      EXPECT_EQ(BoldOnes(shown.captions), std::vector<std::string>{}) << "the pointer on " << shown.beside->Name();
    }
    shown.window->Unload();
    DeleteUnloadedForms();
    shown_.clear();
  }
}

}  // namespace
