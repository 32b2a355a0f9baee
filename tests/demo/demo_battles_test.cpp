// The scenario sources of the demo's battles: a copy of another scenario that brings sides, nations and
// units of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "demo/demo_battles.h"
#include "demo/demo_nations.h"
#include "demo/scenario_writer.h"
#include "tests/support/temporary_folder.h"

namespace {

const std::string kEquipment = std::string(DRAVEX_DEMO_SOURCES) + "/equipment.txt";

// A battle of two sides with two units, the second commanded by the first.
constexpr const char* kOriginal =
    "scenario shore.scn\nmap velmarch.map\npicture velmarch.bmp\noob shore.oob\n"
    "side North\nside South\nnation Alvora 1 1\nnation Corvenia 1 0\n"
    "units\n"
    "staff | Staff  | 5,5 | 4  | 0 | 1 | Alvora | Corps Headquarters | 100 | 0 | - | - | -     |\n"
    "guns  | Guns   | 6,5 | 6  | 0 | 1 | Alvora | 105mm Howitzer     | 100 | 0 | - | - | staff |\n";

std::string Copy(const std::string& own) {
  return "scenario dvqx/shore_campaign.scn\nmap velmarch.map\npicture velmarch.bmp\ncopy_of shore\n" + own;
}

TEST(DemoBattles, ACopyPlaysTheOriginalsOrderOfBattle) {
  TemporaryFolder sources;
  sources.Write("shore.txt", kOriginal);
  const DemoScenario copy = ReadScenarioSource(sources.Write("copy.txt", Copy("turns 5\n")), kEquipment, "/game");
  EXPECT_FALSE(copy.write_oob);
  EXPECT_EQ(copy.oob_file, "shore.oob");
  EXPECT_EQ(copy.units.size(), 2u);
}

// Its own sides follow the copied ones, its nation line takes the copied line's place, its units follow
// the copied ones and may name them by label; its order of battle is written beside the copied one.
TEST(DemoBattles, ACopyWithUnitsOfItsOwnHasAnOrderOfBattleOfItsOwn) {
  TemporaryFolder sources;
  sources.Write("shore.txt", kOriginal);
  const DemoScenario copy = ReadScenarioSource(
      sources.Write("copy.txt",
                    Copy("oob shore_campaign.oob\nside Corvenia\nnation Corvenia 1 3\nunits\n"
                         "lancers | Lancers | 9,2 | 6 | 0 | 3 | Corvenia | Corvenian Lancers | 100 | 0 | - | - | guns |\n")),
      kEquipment, "/game");
  EXPECT_TRUE(copy.write_oob);
  EXPECT_EQ(copy.oob_file, "shore_campaign.oob");
  EXPECT_EQ(copy.oob_folder, "/game/scenario/") << "beside the copied order of battle, not in dvqx";
  ASSERT_EQ(copy.sides.size(), 3u);
  EXPECT_EQ(copy.sides[2], "Corvenia");
  ASSERT_EQ(copy.nations.size(), 2u);
  EXPECT_EQ(copy.nations[1].name, "Corvenia");
  EXPECT_EQ(copy.nations[1].side, 3);
  ASSERT_EQ(copy.units.size(), 3u);
  EXPECT_EQ(copy.units[1].cmdr, 1) << "the copied links stay";
  EXPECT_EQ(copy.units[2].name, "Lancers");
  EXPECT_EQ(copy.units[2].cmdr, 2) << "a copied unit named by its label";
}

TEST(DemoBattles, ACopyThatAddsNamesAnOrderOfBattleOfItsOwnOnce) {
  TemporaryFolder sources;
  sources.Write("shore.txt", kOriginal);
  struct Case {
    const char* what;
    std::string source, fault;
  } cases[] = {
      {"no oob of its own", Copy("side East\n"), "names an order of battle of its own"},
      {"the copied oob", Copy("oob shore.oob\nside East\n"), "names an order of battle of its own"},
      {"a label of the copy taken", Copy("oob own.oob\nunits\n"
                                         "guns | More Guns | 7,5 | 6 | 0 | 1 | Alvora | 105mm Howitzer | 100 | 0 | - | - | - |\n"),
       "label used twice"},
      {"copied twice", Copy("copy_of shore\n"), "copies once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      ReadScenarioSource(sources.Write("copy.txt", c.source), kEquipment, "/game");
      ADD_FAILURE() << "no fault";
    } catch (const std::runtime_error& fault) {
      EXPECT_NE(std::string(fault.what()).find(c.fault), std::string::npos) << fault.what();
      EXPECT_NE(std::string(fault.what()).find("copy.txt"), std::string::npos) << fault.what();
    }
  }
}

// A battle's unit slots (turn, side, core and auxiliary slots) are written as its .scr file beside the
// scenario, a record a line; a slots line of the wrong length names the file and line.
TEST(DemoBattles, UnitSlotsAreWrittenBesideTheScenario) {
  TemporaryFolder sources;
  TemporaryFolder target;
  const DemoScenario battle = ReadScenarioSource(
      sources.Write("shore.txt", std::string(kOriginal).replace(std::string(kOriginal).find("units\n"), 6,
                                                                "slots 1 1 6 2\nslots 3 2 4 0\nunits\n")),
      kEquipment, target.Path());
  ASSERT_EQ(battle.slots.size(), 2u);
  std::filesystem::create_directories(target / "scenario");
  EXPECT_EQ(WriteDemoScenario(battle), "");
  EXPECT_EQ(target.Read("scenario/shore.scr"), "1,1,6,2\r\n3,2,4,0\r\n");
  try {
    ReadScenarioSource(sources.Write("bad.txt", "scenario bad.scn\nslots 1 1 6\n"), kEquipment, target.Path());
    ADD_FAILURE() << "no fault";
  } catch (const std::runtime_error& fault) {
    EXPECT_NE(std::string(fault.what()).find("bad.txt, line 2"), std::string::npos) << fault.what();
  }
}

// A land unit or leader of a scenario starts on land: on the sea or the shallows of its map the
// generator refuses it, naming the scenario, the unit and the hex; ships, aircraft and units coming on
// at an edge hex may be written there.
TEST(DemoBattles, ALandUnitAtSeaIsRefused) {
  const DemoMap map = ReadMapSource(std::string(DRAVEX_DEMO_SOURCES) + "/maps/velmarch.txt");
  ASSERT_EQ(map.Kind(3, 9), 0) << "sea";
  ASSERT_EQ(map.Kind(5, 11), 16) << "shallows";
  auto with_unit = [](const std::string& row) { return std::string(kOriginal) + row; };
  struct Case {
    const char* what;
    std::string row;
    const char* refusal;  // what the refusal names, or nullptr when the unit is written
  };
  const Case cases[] = {
      {"rifles at sea", "rifles | Marines | 3,9 | 8 | 0 | 1 | Alvora | Alvoran Rifles | 100 | 0 | - | - | staff |\n",
       "\"Marines\" stands at sea at 3,9"},
      {"a leader in the shallows", "marr | Marr | 5,11 | 3 | 0 | 1 | Alvora | Field Commander | 100 | 0 | - | - | - |\n",
       "\"Marr\" stands at sea at 5,11"},
      {"a freighter at sea", "vess | Vess | 3,9 | 10 | 0 | 1 | Alvora | Coastal Freighter | 90 | 0 | - | - | - |\n", nullptr},
      {"fighters over the sea", "wing | Wing | 3,9 | 6 | 0 | 1 | Alvora | Swift Fighter | 100 | 0 | - | - | - |\n", nullptr},
      {"rifles at the edge", "late | Late | ?,? | 8 | 0 | 1 | Alvora | Alvoran Rifles | 100 | 3 | - | - | - |\n", nullptr},
  };
  TemporaryFolder sources;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DemoScenario scenario = ReadScenarioSource(sources.Write("shore.txt", with_unit(c.row)), kEquipment, "/game");
    if (c.refusal == nullptr) {
      EXPECT_NO_THROW(CheckLandUnitsStandOnLand(scenario, map, kEquipment));
      continue;
    }
    try {
      CheckLandUnitsStandOnLand(scenario, map, kEquipment);
      ADD_FAILURE() << "no fault";
    } catch (const std::runtime_error& fault) {
      for (const char* part : {"shore.scn", c.refusal})
        EXPECT_NE(std::string(fault.what()).find(part), std::string::npos) << fault.what();
    }
  }
}

// A unit and its partner (the vehicle it rides, or a vehicle's rider) start on one hex in one turn, so
// that the rider can mount: a pair apart is refused, naming the scenario, the unit and both hexes.
TEST(DemoBattles, APartnerStartingApartIsRefused) {
  struct Placing {
    const char* hex;
    int turn;
  };
  auto row = [](const char* label, const char* name, Placing at, const char* rest) {
    return std::string(label) + " | " + name + " | " + at.hex + " | 8 | 0 | 1 | Alvora | " + rest + " | " + std::to_string(at.turn) +
           " | ";
  };
  auto with_pair = [&](Placing rifles, Placing trucks) {
    return std::string(kOriginal) + row("rifles", "Rifles", rifles, "Alvoran Rifles | 100") + "trucks | - | staff |\n" +
           row("trucks", "Trucks", trucks, "Field Truck | 80") + "rifles | - | rifles |\n";
  };
  struct Case {
    const char* what;
    Placing rifles, trucks;
    const char* refusal;  // what the refusal names, or nullptr when the pair is written
  };
  const Case cases[] = {
      {"side by side", {"7,5", 0}, {"7,5", 0}, nullptr},
      {"both at the edge", {"?,?", 3}, {"?,?", 3}, nullptr},
      {"the trucks a column off", {"8,5", 0}, {"7,5", 0}, "\"Rifles\" at 8,5 (turn 0) names as its partner \"Trucks\" at 7,5"},
      {"the trucks a turn later", {"7,5", 0}, {"7,5", 1}, "\"Rifles\" at 7,5 (turn 0) names as its partner \"Trucks\" at 7,5 (turn 1)"},
      {"the rifles at the edge", {"?,?", 2}, {"7,5", 2}, "\"Rifles\" at ?,? (turn 2)"},
  };
  TemporaryFolder sources;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DemoScenario scenario = ReadScenarioSource(sources.Write("shore.txt", with_pair(c.rifles, c.trucks)), kEquipment, "/game");
    ASSERT_EQ(scenario.units.size(), 4u);
    ASSERT_EQ(scenario.units[2].trans1, 4);
    if (c.refusal == nullptr) {
      EXPECT_NO_THROW(CheckPartnersStandTogether(scenario));
      continue;
    }
    try {
      CheckPartnersStandTogether(scenario);
      ADD_FAILURE() << "no fault";
    } catch (const std::runtime_error& fault) {
      for (const char* part : {"shore.scn", c.refusal})
        EXPECT_NE(std::string(fault.what()).find(part), std::string::npos) << fault.what();
    }
  }
}

// Every side of the demo's scenarios is named as a force or a coalition, except a nation's own side (in a
// scenario with more sides than the world has nations, side A + n is nation n's, A the surplus): its
// name stands in "The ... has won the Battle !", in its nations' banners ("side: nation") and in the
// results, which read wrong with a nation's name for a side.
TEST(DemoBattles, EverySideButANationsOwnIsNamedAsAForce) {
  const std::vector<DemoNation>& nations = DemoNations();
  int scenarios = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(DRAVEX_DEMO_SOURCES) + "/scenarios")) {
    const DemoScenario scenario = ReadScenarioSource(entry.path().string(), kEquipment, "/game");
    SCOPED_TRACE(scenario.scenario_path);
    ++scenarios;
    const int surplus = static_cast<int>(scenario.sides.size()) - static_cast<int>(nations.size());
    for (size_t i = 0; i < scenario.sides.size(); ++i) {
      const int side = static_cast<int>(i) + 1;
      const bool own = surplus >= 0 && side > surplus && scenario.sides[i] == nations[static_cast<size_t>(side - surplus - 1)].name;
      for (const DemoNation& nation : nations)
        EXPECT_TRUE(own || scenario.sides[i] != nation.name) << "side " << side << " is named \"" << nation.name << "\"";
    }
  }
  EXPECT_EQ(scenarios, 6);
}

// Estrava Rising's map is the Velmarch map with one hex laid anew: Tarn Field, an airfield objective of
// Corvenia on the east edge.
TEST(DemoBattles, AMapMadeFromAnotherLaysSingleHexesAnew) {
  const DemoMap base = ReadMapSource(std::string(DRAVEX_DEMO_SOURCES) + "/maps/velmarch.txt");
  DemoMap map = ReadMapSource(std::string(DRAVEX_DEMO_SOURCES) + "/maps/estrava_rising.txt");
  constexpr int kAirfield = 6, kCorvenia = 3;
  EXPECT_NE(base.Kind(23, 4), kAirfield);
  EXPECT_EQ(map.Kind(23, 4), kAirfield);
  EXPECT_EQ(map.ObjectiveKind(23, 4), 1);
  EXPECT_EQ(map.home_nation[static_cast<size_t>(map.Hex(23, 4))], kCorvenia);
  EXPECT_EQ(map.Kind(18, 3), base.Kind(18, 3)) << "the rest as the base has it";
  TemporaryFolder sources;
  sources.Write("velmarch.txt", "size 4 4\n");
  for (const char* line : {"terrain_at Q 1,1", "terrain_at A 9,9", "terrain_at A"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(ReadMapSource(sources.Write("bad.txt", std::string("base velmarch.txt\n") + line + "\n")), std::runtime_error);
  }
}

// The start window's description of each scenario dates it as its map does: the item after the title
// is the month and the year the scenario starts in.
TEST(DemoBattles, EachDescriptionDatesItsScenarioAsItsMapDoes) {
  const std::string sources = DRAVEX_DEMO_SOURCES;
  // The descriptions' blocks: the scenario file, the title, then the date item.
  auto lines_of = [](const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line.substr(0, line.find('\r')));
    return lines;
  };
  std::map<std::string, std::string> dates;
  std::vector<std::string> block;
  std::vector<std::string> lines = lines_of(sources + "/start/descriptions.txt");
  lines.emplace_back();
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '#') continue;
    if (!line.empty()) {
      block.push_back(line);
      continue;
    }
    if (block.size() >= 3) dates[block[0]] = block[2];
    block.clear();
  }
  const std::vector<std::string> months = lines_of(sources + "/reference/data/months.txt");
  ASSERT_EQ(months.size(), 12u);

  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(sources + "/scenarios")) {
    const DemoScenario scenario = ReadScenarioSource(entry.path().string(), kEquipment, "/game");
    const std::string file = scenario.scenario_path.substr(std::string("/game/").size());
    SCOPED_TRACE(file);
    ASSERT_TRUE(dates.contains(file)) << "no description";
    EXPECT_EQ(dates[file], months[static_cast<size_t>(scenario.month - 1)] + " " + std::to_string(scenario.year));
    ++checked;
  }
  EXPECT_GE(checked, 5);
}

}  // namespace
