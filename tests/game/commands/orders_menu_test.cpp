// The orders menu and the engineers' builds: which options each kind of unit is offered, what each
// option does to the map and the units, and the menu as the player clicks it.

#include "game/commands/orders_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/engineering_builds.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/map_set.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/tile_types.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_queries.h"
#include "game/turns/airfield_lists.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"
#include "platform/runtime/text.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

constexpr int kClear = 1;
constexpr int kRiver = 2;
constexpr int kSea = 0;

// Seeds the generator so that the next `count` dice, each Int(Rnd * 6) + 1, add up to `sum`.
void SeedForDiceSum(int count, int sum) {
  for (uint64_t seed = 0;; ++seed) {
    SeedRandom(seed);
    int total = 0;
    for (int i = 0; i < count; ++i) total += static_cast<int>(Int(Rnd() * 6) + 1);
    if (total == sum) {
      SeedRandom(seed);
      return;
    }
  }
}

// ---- The menus, on a small world -------------------------------------------------------------------

// A 6 x 6 world of clear hexes, unit 1 an engineer of nation 1 on (2, 2) with 8 ammunition; hex (3, 3)
// a second hex for other stacks; the bomb-damage file open.
class OrdersMenuContents : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(6, 6, {{}, {}, {}});
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = kClear;
    CreateBombDamageFile();
    SetUnitFields(1, {{clss, 0}, {ammo, 8}, {max_ammo, 8}});
    SetEquipmentWords(1, {{35, 3}});
    PlaceUnitInHex(2, 2, 1);
  }
  void TearDown() override {
    CloseAllFiles();
    ResetTestHooks();
    EraseAllGameTables();
  }
  static std::vector<std::string> Captions(const OrdersMenuLayout& m) {
    std::vector<std::string> captions;
    for (int n = 1; n <= 5; ++n) captions.push_back(m.options[n].caption);
    return captions;
  }
  static std::vector<bool> Enabled(const OrdersMenuLayout& m) {
    std::vector<bool> enabled;
    for (int n = 1; n <= 5; ++n) enabled.push_back(m.options[n].enabled);
    return enabled;
  }
  TempGameFolder folder_;
};

TEST_F(OrdersMenuContents, TheEngineerMenuFollowsTheHexAndTheEngineer) {
  struct Case {
    const char* what;
    int terrain;
    bool link;            // a road leaves the hex
    int damage;           // bomb damage of the hex
    int flags;            // the engineer's flags
    int ammunition;
    bool bridge_object;   // a bridge object already stands in the hex
    std::vector<std::string> captions;
    std::vector<bool> enabled;
  };
  const std::vector<std::string> river_captions = {"Blow up Bridges", "Build Bridge", "Build Air Field", "Build RR", "Lay Mines"};
  const Case cases[] = {
      {"a bridging engineer on a crossed river", kRiver, true, 0, 3, 8, false, river_captions, {true, true, false, true, true}},
      {"a combat engineer cannot bridge", kRiver, true, 0, 2, 8, false, river_captions, {true, false, false, true, true}},
      {"a river without links", kRiver, false, 0, 1, 8, false, river_captions, {false, true, false, false, true}},
      {"a river with a bridge object takes a railroad", kRiver, false, 0, 1, 8, true, river_captions, {false, true, false, true, true}},
      {"bomb damage on clear ground", kClear, false, 30, 3, 8, false,
       {"Repair Damage", "Build Bridge", "Build Air Field", "Build RR", "Lay Mines"}, {true, false, true, true, true}},
      {"clear ground without damage", kClear, true, 0, 3, 8, false,
       {"Blow up Bridges", "Build Bridge", "Build Air Field", "Build RR", "Lay Mines"}, {false, false, true, true, true}},
      {"forest is no airfield", 3, false, 0, 3, 8, false,
       {"Blow up Bridges", "Build Bridge", "Build Air Field", "Build RR", "Lay Mines"}, {false, false, false, true, true}},
      {"no ammunition: nothing but an obstacle", kRiver, true, 30, 3, 0, false,
       {"No Explosives", "No Supply", "No Supply", "No Supply", "Create Obstacle"}, {false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    terrain_map.Cell(2, 2, 0) = static_cast<uint8_t>(c.terrain);
    terrain_map.Cell(2, 2, 3) = c.link ? 1 : 0;
    WriteBombDamage(2, 2, static_cast<uint8_t>(c.damage));
    unit_equipment(35, 1) = static_cast<int16_t>(c.flags);
    unit_table(1, ammo) = static_cast<int16_t>(c.ammunition);
    if (c.bridge_object) {
      SetUnitFields(2, {{full_strength, 1}, {strength, 1}});
      SetEquipmentWords(2, {{35, 1}});
      PlaceUnitInHex(2, 2, 2);
    }
    const OrdersMenuLayout m = OrdersMenuFor(OrdersMenuKind::engineer, 1);
    EXPECT_EQ(m.caption, "Engineer") << c.what;
    EXPECT_EQ(Captions(m), c.captions) << c.what;
    EXPECT_EQ(Enabled(m), c.enabled) << c.what;
  }
}

TEST_F(OrdersMenuContents, EveryOtherKindHasItsMenu) {
  struct Case {
    int16_t kind;
    const char* caption;
    std::vector<std::string> captions;
    std::vector<bool> enabled;
    std::vector<bool> visible;
  };
  const Case cases[] = {
      {OrdersMenuKind::embark, "Embark", {"Air Transport", "Naval Transport", "Build Air Field", "Road Block", "Lay or Clear Mines"},
       {true, true, false, false, false}, {true, true, false, false, false}},
      {OrdersMenuKind::mines, "Mines", {"Lay Mines", "Build Bridge", "Build Air Field", "Road Block", "Lay or Clear Mines"},
       {true, true, false, false, false}, {true, false, false, false, false}},
      {OrdersMenuKind::fire_mission, "Artillery Fire Missions",
       {"FFE Fire For Effect", "Harassing/Area Fire", "Smoke/WP", "Road Block", "Lay or Clear Mines"},
       {true, true, true, false, false}, {true, true, true, true, true}},
      {OrdersMenuKind::battery_orders, "Battery Orders",
       {"Cancel Fire Mission", "Build Bridge", "Build Air Field", "Road Block", "Lay or Clear Mines"},
       {true, true, false, false, false}, {true, true, true, true, true}},
      {7, "Opt Menu", {"Blow up Bridges", "Build Bridge", "Build Air Field", "Road Block", "Lay or Clear Mines"},
       {true, true, false, false, false}, {true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    const OrdersMenuLayout m = OrdersMenuFor(c.kind, 1);
    EXPECT_EQ(m.caption, c.caption) << c.kind;
    EXPECT_EQ(Captions(m), c.captions) << c.kind;
    EXPECT_EQ(Enabled(m), c.enabled) << c.kind;
    std::vector<bool> visible;
    for (int n = 1; n <= 5; ++n) visible.push_back(m.options[n].visible);
    EXPECT_EQ(visible, c.visible) << c.kind;
  }
}

// A bomber's menu marks its current altitude; it may lay mines only over the sea with five ammunition.
TEST_F(OrdersMenuContents, TheMissionMenuMarksTheAltitudeAndOffersMinesAtSea) {
  struct Case {
    int mission, terrain, ammunition, bold_option;
    bool mines;
  };
  const Case cases[] = {
      {1, kSea, 5, 3, true}, {2, kSea, 4, 2, false}, {3, kClear, 9, 1, false}, {4, kSea, 9, 4, true}, {5, kSea, 5, 0, true},
  };
  for (const Case& c : cases) {
    terrain_map.Cell(2, 2, 0) = static_cast<uint8_t>(c.terrain);
    SetUnitFields(1, {{mission, c.mission}, {ammo, c.ammunition}});
    const OrdersMenuLayout m = OrdersMenuFor(OrdersMenuKind::mission, 1);
    EXPECT_EQ(m.caption, "Mission");
    EXPECT_EQ(Captions(m), (std::vector<std::string>{"High Level", "Medium Level", "Low Level", "Night Mission", "Lay Mines"}));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(m.options[n].bold, n == c.bold_option) << "mission " << c.mission << " option " << n;
    EXPECT_EQ(m.options[5].enabled, c.mines) << "mission " << c.mission;
  }
}

// ---- The builds and the window, in the Salt Coast ---------------------------------------------------

// The Salt Coast opened as a player opens it, every unit placed. Belmark's "Velm Engineers" (bridging
// engineers) are the builders, moved where a case needs them; the map's own road crosses the Velm at
// the Velm Bridge (13, 9), while (13, 5) is river with no road.
class EngineeringBuilds : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    ASSERT_TRUE(Form1.Loaded());
    Form6.Unload();
    current_side = 2;
    current_nation = 2;
    turn = 1;  // the game has begun: a move of the pointer reads the map, it does not start turn 1
    engineers_ = UnitNamed("Velm Engineers");
    ASSERT_NE(engineers_, 0);
    ASSERT_EQ(unit_table(engineers_, status), 0);
    ASSERT_EQ(unit_equipment(35, engineers_), 3) << "construction and combat engineers";
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message: " << box.prompt;
  }
  void TearDown() override {
    EndDemoGame();
    map_click_mode = 0;
    battery_unit = 0;
    dialog_kind = 0;
    dialog_answer = 0;
  }

  // Moves unit u to hex (x, y), on top of its stack.
  static void MoveTo(int u, int x, int y) {
    UnlinkUnitFromHex(static_cast<int16_t>(u));
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
  }
  // The new object of a build: the unit just under the builder in the builder's hex.
  int ObjectUnder(int builder) const {
    const std::vector<int> chain = ChainFrom(ground_stack(unit_table(builder, mapx), unit_table(builder, mapy)));
    return chain.size() >= 2 && chain[0] == builder ? chain[1] : 0;
  }
  // Cuts every link of hex (x, y).
  static void CutLinks(int x, int y) {
    for (int d = 1; d <= 6; ++d) terrain_map.Cell(x, y, d) = 0;
  }
  static int OpenLinks(int x, int y) {
    int open = 0;
    for (int d = 1; d <= 6; ++d) open += terrain_map(x, y, d) != 0 ? 1 : 0;
    return open;
  }
  TempGameFolder folder_;
  int engineers_ = 0;
};

// Every object is a unit of its own: strength 1, defending, with its equipment's name, in its
// builder's hex under the builder, which has moved and fired. It starts with no load, vehicle, carrier
// or commander of its builder's.
TEST_F(EngineeringBuilds, AnObjectIsAUnitOfItsOwnUnderItsBuilder) {
  MoveTo(engineers_, 12, 9);
  const int rider = UnitNamed("Korrin Grenadiers");
  SetUnitFields(engineers_, {{trans2, rider}, {mounted_on, 7}, {carrier, 9}, {cmdr, 3}, {exp, 300}});
  cur_unit = static_cast<int16_t>(engineers_);
  const int units_before = unit_count;
  BuildEngineeringObject(BuildKind::obstacle);
  const int object = ObjectUnder(engineers_);
  ASSERT_NE(object, 0);
  EXPECT_EQ(cur_unit, engineers_);
  EXPECT_EQ(unit_table(object, uRec), generic_build2);
  EXPECT_EQ(ReadUnitName(static_cast<int16_t>(object)), ReadEquipmentName(generic_build2));
  struct Field { const char* name; int field; int value; };
  const Field expected[] = {{"strength", strength, 1}, {"full strength", full_strength, 1}, {"order", order, 11},
                            {"experience", exp, 0}, {"side", side, 2}, {"nation", nation, 2}, {"column", mapx, 12},
                            {"row", mapy, 9}, {"load", trans2, 0}, {"vehicle", mounted_on, 0}, {"carrier", carrier, 0},
                            {"commander", cmdr, 0}, {"partner", trans1, 0}, {"layer", surface_or_air, 0}};
  for (const Field& f : expected) EXPECT_EQ(unit_table(object, f.field), f.value) << f.name;
  EXPECT_EQ(unit_table(engineers_, trans2), rider) << "the builder keeps its own load";
  EXPECT_EQ(unit_table(engineers_, moved), 1);
  EXPECT_EQ(unit_table(engineers_, fired), 1);
  EXPECT_EQ(show_range_buffer, 0);
  EXPECT_LE(unit_count, units_before + 1);
}

TEST_F(EngineeringBuilds, MinesCostAmmunition) {
  // The engineers' minefield costs one point; a ship's mines cost five, and never drive it below 0.
  MoveTo(engineers_, 12, 9);
  cur_unit = static_cast<int16_t>(engineers_);
  unit_table(engineers_, ammo) = 8;
  BuildEngineeringObject(BuildKind::engineer_mines);
  EXPECT_EQ(unit_table(engineers_, ammo), 7);
  EXPECT_EQ(unit_table(ObjectUnder(engineers_), uRec), generic_build3);
  EXPECT_EQ(Trim(ReadUnitName(static_cast<int16_t>(ObjectUnder(engineers_)))), "Minefield");

  const int destroyer = UnitNamed("ESS Sabre");
  unit_table(destroyer, ammo) = 3;
  cur_unit = static_cast<int16_t>(destroyer);
  BuildEngineeringObject(BuildKind::sea_mines);
  EXPECT_EQ(unit_table(destroyer, ammo), 0);
  const int mines = ObjectUnder(destroyer);
  ASSERT_NE(mines, 0);
  EXPECT_EQ(unit_table(mines, uRec), generic_build4);
  EXPECT_EQ(Trim(ReadUnitName(static_cast<int16_t>(mines))), "Sea Mines");
}

// A bridge reopens the road links the map has at the hex and gives the hex to the builder's nation; a
// river with no road gets its bridge object all the same, and keeps its controller.
TEST_F(EngineeringBuilds, ABridgeReopensTheMapsRoadLinks) {
  struct Case {
    const char* what;
    int x, y;
    bool reopens;
  };
  const Case cases[] = {{"the Velm Bridge", 13, 9, true}, {"open river", 13, 5, false}};
  for (const Case& c : cases) {
    ASSERT_EQ(terrain_map(c.x, c.y, 0), kRiver) << c.what;
    const int links = OpenLinks(c.x, c.y);
    EXPECT_EQ(links > 0, c.reopens) << c.what << ": the map's own links";
    CutLinks(c.x, c.y);
    control_map.Cell(c.x, c.y, 0) = 1;
    MoveTo(engineers_, c.x, c.y);
    cur_unit = static_cast<int16_t>(engineers_);
    BuildEngineeringObject(BuildKind::bridge);
    EXPECT_EQ(OpenLinks(c.x, c.y), links) << c.what;
    EXPECT_EQ(control_map(c.x, c.y, 0), c.reopens ? 2 : 1) << c.what;
    const int bridge = ObjectUnder(engineers_);
    ASSERT_NE(bridge, 0) << c.what;
    EXPECT_EQ(unit_table(bridge, uRec), generic_build1) << c.what;
    EXPECT_EQ(unit_equipment(35, bridge), 1) << c.what << ": a bridge object";
    EXPECT_EQ(unit_table(bridge, reserved61), 1) << c.what;
    EXPECT_TRUE(HexHasBridgeObject(static_cast<int16_t>(c.x), static_cast<int16_t>(c.y))) << c.what;
    // With the bridge standing, the river hex takes a railroad even without links.
    CutLinks(c.x, c.y);
    unit_table(engineers_, moved) = unit_table(engineers_, fired) = 0;
    EXPECT_TRUE(OrdersMenuFor(OrdersMenuKind::engineer, static_cast<int16_t>(engineers_)).options[4].enabled) << c.what;
  }
}

// An airfield where no objective stood becomes a secondary objective of the builder's nation with its
// row in the objective table, on the first airfield tile, and joins the airfield tables.
TEST_F(EngineeringBuilds, AnAirfieldIsAnObjectiveWithItsRow) {
  const int x = 12, y = 11;
  ASSERT_EQ(terrain_map(x, y, 0), kClear);
  ASSERT_EQ(control_map(x, y, 1), 0);
  ASSERT_EQ(FindObjectiveAt(x, y), 0);
  MoveTo(engineers_, x, y);
  cur_unit = static_cast<int16_t>(engineers_);
  const int objectives_before = objective_count, airfields_before = airfield_count;
  dialog_answer = 6;
  FindHexDataIndex();
  const int16_t airfield_tile = dialog_answer;
  BuildEngineeringObject(BuildKind::airfield);
  EXPECT_EQ(terrain_map(x, y, 0), 6);
  EXPECT_EQ(tile_map(x, y), airfield_tile);
  EXPECT_EQ(control_map(x, y, 0), 2);
  EXPECT_EQ(control_map(x, y, 1), 1);
  ASSERT_EQ(objective_count, objectives_before + 1);
  const int row = FindObjectiveAt(x, y);
  ASSERT_EQ(row, objective_count);
  EXPECT_EQ(objectives(row, ObjectiveField::owner), 2);
  EXPECT_EQ(objectives(row, ObjectiveField::owner_side), 2);
  EXPECT_GE(obj_status.Upper(), row);
  EXPECT_GE(obj_pss.Upper(), row);
  EXPECT_EQ(airfield_count, airfields_before + 1);
  bool listed = false;
  for (int i = 1; i <= side_airfields(0); ++i)
    listed = listed || (airfields(side_airfields(i), AirfieldField::x) == x && airfields(side_airfields(i), AirfieldField::y) == y);
  EXPECT_TRUE(listed) << "the side's airfield list holds it";
  EXPECT_EQ(unit_table(engineers_, moved), 1);
  EXPECT_EQ(unit_table(engineers_, fired), 1);
  EXPECT_EQ(ObjectUnder(engineers_), 0) << "an airfield is no object";

  // Where an objective stands, it keeps its kind and no second row is made.
  const int velm_bridge = FindObjectiveAt(13, 9);
  ASSERT_NE(velm_bridge, 0);
  terrain_map.Cell(11, 9, 0) = kClear;
  MoveTo(engineers_, 11, 9);
  const int kind = control_map(11, 9, 1);
  BuildAirfieldHere();
  EXPECT_EQ(control_map(11, 9, 1), kind);
  EXPECT_EQ(objective_count, objectives_before + 1);
}

// The repair takes eight dice off the damage: 30 always ends at 0 with the links open again; 250 less a
// roll of 20 is 230, and the links stay cut.
TEST_F(EngineeringBuilds, RepairOfBombDamage) {
  struct Case { int damage, roll, left; bool reopened; };
  const Case cases[] = {{30, 31, 0, true}, {30, 25, 5, true}, {250, 20, 230, false}, {210, 11, 199, true}};
  for (const Case& c : cases) {
    CutLinks(12, 9);
    WriteBombDamage(12, 9, static_cast<uint8_t>(c.damage));
    MoveTo(engineers_, 12, 9);
    SeedForDiceSum(8, c.roll);
    RepairDamageAt(static_cast<int16_t>(engineers_));
    ReadBombDamage(12, 9);
    EXPECT_EQ(bomb_damage, c.left) << c.damage << " less " << c.roll;
    EXPECT_EQ(OpenLinks(12, 9) > 0, c.reopened) << c.damage << " less " << c.roll;
  }
}

// The menu as the player uses it: the engineers picked up see "Engineer"; moving over an option lights
// it; a click carries it out and closes the menu; a key goes to the map and closes it too.
TEST_F(EngineeringBuilds, TheEngineerMenuAsThePlayerClicksIt) {
  MoveTo(engineers_, 12, 9);
  cur_unit = static_cast<int16_t>(engineers_);
  unit_table(engineers_, ammo) = 0;
  dialog_kind = 0;
  ShowOrdersMenu(OrdersMenuKind::engineer);
  ASSERT_TRUE(Form20.Loaded());
  OrdersMenu& menu = *Form20;
  EXPECT_EQ(menu.Caption(), "Engineer");
  EXPECT_EQ(dialog_kind, 0) << "the menu stays open beside the map without silencing its messages";
  EXPECT_EQ(menu.Label1->Caption(), "No Explosives");
  EXPECT_FALSE(menu.Label1->Enabled());
  EXPECT_EQ(menu.Label5->Caption(), "Create Obstacle");
  MouseMoveOn(*menu.Label5, 5, 5);
  EXPECT_TRUE(menu.Label5->FontBold());
  EXPECT_EQ(menu.Label5->ForeColor(), vbYellow);
  EXPECT_EQ(menu.Label2->ForeColor(), vbGreen);
  ClickControl(*menu.Label5);
  DeleteUnloadedForms();
  EXPECT_FALSE(Form20.Loaded());
  const int obstacle = ObjectUnder(engineers_);
  ASSERT_NE(obstacle, 0);
  EXPECT_EQ(unit_table(obstacle, uRec), generic_build2);
  EXPECT_EQ(unit_table(engineers_, ammo), 0);

  unit_table(engineers_, moved) = unit_table(engineers_, fired) = 0;
  ShowOrdersMenu(OrdersMenuKind::engineer);
  SendKey(*Form20, vbKeyRight);
  DeleteUnloadedForms();
  EXPECT_FALSE(Form20.Loaded());
}

// Blowing up a bridge cuts every link of the hex; the engineers are spent and let go.
TEST_F(EngineeringBuilds, BlowingUpTheVelmBridge) {
  ASSERT_GT(OpenLinks(13, 9), 0);
  MoveTo(engineers_, 13, 9);
  unit_table(engineers_, ammo) = 8;
  cur_unit = static_cast<int16_t>(engineers_);
  ShowOrdersMenu(OrdersMenuKind::engineer);
  ASSERT_EQ(Form20->Label1->Caption(), "Blow up Bridges");
  ClickControl(*Form20->Label1);
  EXPECT_EQ(OpenLinks(13, 9), 0);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(unit_table(engineers_, moved), 1);
  EXPECT_EQ(unit_table(engineers_, fired), 1);
  // The map file keeps the road: a bridge opens it again.
  cur_unit = static_cast<int16_t>(engineers_);
  BuildEngineeringObject(BuildKind::bridge);
  EXPECT_GT(OpenLinks(13, 9), 0);
}

// "Build RR" lights the neighbours the engineers' hex has no link toward; the next click on one of them
// lays a railroad link that way, and the engineers are spent.
TEST_F(EngineeringBuilds, ARailroadTowardTheClickedNeighbour) {
  MoveTo(engineers_, 12, 11);
  CutLinks(12, 11);
  unit_table(engineers_, ammo) = 8;
  cur_unit = static_cast<int16_t>(engineers_);
  ShowOrdersMenu(OrdersMenuKind::engineer);
  ClickControl(*Form20->Label4);
  EXPECT_EQ(map_click_mode, 2);
  EXPECT_EQ(show_range_buffer, -1);
  EXPECT_EQ(maze(12, 10), 1) << "the neighbour to the north is lit";
  Form1->Center_Hex(12, 10);
  Form1->RedrawBuffers();
  int32_t px = 0, py = 0;
  HexPicturePosition(12, 10, px, py);
  MouseDownOn(*Form1->Picture1, vbLeftButton, static_cast<float>(px + 30), static_cast<float>(py + 25));
  EXPECT_EQ(terrain_map(12, 11, 5), 2) << "a rail link toward the north";
  EXPECT_EQ(OpenLinks(12, 11), 1);
  EXPECT_EQ(map_click_mode, 0);
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(unit_table(engineers_, moved), 1);
  EXPECT_EQ(control_map(12, 11, 0), 2);
}

// The other menus' choices: the embark answer, a bomber's altitude, a battery's fire mission.
TEST_F(EngineeringBuilds, ChoicesOfTheOtherMenus) {
  const int bombers = UnitNamed("Harrier Squadron");
  cur_unit = static_cast<int16_t>(bombers);
  struct Case { int16_t kind; int option; int field_unit; int field; int value; };
  const int battery = UnitNamed("Korrin Battery");
  battery_unit = static_cast<int16_t>(battery);
  const Case cases[] = {
      {OrdersMenuKind::mission, 1, bombers, mission, 3}, {OrdersMenuKind::mission, 2, bombers, mission, 2},
      {OrdersMenuKind::mission, 3, bombers, mission, 1}, {OrdersMenuKind::mission, 4, bombers, mission, 4},
      {OrdersMenuKind::fire_mission, 1, battery, order, 41}, {OrdersMenuKind::fire_mission, 2, battery, order, 42},
      {OrdersMenuKind::fire_mission, 3, battery, order, 43},
  };
  for (const Case& c : cases) {
    dialog_kind = c.kind;
    Form20->Show();
    ClickControl(*Form20->Option(c.option));
    EXPECT_EQ(unit_table(c.field_unit, c.field), c.value) << "kind " << c.kind << " option " << c.option;
    EXPECT_FALSE(Form20.Loaded());
    EXPECT_EQ(dialog_kind, 0) << "the kind is given back as the menu closes";
  }
  for (int option : {1, 2}) {
    dialog_answer = 0;
    dialog_kind = OrdersMenuKind::embark;
    OnModalShown([option](Form& window) { ClickControl(*static_cast<OrdersMenu&>(window).Option(option)); });
    Form20->Show(vbModal);
    EXPECT_EQ(dialog_answer, option);
  }
  // Moving over any option of the mission menu takes the mark off the current mission.
  unit_table(bombers, mission) = 1;
  ShowOrdersMenu(OrdersMenuKind::mission);
  ASSERT_TRUE(Form20->Label3->FontBold());
  MouseMoveOn(*Form20->Label1, 3, 3);
  EXPECT_FALSE(Form20->Label3->FontBold());
  EXPECT_TRUE(Form20->Label1->FontBold());
  UnloadOrdersMenu();
}

}  // namespace
