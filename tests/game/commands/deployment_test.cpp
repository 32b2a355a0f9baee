// Deployment before play: the deployment window lists a side's starting units, lights its hexes and,
// with "Finished", places what the player left at the units' scenario hexes and passes to the next
// side played by a person; after the last side deployment ends.

#include "game/commands/deployment_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/commands/deployment.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/save_window.h"
#include "game/data/saved_game.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/player_control_window.h"
#include "game/mapview/map_view.h"
#include "game/movement/route_field.h"
#include "platform/forms/constants.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

// Units of the small deployment world.
enum : int {
  kRiflemen = 1,   // side 1, partner of the truck
  kTruck = 2,      // side 1, held with its riflemen
  kFreighter = 3,  // side 1, a transport whose passenger rides aboard
  kPassenger = 4,  // side 1, aboard the freighter
  kTow = 5,        // side 1, a load link to a unit that waits to be placed itself
  kTowed = 6,      // side 1
  kLate = 7,       // side 1, arrives on turn 3
  kNorth = 8,      // side 2
  kSouth = 9,      // side 2
};

// A 6 x 4 world: nation 1 (side 1) holds columns 0 to 2, nation 2 (side 2) columns 3 to 5; two hexes of
// each side are deployment marks. Both sides are played by a person; every unit waits off the map at
// its scenario hex.
class Deployment : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(6, 4, std::vector<WorldUnit>(9), 2, 2);
    NationRecord.side(2) = 2;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) control_map.Cell(x, y, 0) = static_cast<uint8_t>(x <= 2 ? 1 : 2);
    for (auto [x, y] : {std::pair{0, 0}, {1, 3}, {4, 0}, {5, 3}}) control_map.Cell(x, y, 1) = 9;
    recon_map.Redim(1, map_max_x, map_max_y);
    OpenUnitNameFile();
    struct Start { int u, x, y, side, nation, clss, strength; };
    const Start starts[] = {{kRiflemen, 1, 1, 1, 1, 0, 5}, {kTruck, 2, 2, 1, 1, 15, 10}, {kFreighter, 0, 2, 1, 1, 17, 8},
                            {kPassenger, 0, 2, 1, 1, 0, 4},  {kTow, 1, 2, 1, 1, 15, 6},     {kTowed, 2, 1, 1, 1, 3, 3},
                            {kLate, 0, 1, 1, 1, 0, 5},       {kNorth, 4, 1, 2, 2, 0, 5},    {kSouth, 5, 2, 2, 2, 0, 5}};
    for (const Start& s : starts) {
      SetUnitFields(s.u, {{mapx, s.x}, {mapy, s.y}, {side, s.side}, {nation, s.nation}, {clss, s.clss},
                          {strength, s.strength}, {full_strength, s.strength}, {status, -2}, {core, 1}});
      WriteUnitName(static_cast<int16_t>(s.u), "Unit " + std::to_string(s.u));
    }
    SetUnitFields(kRiflemen, {{trans1, kTruck}});
    SetUnitFields(kTruck, {{cmdr, kRiflemen}, {trans1, kRiflemen}});
    SetUnitFields(kFreighter, {{trans2, kPassenger}});
    SetUnitFields(kPassenger, {{status, -1}, {carrier, kFreighter}});
    SetUnitFields(kTow, {{trans2, kTowed}});
    SetUnitFields(kLate, {{EnterTurn, 3}});
    SideRecord.computer(1) = SideRecord.computer(2) = 0;
    turn = 0;
    current_side = 1;
    kept_sizes_ = {icon_width, icon_height, hex_width, hex_height};
    icon_width = hex_width = 60;
    icon_height = hex_height = 50;
  }
  void TearDown() override {
    CloseAllFiles();
    ResetTestHooks();
    EraseAllGameTables();
    current_side = 0;
    cur_unit = 0;
    deployment_pending = 0;
    campaign_flag = 0;
    turn = 0;
    icon_width = kept_sizes_[0];
    icon_height = kept_sizes_[1];
    hex_width = kept_sizes_[2];
    hex_height = kept_sizes_[3];
  }
  // The deployment window as the start of a game shows it.
  static DeploymentWindow& Open() {
    Form6->Show();
    return *Form6;
  }
  static std::vector<int16_t> Listed(const VbTable<int16_t>& list) {
    std::vector<int16_t> units;
    for (int i = 1; i <= list(0); ++i) units.push_back(list(i));
    return units;
  }
  static bool Lit(int x, int y) { return maze(x, y) >= 1 && maze(x, y) <= range_limit; }
  static bool OnItsHex(int u) {
    const std::vector<int> chain = ChainFrom(ground_stack(unit_table(u, mapx), unit_table(u, mapy)));
    return unit_table(u, status) == 0 && std::find(chain.begin(), chain.end(), u) != chain.end();
  }
  static int DeploymentMarks() {
    int marks = 0;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) marks += control_map(x, y, 1) == 9 ? 1 : 0;
    return marks;
  }
  TempGameFolder folder_;
  std::array<int32_t, 4> kept_sizes_{};
};

// The side's units that arrive at once are listed in unit order, the truck held with its riflemen and
// not listed; the side's hexes are lit, the other side's are not, and the route solvers know that the
// field is no longer theirs.
TEST_F(Deployment, TheListHoldsThePairOnceAndTheSidesHexesAreLit) {
  maze_kind = MazeKind::ground_path;
  DeploymentWindow& window = Open();
  EXPECT_EQ(deployment_pending, -1);
  EXPECT_EQ(Listed(window.deploy_list), (std::vector<int16_t>{kRiflemen, kFreighter, kPassenger, kTow, kTowed}));
  EXPECT_EQ(unit_table(kTruck, status), -3);
  EXPECT_EQ(maze_kind, MazeKind::none);
  EXPECT_EQ(show_range_buffer, -1);
  for (int x = 0; x <= map_max_x; ++x) EXPECT_EQ(Lit(x, 1), x <= 2) << "column " << x;
  EXPECT_EQ(window.Caption(), "Deployment");
  EXPECT_EQ(window.Label3[0]->Caption(), "Unit #  1: Unit 1");
  EXPECT_EQ(window.Label3[1]->Caption(), "Unit #  3: Unit 3");
  EXPECT_EQ(window.VScroll1->Max(), 3);
}

// "Finished" places the side's waiting units at their own hexes and the held truck with its riflemen,
// which mount it; a transport keeps the passenger riding aboard, while a load link to a unit standing
// on the map is dropped. The list passes to the second side, played by a person too, whose two units
// fill two rows and leave the third empty.
TEST_F(Deployment, FinishedPlacesTheRestAndPassesToTheNextSide) {
  DeploymentWindow& window = Open();
  ClickControl(*window.Label4);
  ASSERT_TRUE(Form6.Loaded());
  EXPECT_EQ(current_side, 2);
  for (int u : {kTruck, kFreighter, kTow, kTowed}) EXPECT_TRUE(OnItsHex(u)) << "unit " << u;
  EXPECT_EQ(unit_table(kTruck, mapx), 1);
  EXPECT_EQ(unit_table(kTruck, mapy), 1) << "at the riflemen's hex";
  EXPECT_EQ(unit_table(kRiflemen, status), -1);
  EXPECT_EQ(unit_table(kRiflemen, mounted_on), kTruck);
  EXPECT_EQ(unit_table(kTruck, trans2), kRiflemen);
  EXPECT_EQ(ChainFrom(ground_stack(1, 1)), (std::vector<int>{kTruck}));
  EXPECT_EQ(unit_table(kFreighter, trans2), kPassenger) << "the passenger rides on";
  EXPECT_EQ(unit_table(kPassenger, status), -1);
  EXPECT_EQ(unit_table(kTow, trans2), 0) << "the towed unit stands on the map";
  EXPECT_EQ(unit_table(kLate, status), -2) << "it arrives on turn 3";

  EXPECT_EQ(Listed(window.deploy_list), (std::vector<int16_t>{kNorth, kSouth}));
  EXPECT_LT(window.VScroll1->Max(), window.VScroll1->Min());
  EXPECT_TRUE(window.Label3[0]->Visible());
  EXPECT_TRUE(window.Label3[1]->Visible());
  EXPECT_FALSE(window.Label3[2]->Visible());
  EXPECT_EQ(window.Label3[1]->Caption(), "Unit #  9: Unit 9");
  for (int x = 0; x <= map_max_x; ++x) EXPECT_EQ(Lit(x, 1), x >= 3) << "column " << x;
  EXPECT_EQ(DeploymentMarks(), 4);

  // After the last side the window closes: every unit whose turn has come is on the map, the marks
  // are gone, and the first turn may start.
  ClickControl(*window.Label4);
  DeleteUnloadedForms();
  EXPECT_FALSE(Form6.Loaded());
  EXPECT_TRUE(OnItsHex(kNorth));
  EXPECT_TRUE(OnItsHex(kSouth));
  EXPECT_EQ(unit_table(kLate, status), -2);
  EXPECT_EQ(DeploymentMarks(), 0);
  EXPECT_EQ(control_map(0, 0, 0), 0) << "a mark's hex has no controller";
  EXPECT_EQ(control_map(1, 1, 0), 1);
  EXPECT_EQ(deployment_pending, 0);
  EXPECT_EQ(current_side, 0);
  EXPECT_EQ(cur_unit, 0);
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
}

// A name line too long for the design's list puts its commander on a second line, which stands under
// the row's medals and above the next row's (the last row's above the commands): the list and the
// window keep the design's width, so that the window fits the room the map window leaves it on a small
// screen, and each line reads whole, the unit deployed or not.
TEST_F(Deployment, ACommanderThatMakesTheLineTooLongGoesOnASecondLine) {
  WriteUnitName(kRiflemen, "Mountain Grenadiers ");
  WriteUnitName(kFreighter, "Heavy Howitzers Bty ");
  SetUnitFields(kFreighter, {{cmdr, kRiflemen}});
  SetUnitFields(kTowed, {{cmdr, kRiflemen}});
  DeploymentWindow& window = Open();
  const int design_width = window.ScaleWidth();
  EXPECT_EQ(window.Label3[0]->Caption(), "Unit #  1: Mountain Grenadiers");
  EXPECT_EQ(window.Label3[1]->Caption(), "Unit #  3: Heavy Howitzers Bty\rassigned to unit # 1 Mountain Grenadiers");
  PlaceUnitInHex(0, 2, kFreighter);
  window.Blit2();
  const std::string deployed = "Unit #  3: Heavy Howitzers Bty (Deployed)\rassigned to unit # 1 Mountain Grenadiers";
  EXPECT_EQ(window.Label3[1]->Caption(), deployed);
  EXPECT_EQ(HowControlCutsText(*window.Label3[1], deployed), "");
  EXPECT_EQ(window.Label2->Width(), 440);
  EXPECT_EQ(window.ScaleWidth(), design_width);
  const int list_top = window.Label2->Top();
  EXPECT_GE(window.Label3[1]->Top(), list_top + 50 + 32) << "under the row's medals";
  EXPECT_LE(window.Label3[1]->Top() + window.Label3[1]->Height(), list_top + 100 + 20) << "above the next row's medals";
  // The towed guns, scrolled into the last row.
  window.SetVbar(kTowed);
  ASSERT_EQ(window.Label3[2]->Caption(), "Unit #  6: Unit 6\rassigned to unit # 1 Mountain Grenadiers");
  for (const Label* command : {window.Label1, window.Label4})
    EXPECT_LE(window.Label3[2]->Top() + window.Label3[2]->Height(), command->Top()) << command->Caption();
}

// A line too long for the design's list even without its commander widens the list, its scroll bar,
// "Finished" and the window to the side's longest line (as it reads once its unit is deployed), and the
// window stays on the screen; the other side's short names give the design's width back.
TEST_F(Deployment, LongNamesWidenTheListSoThatEveryRowReadsWhole) {
  WriteUnitName(kRiflemen, "Mountain Grenadiers ");
  WriteUnitName(kFreighter, "WWWWWWWWWWWWWWWWWWWW");
  SetUnitFields(kFreighter, {{cmdr, kRiflemen}});
  DeploymentWindow& window = Open();
  const std::string deployed = "Unit #  3: WWWWWWWWWWWWWWWWWWWW (Deployed)";
  ASSERT_GT(window.Label3[1]->MeasureText(deployed).width, 440 - 2 * 60 - 4) << "a line too long for the design";
  EXPECT_EQ(window.Label3[1]->Caption(), "Unit #  3: WWWWWWWWWWWWWWWWWWWW\rassigned to unit # 1 Mountain Grenadiers");
  PlaceUnitInHex(0, 2, kFreighter);
  window.Blit2();
  EXPECT_EQ(window.Label3[1]->Caption(), deployed + "\rassigned to unit # 1 Mountain Grenadiers");
  EXPECT_EQ(HowControlCutsText(*window.Label3[1], window.Label3[1]->Caption()), "");
  EXPECT_EQ(window.Label3[1]->Left() + window.Label3[1]->Width() + 4, window.Label2->Left() + window.Label2->Width());
  EXPECT_EQ(window.VScroll1->Left(), window.Label2->Left() + window.Label2->Width());
  EXPECT_EQ(window.Label4->Left() + window.Label4->Width(), window.VScroll1->Left()) << "Finished at the list's edge";
  EXPECT_LE(window.Left() + window.Width(), ScreenWidthTwips());
  const int wide_list = window.Label2->Width(), wide_window = window.ScaleWidth();

  ClickControl(*window.Label4);
  ASSERT_EQ(current_side, 2);
  EXPECT_EQ(window.Label2->Width(), 440) << "the second side's names fit the design's list";
  EXPECT_GT(wide_list, 440);
  EXPECT_EQ(wide_window - window.ScaleWidth(), wide_list - 440) << "the window widened as much as the list";
}

// With one side played by a person "Finished" closes the window at once.
TEST_F(Deployment, WithOneSidePlayedByAPersonFinishedCloses) {
  SideRecord.computer(2) = 1;
  ClickControl(*Open().Label4);
  DeleteUnloadedForms();
  EXPECT_FALSE(Form6.Loaded());
  EXPECT_EQ(DeploymentMarks(), 0);
  EXPECT_TRUE(OnItsHex(kTruck));
}

// The units of a side played by the computer are placed when the deployment ends as a person's are
// by "Finished": a transport's load that stands on the map by its own row is no load of it, while a
// passenger riding aboard stays its load.
TEST_F(Deployment, TheComputersUnitsArePlacedLikeAPersonsAtTheEnd) {
  SideRecord.computer(1) = 1;
  current_side = 2;
  ClickControl(*Open().Label4);
  DeleteUnloadedForms();
  ASSERT_FALSE(Form6.Loaded());
  for (int u : {kFreighter, kTow, kTowed}) EXPECT_TRUE(OnItsHex(u)) << "unit " << u;
  EXPECT_EQ(unit_table(kTow, trans2), 0) << "the towed unit stands on the map";
  EXPECT_EQ(unit_table(kFreighter, trans2), kPassenger) << "the passenger rides on";
  EXPECT_EQ(unit_table(kPassenger, status), -1);
}

// A click on a waiting unit's row makes it the unit the next map click places; a click on a placed
// unit shows its hex and chooses nothing; a click below the last listed unit changes nothing. The name
// lines lie over their rows and take their clicks.
TEST_F(Deployment, ClicksOnTheListsRows) {
  DeploymentWindow& window = Open();
  MouseDownOn(*window.Label2, vbLeftButton, 10, 10);
  EXPECT_EQ(cur_unit, kRiflemen);
  MouseDownOn(*window.Label3[1], vbLeftButton, 2, 2);
  EXPECT_EQ(cur_unit, kFreighter);
  PlaceUnitInHex(2, 1, kTowed);
  window.VScroll1->SetValue(3);
  EXPECT_EQ(window.Label3[1]->Caption(), "Unit #  5: Unit 5");
  EXPECT_EQ(window.Label3[2]->Caption(), "Unit #  6: Unit 6 (Deployed)");
  MouseDownOn(*window.Label2, vbLeftButton, 10, 110);
  EXPECT_EQ(cur_unit, 0) << "a placed unit is shown, not chosen";

  // The command label under the mouse turns bold, only it, and back over the window.
  MouseMoveOn(*window.Label1, 3, 3);
  EXPECT_TRUE(window.Label1->FontBold());
  MouseMoveOn(*window.Label4, 3, 3);
  EXPECT_TRUE(window.Label4->FontBold());
  EXPECT_FALSE(window.Label1->FontBold()) << "passed straight onto Finished";
  MouseMoveOnForm(window, 2, 2);
  EXPECT_FALSE(window.Label1->FontBold());
  EXPECT_FALSE(window.Label4->FontBold());

  ClickControl(*window.Label4);  // on to the second side: two units
  cur_unit = kNorth;
  MouseDownOn(*window.Label2, vbLeftButton, 10, 110);
  EXPECT_EQ(cur_unit, kNorth) << "below the last unit";
  EXPECT_TRUE(OnItsHex(kTowed));
  window.SetVbar(kSouth);
  EXPECT_EQ(window.VScroll1->Value(), window.VScroll1->Max()) << "beyond the bar's end it goes to the end";
}

// A held rider whose partner names no commander cannot be placed with it: the player is told.
TEST_F(Deployment, AHeldUnitWithoutCommanderIsReported) {
  int16_t side = 1, place = 0;
  unit_table(kTruck, status) = -3;
  unit_table(kTruck, cmdr) = 0;
  Form6->deploy(side, place);
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, "Debug deploy sub");
  EXPECT_EQ(unit_table(kTruck, status), -3);
}

// The deploy button's preparation: only the side's own units are spotted, its objectives and empty
// hexes are marked, and what it does not hold is unseen.
TEST_F(Deployment, PreparingASidesView) {
  PlaceUnitInHex(4, 1, kNorth);
  PlaceUnitInHex(1, 1, kRiflemen);
  recon_map(1, 4, 2) = 1;
  int16_t side = 1, prepare = -1;
  Form6->deploy(side, prepare);
  EXPECT_EQ(unit_table(kRiflemen, spotted), 1);
  EXPECT_EQ(unit_table(kNorth, spotted), 0);
  EXPECT_EQ(recon_map(1, 1, 1), 1);
  EXPECT_EQ(recon_map(1, 0, 3), 1);
  EXPECT_EQ(recon_map(1, 4, 1), 0);
  EXPECT_EQ(recon_map(1, 4, 2), 0);
  EXPECT_EQ(range_limit, 2) << "the deployable hexes replace the preparation's marks";
}

// ---- In the Salt Coast --------------------------------------------------------------------------

class SaltCoastDeployment : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form6.Loaded());
    ASSERT_EQ(current_side, 1) << "the Estravan Expedition deploys first";
    CreateFolder(GamePath("\\sav"));
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
  }
  void TearDown() override { EndDemoGame(); }
  // The texts of the message boxes shown so far.
  static std::vector<std::string> Prompts() {
    std::vector<std::string> prompts;
    for (const ShownBox& box : ShownBoxes()) prompts.push_back(box.prompt);
    return prompts;
  }
  // Presses the left button over the middle of hex (x, y), brought into view first.
  static void ClickHex(int x, int y) {
    Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
    int32_t px = 0, py = 0;
    HexPicturePosition(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    MouseDownOn(*Form1->Picture1, vbLeftButton, static_cast<float>(px + hex_width / 2), static_cast<float>(py + hex_height / 2));
  }
  static constexpr int kEndTurnButton = 25;
  TempGameFolder folder_;
};

// Opening the Salt Coast shows the first side's units three rows at a time with their icons, strength,
// medals, numbers, names and commanders; the riflemen's truck is held with them.
TEST_F(SaltCoastDeployment, OpeningShowsTheFirstSidesUnits) {
  DeploymentWindow& window = *Form6;
  EXPECT_TRUE(window.Visible());
  EXPECT_EQ(deployment_pending, -1);
  const int staff = UnitNamed("Expedition Staff"), marr = UnitNamed("Colonel Ilse Marr");
  ASSERT_EQ(window.deploy_list(1), staff);
  EXPECT_EQ(window.Label3[0]->Caption(), "Unit # " + Str(staff) + ": Expedition Staff");
  EXPECT_EQ(window.Label3[1]->Caption(),
            "Unit # " + Str(marr) + ": Colonel Ilse Marr\rassigned to unit # " + std::to_string(staff) + " Expedition Staff");
  EXPECT_EQ(unit_table(UnitNamed("Expedition Trucks"), status), -3);
  for (int i = 1; i <= window.deploy_list(0); ++i) EXPECT_NE(window.deploy_list(i), UnitNamed("Expedition Trucks"));
  // The first row's icon and counter are drawn on the window.
  const Screenshot shot = GrabScreen(window);
  int coloured = 0;
  for (int y = window.Label2->Top() + 2; y < window.Label2->Top() + 48; ++y)
    for (int x = window.Label2->Left() + 2; x < window.Label2->Left() + 58; ++x) coloured += shot.Pixel(x, y) != 0 ? 1 : 0;
  EXPECT_GT(coloured, 200) << "the headquarters' icon";
  // Choosing a row frames the unit; the scroll bar brings later units into view.
  MouseDownOn(*window.Label2, vbLeftButton, 5, 5);
  EXPECT_EQ(cur_unit, staff);
  ClickScrollBar(*window.VScroll1, ScrollBarPart::kArrowAfter);
  EXPECT_EQ(window.VScroll1->Value(), 2);
  EXPECT_EQ(window.Label3[0]->Caption().rfind("Unit # " + Str(marr), 0), 0u);
}

// "Finished" (the computer plays the other side): the riflemen ride their truck, no deployment mark is
// left, and turn 1 begins at once, without waiting for the pointer to move over the map: the banner
// greets the expedition, and the map shows its turn, no longer the deployable hexes.
TEST_F(SaltCoastDeployment, FinishedEndsTheDeployment) {
  for (int s = current_side + 1; s <= side_count; ++s) SideRecord.computer(s) = 1;
  std::vector<std::string> banners;
  OnModalShown([&banners](Form& window) {
    if (auto* message = dynamic_cast<MessageWindow*>(&window)) banners.push_back(message->Label2->Caption());
    window.Unload();
  });
  ClickControl(*Form6->Label4);
  OnModalShown(nullptr);
  DeleteUnloadedForms();
  EXPECT_FALSE(Form6.Loaded());
  const int rifles = UnitNamed("2nd Estravan Rifles"), trucks = UnitNamed("Expedition Trucks");
  EXPECT_EQ(unit_table(rifles, status), -1);
  EXPECT_EQ(unit_table(rifles, mounted_on), trucks);
  EXPECT_EQ(unit_table(trucks, trans2), rifles);
  EXPECT_EQ(unit_table(trucks, status), 0);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) ASSERT_NE(control_map(x, y, 1), 9) << x << ", " << y;
  EXPECT_EQ(deployment_pending, 0);
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(current_side, 1);
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_NE(banners[0].find("Estravan Expedition\r Turn #  1"), std::string::npos) << banners[0];
  EXPECT_EQ(show_range_buffer, 0) << "the deployable hexes are no longer lit";
  EXPECT_NE(Form1->Label3->Caption(), "Checking Objectives");
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
}

// The expedition's deployment area takes in the sea off its coast, for its ships. The marines, held
// over a sea hex of it, are not put down there and stay held; on land they go down. The freighter,
// held over a land hex, stays held too, and goes down at sea.
TEST_F(SaltCoastDeployment, AUnitIsPutDownOnlyWhereItCanStand) {
  DeploymentWindow& window = *Form6;
  const int16_t marines = static_cast<int16_t>(UnitNamed("3rd Marine Rifles"));
  const int16_t freighter = static_cast<int16_t>(UnitNamed("Transport Vess"));
  ASSERT_EQ(maze(1, 9), 1);
  ASSERT_EQ(terrain_map(1, 9, 0), 0) << "sea";
  ASSERT_EQ(maze(5, 12), 1);
  ASSERT_EQ(terrain_map(5, 12, 0), 14) << "Gull Landing, a port";
  ASSERT_EQ(maze(23, 12), 1);
  ASSERT_EQ(terrain_map(23, 12, 0), 1) << "clear";
  struct Step {
    int16_t unit;
    int x, y;
    bool put_down;
  };
  for (const Step& step : {Step{marines, 1, 9, false}, Step{marines, 5, 12, true}, Step{freighter, 23, 12, false},
                           Step{freighter, 1, 9, true}}) {
    SCOPED_TRACE(ReadUnitName(step.unit) + " to " + std::to_string(step.x) + "," + std::to_string(step.y));
    if (cur_unit != step.unit) {
      window.SetVbar(step.unit);
      MouseDownOn(*window.Label2, vbLeftButton, 10, 10);
      ASSERT_EQ(cur_unit, step.unit);
    }
    ClickHex(step.x, step.y);
    EXPECT_EQ(IsUnitInHexStack(step.unit, 0, step.x, step.y), step.put_down);
    EXPECT_EQ(cur_unit, step.put_down ? 0 : step.unit);
    EXPECT_EQ(unit_table(step.unit, status), step.put_down ? 0 : -2);
  }
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
}

// End Turn while the expedition deploys, by its button and by E: the player is told to finish the
// deployment first, and the deployment goes on. "Finished" ends it and starts turn 1, and the tanks go
// where the player clicks them, the active unit's label showing the fuel the move left them.
TEST_F(SaltCoastDeployment, EndTurnWaitsForTheDeploymentToBeFinished) {
  const std::string finish_first =
      "Finish the deployment first: place your units, then click \"Finished\" in the Deployment window.";
  MouseDownOn(*Form1->Label5[kEndTurnButton], vbLeftButton, 4, 4);
  MouseUpOn(*Form1->Label5[kEndTurnButton], vbLeftButton, 4, 4);
  SendKey(*Form1, 'E');
  EXPECT_EQ(Prompts(), (std::vector<std::string>{finish_first, finish_first}));
  EXPECT_TRUE(Form6.Loaded());
  EXPECT_EQ(deployment_pending, -1);
  EXPECT_EQ(turn, 0);
  EXPECT_EQ(current_side, 1);

  ASSERT_EQ(SideRecord.computer(2), 1) << "the computer plays the coast command";
  ClickControl(*Form6->Label4);
  DeleteUnloadedForms();
  ASSERT_FALSE(Form6.Loaded());
  ASSERT_EQ(turn, 1);
  ASSERT_EQ(current_side, 1);
  const int tanks = UnitNamed("Alvoran Lancer Tanks");
  const int full = unit_table(tanks, fuel);
  ClickHex(7, 14);
  ASSERT_EQ(cur_unit, tanks);
  ClickHex(9, 14);
  EXPECT_EQ(unit_table(tanks, mapx), 9);
  EXPECT_LT(unit_table(tanks, fuel), full);
  EXPECT_NE(Form1->Label1->Caption().find(" Fuel:" + Str(unit_table(tanks, fuel)) + " "), std::string::npos)
      << Form1->Label1->Caption();
  EXPECT_EQ(Prompts().size(), 2u);
}

// A game saved during deployment opens again in its deployment, with the same list.
TEST_F(SaltCoastDeployment, AGameSavedDuringDeploymentReopensIt) {
  const std::vector<int16_t> listed = [] {
    std::vector<int16_t> units;
    for (int i = 1; i <= Form6->deploy_list(0); ++i) units.push_back(Form6->deploy_list(i));
    return units;
  }();
  const int16_t side = current_side;
  ASSERT_TRUE(SaveRunningGame(GamePath("\\sav\\deploying.sav")));
  CloseAllFiles();
  Form1->Unload();
  Form6.Unload();
  ShowStartWindowAtFirstStart();
  ClickControl(*Form4->Label7);
  for (int i = 0; i < Form4->List1->ListCount(); ++i)
    if (Form4->List1->List(i) == "deploying.sav") SelectListItem(*Form4->List1, i);
  ClickControl(*Form4->Label8);
  ASSERT_TRUE(Form6.Loaded());
  EXPECT_EQ(deployment_pending, -1);
  EXPECT_EQ(current_side, side);
  std::vector<int16_t> reopened;
  for (int i = 1; i <= Form6->deploy_list(0); ++i) reopened.push_back(Form6->deploy_list(i));
  EXPECT_EQ(reopened, listed);
  EXPECT_EQ(unit_table(UnitNamed("Expedition Trucks"), status), -3);
}

// Leaving the game during deployment, as a person does (Exit, then "NO" to saving), closes the
// deployment window with the map window: the start window is the only window left, and no deployment
// is pending for the next game.
TEST_F(SaltCoastDeployment, LeavingDuringDeploymentLeavesOnlyTheStartWindow) {
  static constexpr int kExitButton = 26;
  ASSERT_TRUE(Form6->Visible());
  bool asked = false;
  OnModalShown([&asked](Form& window) {
    auto* save = dynamic_cast<SaveWindow*>(&window);
    if (!save) return window.Unload();
    asked = true;
    ClickControl(*save->Label2);  // " NO "
  });
  MouseDownOn(*Form1->Label5[kExitButton], vbLeftButton, 4, 4);
  MouseUpOn(*Form1->Label5[kExitButton], vbLeftButton, 4, 4);
  OnModalShown(nullptr);
  ASSERT_TRUE(asked) << "the exit question";
  DeleteUnloadedForms();
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_FALSE(Form6.Loaded());
  ASSERT_TRUE(Form4.Loaded());
  EXPECT_TRUE(Form4->Visible());
  for (Form* form : LoadedForms())
    if (form->Visible() && form != &*Form4) ADD_FAILURE() << form->Caption() << " is still shown";
  EXPECT_EQ(deployment_pending, 0);
  EXPECT_EQ(current_side, 0);
}

// With every side handed to the computer nobody deploys: the battle opens without the deployment
// window, every unit that arrives at once on its hex, and the first move over the map starts the
// computer's turn 1; after the turn the player control window lets a person take a side over.
TEST(SaltCoastPlayedByTheComputer, NobodyDeploysAndTheFirstTurnBegins) {
  TempGameFolder folder;
  OpenDemoBattle(folder.Path(), "salt_coast.scn", false, [](Form& window) { HandEverySide(window, true); });
  ASSERT_TRUE(Form1.Loaded());
  EXPECT_FALSE(Form6.Loaded());
  EXPECT_EQ(deployment_pending, 0);
  EXPECT_EQ(turn, 0);
  for (int s = 1; s <= side_count; ++s) EXPECT_GT(SideRecord.computer(s), 0) << s;
  EXPECT_EQ(unit_table(UnitNamed("Alvoran Lancer Tanks"), status), 0);
  EXPECT_EQ(unit_table(UnitNamed("Korrin Grenadiers"), status), 0);
  int handed_over = 0;
  OnModalShown([&](Form& window) {
    auto* control = dynamic_cast<PlayerControlWindow*>(&window);
    if (!control) {
      window.Unload();
      return;
    }
    ++handed_over;
    SelectListItem(*control->List1, 0);
    ClickControl(*control->Label2[0]);
    ClickControl(*control->Label4);
  });
  MouseMoveOn(*Form1->Picture1, 300, 200);
  EXPECT_EQ(handed_over, 1);
  EXPECT_EQ(turn, 2);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(SideRecord.computer(1), 0);
  EndDemoGame();
}

}  // namespace
