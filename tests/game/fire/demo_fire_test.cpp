// Fire in the demo battles as a player sees it: clicks on the map, the combat results window, the
// labels of the main map window, and the close fights the demo keeps within reach.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "game/commands/deployment.h"
#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/unit_info_window.h"
#include "game/computer/ai_phase.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/dialogs/combat_results_window.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/zones_of_control.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/random.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/fire_world.h"
#include "tests/support/map_clicks.h"
#include "tests/support/temp_game_folder.h"

namespace {

// A demo battle opened from the start window, its units on the map, in the first side's turn with its
// sight and zones built; instant mode on.
class DemoFire : public testing::Test {
 protected:
  void Open(const std::string& scenario, int16_t game_turn) {
    CopyDemoSounds(folder_.Path());
    OpenDemoBattle(folder_.Path(), scenario);
    ASSERT_TRUE(Form1.Loaded());
    // The deployment ends: every unit is placed and play may begin.
    Form6.Unload();
    SetInstantMode(true);
    turn = game_turn;
    EndDeployment();
    current_side = 1;
    current_nation = 1;
    CheckLinesOfSight(1);
    BuildZoneOfControlMap();
    Form1->RedrawBuffers();
  }
  void TearDown() override {
    SetInstantMode(false);
    EndDemoGame();
  }

  // Presses the left button over the middle of hex (x, y) on the map picture, scrolled into view.
  static void ClickHex(int x, int y) { PressOnHexInView(x, y); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int i = 0; Form21.Loaded() && i < Form21->List1->ListCount(); ++i) lines.push_back(Form21->List1->List(i));
    return lines;
  }
  static bool HasLine(const std::string& line) {
    for (const std::string& l : Lines())
      if (l == line) return true;
    return false;
  }
  static std::string Name(int u) {
    std::string name = ReadUnitName(static_cast<int16_t>(u));
    name.erase(name.find_last_not_of(' ') + 1);
    name.erase(0, name.find_first_not_of(' ') == std::string::npos ? name.size() : name.find_first_not_of(' '));
    return name;
  }

  TempGameFolder folder_;
};

// Side 1 of the Salt Coast: the Alvoran Lancer Tanks fire at the Drusian scout cars three hexes away.
// The assessment shows the range and the to-hit numbers in Label10; the results window lists the fire
// shot by shot, from the arc the tanks have faced since the start; the tanks cannot fire again this turn.
TEST_F(DemoFire, TheLancersFireAtTheScoutCars) {
  Open("salt_coast.scn", 1);
  const int lancers = UnitNamed("Alvoran Lancer Tanks");
  int scouts = 0;
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::mapx) == 10 && unit_table(u, UnitField::mapy) == 12) scouts = u;
  ASSERT_NE(scouts, 0) << "the scout cars stand three hexes from the lancers";
  const int ammo = unit_table(lancers, UnitField::ammo);
  ClickHex(7, 14);
  ASSERT_EQ(cur_unit, lancers);
  // The hover over the scouts assesses the fire first: Label10 and Label2 show its range and numbers.
  int16_t copy = cur_unit, hovered = static_cast<int16_t>(scouts), estimate = FireMode::assess;
  ResolveFire(copy, hovered, estimate);
  EXPECT_TRUE(std::regex_match(Form1->Label10->Caption(),
                               std::regex(" Range:3 vHit:9 iHit:7 aHit:7 DRM:-?\\d+")))
      << Form1->Label10->Caption();
  EXPECT_TRUE(std::regex_match(Form1->Label2->Caption(), std::regex("VCA:\\d Target:\\d"))) << Form1->Label2->Caption();
  EXPECT_EQ(unit_table(lancers, UnitField::ammo), ammo);
  ClickHex(10, 12);

  ASSERT_TRUE(Form21.Loaded());
  EXPECT_TRUE(Form21->Visible());
  EXPECT_EQ(Form21->Caption(), "Combat Results Info");
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 6u);
  // The first line, too long for one row, goes on a second.
  EXPECT_EQ(lines[0], "Alvoran Lancer Tanks -> " + Name(scouts));
  EXPECT_EQ(lines[1], "   Range: 480 meters (+-)");
  EXPECT_TRUE(std::regex_match(lines[2], std::regex("To Hit: Vehicle: \\d+ Inf: \\d+ Area: \\d+"))) << lines[2];
  // The tanks have faced the nearest enemy since the deployment ended, the coast guard to the north:
  // the scouts lie one direction off their covered arc (not six, as for a unit never turned).
  EXPECT_EQ(unit_table(lancers, UnitField::vca), 5);
  EXPECT_TRUE(HasLine("Fire Outside CA: +1"));
  EXPECT_TRUE(HasLine("Shot # 1"));
  const std::regex hit_line("DR=\\d+ \\+ -?\\d+ \\(DRM\\) = -?\\d+ Target Hit \\((Hull|Turret)\\) (Front|Side|Rear)");
  bool hit_reported = false;
  for (const std::string& line : lines)
    if (std::regex_match(line, hit_line)) hit_reported = true;
  bool missed = false;
  for (const std::string& line : lines)
    if (line.find(" Missed") != std::string::npos) missed = true;
  EXPECT_TRUE(hit_reported || missed);
  EXPECT_EQ(unit_table(lancers, UnitField::fired), 1);
  EXPECT_EQ(unit_table(lancers, UnitField::moved), 9);
  EXPECT_EQ(unit_table(lancers, UnitField::ammo), ammo - 1);
  EXPECT_EQ(ai_phase, 0);

  // A second order to fire is refused: nothing is worked out again.
  Form21->List1->Clear();
  cur_unit = static_cast<int16_t>(lancers);
  int16_t firer = cur_unit, target = static_cast<int16_t>(scouts), mode = FireMode::ordered;
  ResolveFire(firer, target, mode);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(unit_table(lancers, UnitField::ammo), ammo - 1);
}

// The 1st Estravan Rifles, whose unit info reads "Range: 1", fire their small arms: at the flak beside
// them within that range, whatever the metres drawn (the quarter-hex steps 0 to 3 of an adjacent hex),
// never at long range; at the coast guard two hexes away, where only their reach of twice the range
// lets them fire, at long range and half the fire power.
TEST_F(DemoFire, TheRiflesFireAtLongRangeOnlyBeyondTheRangeTheirInfoShows) {
  struct Case {
    const char* target;
    Draw range_draw;
    const char* range_line;
    const char* power_line;  // the line after "6 FP (SA) ", "" when none
  };
  const Case cases[] = {
      {"Kestrel Field Flak", {0, 0.25}, "   Range: 160 meters (+-)", ""},
      {"Kestrel Field Flak", {0.25, 0.5}, "   Range: 160 meters (+-)", "Point Blank Fire x 2 = 12\r"},
      {"Kestrel Field Flak", {0.5, 0.75}, "   Range: 160 meters (+-)", ""},
      {"Kestrel Field Flak", {0.75, 1}, "   Range: 160 meters (+-)", ""},
      {"Salt Coast Guard", {0, 1}, "   Range: 320 meters (+-)", "Long Range x 1/2 = 3\r"},
  };
  for (const Case& c : cases) {
    Open("salt_coast.scn", 1);
    const int rifles = UnitNamed("1st Estravan Rifles");
    const int target = UnitNamed(c.target);
    ClickHex(unit_table(rifles, UnitField::mapx), unit_table(rifles, UnitField::mapy));
    ASSERT_TRUE(PressOnUnitInPanel(rifles));
    ASSERT_EQ(cur_unit, rifles);
    Form1->ShowUnitInfoWindow(cur_unit);
    EXPECT_NE(Form7->Text().find("\rRange: 1\r"), std::string::npos) << Form7->Text();
    Form7.Unload();
    SeedForDraws({c.range_draw});
    ClickHex(unit_table(target, UnitField::mapx), unit_table(target, UnitField::mapy));

    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 3u) << c.target;
    EXPECT_EQ(lines[1], c.range_line);
    EXPECT_EQ(lines[2], "6 FP (SA) ");
    const std::string after = lines.size() > 3 ? lines[3] : std::string();
    if (*c.power_line != '\0')
      EXPECT_EQ(after, c.power_line) << c.target << " at " << c.range_draw.low;
    else
      EXPECT_EQ(after.find("x 1/2"), std::string::npos) << c.target << " at " << c.range_draw.low << ": " << after;
    EXPECT_EQ(unit_table(rifles, UnitField::fired), 1);
    TearDown();
  }
}

// The Salt Coast keeps a pair for each close fight within reach of the first turns. The rifles beside
// the scout cars close in on them (their small arms cannot hurt armour); the light armour beside the
// coast guard in the open drives over it; the destroyer three hexes from the submarine may see it slip
// away, with the sonar's ping.
TEST_F(DemoFire, TheSaltCoastKeepsAPairForEachCloseFight) {
  Open("salt_coast.scn", 1);
  const int rifles = UnitNamed("1st Estravan Rifles");
  ClickHex(unit_table(rifles, UnitField::mapx), unit_table(rifles, UnitField::mapy));
  ASSERT_EQ(cur_unit, rifles);
  ClickHex(10, 12);
  const std::vector<std::string> cat = Lines();
  ASSERT_GE(cat.size(), 3u);
  EXPECT_EQ(cat[2], "CAT Attack ?");
  EXPECT_EQ(unit_table(rifles, UnitField::moved), 6);

  const int rangers = UnitNamed("Alvoran Light Armour"), guard = UnitNamed("Salt Coast Guard");
  EXPECT_EQ(HexDistance(unit_table(rangers, UnitField::mapx), unit_table(rangers, UnitField::mapy),
                        unit_table(guard, UnitField::mapx), unit_table(guard, UnitField::mapy)),
            1);
  unit_table(rangers, UnitField::acquired_target) = static_cast<int16_t>(guard);  // point blank for sure
  const int rangers_ammo = unit_table(rangers, UnitField::ammo);
  cur_unit = static_cast<int16_t>(rangers);
  int16_t firer = cur_unit, target = static_cast<int16_t>(guard), mode = FireMode::ordered;
  ResolveFire(firer, target, mode);
  EXPECT_EQ(unit_table(rangers, UnitField::moved), 6) << "an over-run";
  EXPECT_EQ(unit_table(rangers, UnitField::fired), 1);
  EXPECT_EQ(unit_table(rangers, UnitField::ammo), rangers_ammo) << "an over-run spends no round";

  const int sabre = UnitNamed("ESS Sabre"), eel = UnitNamed("BS Eel");
  const int sabre_ammo = unit_table(sabre, UnitField::ammo);
  cur_unit = static_cast<int16_t>(sabre);
  firer = cur_unit;
  target = static_cast<int16_t>(eel);
  mode = FireMode::ordered;
  SeedForDraws({DieDraw(1)});
  ResolveFire(firer, target, mode);
  EXPECT_EQ(mode, FireMode::evaded);
  EXPECT_EQ(Form1->Label2->Caption(), "Submarines Evade Contact");
  EXPECT_EQ(unit_table(sabre, UnitField::ammo), sabre_ammo - 1);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(DemoFolder()) / "sounds" / "1223.wav"));
}

// Harrow Ridge, the first turn: the Drusian howitzers, which fire without a sight of their own, shell the
// Ridge Mountaineers behind the ridge. The blocked line of sight adds its hindrance to every roll, and
// every total above 15 reads the table's last row: no roll tells, and the mountaineers stand as they
// stood.
TEST_F(DemoFire, AShotThroughABlockedLineOfSightDoesNothing) {
  Open("harrow_ridge.scn", 1);
  const int howitzers = UnitNamed("Drusian Howitzers"), mountaineers = UnitNamed("Ridge Mountaineers");
  const int16_t strength = unit_table(mountaineers, UnitField::strength);
  const int16_t gx = unit_table(howitzers, UnitField::mapx), gy = unit_table(howitzers, UnitField::mapy);
  const int16_t mx = unit_table(mountaineers, UnitField::mapx), my = unit_table(mountaineers, UnitField::mapy);
  ClickHex(gx, gy);
  ASSERT_EQ(cur_unit, howitzers);
  // The sight the fire reads is the last one looked along: the battery's own, which the ridge blocks.
  ComputeRangeAndLos(gx, gy, mx, my);
  ASSERT_EQ(los_hindrance, 255);
  ClickHex(mx, my);
  ASSERT_EQ(unit_table(howitzers, UnitField::fired), 1);
  int rolls = 0;
  const std::regex roll("[0-9.]+ FP: UMDR=\\d+ \\+ 255 = \\d+: (.*)");
  for (const std::string& line : Lines()) {
    std::smatch result;
    if (!std::regex_match(line, result, roll)) continue;
    ++rolls;
    EXPECT_EQ(result[1].str(), " -No Effect-") << line;
  }
  EXPECT_EQ(rolls, unit_table(howitzers, UnitField::strength)) << "a roll for each factor of the battery";
  EXPECT_EQ(unit_table(mountaineers, UnitField::strength), strength);
  EXPECT_EQ(unit_table(mountaineers, UnitField::morale_state), 0);
}

// Velm Crossing, the second turn: light tanks sent over the lower bridge meet the mines laid on it,
// which the east bank above the river's valley does not see.
TEST_F(DemoFire, TheLowerBridgeAtVelmIsMined) {
  Open("velm_crossing.scn", 2);
  const int tanks = UnitNamed("Border Light Tanks");
  const int mines = UnitNamed("Lower Bridge Mines");
  EXPECT_EQ(unit_table(mines, UnitField::uRec), generic_build3);
  EXPECT_NE(recon_map(1, 13, 15), 1) << "the valley hides the mines from the east bank";
  ClickHex(unit_table(tanks, UnitField::mapx), unit_table(tanks, UnitField::mapy));
  ASSERT_EQ(cur_unit, tanks);
  ClickHex(12, 15);
  const std::vector<std::string> lines = Lines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Attempting to Clear Mines");
  EXPECT_EQ(lines[1], "Border Light Tanks -> Lower Bridge Mines");
  EXPECT_EQ(lines[2], "   Range: 160 meters (+-)");
  EXPECT_EQ(lines[3], "Mines !");
  EXPECT_EQ(lines.size(), 3u + 1u + 2u) << "one roll for each factor of the minefield";
  EXPECT_EQ(unit_table(tanks, UnitField::mapx), 14) << "the tanks stopped in front of the mines";
}

}  // namespace
