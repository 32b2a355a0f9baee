#include "game/dialogs/casualties_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/commands/stack_panel.h"
#include "game/data/game_state.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/fire/fire_results.h"
#include "game/fire/unit_elimination.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/support/game_world.h"
#include "tests/support/list_lines.h"
#include "tests/support/temp_game_folder.h"

namespace {

using Lines = std::vector<std::string>;

// A loss-log record as the fire writes it.
std::string LossRecord(int16_t nation, std::string name, int16_t x, int16_t y) {
  auto word = [](int16_t value) {
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
  };
  name.resize(20, ' ');
  return word(nation) + name + word(x) + word(y);
}

// Four nations on three sides with known losses: Alvora (1) and Corvenia (3) on North, Belmark (2) on
// South, Drusia (4) on a third side.
class CasualtiesTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(4, 4, {{0, 3, 1, 1, 0}, {0, 2, 4, 3, 0}}, 4, 3);
    const char* const names[] = {"", "Alvora", "Belmark", "Corvenia", "Drusia"};
    NationRecord.name.Redim(4);
    NationRecord.display_order.Redim(4);
    for (int n = 1; n <= 4; ++n) {
      NationRecord.name(n) = names[n];
      NationRecord.display_order(n) = static_cast<int16_t>(n);
    }
    NationRecord.side(2) = 2;
    NationRecord.side(4) = 3;
    SideRecord.name(1) = "North";
    SideRecord.name(2) = "South";
    SideRecord.name(3) = "East";
    struct Loss { int nation, category, factors, units; };
    for (const Loss& l : {Loss{1, 0, 10, 2}, Loss{3, 1, 6, 1}, Loss{2, 4, 5, 1}, Loss{4, 0, 9, 3}}) {
      NationRecord.factors_lost(l.nation, l.category) = l.factors;
      NationRecord.units_lost(l.nation, l.category) = l.units;
    }
    current_side = 2;
    cur_unit = 0;
  }
  void TearDown() override {
    ResetTestHooks();
    EraseAllGameTables();
    unit_count = side_count = current_side = cur_unit = 0;
    nation_count = 0;
  }
  // Shows the window modally and runs `look` on it before closing it.
  static void Open(const std::function<void(CasualtiesWindow&)>& look) {
    bool shown = false;
    OnModalShown([&](Form& form) {
      shown = true;
      look(dynamic_cast<CasualtiesWindow&>(form));
      form.Unload();
    });
    Form3->Show(vbModal);
    EXPECT_TRUE(shown);
  }
  TempGameFolder folder_;
};

TEST_F(CasualtiesTest, TheSideColumnsSumTheirNationsAndThePanelShowsOneNation) {
  Open([](CasualtiesWindow& w) {
    EXPECT_EQ(w.Caption(), "Casualties");
    EXPECT_EQ(w.Label1[0]->Caption(), "Infantry");
    EXPECT_EQ(w.Label1[17]->Caption(), "Naval Trans");
    EXPECT_EQ(w.Label1[18]->Caption(), "Totals");
    EXPECT_EQ((Lines{w.Label2[0]->Caption(), w.Label2[1]->Caption(), w.Label2[2]->Caption(), w.Label2[3]->Caption(),
                     w.Label2[19]->Caption()}),
              (Lines{"North", " 10 ( 2 )", " 6 ( 1 )", " 0 ( 0 )", " 16 ( 3 )"}))
        << "Drusia's losses on the third side count in no column";
    EXPECT_EQ(w.Label3[5]->Caption(), " 5 ( 1 )");
    EXPECT_EQ(w.Label3[19]->Caption(), " 5 ( 1 )") << "the total reads as the rows above it";
    // No current unit: the first nation of the side to move.
    EXPECT_EQ(w.Label7->Caption(), "Belmark");
    EXPECT_EQ(w.Label8[4]->Caption(), "5");
    EXPECT_EQ(w.Label8[18]->Caption(), "5") << "plain, as the rows above it";
    for (int row = 0; row < w.List2->ListCount(); ++row)
      if (w.List2->List(row).rfind("Drusia", 0) == 0) SelectListItem(*w.List2, row);
    EXPECT_EQ(w.Label7->Caption(), "Drusia");
    EXPECT_EQ(w.Label8[0]->Caption(), "9") << "the panel shows a third side's nation";
    EXPECT_EQ(w.Label8[18]->Caption(), "9") << "factors only; the units are not counted";
  });
}

// The heading: the two side names and the nation's name start at one height clear of the window's
// top, a side's name of two lines among them, and "Factors  (Units)" stands under the tallest, above
// the first row.
TEST_F(CasualtiesTest, TheHeadingsStandInOneRowUnderTheTopEdge) {
  SideRecord.name(2) = "Southern / Mountain Army";
  Open([](CasualtiesWindow& w) {
    EXPECT_EQ(w.Label3[0]->Caption(), "Southern / Mountain Army");
    EXPECT_GT(w.Label3[0]->MeasureText(w.Label3[0]->Caption(), w.Label3[0]->Width()).height,
              w.Label3[0]->MeasureText("X").height)
        << "the fixture's side name takes two lines";
    for (Label* heading : {w.Label2[0], w.Label3[0], w.Label7}) {
      EXPECT_GE(heading->Top(), 4) << heading->Name() << " stands clear of the top edge";
      EXPECT_EQ(heading->Top(), w.Label2[0]->Top()) << heading->Name();
    }
    EXPECT_GE(w.Label5->Top(), w.Label3[0]->Top() + w.Label3[0]->MeasureText(w.Label3[0]->Caption(), w.Label3[0]->Width()).height);
    EXPECT_LE(w.Label5->Top() + w.Label5->Height(), w.Label2[1]->Top());
  });
}

TEST_F(CasualtiesTest, TheLastUnitChoosesTheNation) {
  cur_unit = unit_count;  // Drusia's unit, the last of the table
  Open([](CasualtiesWindow& w) { EXPECT_EQ(w.Label7->Caption(), "Drusia"); });
}

TEST_F(CasualtiesTest, TheLossListReadsWholeRecordsAndChecksTheirNations) {
  WriteWholeFile(LossLogPath(2), LossRecord(2, "Rifles", 3, 4) + LossRecord(99, "Lost Guns", 1, 2) + "part of one");
  Open([](CasualtiesWindow& w) {
    EXPECT_TRUE(w.List1->Visible());
    EXPECT_EQ(ListLines(*w.List1),
              (Lines{"Belmark: Rifles               ( 3, 4)", ": Lost Guns            ( 1, 2)"}));
  });
  current_side = 1;  // North lost nothing while the others moved: no log, no list
  Open([](CasualtiesWindow& w) { EXPECT_FALSE(w.List1->Visible()); });
}

// The Salt Coast: the landing side's fire destroys two of the coast's units during the landing side's
// turn, which the coast's side then reads in its report, and a click shows where one fell.
class CasualtiesOfTheDemoBattle : public DemoMapWindow {};

TEST_F(CasualtiesOfTheDemoBattle, TheSideToMoveSeesWhatItLostWhileOthersMoved) {
  PlaceWaitingUnits(2);
  std::vector<int16_t> lost;
  for (int16_t u = 1; u <= unit_count && lost.size() < 2; ++u)
    if (unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::strength) > 0 &&
        unit_table(u, UnitField::status) == 0 && unit_table(u, UnitField::clss) < 15)
      lost.push_back(u);
  ASSERT_EQ(lost.size(), 2u);
  current_side = 2;
  for (int16_t u : lost) ApplyStrengthLoss(u, unit_table(u, UnitField::strength));
  ASSERT_EQ(FileLength(LossLogPath(1)), 2 * kLossRecordSize);

  current_side = 1;
  Lines lines;
  int shown_x = -1, shown_y = -1;
  OnModalShown([&](Form& form) {
    auto& w = dynamic_cast<CasualtiesWindow&>(form);
    lines = ListLines(*w.List1);
    SelectListItem(*w.List1, 1);
    shown_x = stack_hex_x;
    shown_y = stack_hex_y;
    form.Unload();
  });
  Form1->ShowCasualties();
  ASSERT_EQ(lines.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const int16_t u = lost[i];
    EXPECT_EQ(lines[i].rfind(NationRecord.name(unit_table(u, UnitField::nation)) + ": " + ReadUnitName(u), 0), 0u)
        << lines[i];
  }
  EXPECT_EQ(shown_x, unit_table(lost[1], UnitField::mapx)) << "the hex where the unit fell";
  EXPECT_EQ(shown_y, unit_table(lost[1], UnitField::mapy));
}

}  // namespace
