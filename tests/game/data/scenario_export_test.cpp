// The scenario export and the order-of-battle listing: what they write, that the game's own readers
// read the export back as the game stood, which names they refuse, and that a failed export loses
// nothing.

#include "game/data/scenario_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/order_of_battle.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/turns/game_date.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/item_text_file.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

using namespace UnitField;

// The lines of a text, split at CR LF or CR alone.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines.push_back(line);
      line.clear();
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The values of the game the export writes, kept and given back around each test.
struct ExportedSettings {
  uint8_t weather_rules = Weather_Rules;
  int16_t production = Prestige_Production;
  int16_t politics_on = politics, kind = scenario_type, sky = weather, ground = ground_condition, zone = weather_zone;
  int16_t turns = last_turn, today = day, this_month = month, this_year = year, now = turn;
  double length = turn_length;
  std::string map = map_file, picture = strategic_map_file, set = equipment_set;
  void Restore() const {
    Weather_Rules = weather_rules;
    Prestige_Production = production;
    politics = politics_on;
    scenario_type = kind;
    weather = sky;
    ground_condition = ground;
    weather_zone = zone;
    last_turn = turns;
    day = today;
    month = this_month;
    year = this_year;
    turn = now;
    turn_length = length;
    map_file = map;
    strategic_map_file = picture;
    equipment_set = set;
  }
};

// A battle of two sides on a 10 x 8 map: nations 1 (side 1) and 2 (side 2), nation 3 out of play; unit
// names in the game's unit-name file; the fifth of April 1944, turn 1 of 12.
class ScenarioExport : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    MakeSmallWorld(10, 8, {}, 3, 2);
    NationRecord.side(2) = 2;
    NationRecord.side(3) = 0;
    NationRecord.home_code.Redim(nation_count);
    for (int n = 1; n <= nation_count; ++n) {
      NationRecord.home_code(n) = static_cast<int16_t>(n);
      NationRecord.name(n) = "Nation " + std::to_string(n);
      NationRecord.tile_id(n) = static_cast<int16_t>(n + 2);
    }
    relations.Redim(nation_count, nation_count);
    SideRecord.name(1) = "North";
    SideRecord.name(2) = "South";
    OpenUnitNameFile();
    map_file = "small.map";
    strategic_map_file = "small.bmp";
    equipment_set = "default";
    scenario_type = 0;
    politics = 0;
    Weather_Rules = 2;
    weather = ground_condition = 0;
    weather_zone = 1;
    last_turn = 12;
    day = 5;
    month = 4;
    year = 1944;
    turn_length = 1;
    turn = 1;
    Prestige_Production = 0;
  }
  void TearDown() override {
    ResetTestHooks();
    CloseAllFiles();
    EraseAllGameTables();
    unit_count = 0;
    side_count = 0;
    settings_.Restore();
  }
  // Adds a unit with the given fields, on the map at (x, y), named `name`.
  static int AddUnit(const std::string& name, int x, int y, int side, const std::vector<std::pair<int, int>>& fields = {}) {
    const int u = unit_count + 1;
    unit_count = static_cast<int16_t>(u);
    unit_table.RedimPreserve(u, unit_field_max);
    unit_equipment.RedimPreserve(kEquipmentWordMax, u);
    for (const auto& [field, value] : std::vector<std::pair<int, int>>{
             {mapx, x}, {mapy, y}, {UnitField::side, side}, {nation, side}, {strength, 5}, {uRec, 7}, {exp, 100}}) {
      unit_table(u, field) = static_cast<int16_t>(value);
    }
    for (const auto& [field, value] : fields) unit_table(u, field) = static_cast<int16_t>(value);
    WriteUnitName(static_cast<int16_t>(u), name);
    return u;
  }
  // Reads the exported order of battle `name`.oob with the game's reader.
  OrderOfBattle ReadBack(const std::string& name) const {
    OrderOfBattleLimits limits;
    limits.nations = nation_count;
    limits.max_x = map_max_x;
    limits.max_y = map_max_y;
    return ReadOrderOfBattleFile(folder_ / ("scenario/" + name + ".oob"), limits);
  }

  TempGameFolder folder_;
  ExportedSettings settings_;
};

// The scenario file names the map set, the order of battle, three weather pairs whatever the weather
// rules (a clear, dry, variable map under the per-hex weather), politics, the kind and the set; the
// scenario reader reads it back.
TEST_F(ScenarioExport, TheScenarioFileCarriesThreeWeatherPairsWhateverTheRules) {
  struct Case {
    int rules, sky, ground, zone, politics_on, kind;
    std::vector<std::string> weather_lines;
    std::string politics_line, kind_line;
  };
  const Case cases[] = {
      {2, 2, 1, 3, 0, 1, {"weather,rain", "ground condition,muddy", "weather zone,tropical"}, "Politics,false", "Scenarion type, 1"},
      {1, 2, 1, 3, -1, 1, {"weather,clear", "ground conditions,dry", "weather zone, variable"}, "Politics,true", "Scenarion type, 1"},
      {0, 3, 2, 2, 0, 0, {"weather,snow", "ground condition,frozen", "weather zone,arctic"}, "Politics,false", "Scenarion type, 0"},
      {0, 7, 1, 0, 0, 0, {"weather,", "ground condition,muddy", "weather zone,desert"}, "Politics,false", "Scenarion type, 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rules);
    Weather_Rules = static_cast<uint8_t>(c.rules);
    weather = static_cast<int16_t>(c.sky);
    ground_condition = static_cast<int16_t>(c.ground);
    weather_zone = static_cast<int16_t>(c.zone);
    politics = static_cast<int16_t>(c.politics_on);
    scenario_type = static_cast<int16_t>(c.kind);
    const std::string text = ExportedScenarioText("newscen.oob");
    const std::vector<std::string> expected{"small.map", "small.bmp", "newscen.oob", c.weather_lines[0], c.weather_lines[1],
                                            c.weather_lines[2], c.politics_line, c.kind_line, "default"};
    EXPECT_EQ(Lines(text), expected);
    EXPECT_NE(text.back(), '\r');
    const std::string path = folder_.Write("newscen.scn", text);
    const ScenarioFile read = ReadScenarioFile(path);
    EXPECT_EQ(read.oob_file, "newscen.oob");
    EXPECT_EQ(read.scenario_type, c.kind);
    EXPECT_EQ(read.equipment_set, "default");
    EXPECT_EQ(read.zone_word, c.rules == 1 ? "variable" : c.weather_lines[2].substr(13));
  }
}

// Names with commas, quotes and leading blanks come back from the readers as they went in; a double
// quote that no written form can carry becomes an apostrophe.
TEST_F(ScenarioExport, NamesAreWrittenSoTheReadersReadThemBack) {
  struct Case {
    std::string name, written, read;
  };
  const Case cases[] = {
      {"Guards", "Guards", "Guards"},
      {"Smith, J", "\"Smith, J\"", "Smith, J"},
      {"The \"Old\" Guard", "The \"Old\" Guard", "The \"Old\" Guard"},
      {"  Lead", "\"  Lead\"", "  Lead"},
      {"\"Iron\" Brigade", "'Iron' Brigade", "'Iron' Brigade"},
      {"A, \"B\"", "\"A, 'B'\"", "A, 'B'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScenarioFileItem(c.name), c.written);
    ItemReader reader("names", ScenarioFileItem(c.name) + ",5\r\n");
    EXPECT_EQ(reader.ReadText(), c.read);
    EXPECT_EQ(reader.ReadNumber(), 5);
  }
}

// The order of battle: sides, the nations in play with the production factor the reader takes, the
// living units numbered by their place (links to units left out become 0), entrenchment in tenths,
// units on the map arriving at once, and the date the game has reached; with the home codes beside it.
TEST_F(ScenarioExport, TheOrderOfBattleReopensAsTheGameStood) {
  NationRecord.production_factor(2) = 120;
  NationRecord.production(2) = 77;
  NationRecord.home_code(1) = 2;
  AddUnit("Lead Tanks", 1, 1, 1, {{entrenchment, 25}, {EnterTurn, 3}, {clss, 1}});
  const int lost = AddUnit("Lost Guns", 2, 1, 1, {{strength, 0}});
  AddUnit("Smith, J", 3, 1, 1, {{cmdr, lost}, {status, 0}});
  AddUnit("Rear Guard", 4, 1, 2, {{cmdr, 5}, {EnterTurn, -1}});
  AddUnit("Transport", 5, 1, 2, {{trans2, 6}, {clss, 17}});
  AddUnit("Second Wave", 6, 1, 2, {{status, -2}, {EnterTurn, 7}, {trans1, 4}});
  day = 9;
  month = 5;
  year = 1944;
  turn_length = 0.5;

  ASSERT_TRUE(CreateScn("small_turn1"));
  ASSERT_EQ(ShownBoxes().size(), 2u);
  EXPECT_EQ(ShownBoxes()[0].prompt, folder_ / "scenario/small_turn1.scn created. ");
  EXPECT_EQ(ShownBoxes()[1].prompt, folder_ / "scenario/small_turn1.oob created.");
  EXPECT_FALSE(folder_.Exists("scenario/small_turn1.pol"));

  const std::vector<std::string> lines = Lines(folder_.Read("scenario/small_turn1.oob"));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[6], "2");
  EXPECT_EQ(lines[8], "1,Nation 1,0,1,4");
  EXPECT_EQ(lines[9], "2,Nation 2,120,2,5");

  const OrderOfBattle oob = ReadBack("small_turn1");
  EXPECT_EQ(oob.side_names, (std::vector<std::string>{"North", "South"}));
  ASSERT_EQ(oob.nations.size(), 2u);
  EXPECT_FLOAT_EQ(oob.nations[1].production, 120);
  ASSERT_EQ(oob.units.size(), 5u);
  struct Expected {
    std::string name;
    int x, enter, trans1, trans2, cmdr;
  };
  const Expected expected[] = {{"Lead Tanks", 1, 0, 0, 0, 0},   {"Smith, J", 3, 0, 0, 0, 0},
                               {"Rear Guard", 4, -1, 0, 0, 4}, {"Transport", 5, 0, 0, 5, 0},
                               {"Second Wave", 6, 7, 3, 0, 0}};
  for (size_t i = 0; i < oob.units.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    const OrderOfBattleUnit& unit = oob.units[i];
    EXPECT_EQ(unit.name.substr(0, expected[i].name.size()), expected[i].name);
    EXPECT_EQ(unit.mapx, expected[i].x);
    EXPECT_EQ(unit.EnterTurn, expected[i].enter);
    EXPECT_EQ(unit.trans1, expected[i].trans1);
    EXPECT_EQ(unit.trans2, expected[i].trans2);
    EXPECT_EQ(unit.cmdr, expected[i].cmdr);
  }
  EXPECT_EQ(oob.units[0].entrenchment, 25);
  EXPECT_EQ(oob.units[0].clss, 1);
  EXPECT_EQ(oob.units[0].exp, 100);
  EXPECT_EQ(oob.last_turn, 12);
  EXPECT_EQ(oob.start_day, 9);
  EXPECT_EQ(oob.start_month, 5);
  EXPECT_EQ(oob.start_year, 1944);
  EXPECT_DOUBLE_EQ(oob.turn_length, 0.5);
  EXPECT_FLOAT_EQ(oob.first_turn_multiplier, 1);
  EXPECT_EQ(ReadHomeCodeFile(folder_ / "scenario/small_turn1.hcd", nation_count),
            (std::vector<std::pair<int16_t, int16_t>>{{1, 2}}));
  // The export reads the game and changes nothing.
  EXPECT_EQ(unit_table(3, cmdr), lost);
  EXPECT_EQ(unit_table(1, EnterTurn), 3);

  // With politics on, the relations go beside it.
  politics = -1;
  relations(1, 2) = -100;
  relations(2, 1) = 40;
  ASSERT_TRUE(CreateScn("small_turn1"));
  const VbTable<int16_t> read = ReadRelationsFile(folder_ / "scenario/small_turn1.pol", nation_count);
  EXPECT_EQ(read(1, 2), -100);
  EXPECT_EQ(read(2, 1), 40);
}

// What play leaves in a game reads back from its export: a unit of the nation standing aside (the
// validation of the units gives a unit its nation's side, 0 here) and a date the clock has run on to
// past the year 9999.
TEST_F(ScenarioExport, WhatPlayLeavesReadsBack) {
  AddUnit("Guards", 1, 1, 1);
  AddUnit("Neutral Garrison", 2, 2, 0, {{nation, 3}});
  year = 12000;
  ASSERT_TRUE(CreateScn("played_on"));
  const OrderOfBattle oob = ReadBack("played_on");
  ASSERT_EQ(oob.units.size(), 2u);
  EXPECT_EQ(oob.units[1].side, 0);
  EXPECT_EQ(oob.units[1].nation, 3);
  EXPECT_EQ(oob.start_year, 12000);
}

// A name that is not a plain file name, or none at all, is refused and nothing is written.
TEST_F(ScenarioExport, NamesThatAreNoPlainFileNameAreRefused) {
  AddUnit("Guards", 1, 1, 1);
  for (const std::string name : {"", "   ", "..\\up", "a/b", "c:x", "what?", "..", "tab\there"}) {
    SCOPED_TRACE(name);
    const size_t shown = ShownBoxes().size();
    EXPECT_FALSE(CreateScn(name));
    ASSERT_EQ(ShownBoxes().size(), shown + 1);
    const std::string& prompt = ShownBoxes().back().prompt;
    EXPECT_TRUE(prompt == "Please type a name for the new scenario." ||
                prompt == "The scenario name \"" + std::string(name) + "\" is not a plain file name.")
        << prompt;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "scenario") && !std::filesystem::is_empty(folder_ / "scenario"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "up.scn"));
}

// When a file of the export cannot be written, the scenario that was there is kept as it was and the
// message says why.
TEST_F(ScenarioExport, AFailedExportKeepsTheOldScenario) {
  AddUnit("Guards", 1, 1, 1);
  folder_.Write("scenario/kept.scn", "the old scenario");
  std::filesystem::create_directories(folder_ / "scenario/kept.oob");
  EXPECT_FALSE(CreateScn("kept"));
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("kept.oob"), std::string::npos);
  EXPECT_NE(ShownBoxes()[0].prompt.find("not exported"), std::string::npos);
  EXPECT_EQ(folder_.Read("scenario/kept.scn"), "the old scenario");
  EXPECT_FALSE(folder_.Exists("scenario/kept.hcd"));
}

// The listing follows each side's chain of command from its top command unit: units 5 to 9 of one side
// (5 commands 6, 7 and 8, 7 commands 9) list as 5, 6, 7, 9, 8, with 9's commander at place 3; a side whose
// command unit commands no other command unit lists nothing; a unit without a commander is given the
// side's top unit.
TEST_F(ScenarioExport, TheListingFollowsTheChainsOfCommand) {
  AddUnit("Southern Staff", 1, 1, 2, {{clss, 20}});
  AddUnit("Southern Rifles", 2, 1, 2, {{cmdr, 1}});
  AddUnit("Southern Guns", 3, 1, 2);
  AddUnit("Southern Tanks", 4, 1, 2);
  AddUnit("Army Staff", 5, 1, 1, {{clss, 20}, {entrenchment, 37}});
  AddUnit("First Rifles", 6, 1, 1, {{cmdr, 5}});
  AddUnit("Corps Staff", 7, 1, 1, {{clss, 20}, {cmdr, 5}});
  AddUnit("Second Rifles", 8, 1, 1, {{cmdr, 5}});
  AddUnit("Corps Guns", 9, 1, 1, {{cmdr, 7}, {strength, 0}});

  ASSERT_TRUE(WriteOrderOfBattleFile());
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_EQ(ShownBoxes()[0].prompt, folder_ / "oob.txt created.");
  const std::vector<std::string> lines = Lines(folder_.Read("oob.txt"));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "* number of starting units in scenario");
  EXPECT_EQ(lines[1], "5");
  std::vector<int> order;
  for (size_t i = 3; i < lines.size(); ++i) order.push_back(std::stoi(lines[i].substr(lines[i].rfind(',') + 1)));
  EXPECT_EQ(lines[3], "1,Army Staff          ,5,1,5,3,1,1,7,100,0,0,0,0");
  EXPECT_EQ(lines[4].substr(0, 15), "2,First Rifles ");
  EXPECT_EQ(lines[5].substr(0, 14), "3,Corps Staff ");
  EXPECT_EQ(lines[6], "4,Corps Guns          ,9,1,0,0,1,1,7,100,0,0,0,3");
  EXPECT_EQ(lines[7].substr(0, 16), "5,Second Rifles ");
  EXPECT_EQ(order, (std::vector<int>{0, 1, 1, 3, 1}));
  // The southern units without a commander keep none: their side has no top unit.
  EXPECT_EQ(unit_table(3, cmdr), 0);
  EXPECT_EQ(unit_table(5, cmdr), 0);

  // A unit of the side without a commander is given the top unit, and is listed under it.
  AddUnit("Reserve", 10, 1, 1);
  ASSERT_TRUE(WriteOrderOfBattleFile());
  EXPECT_EQ(unit_table(10, cmdr), 5);
  EXPECT_EQ(unit_table(5, cmdr), 0);
  const std::vector<std::string> again = Lines(folder_.Read("oob.txt"));
  ASSERT_EQ(again.size(), 9u);
  EXPECT_EQ(again[8].substr(0, 10), "6,Reserve ");
}

// The demo campaign after a few moves, exported and opened again from the start window: the units stand
// where they stood with their links, names and values, the nations keep their production factors and
// home codes, and the game goes on from the date it had reached.
TEST(ScenarioExportRoundTrip, TheExportOpensWithTheUnitsWhereTheyStood) {
  TempGameFolder folder;
  ExportedSettings settings;
  OpenDemoBattle(folder.Path(), "estrava_campaign1.scn", true);
  ASSERT_TRUE(Form1.Loaded());
  PlaceWaitingUnits(2);
  turn = 1;
  // Some moves: three units one column east, one dug in, one seasoned; a commander lost.
  int moved = 0, lost = 0;
  for (int u = 1; u <= unit_count && moved < 3; ++u) {
    const int x = unit_table(u, mapx);
    if (unit_table(u, status) != 0 || unit_table(u, strength) < 1 || x >= map_max_x || unit_table(u, carrier) != 0) continue;
    UnlinkUnitFromHex(static_cast<int16_t>(u));
    PlaceUnitInHex(static_cast<int16_t>(x + 1), unit_table(u, mapy), static_cast<int16_t>(u));
    unit_table(u, entrenchment) = static_cast<int16_t>(10 * moved + 5);
    unit_table(u, exp) = static_cast<int16_t>(unit_table(u, exp) + 15);
    ++moved;
  }
  ASSERT_EQ(moved, 3);
  for (int u = 1; u <= unit_count && lost == 0; ++u)
    for (int v = 1; v <= unit_count; ++v)
      if (unit_table(v, cmdr) == u && unit_table(u, status) == 0) lost = u;
  ASSERT_GT(lost, 0);
  UnlinkUnitFromHex(static_cast<int16_t>(lost));
  unit_table(lost, strength) = 0;
  day = 14;
  const int16_t at_month = month, at_year = year;

  struct Unit {
    std::string name;
    std::vector<int> values;
    int trans1, trans2, cmdr;
  };
  std::vector<int> place(static_cast<size_t>(unit_count) + 1, 0);
  int next = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, strength) > 0) place[static_cast<size_t>(u)] = ++next;
  auto link = [&](int u) { return u >= 1 && u <= unit_count ? place[static_cast<size_t>(u)] : 0; };
  // Units still to arrive wait off the map in the new scenario too.
  const std::vector<int> fields{mapx, mapy, strength, entrenchment, UnitField::side, nation, uRec, exp, clss, status};
  std::vector<Unit> before;
  for (int u = 1; u <= unit_count; ++u) {
    if (place[static_cast<size_t>(u)] == 0) continue;
    Unit unit{ReadUnitName(static_cast<int16_t>(u)), {}, link(unit_table(u, trans1)), link(unit_table(u, trans2)),
              link(unit_table(u, cmdr))};
    for (int field : fields) unit.values.push_back(unit_table(u, field));
    before.push_back(unit);
  }
  std::vector<float> factors;
  std::vector<int16_t> codes;
  for (int n = 1; n <= nation_count; ++n) {
    factors.push_back(NationRecord.production_factor(n));
    codes.push_back(NationRecord.home_code(n));
  }
  ASSERT_TRUE(CreateScn("estrava_turn1"));
  // The campaign divides the factors by the home cities' values: the file carries them undivided.
  int undivided = 0;
  bool nation_lines = false;
  for (const std::string& line : Lines(folder.Read("scenario/estrava_turn1.oob"))) {
    if (!line.empty() && line[0] == '*') {
      nation_lines = line.rfind("* Nation Number", 0) == 0;
      continue;
    }
    if (!nation_lines) continue;
    const size_t first = line.find(','), second = line.find(',', first + 1);
    const int n = std::stoi(line.substr(0, first));
    if (std::stod(line.substr(second + 1)) > NationRecord.production_factor(n) + 0.01) ++undivided;
  }
  EXPECT_GT(undivided, 0);

  EndDemoGame();
  OpenDemoBattle(folder.Path(), "estrava_turn1.scn");
  ASSERT_TRUE(Form1.Loaded());
  PlaceWaitingUnits(2);
  ASSERT_EQ(unit_count, static_cast<int>(before.size()));
  for (int u = 1; u <= unit_count; ++u) {
    const Unit& was = before[static_cast<size_t>(u - 1)];
    SCOPED_TRACE(was.name);
    EXPECT_EQ(ReadUnitName(static_cast<int16_t>(u)), was.name);
    std::vector<int> values;
    for (int field : fields) values.push_back(unit_table(u, field));
    EXPECT_EQ(values, was.values);
    if (unit_table(u, surface_or_air) == 0) {
      EXPECT_EQ(unit_table(u, trans1), was.trans1);
    }
    EXPECT_EQ(std::max<int>(unit_table(u, trans2), 0), was.trans2);
    EXPECT_EQ(unit_table(u, cmdr), was.cmdr);
  }
  // The nations in play; a nation out of play has no line in an order of battle.
  for (int n = 1; n <= nation_count; ++n) {
    if (NationRecord.side(n) == 0) continue;
    EXPECT_FLOAT_EQ(NationRecord.production_factor(n), factors[static_cast<size_t>(n - 1)]) << n;
    EXPECT_EQ(NationRecord.home_code(n), codes[static_cast<size_t>(n - 1)]) << n;
  }
  EXPECT_EQ(day, 14);
  EXPECT_EQ(month, at_month);
  EXPECT_EQ(year, at_year);
  EXPECT_EQ(politics, -1);
  EndDemoGame();
  settings.Restore();
}

}  // namespace

namespace {

// The demo folder's exported scenario is listed with the battles and opens with the units where they
// stood when it was exported, a few of the landing's units inland from where the Salt Coast starts them.
TEST(DemoBeachhead, TheStartWindowListsItAndItOpensWithTheUnitsWhereTheyStood) {
  TempGameFolder folder;
  ExportedSettings settings;
  OpenDemoBattle(folder.Path(), "salt_coast_beachhead.scn");
  ASSERT_TRUE(Form1.Loaded());
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  PlaceWaitingUnits(2);
  OrderOfBattleLimits limits = CurrentOrderOfBattleLimits();
  const OrderOfBattle exported = ReadOrderOfBattleFile(folder / "scenario/salt_coast_beachhead.oob", limits);
  const OrderOfBattle original = ReadOrderOfBattleFile(folder / "scenario/salt_coast.oob", limits);
  ASSERT_EQ(unit_count, static_cast<int>(exported.units.size()));
  int inland = 0;
  for (int u = 1; u <= unit_count; ++u) {
    const OrderOfBattleUnit& unit = exported.units[static_cast<size_t>(u - 1)];
    EXPECT_EQ(unit_table(u, mapx), unit.mapx) << u;
    EXPECT_EQ(unit_table(u, mapy), unit.mapy) << u;
    for (const OrderOfBattleUnit& start : original.units)
      if (start.name == unit.name && start.mapx + 1 == unit.mapx && start.mapy == unit.mapy) ++inland;
  }
  EXPECT_GT(inland, 0);
  EndDemoGame();
  settings.Restore();
}

}  // namespace
