#include "game/dialogs/review_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/commands/button_states.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/dialogs/force_review.h"
#include "game/dialogs/objectives_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using Units = std::vector<int16_t>;

// Side 1 holds Alvora (1) and Corvenia (3); Belmark (2) is on side 2. Alvora has a rifle company, a
// leader of full strength 1, a dead tank, a second company named like a Corvenian unit, a truck whose
// own side word says 2, and an air transport; Corvenia a tank and a company named in lower case.
class ForceReviewTest : public testing::Test {
 protected:
  struct Row { int nation, side, clss, strength, full; const char* name; };
  void SetUp() override {
    ResetTestHooks();
    const std::vector<Row> rows = {
        {1, 1, 0, 5, 5, "Zeta"},   {2, 2, 0, 5, 5, "Foe"},  {3, 1, 1, 4, 4, "Alpha"}, {1, 1, 20, 1, 1, "Beta"},
        {1, 1, 1, 0, 5, "Gone"},   {1, 1, 0, 3, 3, "Alpha"}, {3, 1, 0, 2, 2, "alpha"}, {1, 2, 15, 6, 6, "Mid"},
        {1, 1, 16, 2, 2, "Air"}};
    std::vector<WorldUnit> units;
    for (const Row& r : rows)
      units.push_back({0, static_cast<int16_t>(r.strength), static_cast<int16_t>(r.nation), static_cast<int16_t>(r.side),
                       static_cast<int16_t>(r.clss)});
    MakeSmallWorld(6, 6, units, 3, 2);
    NationRecord.side(2) = 2;
    const char* const names[] = {"", "Alvora", "Belmark", "Corvenia"};
    NationRecord.name.Redim(3);
    NationRecord.display_order.Redim(3);
    for (int n = 1; n <= 3; ++n) {
      NationRecord.name(n) = names[n];
      NationRecord.display_order(n) = static_cast<int16_t>(n);
    }
    NationRecord.ai_posture(3) = 2;
    OpenUnitNameFile();
    for (int u = 1; u <= unit_count; ++u) {
      unit_table(u, UnitField::full_strength) = static_cast<int16_t>(rows[static_cast<size_t>(u - 1)].full);
      WriteUnitName(static_cast<int16_t>(u), rows[static_cast<size_t>(u - 1)].name);
    }
    last_class_index = 20;
    current_side = 1;
    current_nation = 1;
  }
  void TearDown() override {
    ResetTestHooks();
    CloseAllFiles();
    ClearGameState();
    last_class_index = 0;
    current_side = current_nation = 0;
    dialog_kind = 0;
  }
  TempGameFolder folder_;
};

TEST_F(ForceReviewTest, ListingsKeepTheirScopeOrderAndFullStrengthRule) {
  struct Case {
    const char* what;
    Units listed;
    Units expected;
  } cases[] = {
      {"whole side, nation by nation", ReviewSideUnits(), {1, 4, 6, 8, 9, 3, 7}},
      {"one nation, full strength above 1", ReviewNationUnits(), {1, 6, 8, 9}},
      {"class 0 of the whole side", ReviewClassUnits(ReviewScope::kWholeSide, 0), {1, 6, 7}},
      {"class 0 of one nation", ReviewClassUnits(ReviewScope::kSingleNation, 0), {1, 6}},
      {"a leader of full strength 1, whole side", ReviewClassUnits(ReviewScope::kWholeSide, 20), {4}},
      {"a leader of full strength 1, one nation", ReviewClassUnits(ReviewScope::kSingleNation, 20), {}},
      {"by class, whole side", ReviewUnitsByClass(ReviewScope::kWholeSide), {1, 6, 7, 3, 8, 9}},
      {"by class, one nation", ReviewUnitsByClass(ReviewScope::kSingleNation), {1, 6, 8, 9}},
      // Equal names in index order, upper case before lower case; the whole side by the units' own side.
      {"by name, whole side", ReviewUnitsByName(ReviewScope::kWholeSide), {9, 3, 6, 4, 1, 7}},
      {"by name, one nation", ReviewUnitsByName(ReviewScope::kSingleNation), {9, 6, 4, 8, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.listed, c.expected) << c.what;
}

TEST_F(ForceReviewTest, CountRowsTotalCombatClassesAndFactorsOfAll) {
  const ReviewCountRows side = SideCountRows(ReviewSideUnits());
  EXPECT_EQ(side.text[0], "3 (10)");
  EXPECT_EQ(side.text[1], "1 (4)");
  EXPECT_EQ(side.text[2], "0 (0)");
  EXPECT_EQ(side.text[15], "1 (6)");
  EXPECT_EQ(side.text[16], "1 (2)");
  EXPECT_EQ(side.text[20], "1 (1)");
  EXPECT_EQ(side.text[kReviewTotalRow], "4 (23)") << "classes 0 to 14 counted, every class's factors";
  EXPECT_EQ(side.text[kReviewHeadingRow], "Units (factors)");

  const ReviewCountRows nation = NationCountRows(ReviewNationUnits());
  EXPECT_EQ(nation.text[0], "2");
  EXPECT_EQ(nation.text[15], "1");
  EXPECT_EQ(nation.text[16], "0") << "air transports are not counted";
  // Each row its own count: supply and maintenance depots and leaders (full strength 1, so never listed
  // for one nation) count none; the total row counts classes 0 to 14.
  for (int r : {18, 19, 20}) {
    EXPECT_TRUE(nation.written[static_cast<size_t>(r)]) << r;
    EXPECT_EQ(nation.text[static_cast<size_t>(r)], "0") << r;
  }
  EXPECT_EQ(nation.text[kReviewTotalRow], "2");
  EXPECT_EQ(nation.text[kReviewHeadingRow], "Units");

  // A class table longer than the window's rows: the total and its heading stay where they are.
  last_class_index = 24;
  unit_table(1, UnitField::clss) = 22;
  const ReviewCountRows long_table = SideCountRows(ReviewSideUnits());
  EXPECT_EQ(long_table.text[kReviewTotalRow], "3 (23)");
  EXPECT_EQ(long_table.text[kReviewHeadingRow], "Units (factors)");
  EXPECT_TRUE(long_table.written[20]);
}

// Which pictures a row shows: a transport shows what it pulls or carries, a carried unit its carrier.
TEST_F(ForceReviewTest, EachRowShowsTheUnitAndWhatItCarriesOrRidesOn) {
  for (int u = 1; u <= unit_count; ++u) unit_equipment(23, u) = static_cast<int16_t>(100 + u);
  struct Case {
    const char* what;
    int clss, move_mode, load, status, carrier;
    ReviewIcons icons;
  } cases[] = {
      {"a train pulling unit 3", 15, 9, 3, 0, 0, {101, 103, 0}},
      {"a truck", 15, 2, 0, 0, 0, {0, 101, 0}},
      {"an empty ship", 17, 6, 0, 0, 0, {101, 0, 0}},
      {"a ship carrying unit 6", 17, 6, 6, 0, 0, {106, 0, 101}},
      {"a company aboard unit 8", 0, 3, 0, -1, 8, {101, 0, 108}},
      {"a company on the map", 0, 3, 0, 0, 8, {101, 0, 0}},
  };
  for (const Case& c : cases) {
    SetUnitFields(1, {{UnitField::clss, c.clss}, {UnitField::move_mode, c.move_mode}, {UnitField::trans2, c.load},
                      {UnitField::status, c.status}, {UnitField::carrier, c.carrier}});
    const ReviewIcons icons = ReviewIconsOf(1);
    EXPECT_EQ(icons.main, c.icons.main) << c.what;
    EXPECT_EQ(icons.second, c.icons.second) << c.what;
    EXPECT_EQ(icons.small, c.icons.small) << c.what;
  }
}

TEST(ForceReviewMedals, FullMedalsPerHundredAndOnePartMedal) {
  EXPECT_EQ(MedalHeights(250), (std::vector<int>{12, 12, 6}));
  EXPECT_EQ(MedalHeights(500), (std::vector<int>{12, 12, 12, 12, 12}));
  EXPECT_EQ(MedalHeights(720), (std::vector<int>{12, 12, 12, 12, 12}));
  EXPECT_EQ(MedalHeights(99), (std::vector<int>{9})) << "12 x 99 / 100 rounds to 12, kept at 9";
  EXPECT_EQ(MedalHeights(4), (std::vector<int>{})) << "a part medal of height 0 is not drawn";
  EXPECT_EQ(MedalHeights(100), (std::vector<int>{12}));
  EXPECT_EQ(MedalHeights(0), (std::vector<int>{}));
}

TEST_F(ForceReviewTest, TheWindowSwitchesScopeFiltersAndSorts) {
  review->Show(vbModeless);
  ReviewWindow& w = *review;
  EXPECT_EQ(w.Caption(), "Review Forces");
  EXPECT_EQ(w.unit_rows, (Units{1, 4, 6, 8, 9, 3, 7}));
  EXPECT_FALSE(w.Label10->Visible());
  ASSERT_EQ(w.List1->ListCount(), 2);
  EXPECT_EQ(w.List1->List(0), "Alvora H");
  EXPECT_EQ(w.List1->List(1), "Corvenia AI");
  EXPECT_EQ(w.Label2[0]->Caption(), "3 (10)");
  EXPECT_EQ(w.Label2[kReviewTotalRow]->Caption(), "4 (23)");

  SelectListItem(*w.List1, 1);
  EXPECT_EQ(current_nation, 3);
  EXPECT_TRUE(w.Label10->Visible());
  EXPECT_EQ(w.unit_rows, (Units{3, 7}));
  EXPECT_EQ(w.Label2[0]->Caption(), "1");
  EXPECT_EQ(w.Label2[18]->Caption(), "0") << "no total in the depots' row";
  EXPECT_EQ(w.Label2[20]->Caption(), "0") << "the leaders' row is the nation's";
  EXPECT_EQ(w.Label2[kReviewTotalRow]->Caption(), "2") << "the nation's total";
  EXPECT_EQ(w.Label2[kReviewHeadingRow]->Caption(), "Units");
  ClickControl(*w.Label1[21]);
  EXPECT_EQ(w.unit_rows, (Units{3, 7}));
  ClickControl(*w.Label1[0]);
  EXPECT_EQ(w.unit_rows, (Units{7}));

  ClickControl(*w.Label10);
  EXPECT_FALSE(w.Label10->Visible());
  EXPECT_EQ(w.List1->ListIndex(), -1);
  EXPECT_EQ(current_nation, 3) << "the nation picked last stays the current nation";
  EXPECT_EQ(w.unit_rows, (Units{1, 4, 6, 8, 9, 3, 7}));
  ClickControl(*w.Label1[22]);
  EXPECT_EQ(w.unit_rows, (Units{1, 6, 7, 3, 8, 9}));
  ClickControl(*w.Label1[21]);
  EXPECT_EQ(w.unit_rows, (Units{9, 3, 6, 4, 1, 7}));
  ClickControl(*w.Label1[20]);
  EXPECT_EQ(w.unit_rows, (Units{4}));

  // Picking a unit aboard a ship gives it the ship's place.
  SetUnitFields(4, {{UnitField::status, -1}, {UnitField::carrier, 3}, {UnitField::mapx, 0}, {UnitField::mapy, 0}});
  SetUnitFields(3, {{UnitField::mapx, 4}, {UnitField::mapy, 5}});
  MouseDownOn(*w.Label5, vbLeftButton, 10, 10);
  EXPECT_EQ(w.picked_unit, 4);
  EXPECT_EQ(unit_table(4, UnitField::mapx), 4);
  EXPECT_EQ(unit_table(4, UnitField::mapy), 5);
  EXPECT_EQ(w.Label3[0]->Caption(), "Beta                ");
  MouseDownOn(*w.Label5, vbLeftButton, 10, 120);
  EXPECT_EQ(w.picked_unit, 4) << "a press below the last row picks nothing";

  // The statistics of the unit under the pointer; a pointer below the last row changes nothing.
  MouseMoveOn(*w.Label5, 10, 10);
  EXPECT_EQ(w.Label3[0]->Caption(), " 4 Beta                ");
  EXPECT_EQ(w.Label17->Caption(), "Alvora");
  EXPECT_EQ(w.Label3[9]->Caption(), "DISPERSAL #");
  MouseMoveOn(*w.Label5, 10, 120);
  EXPECT_EQ(w.Label3[0]->Caption(), " 4 Beta                ");
  ClickControl(*w.Label11);
  EXPECT_FALSE(review.Loaded());
}

TEST_F(ForceReviewTest, TheScrollBarShowsAboveNineUnits) {
  for (int units : {9, 10}) {
    std::vector<WorldUnit> world(static_cast<size_t>(units), WorldUnit{});
    MakeSmallWorld(6, 6, world, 3, 2);
    current_side = 1;
    review->Show(vbModeless);
    ReviewWindow& w = *review;
    EXPECT_EQ(w.row_count, units);
    EXPECT_EQ(w.VScroll1->Visible(), units == 10) << units << " units";
    EXPECT_EQ(w.VScroll1->Min(), 1);
    EXPECT_EQ(w.VScroll1->Max(), units == 10 ? 2 : 1);
    if (units == 10) {
      w.VScroll1->SetValue(2);
      EXPECT_EQ(w.first_row, 2);
      MouseMoveOn(*w.Label5, 10, 10);
      EXPECT_EQ(w.Label3[0]->Caption().substr(0, 3), " 2 ") << "the first visible row is the second unit";
    }
    review.Unload();
    DeleteUnloadedForms();
  }
}

// The Salt Coast's review, opened by the "rview" button of the map window.
constexpr int kReviewButton = 17;
class ReviewOnTheMap : public DemoMapWindow {
 protected:
  static void PressReviewButton() {
    Form1->ButtonStatus();
    button_enabled(kReviewButton) = -1;
    MouseDownOn(*Form1->Label5[kReviewButton], vbLeftButton, 5, 5);
    MouseUpOn(*Form1->Label5[kReviewButton], vbLeftButton, 5, 5);
  }
  static bool InView(int x, int y) {
    return x >= view_left && x < view_left + view_columns && y >= view_top && y < view_top + view_rows;
  }
};

TEST_F(ReviewOnTheMap, RviewListsTheSideAndAClickShowsAndJumpsToAUnit) {
  CloseTheDeploymentAndStartTurnOne();
  PressReviewButton();
  ASSERT_TRUE(review.Loaded());
  ReviewWindow& w = *review;
  EXPECT_TRUE(w.Visible());
  ASSERT_EQ(w.List1->ListCount(), 2);
  EXPECT_EQ(w.List1->List(0), "Alvora H");
  EXPECT_EQ(w.List1->List(1), "Estrava H");
  EXPECT_GT(w.row_count, 9);
  EXPECT_TRUE(w.VScroll1->Visible());
  EXPECT_EQ(w.Label2[kReviewHeadingRow]->Caption(), "Units (factors)");
  // Nine rows of pictures on the black window.
  const Screenshot shot = GrabScreen(w);
  int coloured = 0;
  for (int y = w.Label5->Top(); y < w.Label5->Top() + w.Label5->Height(); y += 2)
    for (int x = w.Label5->Left() + 2; x < w.Label5->Left() + w.Label5->Width() - 2; x += 2)
      if (shot.Pixel(x, y) != 0) ++coloured;
  EXPECT_GT(coloured, 500) << "unit pictures drawn";

  // The last row: hover shows its figures, a click centres the map on it.
  const int r = 8;
  const float y = static_cast<float>(r * icon_height + 5);
  const int16_t u = w.unit_rows[static_cast<size_t>(r)];
  MouseMoveOn(*w.Label5, 10, y);
  EXPECT_EQ(w.Label3[0]->Caption(), Str(u) + " " + ReadUnitName(u));
  EXPECT_EQ(w.Label9->Caption(), ReadEquipmentName(unit_table(u, UnitField::uRec)));
  Form1->Center_Hex(map_max_x, map_max_y);
  const int ux = unit_table(u, UnitField::mapx), uy = unit_table(u, UnitField::mapy);
  const int16_t before = cur_unit;
  MouseDownOn(*w.Label5, vbLeftButton, 10, y);
  EXPECT_EQ(w.picked_unit, u);
  EXPECT_EQ(cur_unit, before) << "the active unit is kept";
  EXPECT_TRUE(InView(ux, uy));
  ClickControl(*w.Label4);
  EXPECT_EQ(cur_unit, u);
  EXPECT_FALSE(review.Loaded());

  // Objective Info opens the objectives report; any button of the bar closes the review.
  PressReviewButton();
  ClickControl(*review->Label8);
  EXPECT_TRUE(Form17.Loaded());
  EXPECT_EQ(dialog_kind, kObjectiveReportMode);
  Form17.Unload();
  MouseDownOn(*Form1->Label5[kReviewButton], vbLeftButton, 5, 5);
  EXPECT_FALSE(review.Loaded());
}

// Opened by its button, the window fits an 800 x 600 screen (it was 780 x 660, "Sort by Class" below the
// screen's edge there): every control stands inside it and clear of the others, and both sorts work.
TEST_F(ReviewOnTheMap, TheWindowFitsAnEightHundredBySixHundredScreen) {
  current_side = 1;
  PressReviewButton();
  ASSERT_TRUE(review.Loaded());
  ReviewWindow& w = *review;
  EXPECT_LE(w.Width() / TwipsPerPixelX(), 800);
  EXPECT_LE(w.Height() / TwipsPerPixelY(), 600 - 30) << "room for a title bar on the screen";
  std::vector<const Control*> shown;
  for (const Control* control : w.Controls())
    if (control->Visible()) shown.push_back(control);
  for (const Control* control : shown) {
    EXPECT_LE(control->Left() + control->Width(), w.ScaleWidth()) << control->Name() << "(" << control->Index() << ")";
    EXPECT_LE(control->Top() + control->Height(), w.ScaleHeight()) << control->Name() << "(" << control->Index() << ")";
  }
  for (const Control* sort : {static_cast<const Control*>(w.Label1[21]), static_cast<const Control*>(w.Label1[22])})
    for (const Control* other : shown) {
      if (other == sort) continue;
      const bool apart = sort->Left() + sort->Width() <= other->Left() || other->Left() + other->Width() <= sort->Left() ||
                         sort->Top() + sort->Height() <= other->Top() || other->Top() + other->Height() <= sort->Top();
      EXPECT_TRUE(apart) << sort->Name() << "(" << sort->Index() << ") over " << other->Name() << "(" << other->Index() << ")";
    }
  ClickControl(*w.Label1[22]);
  // Listed position p is element p - 1.
  for (size_t k = 1; k < static_cast<size_t>(w.row_count); ++k)
    EXPECT_LE(unit_table(w.unit_rows[k - 1], UnitField::clss), unit_table(w.unit_rows[k], UnitField::clss)) << "sorted by class";
  ClickControl(*w.Label1[21]);
  for (size_t k = 1; k < static_cast<size_t>(w.row_count); ++k)
    EXPECT_LE(ReadUnitName(w.unit_rows[k - 1]), ReadUnitName(w.unit_rows[k])) << "sorted by name";
}

// In the Crossing at Velm's first turn the Dunmoor Relief Tanks are still on their way: picked in the
// review, "Jump to Unit" turns grey saying when they arrive, and a click on it keeps the window and the
// active unit as they are; a unit on the map picked next makes it green and working again.
TEST(ReviewJumpToUnit, DoesNothingForAUnitNotOnTheMap) {
  TempGameFolder folder;
  OpenDemoBattle(folder.Path(), "velm_crossing.scn");
  ASSERT_TRUE(Form1.Loaded());
  CloseTheDeploymentAndStartTurnOne();
  ASSERT_EQ(current_side, 1);
  const auto relief = static_cast<int16_t>(UnitNamed("Dunmoor Relief Tanks"));
  const auto rifles = static_cast<int16_t>(UnitNamed("Alvoran Rifles"));
  ASSERT_GT(unit_table(relief, UnitField::EnterTurn), turn) << "the relief has not arrived";
  MouseDownOn(*Form1->Label5[kReviewButton], vbLeftButton, 5, 5);
  MouseUpOn(*Form1->Label5[kReviewButton], vbLeftButton, 5, 5);
  ASSERT_TRUE(review.Loaded());
  ReviewWindow& w = *review;
  // Picks unit u in the list as a person does: scrolled to its row, a press on it.
  const auto pick = [&w](int16_t u) {
    const auto found = std::find(w.unit_rows.begin(), w.unit_rows.end(), u);
    ASSERT_NE(found, w.unit_rows.end());
    const int position = static_cast<int>(found - w.unit_rows.begin()) + 1;
    w.VScroll1->SetValue(std::min(position, w.VScroll1->Max()));
    MouseDownOn(*w.Label5, vbLeftButton, 10, static_cast<float>((position - w.first_row) * icon_height + 5));
    ASSERT_EQ(w.picked_unit, u);
  };
  const int16_t active = cur_unit;
  pick(relief);
  EXPECT_NE(w.Label4->ForeColor(), vbGreen) << "greyed";
  EXPECT_EQ(w.Label4->ToolTipText(), "Arrives turn " + std::to_string(unit_table(relief, UnitField::EnterTurn)));
  MouseMoveOn(*w.Label4, 4, 4);
  EXPECT_FALSE(w.Label4->FontBold()) << "a grey command does not light up";
  ClickControl(*w.Label4);
  ASSERT_TRUE(review.Loaded()) << "the window stays open";
  EXPECT_EQ(cur_unit, active);
  pick(rifles);
  EXPECT_EQ(w.Label4->ForeColor(), vbGreen);
  EXPECT_EQ(w.Label4->ToolTipText(), "");
  // The pointer passing from command to command straight: only the one under it is bold.
  MouseMoveOn(*w.Label1[0], 4, 4);
  MouseMoveOn(*w.Label1[21], 4, 4);
  MouseMoveOn(*w.Label4, 4, 4);
  for (const Label* command : {w.Label1[0], w.Label1[21]}) EXPECT_FALSE(command->FontBold()) << command->Caption();
  EXPECT_TRUE(w.Label4->FontBold());
  ClickControl(*w.Label4);
  EXPECT_FALSE(review.Loaded());
  EXPECT_EQ(cur_unit, rifles);
  EndDemoGame();
}

// While the side deploys, a unit it has not placed yet has no hex: "Jump to Unit" is grey, saying so,
// and does nothing.
TEST_F(ReviewOnTheMap, JumpToUnitDoesNothingForAUnitNotDeployedYet) {
  ASSERT_NE(deployment_pending, 0) << "the deployment is open";
  current_side = 1;
  PressReviewButton();
  ASSERT_TRUE(review.Loaded());
  ReviewWindow& w = *review;
  int row = -1;
  for (int r = 0; r < std::min<int>(w.row_count, 9) && row < 0; ++r)
    if (unit_table(w.unit_rows[static_cast<size_t>(r)], UnitField::status) <= -2) row = r;
  ASSERT_GE(row, 0) << "a unit waiting to be placed among the first rows";
  const int16_t active = cur_unit;
  MouseDownOn(*w.Label5, vbLeftButton, 10, static_cast<float>(row * icon_height + 5));
  EXPECT_NE(w.Label4->ForeColor(), vbGreen);
  EXPECT_EQ(w.Label4->ToolTipText(), "Not deployed");
  ClickControl(*w.Label4);
  EXPECT_TRUE(review.Loaded());
  EXPECT_EQ(cur_unit, active);
}

// A picked leader's command chain is marked on the map that the pick centred on him.
TEST_F(ReviewOnTheMap, PickingALeaderMarksTheHexesOfHisChain) {
  current_side = 1;
  int leader = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (ReadUnitName(static_cast<int16_t>(u)).rfind("Colonel Ilse Marr", 0) == 0) leader = u;
  ASSERT_GT(leader, 0);
  int16_t sx = -1, sy = -1;
  for (const auto& [x, y] : CommandChainHexes(static_cast<int16_t>(leader)))
    if (x != unit_table(leader, UnitField::mapx) || y != unit_table(leader, UnitField::mapy)) sx = x, sy = y;
  ASSERT_GE(sx, 0) << "the leader has subordinates in other hexes";
  PressReviewButton();
  ReviewWindow& w = *review;
  ClickControl(*w.Label1[21]);
  size_t row = 0;
  while (row < w.unit_rows.size() && w.unit_rows[row] != leader) ++row;
  ASSERT_LT(row, w.unit_rows.size());
  w.VScroll1->SetValue(static_cast<int>(row) + 1 > w.VScroll1->Max() ? w.VScroll1->Max() : static_cast<int>(row) + 1);
  const int r = static_cast<int>(row) + 1 - w.first_row;
  ASSERT_GE(r, 0);
  ASSERT_LT(r, 9);

  // The map as the pick leaves it without the marks: centred on the leader and redrawn.
  const int16_t kept = cur_unit;
  Form1->Center_Hex(unit_table(leader, UnitField::mapx), unit_table(leader, UnitField::mapy));
  cur_unit = static_cast<int16_t>(leader);
  Form1->RedrawBuffers();
  cur_unit = kept;
  const int px = hex_pixel(sx, sy, 0) - view_left * column_step;
  const int py = hex_pixel(sx, sy, 1) - view_top * row_step;
  std::vector<int32_t> unmarked;
  for (int dy = 0; dy < hex_height; ++dy)
    for (int dx = 0; dx < hex_width; ++dx) unmarked.push_back(Form1->Picture1->Image().GetPixel(px + dx, py + dy));

  MouseDownOn(*w.Label5, vbLeftButton, 10, static_cast<float>(r * icon_height + 5));
  EXPECT_EQ(w.picked_unit, leader);
  EXPECT_EQ(cur_unit, kept);
  int changed = 0;
  size_t k = 0;
  for (int dy = 0; dy < hex_height; ++dy)
    for (int dx = 0; dx < hex_width; ++dx) changed += Form1->Picture1->Image().GetPixel(px + dx, py + dy) != unmarked[k++];
  EXPECT_GT(changed, 0) << "the subordinate's hex at " << sx << "," << sy << " is marked";
}

}  // namespace
