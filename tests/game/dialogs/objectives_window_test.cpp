#include "game/dialogs/objectives_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/objective_report.h"
#include "game/data/options_file.h"
#include "game/dialogs/peace_window.h"
#include "game/turns/peace_talks.h"
#include "game/mapview/map_view.h"
#include "platform/forms/constants.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/support/game_world.h"
#include "tests/support/list_lines.h"
#include "tests/support/temp_game_folder.h"

namespace {

using Lines = std::vector<std::string>;

// Three nations on a 6 x 6 map: Alvora (1) and Corvenia (3) on side North, Belmark (2) on side South;
// five objectives: Alvora's city (1) and port (2, held by Belmark, a Belmark unit in it), Belmark's
// city (3, held by Alvora), Belmark's oil field (4, held 1 turn) and Corvenia's village (5).
class ObjectiveReportTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(6, 6, {{0, 4, 2, 2, 0}}, 3, 2);
    const char* const names[] = {"", "Alvora", "Belmark", "Corvenia"};
    // The nations file's arrays.
    NationRecord.name.Redim(3);
    NationRecord.home_code.Redim(3);
    NationRecord.display_order.Redim(3);
    NationRecord.rd_level.Redim(3);
    for (int n = 1; n <= 3; ++n) {
      NationRecord.name(n) = names[n];
      NationRecord.home_code(n) = static_cast<int16_t>(n);
      NationRecord.display_order(n) = static_cast<int16_t>(n);
    }
    NationRecord.side(2) = 2;
    NationRecord.production_factor(1) = 1.5f;
    NationRecord.production_factor(2) = 2.0f;
    SideRecord.name(1) = "North";
    SideRecord.name(2) = "South";
    terrain_names.Redim(19);
    terrain_names(1) = "Clear";
    terrain_names(5) = "City";
    terrain_names(14) = "Port";
    objective_count = 5;
    objectives.Redim(5, 5);
    struct Row { int x, y, owner, side, home, held, kind, terrain; };
    const Row rows[] = {{1, 1, 1, 1, 1, 5, 2, 5}, {2, 3, 2, 2, 1, 4, 1, 14}, {4, 4, 1, 1, 2, 3, 2, 5},
                        {5, 0, 2, 2, 2, 1, 3, 1},  {0, 5, 3, 1, 3, 2, 0, 1}};
    for (int i = 1; i <= 5; ++i) {
      const Row& r = rows[i - 1];
      const int fields[] = {r.x, r.y, r.owner, r.side, r.home, r.held};
      for (int f = 0; f <= 5; ++f) objectives(i, f) = static_cast<int16_t>(fields[f]);
      control_map.Cell(r.x, r.y, 1) = static_cast<uint8_t>(r.kind);
      terrain_map.Cell(r.x, r.y, 0) = static_cast<uint8_t>(r.terrain);
    }
    PlaceUnitInHex(2, 3, 1);
    scenario_type = 1;
    Prestige_Production = 1;
    current_nation = 1;
    dialog_kind = 0;
  }
  void TearDown() override {
    ResetTestHooks();
    EraseAllGameTables();
    terrain_names.Erase();
    unit_count = objective_count = side_count = current_nation = scenario_type = dialog_kind = 0;
    nation_count = 0;
    Prestige_Production = 0;
    ObjectivesWindow::list_mode = 0;
  }
};

TEST_F(ObjectiveReportTest, DetailLinesNameEveryObjectiveTheNationHoldsOrCallsHome) {
  EXPECT_EQ(ObjectiveDetailLines(1), (Lines{"   1 (   1,   1 )  P: Alvora held 5 turns. City",
                                            "   2 (   2,   3 )  S: Belmark ( Alvora )  held 4 turns. Port",
                                            "   3 (   4,   4 )  P: Alvora ( Belmark )  held 3 turns. City"}));
  // Corvenia's number is not its side's: the side of the holder is named.
  EXPECT_EQ(ObjectiveDetailLines(3), (Lines{"   5 (   0,   5 )  N: Corvenia ( North )   held 2 turns. Clear"}));
  objectives(5, 0) = 12345;
  EXPECT_EQ(ObjectiveDetailLines(3)[0].substr(0, 11), "   5 (2345,") << "long numbers keep their last four characters";
}

TEST_F(ObjectiveReportTest, TheSummaryCountsHomeObjectivesAndTheIncomeOfHoldings) {
  // Home objectives by holder; then income: the own city 2 x 1.5, Belmark's city halved, 1 x 2.
  EXPECT_EQ(IncomeSummaryLines(1), (Lines{" Summary ", "Alvora (2 objectives )",
                                          "Alvora controls 1 (2 objective points. )  with 0 units. $3",
                                          "Belmark controls 1 (1 objective points. )  with 1 units. $2",
                                          "Income Summary", "Alvora: $3", "Belmark: $2", "Total: $5"}));
  // An oil field held one turn yields nothing; Alvora's port held by Belmark yields half: 1 / 2 x 1.5.
  EXPECT_EQ(IncomeSummaryLines(2), (Lines{" Summary ", "Belmark (2 objectives )",
                                          "Alvora controls 1 (2 objective points. )  with 0 units. $4",
                                          "Belmark controls 1 (0 objective points. )  with 0 units. $0",
                                          "Income Summary", "Alvora: $1", "Total: $1"}));
  EXPECT_EQ(IncomeSummaryLines(3), (Lines{" Summary ", "Corvenia (1 objectives )",
                                          "Corvenia controls 1 (0 objective points. )  with 0 units. $0",
                                          "Income Summary", "Total: $0"}));
}

// Income comes from a city or port held 3 turns or more, and is halved where the objective's home
// nation is not the reported nation's home code (a nation may count its home under another's code).
TEST_F(ObjectiveReportTest, IncomeWaitsThreeTurnsAndHalvesByHomeCode) {
  struct Case {
    const char* what;
    int nation, held_of_3, home_code_of_2;
    Lines income;  // the lines from "Income Summary" on
  } cases[] = {
      {"Belmark's city held 3 turns", 1, 3, 2, {"Income Summary", "Alvora: $3", "Belmark: $2", "Total: $5"}},
      {"held 2 turns: nothing yet", 1, 2, 2, {"Income Summary", "Alvora: $3", "Total: $3"}},
      // Belmark counts its home under Alvora's code: Alvora's port yields it whole (1 x 3), not 1.5.
      {"home code, not nation number", 2, 3, 1, {"Income Summary", "Alvora: $3", "Total: $3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    objectives(3, ObjectiveField::turns_held) = static_cast<int16_t>(c.held_of_3);
    NationRecord.home_code(2) = static_cast<int16_t>(c.home_code_of_2);
    NationRecord.production_factor(1) = c.home_code_of_2 == 1 ? 3.0f : 1.5f;
    const Lines lines = IncomeSummaryLines(c.nation);
    const auto from = std::find(lines.begin(), lines.end(), "Income Summary");
    EXPECT_EQ(Lines(from, lines.end()), c.income);
  }
  // The first block follows the home code as well: Alvora's home objectives are Belmark's now.
  EXPECT_EQ(IncomeSummaryLines(2)[1], "Belmark (2 objectives )");
  EXPECT_EQ(IncomeSummaryLines(2)[2], "Alvora controls 1 (2 objective points. )  with 0 units. $6");
}

TEST_F(ObjectiveReportTest, TheReportShowsThePanelAndSwitchesListsAndNations) {
  NationRecord.production(1) = 40;
  NationRecord.fuel_stock(1) = 300;
  NationRecord.ammo_stock(1) = 200;
  NationRecord.naval_budget(1) = 12;
  NationRecord.production_points(1) = 77;
  dialog_kind = kObjectiveReportMode;
  Form17->Show();
  ObjectivesWindow& w = *Form17;
  EXPECT_EQ(w.Caption(), "Objective Screen");
  EXPECT_EQ(w.ScaleWidth(), 720);
  EXPECT_EQ(w.ScaleHeight(), 520);
  EXPECT_FALSE(w.Label1->Visible());
  EXPECT_EQ(w.Label7->Caption(), "Alvora");
  EXPECT_EQ(ListLines(*w.List1), IncomeSummaryLines(1)) << "the list opens with the Summary";
  const Lines panel = {w.Label6[0]->Caption(), w.Label6[1]->Caption(), w.Label6[2]->Caption(),
                       w.Label6[3]->Caption(), w.Label6[4]->Caption(), w.Label6[5]->Caption(),
                       w.Label6[6]->Caption()};
  EXPECT_EQ(panel, (Lines{"1", "2", "1", "0", " 40", "300", "200"}));
  EXPECT_EQ(w.Label2[0]->Caption(), "Naval Budget:  12");
  EXPECT_EQ(w.Label2[3]->Caption(), "Production:  77");

  ClickControl(*w.Label9[0]);
  EXPECT_TRUE(w.Label9[0]->FontBold());
  EXPECT_FALSE(w.Label9[1]->FontBold());
  EXPECT_EQ(ListLines(*w.List1), ObjectiveDetailLines(1));
  for (int row = 0; row < w.List2->ListCount(); ++row)
    if (w.List2->List(row).rfind("Corvenia", 0) == 0) SelectListItem(*w.List2, row);
  EXPECT_EQ(w.Text1->Text(), "Corvenia");
  EXPECT_EQ(ListLines(*w.List1), ObjectiveDetailLines(3));
  ClickControl(*w.Label9[1]);
  EXPECT_EQ(ListLines(*w.List1), IncomeSummaryLines(3));

  Unload(Form17);
  EXPECT_EQ(dialog_kind, 0) << "closing gives the kind back, so game messages show again";
}

TEST_F(ObjectiveReportTest, UnderBattleEconomyTheBudgetsHide) {
  Prestige_Production = 0;
  NationRecord.fuel_stock.Redim(side_count);
  NationRecord.fuel_stock(1) = 90;
  dialog_kind = kObjectiveReportMode;
  Form17->Show();
  EXPECT_FALSE(Form17->Label2[0]->Visible());
  EXPECT_FALSE(Form17->Label2[2]->Visible());
  EXPECT_TRUE(Form17->Label2[3]->Visible());
  EXPECT_EQ(Form17->Label6[5]->Caption(), "90") << "the side's stock";
}

// "Sue for Peace" shows while the reported nation is at war with the acting one and a person plays the
// side to move; it opens the peace negotiations with the acting nation suing the reported one, and the
// label goes once the peace is made.
TEST_F(ObjectiveReportTest, SueForPeaceOffersPeaceToANationAtWar) {
  war_matrix(1, 2) = war_matrix(2, 1) = 1;
  alliance_matrix(1, 2) = alliance_matrix(2, 1) = 0;
  current_side = 1;
  SideRecord.computer(1) = 0;
  dialog_kind = kObjectiveReportMode;
  Form17->Show();
  ObjectivesWindow& w = *Form17;
  auto report = [&w](const std::string& nation) {
    for (int row = 0; row < w.List2->ListCount(); ++row)
      if (w.List2->List(row).rfind(nation, 0) == 0) SelectListItem(*w.List2, row);
  };
  EXPECT_FALSE(w.Label10->Visible()) << "the acting nation itself";
  report("Corvenia");
  EXPECT_FALSE(w.Label10->Visible()) << "at peace";
  report("Belmark");
  EXPECT_TRUE(w.Label10->Visible());
  EXPECT_EQ(w.Label10->Caption(), "Sue for Peace");
  SideRecord.computer(1) = 1;
  report("Corvenia");
  report("Belmark");
  EXPECT_FALSE(w.Label10->Visible()) << "the side to move is the computer's";
  SideRecord.computer(1) = 0;
  report("Corvenia");
  report("Belmark");

  std::string headline;
  OnModalShown([&headline](Form& form) {
    if (auto* peace = dynamic_cast<PeaceWindow*>(&form)) headline = peace->Label1->Caption();
    form.Unload();
  });
  ClickControl(*w.Label10);
  EXPECT_EQ(headline, "Alvora Sues the South for Peace !");
  EXPECT_EQ(peace_suer, 1);
  EXPECT_EQ(peace_victor, 2);
  EXPECT_EQ(war_matrix(1, 2), 0) << "closed at once: an informal peace";
  EXPECT_FALSE(w.Label10->Visible());
  peace_suer = peace_victor = 0;
  peace_terms.Erase();
}

// The start window's "New Player-Help": the note over the black window, closed by its close box or Escape.
class NewPlayerHelpTest : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoBattleFiles(folder_.Path());
    CopyDemoPictures(folder_.Path());
    ShowStartWindowAtFirstStart();
  }
  void TearDown() override { EndDemoGame(); }
  TempGameFolder folder_;
};

TEST_F(NewPlayerHelpTest, TheNoteShowsAndClosesByClickOrKey) {
  for (bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "Escape" : "close box");
    std::string caption, note;
    bool list_hidden = false;
    int yellow = 0;
    OnModalShown([&](Form& form) {
      auto& window = dynamic_cast<ObjectivesWindow&>(form);
      caption = window.Caption();
      note = window.Label1->Caption();
      list_hidden = !window.List1->Visible() && !window.List2->Visible() && !window.Label7->Visible();
      const Screenshot shot = GrabScreen(window);
      for (int32_t pixel : shot.pixels)
        if ((pixel & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 200 && (pixel >> 16 & 0xFF) < 80) ++yellow;
      if (by_key)
        SendKey(window, vbKeyEscape);
      else
        ClickCloseBox(window);
    });
    ClickControl(*Form4->Label12);
    EXPECT_EQ(caption, "Help");
    EXPECT_EQ(note.substr(0, 46), "Auerstadt would be the best scenario to start.");
    EXPECT_NE(note.find("\rClick the help (top left) button after the game starts for key info."), std::string::npos);
    EXPECT_TRUE(list_hidden);
    EXPECT_GT(yellow, 20) << "yellow text on the black window";
    EXPECT_FALSE(Form17.Loaded());
    EXPECT_EQ(dialog_kind, 0);
  }
}

// The report of the Salt Coast opened by F4 on the map, and its clicks that show a hex.
class ObjectiveReportOnTheMap : public DemoMapWindow {
 protected:
  // Moves the view away from hex (x, y): to the map's corner farthest from it.
  static void LookAwayFrom(int x, int y) {
    Form1->Center_Hex(static_cast<int16_t>(x < map_max_x / 2 ? map_max_x : 0),
                      static_cast<int16_t>(y < map_max_y / 2 ? map_max_y : 0));
    Form1->RedrawBuffers();
  }
  static bool InView(int x, int y) {
    return x >= view_left && x < view_left + view_columns && y >= view_top && y < view_top + view_rows;
  }
};

TEST_F(ObjectiveReportOnTheMap, F4OpensTheReportAndADetailLineShowsItsHex) {
  current_nation = objectives(1, ObjectiveField::owner);
  SendKey(*Form1, vbKeyF1 + 3);
  ASSERT_TRUE(Form17.Loaded());
  ObjectivesWindow& w = *Form17;
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Mode(), kObjectiveReportMode);
  EXPECT_EQ(Form1->Caption(), "Objective Reports");
  ClickControl(*w.Label9[0]);
  ASSERT_GT(w.List1->ListCount(), 0);
  const int a = w.List1->ItemData(0);
  const int x = objectives(a, ObjectiveField::x), y = objectives(a, ObjectiveField::y);
  LookAwayFrom(x, y);
  ASSERT_FALSE(InView(x, y));
  SelectListItem(*w.List1, 0);
  EXPECT_TRUE(InView(x, y)) << "the map is centred on the objective of the line";
  EXPECT_EQ(dialog_kind, kObjectiveReportMode);
  Unload(Form17);
  EXPECT_EQ(dialog_kind, 0);
}

// The Detail lines pad their numbers with blanks into columns; as shown, the columns line up: the kind
// of every objective ("P:", "S:" ...) stands at one place, whatever the digits before it.
TEST_F(ObjectiveReportOnTheMap, TheDetailColumnsLineUp) {
  SendKey(*Form1, vbKeyF1 + 3);
  ObjectivesWindow& w = *Form17;
  ClickControl(*w.Label9[0]);
  std::set<std::string> prefixes;
  std::set<int> widths;
  for (int row = 0; row < w.List2->ListCount(); ++row) {
    SelectListItem(*w.List2, row);
    for (const std::string& line : ListLines(*w.List1)) {
      const std::string prefix = line.substr(0, line.find(':') + 1);
      prefixes.insert(prefix);
      widths.insert(w.List1->MeasureText(prefix).width);
    }
  }
  std::set<size_t> digits;
  for (const std::string& prefix : prefixes)
    digits.insert(static_cast<size_t>(std::count_if(prefix.begin(), prefix.end(), [](char c) { return c >= '0' && c <= '9'; })));
  ASSERT_GT(digits.size(), 1u) << "the demo's objectives give numbers of one and of two digits";
  EXPECT_EQ(widths.size(), 1u) << "the kinds stand at " << widths.size() << " places";
}

// A nation picked in the report's list shows its own flag on the screen at once, beside its name.
TEST_F(ObjectiveReportOnTheMap, ANationPickedShowsItsFlagAtOnce) {
  SendKey(*Form1, vbKeyF1 + 3);
  ObjectivesWindow& w = *Form17;
  ASSERT_GT(w.List2->ListCount(), 1);
  for (int row = w.List2->ListCount() - 1; row >= 0; --row) {
    SelectListItem(*w.List2, row);
    const int n = w.report_nation;
    ASSERT_GE(n, 1);
    EXPECT_EQ(w.List2->List(row).rfind(NationRecord.name(n), 0), 0u) << "the nation named on the row";
    EXPECT_EQ(w.Label7->Caption(), NationRecord.name(n));
    DoEvents();
    // Read where the screen shows it: on a narrow screen the window shows its inside scrolling.
    const Screenshot shot = GrabWholeScreen();
    const int fx = w.Label4->ScreenLeft() + 2, fy = w.Label4->ScreenTop() + 2;
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{3, 3}, {10, 7}, {18, 11}})
      EXPECT_EQ(shot.Pixel(fx + dx, fy + dy), flag_strip_dc.GetPixel(21 * n + dx, dy)) << NationRecord.name(n) << " " << dx << "," << dy;
  }
}

TEST_F(ObjectiveReportOnTheMap, ASummaryLineOrAnOutOfDateLineShowsNothing) {
  current_nation = objectives(1, ObjectiveField::owner);
  SendKey(*Form1, vbKeyF1 + 3);
  ObjectivesWindow& w = *Form17;
  ASSERT_FALSE(w.ShowsDetail());
  // The list opens with the Summary while the mode still says Detail: its lines name no objective.
  LookAwayFrom(0, 0);
  const int left = view_left, top = view_top;
  SelectListItem(*w.List1, 0);
  EXPECT_EQ(view_left, left);
  EXPECT_EQ(view_top, top);
  ClickControl(*w.Label9[0]);
  const int rows = w.List1->ListCount();
  ASSERT_GT(rows, 0);
  objective_count = 0;  // the tables changed under the open report
  SelectListItem(*w.List1, rows - 1);
  EXPECT_EQ(view_left, left) << "no centring on hex (0, 0)";
  EXPECT_EQ(view_top, top);
}

}  // namespace
