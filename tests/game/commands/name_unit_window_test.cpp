// The Name Unit window: the player names the selected unit and its headquarters, with OK or Cancel.

#include "game/commands/name_unit_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/dialogs/message_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

// Four units: 1 the unit being named (side 1, headquarters 3), 2 a unit of side 1 that commands no one,
// 3 its present headquarters, 4 a unit of side 2.
class NameUnit : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(4, 4, {{}, {}, {}, {.side = 2}});
    OpenUnitNameFile();
    for (int16_t u = 1; u <= 4; ++u) WriteUnitName(u, "Unit " + std::to_string(u));
    WriteUnitName(1, "Old Name");
    SetUnitFields(1, {{cmdr, 3}});
    SetUnitFields(3, {{command_level, 2}});
    cur_unit = 1;
  }
  void TearDown() override {
    CloseAllFiles();
    ResetTestHooks();
    EraseAllGameTables();
    cur_unit = 0;
  }
  // Shows the window modally as the name button does; `act` works on it while it is up. The messages
  // it shows are read and closed; the list of them is returned.
  static std::vector<std::string> Name(const std::function<void(NameUnitWindow&)>& act) {
    std::vector<std::string> messages;
    OnModalShown([&](Form& window) {
      if (&window == static_cast<Form*>(&*Form12)) {
        messages.push_back(Form12->Label2->Caption());
        window.Unload();
        return;
      }
      act(static_cast<NameUnitWindow&>(window));
    });
    Form10->Show(vbModal);
    OnModalShown(nullptr);
    return messages;
  }
  static std::string NameOf(int u) { return ReadUnitName(static_cast<int16_t>(u)); }
  TempGameFolder folder_;
};

TEST_F(NameUnit, TheWindowOpensWithTheUnitsNameAndHeadquarters) {
  Name([](NameUnitWindow& w) {
    EXPECT_EQ(w.Caption(), "Name Unit");
    EXPECT_EQ(w.Text1->Text(), "Old Name");
    EXPECT_EQ(w.Text2->Text(), "3");
    ClickControl(*w.Label1[0]);
  });
  EXPECT_FALSE(Form10.Loaded());
}

// The headquarters box for OK and for Cancel: what the player is told, the headquarters the unit ends
// with, and whether the new name is kept.
TEST_F(NameUnit, TheHeadquartersBoxForOkAndCancel) {
  const std::string invalid = kNoSuchHeadquarters, other_side = kHeadquartersOfOtherSide;
  struct Case {
    const char* what;
    std::string box;
    int button;  // 0 Cancel, 1 OK
    std::vector<std::string> told;
    int headquarters;
    bool named;
  };
  const std::vector<Case> cases = {
      {"no headquarters", "0", 1, {}, 0, true},
      {"a live unit of the side", "2", 1, {}, 2, true},
      {"blanks round the number", " 2 ", 1, {}, 2, true},
      {"its own headquarters", "1", 1, {}, 1, true},
      {"a unit of the other side", "4", 1, {other_side}, 0, true},
      {"a number past the units", "5", 1, {invalid}, 0, true},
      {"a negative number", "-1", 1, {invalid}, 0, true},
      {"an empty box", "", 1, {invalid}, 0, true},
      {"letters", "abc", 1, {invalid}, 0, true},
      {"a fraction", "2.5", 1, {invalid}, 0, true},
      {"a number past the 16-bit range", "99999", 1, {invalid}, 0, true},
      {"Cancel keeps everything", "2", 0, {}, 3, false},
      {"Cancel still checks the number", "5", 0, {invalid}, 3, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const std::vector<std::string> told = Name([&c](NameUnitWindow& w) {
      w.Text1->SetText("New Name");
      w.Text2->SetText(c.box);
      ClickControl(*w.Label1[c.button]);
    });
    EXPECT_EQ(told, c.told) << c.what;
    EXPECT_EQ(unit_table(1, cmdr), c.headquarters) << c.what;
    EXPECT_EQ(NameOf(1), c.named ? "New Name            " : "Old Name            ") << c.what;
  }
}

// A destroyed headquarters is refused like one of the other side; a new headquarters that commanded no
// one becomes a commander, while one that already commands keeps its level.
TEST_F(NameUnit, TheHeadquartersBecomesACommander) {
  unit_table(2, strength) = 0;
  EXPECT_EQ(Name([](NameUnitWindow& w) {
              w.Text2->SetText("2");
              ClickControl(*w.Label1[1]);
            }),
            (std::vector<std::string>{kHeadquartersOfOtherSide}));
  EXPECT_EQ(unit_table(1, cmdr), 0);
  unit_table(2, strength) = 5;
  Name([](NameUnitWindow& w) {
    w.Text2->SetText("2");
    ClickControl(*w.Label1[1]);
  });
  EXPECT_EQ(unit_table(2, command_level), 1);
  Name([](NameUnitWindow& w) {
    w.Text2->SetText("3");
    ClickControl(*w.Label1[1]);
  });
  EXPECT_EQ(unit_table(3, command_level), 2);
}

// A long name is cut to 20 characters. With the window itself in focus, typed characters go to the
// name, Backspace takes its last character and Enter is OK.
TEST_F(NameUnit, NamesAreCutAndTheWindowTakesKeys) {
  Name([](NameUnitWindow& w) {
    w.Text1->SetText("The Longest Name Ever Given");
    ClickControl(*w.Label1[1]);
  });
  EXPECT_EQ(NameOf(1), "The Longest Name Eve");
  Name([](NameUnitWindow& w) {
    w.Text1->SetText("Abc");
    SendKey(w, vbKeyBack);
    SendKey(w, vbKeyA + 23);
    SendKey(w, vbKeyReturn);
  });
  EXPECT_FALSE(Form10.Loaded());
  EXPECT_EQ(NameOf(1), "Abx                 ");
}

}  // namespace
