#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/map_set.h"
#include "game/data/options_file.h"
#include "game/data/save_names.h"
#include "game/data/save_window.h"
#include "game/data/saved_game.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/data/world_map.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/player_control_window.h"
#include "game/mapview/map_view.h"
#include "game/movement/carrier_decks.h"
#include "game/turns/bomb_damage_repair.h"
#include "game/turns/game_date.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/demo_file_damages.h"
#include "tests/support/hostile_saves.h"
#include "tests/support/map_clicks.h"
#include "tests/support/temp_game_folder.h"

namespace {

// The Salt Coast opened from the start window, ready to be saved and reopened.
class SavedGameTest : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "salt_coast.scn");
    CreateFolder(GamePath("\\sav"));
  }
  void TearDown() override { EndDemoGame(); }

  // Saves the running game under "\sav\" and gives the file's bytes.
  std::string Save(const std::string& name) {
    const std::string path = GamePath("\\sav\\" + name);
    EXPECT_TRUE(SaveRunningGame(path));
    return ReadWholeFile(path);
  }
  // Opens a file of "\sav\" from the start window's list of `kind` (Label7 saved games, Label11 e-mail).
  void OpenFromStartWindow(Label* StartWindow::*list_command, const std::string& name) {
    CloseAllFiles();
    Form1->Unload();
    ShowStartWindowAtFirstStart();
    ClickControl(*((*Form4).*list_command));
    for (int i = 0; i < Form4->List1->ListCount(); ++i)
      if (Form4->List1->List(i) == name) SelectListItem(*Form4->List1, i);
    ASSERT_EQ(start_list_file, name);
    ClickControl(*Form4->Label8);
  }
  // Where two saved files first differ ("" when they are equal), without printing whole files.
  static std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(at);
  }
  // The running game as the file would hold it: what a test compares to see that nothing changed.
  static std::string Fingerprint() { return EncodeSavedGame(CaptureSavedGame()); }

  TempGameFolder folder_;
};

// Saving, opening the save and saving again gives the same bytes: every table comes back as it was,
// and the side files hold what they held. (The first opening refreshes the equipment words a scenario
// start leaves as the equipment file has them; from then on a game goes round unchanged.)
TEST_F(SavedGameTest, SaveLoadSaveGivesTheSameBytes) {
  struct Case {
    const char* game;
    void (*prepare)();
  } cases[] = {
      // Transports stay on the map, so the loaded freighter of the Salt Coast is kept as it is.
      {"battle", [] { Naval_Transport = 1; }},
      {"all-computer game",
       [] {
         for (int s = 1; s <= side_count; ++s) SideRecord.computer(s) = 1;
         for (int n = 1; n <= nation_count; ++n) {
           NationRecord.ai_posture(n) = 1;
           NationRecord.political_leader(n) = NationRecord.strategic_commander(n) = NationRecord.tactical_command(n) = 1;
         }
         Supply_Rules = 4;
         Weather_Rules = 1;
         weather_map.Redim(map_max_x, map_max_y);
         weather_map(3, 4) = 17;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    c.prepare();
    campaign_flag = 0;
    WriteBombDamage(5, 6, 99);
    Save("zero.sav");
    OpenFromStartWindow(&StartWindow::Label7, "zero.sav");
    const std::string names = ReadWholeFile(GamePath("\\unitnames.dat"));
    const std::string first = Save("first.sav");
    OpenFromStartWindow(&StartWindow::Label7, "first.sav");
    EXPECT_TRUE(Form1.Loaded());
    EXPECT_EQ(ReadWholeFile(GamePath("\\unitnames.dat")), names);
    ReadBombDamage(5, 6);
    EXPECT_EQ(bomb_damage, 99);
    EXPECT_EQ(campaign_name, "Scenario");
    EXPECT_EQ(FirstDifference(Save("second.sav"), first), "");
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  }
}

// The reader marks the hex of every spotted unit seen in both layers of the sight grid.
TEST_F(SavedGameTest, SpottedUnitsAreSeenAfterLoading) {
  const int spotted = UnitNamed("Korrin Grenadiers");
  unit_table(spotted, UnitField::spotted) = 1;
  const int x = unit_table(spotted, UnitField::mapx), y = unit_table(spotted, UnitField::mapy);
  Save("spotted.sav");
  Form1->Unload();
  Form4->LoadSavedGame(GamePath("\\sav\\spotted.sav"));
  EXPECT_EQ(recon_map(0, x, y), 1);
  EXPECT_EQ(recon_map(1, x, y), 1);
}

// A game of one side keeps its one side's slots and reads nothing of a second side.
TEST_F(SavedGameTest, AOneSideGameRoundTrips) {
  SavedGame game = CaptureSavedGame();
  game.side_count = 1;
  for (int n = 0; n <= game.nation_count; ++n)
    if (game.nations.side(n) > 1) game.nations.side(n) = 1;
  for (int u = 1; u <= game.unit_count; ++u) game.unit_table(u, UnitField::side) = 1;
  game.current_side = 1;
  game.sides.core_slots(1) = 7;
  game.sides.aux_slots(1) = 3;
  const std::string path = GamePath("\\sav\\one.sav");
  WriteWholeFile(path, EncodeSavedGame(game));
  ReadSavedGameFile(path);
  Save("one.sav");
  ReadSavedGameFile(path);
  EXPECT_EQ(side_count, 1);
  EXPECT_EQ(SideRecord.core_slots.Upper(), 1);
  EXPECT_EQ(SideRecord.core_slots(1), 7);
  EXPECT_EQ(SideRecord.aux_slots(1), 3);
  EXPECT_EQ(FirstDifference(Save("again.sav"), ReadWholeFile(path)), "");
}

// A battle keeps its stocks per side; the file holds one value per nation, in the layout's place.
TEST_F(SavedGameTest, BattleStocksArePerSideAndTheLayoutStaysAligned) {
  ASSERT_EQ(scenario_type, 0);
  ASSERT_LT(side_count, nation_count);
  NationRecord.fuel_stock(2) = 1234;
  NationRecord.ammo_stock(1) = 567;
  const std::string path = GamePath("\\sav\\stocks.sav");
  ASSERT_TRUE(SaveRunningGame(path));
  NationRecord.fuel_stock(2) = 0;
  ReadSavedGameFile(path);
  EXPECT_EQ(NationRecord.fuel_stock.Upper(), side_count);
  EXPECT_EQ(NationRecord.fuel_stock(2), 1234);
  EXPECT_EQ(NationRecord.ammo_stock(1), 567);
}

// A damaged or hostile file is named in the fault and leaves the running game as it was.
TEST_F(SavedGameTest, DamagedFilesChangeNothing) {
  const std::string good = Save("good.sav");
  const std::string before = Fingerprint();
  const std::string names = ReadWholeFile(GamePath("\\unitnames.dat"));
  std::vector<std::pair<std::string, std::string>> files;  // what, bytes
  for (size_t cut = 0; cut < good.size(); cut += good.size() / 37 + 1)
    files.emplace_back("cut at " + std::to_string(cut), good.substr(0, cut));
  files.emplace_back("one byte short", good.substr(0, good.size() - 1));
  // Counts beyond what the file holds: the unit count (before the unit names' length) and the nations.
  {
    std::string bytes = good;
    const std::string names_length(reinterpret_cast<const char*>(&unit_count), 2);
    const int32_t length = static_cast<int32_t>(names.size());
    const size_t at = bytes.find(names_length + std::string(reinterpret_cast<const char*>(&length), 4) + names.substr(0, 20));
    ASSERT_NE(at, std::string::npos);
    const int16_t huge = 32000;
    std::memcpy(bytes.data() + at, &huge, 2);
    files.emplace_back("unit count 32000", bytes);
    const size_t set = good.find(std::string(1, '\x07') + "default", at);
    ASSERT_NE(set, std::string::npos);
    bytes = good;
    bytes[set - 1] = static_cast<char>(200);
    files.emplace_back("200 nations", bytes);
    bytes = good;
    const int32_t negative = -5;
    std::memcpy(bytes.data() + at + 2, &negative, 4);
    files.emplace_back("negative length", bytes);
  }
  // The last check word, found from the end of the file.
  {
    std::string bytes = good;
    const size_t supply = Supply_Rules > 1 ? (map_max_x + 1) * (map_max_y + 1) * 2 : 0;
    const size_t at = bytes.size() - (nation_count + 1) - 2 - supply - 2;
    ASSERT_EQ(bytes[at], 13);
    bytes[at] = 12;
    files.emplace_back("check word 5", bytes);
  }
  struct Hostile {
    const char* what;
    void (*damage)(SavedGame&);
  } hostile[] = {
      {"scenario file ..\\", [](SavedGame& g) { g.scenario_file = "..\\..\\outside.scn"; }},
      {"absolute map file", [](SavedGame& g) { g.map_file = "/etc/passwd"; }},
      {"drive in the set", [](SavedGame& g) { g.equipment_set = "C:\\sets"; }},
      {"history log ..\\", [](SavedGame& g) { g.history_file = "..\\..\\evil"; }},
      {"side name", [](SavedGame& g) { g.sides.name(1) = "..\\..\\x"; }},
      {"nation name", [](SavedGame& g) { g.nations.name(2) = "/tmp/flag"; }},
      {"300 sides", [](SavedGame& g) { g.side_count = 300; }},
      {"unit nation", [](SavedGame& g) { g.unit_table(3, UnitField::nation) = 99; }},
      {"unit link", [](SavedGame& g) { g.unit_table(4, UnitField::next_unit) = 31000; }},
      {"stack head", [](SavedGame& g) { g.ground_stack(2, 2) = -7; }},
      {"objective off the map", [](SavedGame& g) { g.objectives(1, ObjectiveField::x) = 900; }},
  };
  for (const Hostile& h : hostile) {
    SavedGame game = CaptureSavedGame();
    h.damage(game);
    files.emplace_back(h.what, EncodeSavedGame(game));
  }
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    const std::string path = GamePath("\\sav\\bad.sav");
    WriteWholeFile(path, bytes);
    try {
      ReadSavedGameFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const DataFileError& error) {
      EXPECT_NE(std::string(error.what()).find("bad.sav"), std::string::npos) << error.what();
    }
    EXPECT_EQ(FirstDifference(Fingerprint(), before), "");
    EXPECT_EQ(ReadWholeFile(GamePath("\\unitnames.dat")), names);
  }
}

// Opened from the start window, a bad check word shows the game's message and the start window stays.
TEST_F(SavedGameTest, ABadCheckWordIsToldAndTheStartWindowStays) {
  std::string bytes = Save("broken.sav");
  const size_t supply = Supply_Rules > 1 ? (map_max_x + 1) * (map_max_y + 1) * 2 : 0;
  bytes[bytes.size() - (nation_count + 1) - 2 - supply - 2] = 0;
  WriteWholeFile(GamePath("\\sav\\broken.sav"), bytes);
  OpenFromStartWindow(&StartWindow::Label7, "broken.sav");
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_NE(ShownBoxes().back().prompt.find("Error at UnitOrd() array"), std::string::npos) << ShownBoxes().back().prompt;
  EXPECT_TRUE(Form4.Loaded());
  EXPECT_FALSE(Form1.Loaded());
}

// An opening that fails once the map window has shown: the map editor's tile-type file, which the
// opening reads after showing the map, is one the system cannot read (every read of it fails). The fault
// is told, naming the file; the map window and everything of the failed game go, and the start window
// is back, the only window, ready for another choice.
TEST_F(SavedGameTest, AnOpeningThatFailsAfterTheMapShowedReturnsToTheStartWindow) {
  Save("unreadable.sav");
  std::filesystem::create_directories(folder_ / "mapedit");
  std::filesystem::remove(folder_ / "mapedit/tiletype.dat");
  std::filesystem::create_symlink("/proc/self/mem", folder_ / "mapedit/tiletype.dat");
  OpenFromStartWindow(&StartWindow::Label7, "unreadable.sav");
  ASSERT_EQ(ShownBoxes().size(), 1u);
  EXPECT_NE(ShownBoxes()[0].prompt.find("tiletype.dat"), std::string::npos) << ShownBoxes()[0].prompt;
  DeleteUnloadedForms();
  EXPECT_FALSE(Form1.Loaded());
  ASSERT_TRUE(Form4.Loaded());
  EXPECT_TRUE(Form4->Visible()) << "the start window is back";
  for (Form* window : LoadedForms())
    if (window != &*Form4) ADD_FAILURE() << "\"" << window->Caption() << "\" is still open";
  EXPECT_EQ(unit_count, 0);
  EXPECT_TRUE(unit_table.empty()) << "the failed game's tables are freed";
  EXPECT_FALSE(IsFileNumberOpen(kUnitNameFileNumber));
  EXPECT_EQ(turn, 0);
  EXPECT_EQ(current_side, 0);
}

// An e-mail turn is ended at once when it is opened: the next side plays. Both sides of a game played
// by e-mail are people's.
TEST_F(SavedGameTest, AnEmailTurnPassesPlayToTheNextSide) {
  current_side = 1;
  turn = 1;
  SideRecord.computer(2) = 0;
  for (int n = 1; n <= nation_count; ++n) {
    if (NationRecord.side(n) != 2) continue;
    NationRecord.ai_posture(n) = 0;
    NationRecord.political_leader(n) = NationRecord.strategic_commander(n) = NationRecord.tactical_command(n) = 0;
  }
  const int turn_saved = turn;
  Save("north001.eml");
  OpenFromStartWindow(&StartWindow::Label11, "north001.eml");
  EXPECT_EQ(current_side, 2);
  EXPECT_EQ(turn, turn_saved);
  EXPECT_EQ(pbem_mode, -1);
  EXPECT_EQ(pbem_file, GamePath("\\sav\\north001.eml"));
  EXPECT_FALSE(Form4.Loaded());
  EXPECT_TRUE(Form1.Loaded());
}

// A Salt Coast played by e-mail as its players play it: the expedition's player moves the tanks into
// the coast command's sight and ends the turn, which saves the e-mail turn; the other player opens it
// from the start window, and the map shows at once what a full redraw shows, the tanks where they
// stand in view.
TEST(EmailTurn, TheSendersMovesShowAtOnceWhenTheTurnIsOpened) {
  TempGameFolder folder;
  CopyDemoFiles(folder.Path(), {"opt_set.txt"});
  OpenDemoBattle(folder.Path(), "salt_coast.scn", false, [](Form& window) {
    auto* control = dynamic_cast<PlayerControlWindow*>(&window);
    ASSERT_NE(control, nullptr);
    for (int row = 0; row < control->List1->ListCount(); ++row) {
      SelectListItem(*control->List1, row);
      ClickControl(*control->Label2[0]);
    }
    ClickControl(*control->Label5);  // " Play by Email "
  });
  ASSERT_EQ(pbem_mode, -1);
  CreateFolder(GamePath("\\sav"));
  OnModalShown([](Form& window) {
    if (auto* question = dynamic_cast<ConfirmationWindow*>(&window)) {
      MouseDownOn(*question->Label3, vbLeftButton, 4, 4);  // yes, end the turn
      MouseUpOn(*question->Label3, vbLeftButton, 4, 4);
      return;
    }
    if (auto* save = dynamic_cast<SaveWindow*>(&window)) {
      ClickControl(*save->Label3);  // "OK": the e-mail turn is written
      return;
    }
    window.Unload();
  });
  while (Form6.Loaded()) ClickControl(*Form6->Label4);
  MouseMoveOn(*Form1->Picture1, 300, 200);
  ASSERT_EQ(turn, 1);
  const int tanks = UnitNamed("Alvoran Lancer Tanks");
  Form1->Center_Hex(7, 14);
  Form1->RedrawBuffers();
  PressOnHex(7, 14);
  ASSERT_EQ(cur_unit, tanks);
  PressOnHex(8, 13);
  ASSERT_EQ(unit_table(tanks, UnitField::mapx), 8);
  ASSERT_EQ(unit_table(tanks, UnitField::mapy), 13);
  MouseDownOn(*Form1->Label5[25], vbLeftButton, 4, 4);  // "endT", answered OK
  MouseUpOn(*Form1->Label5[25], vbLeftButton, 4, 4);
  ASSERT_FALSE(Form1.Loaded()) << "back to the start window";

  ClickControl(*Form4->Label11);
  ASSERT_EQ(Form4->List1->ListCount(), 1);
  SelectListItem(*Form4->List1, 0);
  OnModalShown([](Form& window) { window.Unload(); });
  ClickControl(*Form4->Label8);
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_EQ(current_side, 2);
  ASSERT_TRUE(view_left <= 8 && 8 < view_left + view_columns && view_top <= 13 && 13 < view_top + view_rows)
      << view_left << "," << view_top;
  EXPECT_EQ(recon_map(1, 8, 13), 1) << "the coast command sees the tanks";
  const Screenshot opened = GrabScreen(*Form1->Picture1);
  Form1->RedrawBuffers();
  Form1->BlitPic1();
  EXPECT_EQ(opened.pixels, GrabScreen(*Form1->Picture1).pixels);
  EndDemoGame();
}

// A save that cannot be written says so and leaves what was there as it was.
TEST_F(SavedGameTest, AFailedSaveLosesNothing) {
  CreateFolder(GamePath("\\sav\\kept.sav"));
  WriteWholeFile(GamePath("\\sav\\kept.sav\\inside.txt"), "kept");
  EXPECT_FALSE(SaveRunningGame(GamePath("\\sav\\kept.sav")));
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_NE(ShownBoxes().back().prompt.find("not saved"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(GamePath("\\sav\\kept.sav\\inside.txt")), "kept");
  EXPECT_EQ(ListFiles(GamePath("\\sav")).size(), 0u) << "no temporary file is left";
}

class DemoBattleSaveTest : public SavedGameTest {
 protected:
  void SetUp() override {
    CopyDemoFiles(folder_.Path(), {"opt_set.txt"});
    SavedGameTest::SetUp();
  }
  // The options go back to the values a start without an options file gives.
  void TearDown() override {
    SavedGameTest::TearDown();
    SetDefaultOptions();
  }
  // What a reopened game must keep of each unit: its hex, strength, state and links.
  struct UnitPlace {
    int16_t x, y, strength, status, next_unit, trans1, trans2, carrier, mounted_on;
    bool operator==(const UnitPlace&) const = default;
  };
  static std::vector<UnitPlace> UnitPlaces() {
    std::vector<UnitPlace> places;
    for (int u = 0; u <= unit_count; ++u) {
      using namespace UnitField;
      places.push_back({unit_table(u, mapx), unit_table(u, mapy), unit_table(u, strength), unit_table(u, status),
                        unit_table(u, next_unit), unit_table(u, trans1), unit_table(u, trans2), unit_table(u, carrier),
                        unit_table(u, mounted_on)});
    }
    return places;
  }
  // The marines ashore, the freighter that landed them at sea, both in play. The marines stand on the
  // map by their own row of the scenario, on land, in their hex's stack; the freighter carries no load
  // that its moves take.
  static void ExpectTheMarinesAshore() {
    const int vess = UnitNamed("Transport Vess"), marines = UnitNamed("3rd Marine Rifles");
    EXPECT_EQ(unit_table(vess, UnitField::trans2), 0);
    EXPECT_GT(unit_table(vess, UnitField::strength), 0);
    EXPECT_EQ(terrain_map(unit_table(vess, UnitField::mapx), unit_table(vess, UnitField::mapy), 0), 0) << "at sea";
    const int x = unit_table(marines, UnitField::mapx), y = unit_table(marines, UnitField::mapy);
    EXPECT_EQ(unit_table(marines, UnitField::strength), 8);
    EXPECT_NE(terrain_map(x, y, 0), 0) << "ashore";
    EXPECT_TRUE(IsUnitInHexStack(marines, 0, x, y));
  }
};

// Saved on its first turn, as the demo folder's save is made, and opened again, the battle has every
// unit where it was, with its strength and its links; the marines are still ashore.
TEST_F(DemoBattleSaveTest, ReopeningKeepsEveryUnitWhereItWas) {
  PlaceWaitingUnits(2);
  turn = 1;
  current_side = 1;
  campaign_flag = 0;
  ExpectTheMarinesAshore();
  const std::vector<UnitPlace> before = UnitPlaces();
  Save("turn1.sav");
  OpenFromStartWindow(&StartWindow::Label7, "turn1.sav");
  ASSERT_TRUE(Form1.Loaded());
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  const std::vector<UnitPlace> after = UnitPlaces();
  ASSERT_EQ(after.size(), before.size());
  for (size_t u = 1; u < before.size(); ++u)
    EXPECT_TRUE(after[u] == before[u]) << "unit " << u << " " << ReadUnitName(static_cast<int16_t>(u));
  ExpectTheMarinesAshore();
}

// The demo folder's own save of the Salt Coast opens with the marines ashore, where its sources put
// them, and with the fighters crated aboard the freighter that landed them.
TEST_F(DemoBattleSaveTest, TheDemoFoldersSaveOpensWithTheMarinesAshore) {
  CopyDemoFiles(folder_.Path(), {"sav/salt_coast_turn1.sav"});
  OpenFromStartWindow(&StartWindow::Label7, "salt_coast_turn1.sav");
  ASSERT_TRUE(Form1.Loaded());
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
  ExpectTheMarinesAshore();
  const int marines = UnitNamed("3rd Marine Rifles");
  EXPECT_EQ(unit_table(marines, UnitField::mapx), 5);
  EXPECT_EQ(unit_table(marines, UnitField::mapy), 15);
  // The freighter also carries a crated fighter squadron: carried, on the freighter's hex and in no hex
  // stack, linked to the freighter both ways, full of fuel for when it is flown off.
  const int vess = UnitNamed("Transport Vess"), crate = UnitNamed("Crated Fighters");
  ASSERT_NE(crate, 0);
  EXPECT_EQ(unit_table(crate, UnitField::clss), 8);
  EXPECT_EQ(unit_table(crate, UnitField::nation), unit_table(vess, UnitField::nation));
  EXPECT_EQ(unit_table(crate, UnitField::status), -1);
  EXPECT_EQ(unit_table(crate, UnitField::carrier), vess);
  EXPECT_EQ(unit_table(crate, UnitField::trans1), vess);
  EXPECT_EQ(unit_table(vess, UnitField::trans1), crate);
  EXPECT_EQ(unit_table(crate, UnitField::strength), unit_table(crate, UnitField::full_strength));
  EXPECT_EQ(unit_table(crate, UnitField::fuel), unit_table(crate, UnitField::max_fuel));
  EXPECT_EQ(unit_table(crate, UnitField::mapx), 3);
  EXPECT_EQ(unit_table(crate, UnitField::mapy), 9);
  EXPECT_FALSE(IsUnitInHexStack(crate, 1, 3, 9));
  EXPECT_FALSE(IsUnitInHexStack(crate, 0, 3, 9));
}

// The demo folder's own saves (the Salt Coast in its first turn, Estrava Rising in its second), opened
// with the expedition handed to the computer through the AI options button: the computer plays the
// side's turn, every unit on the map stands in its hex's stack, and no check of the units speaks up.
TEST_F(DemoBattleSaveTest, TheDemoSavesPlayOnWithTheExpeditionHandedToTheComputer) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(DemoFolder()) / "sav", fs::path(folder_.Path()) / "sav",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  for (const char* save : {"salt_coast_turn1.sav", "estrava_turn2.sav"}) {
    SCOPED_TRACE(save);
    OpenFromStartWindow(&StartWindow::Label7, save);
    ASSERT_TRUE(Form1.Loaded());
    ASSERT_EQ(current_side, 1);
    const int16_t turn_saved = turn;
    HandTheExpeditionToTheComputer();
    EXPECT_TRUE(current_side != 1 || turn > turn_saved) << "the expedition's turn is over";
    for (const ShownBox& box : ShownBoxes())
      EXPECT_TRUE(box.prompt.find("wrong hex") == std::string::npos && box.prompt != "Error" && box.prompt != "error")
          << box.prompt;
    for (int u = 1; u <= unit_count; ++u) {
      using namespace UnitField;
      if (unit_table(u, strength) <= 0 || unit_table(u, status) != 0) continue;
      EXPECT_TRUE(IsUnitInHexStack(u, unit_table(u, surface_or_air), unit_table(u, mapx), unit_table(u, mapy)))
          << "unit " << u << " " << ReadUnitName(static_cast<int16_t>(u));
    }
  }
}

// A unit of the highest move rate the equipment editor takes, and one that has used -30000 points (a
// reach as wide), play the expedition's turn under the computer; the game then saves and opens again as
// it was, the rate kept.
TEST_F(DemoBattleSaveTest, MoveRatesAndMovesUsedOfAnySizePlaySaveAndOpenAgain) {
  using namespace UnitField;
  CopyDemoFiles(folder_.Path(), {"sav/salt_coast_turn1.sav"});
  OpenFromStartWindow(&StartWindow::Label7, "salt_coast_turn1.sav");
  ASSERT_TRUE(Form1.Loaded());
  const int tanks = UnitNamed("Alvoran Lancer Tanks"), marines = UnitNamed("3rd Marine Rifles");
  // The equipment editor gives such a vehicle three times its rate in fuel, up to 32767.
  unit_table(tanks, move_rate) = unit_equipment(17, tanks) = 30000;
  unit_table(tanks, fuel) = unit_table(tanks, max_fuel) = unit_equipment(18, tanks) = 32767;
  unit_table(marines, moves_used) = -30000;
  const int16_t turn_saved = turn;
  HandTheExpeditionToTheComputer();
  EXPECT_TRUE(current_side != 1 || turn > turn_saved) << "the expedition's turn is over";
  const std::string saved = Save("any_rates.sav");
  OpenFromStartWindow(&StartWindow::Label7, "any_rates.sav");
  ASSERT_TRUE(Form1.Loaded()) << (ShownBoxes().empty() ? "" : ShownBoxes().back().prompt);
  EXPECT_EQ(unit_table(tanks, move_rate), 30000);
  EXPECT_EQ(FirstDifference(Fingerprint(), saved), "");
}

// The demo folder's save is some way into the landing: the tanks at half fuel, the carrier's fighters
// low on fuel, two bombed hexes of the coast road with their roads cut. At the end of the expedition's
// turn its tanks are refilled from the stocks and the fighters land on the carrier; the next repairs
// reopen the lightly bombed hex's roads, while the heavily bombed one stays cut.
TEST_F(DemoBattleSaveTest, TheDemoSaveShowsTheUpkeepOfTheComingTurns) {
  using namespace UnitField;
  CopyDemoFiles(folder_.Path(), {"sav/salt_coast_turn1.sav"});
  OpenFromStartWindow(&StartWindow::Label7, "salt_coast_turn1.sav");
  ASSERT_TRUE(Form1.Loaded());
  const int tanks = UnitNamed("Alvoran Lancer Tanks"), fighters = UnitNamed("Meridian Air Group");
  EXPECT_EQ(unit_table(tanks, fuel), unit_table(tanks, max_fuel) / 2);
  EXPECT_LT(unit_table(fighters, fuel), unit_table(fighters, move_rate));
  auto roads = [](int x, int y) {
    int open = 0;
    for (int d = 1; d <= kTerrainLayerMax; ++d) open += terrain_map(x, y, d) == 1;
    return open;
  };
  ReadBombDamage(9, 9);
  EXPECT_EQ(bomb_damage, 210);
  ReadBombDamage(10, 11);
  EXPECT_EQ(bomb_damage, 40);
  EXPECT_EQ(roads(9, 9) + roads(10, 11), 0);

  Form1->FinalPhase();
  EXPECT_EQ(unit_table(tanks, fuel), unit_table(tanks, max_fuel));
  EXPECT_EQ(unit_table(fighters, status), -1) << "landed on the carrier";
  RepairBombDamage();
  ReadBombDamage(10, 11);
  EXPECT_LE(bomb_damage, 34);
  EXPECT_GT(roads(10, 11), 0);
  ReadBombDamage(9, 9);
  EXPECT_GE(bomb_damage, 174);
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
}

// A reader of the saved-game layout written from the file's list of items, apart from the game's own
// walk: it steps over items 1 to 138, noting where each begins, with the sizes the list gives from the
// counts read before them, so that a test reads every value at its fixed place.
class SavedGameLayout {
 public:
  // Walks `bytes`; the map's highest column and row and the highest unit class are not in the file.
  SavedGameLayout(const std::string& bytes, int max_x, int max_y, int last_class) : bytes_(bytes) {
    const size_t hexes = static_cast<size_t>(max_x + 1) * static_cast<size_t>(max_y + 1);
    Item(1, 8);
    Item(2, 2);
    Item(3, 2);
    for (int item = 4; item <= 7; ++item) ShortText(item);
    const size_t sc = static_cast<size_t>(Item(8, 2).Int16()) + 1;
    Item(9, hexes * 2);
    Item(10, hexes * 2);
    Item(11, hexes * 2);
    Item(12, 2 * sc);
    Item(13, sc);
    Item(14, 4 * sc);
    Item(15, sc);
    Item(16, 2 * sc);
    Item(17, 2 * sc);
    Texts(18, sc);
    const size_t uc = static_cast<size_t>(Item(19, 2).Int16()) + 1;
    Item(21, static_cast<size_t>(Item(20, 4).Int32()));
    const size_t nc = static_cast<size_t>(Item(22, 1).Byte()) + 1;
    ShortText(23);
    Item(24, 2 * uc * 66);
    Item(25, 2 * 76 * uc);
    const size_t oc = static_cast<size_t>(Item(26, 2).Int16()) + 1;
    Item(27, 2 * oc * 6);
    Item(28, nc);
    for (int item = 29; item <= 31; ++item) Item(item, 2 * nc);
    for (int item = 32; item <= 35; ++item) Item(item, 2 * sc);
    Item(36, 2 * sc * 31);
    Item(37, 2 * sc * 31);
    Item(38, 4 * nc * 18);
    Item(39, 4 * nc * 18);
    const size_t sizes_40_to_49[] = {2, 2, 1, 1, 2, 4, 2, 1, 1, 2};
    for (int item = 40; item <= 49; ++item) Item(item, sizes_40_to_49[item - 40]);
    Item(50, Item(50, 2).Int16() == 5 ? 8 : 2);  // the tag, then a double or an integer
    const size_t sizes_51_to_63[] = {2, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1};
    for (int item = 51; item <= 63; ++item) Item(item, sizes_51_to_63[item - 51]);
    const int supply_rules = At(60).Int16();
    ShortText(64);
    Item(65, 4 * nc);
    Item(66, nc * nc);
    Item(67, nc * nc);
    Item(68, 2);
    const bool weather_grid = Item(69, 1).Byte() == 1;
    Item(70, weather_grid ? hexes : 0);
    Item(72, static_cast<size_t>(Item(71, 4).Int32()));
    Item(73, 2 * nc);
    for (int item = 74; item <= 76; ++item) Item(item, 4 * nc);
    Item(77, 4);
    Item(78, 4 * nc);
    Item(79, 2 * nc * nc);
    Item(80, 2);
    Item(81, 2);
    Item(82, 4 * nc * 2);
    Item(83, 2);
    Item(84, 2);
    Item(85, 2 * nc);
    Item(86, 2 * nc);
    Item(87, 2);
    Item(88, 2);
    const int scenario_kind = Item(89, 2).Int16();
    EXPECT_NE(scenario_kind, 2) << "a world game's items 97 to 99 and 103 are not walked here";
    Item(90, 4);
    Item(91, hexes * 7);
    Item(92, 4 * nc);
    Item(93, 4 * nc);
    Item(94, 2);
    Item(95, 2 * nc);
    Item(96, 2);
    Item(100, 2);
    Item(101, 2);
    Item(102, 2);
    Item(104, 2);
    Item(106, Item(105, 1).Byte());
    Item(107, 2 * nc);
    Item(108, 4 * nc);
    Item(109, 2 * nc);
    Item(110, 2 * nc);
    Item(111, supply_rules == 4 ? 2 * uc : 0);
    Item(112, 2);
    Item(113, 2 * nc);
    Item(114, 2 * nc);
    Item(115, 2 * nc * nc);
    Item(116, 2 * nc * nc * 2);
    Item(117, 4);
    Item(118, 2);
    Item(119, oc);
    Item(120, 2);
    for (int item = 121; item <= 123; ++item) Item(item, nc);
    Item(125, 2 * 3 * (static_cast<size_t>(Item(124, 2).Int16()) + 1));
    Item(126, nc);
    Texts(127, nc);
    Item(128, 2 * nc);
    Item(129, 2 * nc);
    Item(130, 2);
    Item(131, 2 * nc * (static_cast<size_t>(last_class) + 1) * 31);
    Item(132, 2);
    Item(133, 2);
    Item(134, uc);
    Item(135, 2);
    Item(136, supply_rules > 1 ? 2 * hexes : 0);
    Item(137, 2);
    Item(138, nc);
  }

  // Where the walk ended: the file's length when every item had its size.
  size_t End() const { return at_; }

  // The values of an item, from its first byte.
  class Values {
   public:
    Values(const std::string& bytes, size_t at) : bytes_(bytes), at_(at) {}
    uint8_t Byte(size_t k = 0) const { return Unsigned(at_ + k, 1); }
    int16_t Int16(size_t k = 0) const { return static_cast<int16_t>(Unsigned(at_ + 2 * k, 2)); }
    int32_t Int32(size_t k = 0) const { return static_cast<int32_t>(Unsigned(at_ + 4 * k, 4)); }
    float Float(size_t k = 0) const { return std::bit_cast<float>(static_cast<uint32_t>(Unsigned(at_ + 4 * k, 4))); }
    std::string Text(size_t length, size_t from = 0) const {
      return at_ + from + length <= bytes_.size() ? bytes_.substr(at_ + from, length) : std::string();
    }
    // A short text: one byte of length, then the characters.
    std::string ShortText() const { return Text(Byte(), 1); }
    // Text k of a run of texts, each an int16 length and its characters.
    std::string LongText(size_t k) const {
      size_t at = 0;
      for (size_t n = 0; n < k; ++n) at += 2 + static_cast<size_t>(static_cast<uint16_t>(Values(bytes_, at_ + at).Int16()));
      return Values(bytes_, at_ + at).Text(static_cast<uint16_t>(Values(bytes_, at_ + at).Int16()), 2);
    }

   private:
    uint32_t Unsigned(size_t at, size_t size) const {
      uint32_t value = 0;
      for (size_t i = 0; i < size && at + i < bytes_.size(); ++i)
        value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at + i])) << (8 * i);
      return value;
    }
    const std::string& bytes_;
    size_t at_;
  };
  Values At(int item) const { return Values(bytes_, starts_.at(item)); }
  // Where an item begins (counted from 0).
  size_t Start(int item) const { return starts_.at(item); }

 private:
  // Notes where an item begins (a second call for the same item only steps on) and steps over it.
  Values Item(int item, size_t size) {
    if (!starts_.contains(item)) starts_[item] = at_;
    const Values values(bytes_, at_);
    at_ += size;
    return values;
  }
  void ShortText(int item) { Item(item, 1 + static_cast<size_t>(Values(bytes_, at_).Byte())); }
  void Texts(int item, size_t count) {
    starts_[item] = at_;
    for (size_t k = 0; k < count; ++k) at_ += 2 + static_cast<uint16_t>(Values(bytes_, at_).Int16());
  }

  const std::string& bytes_;
  size_t at_ = 0;
  std::map<int, size_t> starts_;
};

// Puts globals back as they were when it goes.
class KeepGlobals {
 public:
  template <typename T>
  void Keep(T& global) {
    undo_.push_back([&global, kept = global] { global = kept; });
  }
  ~KeepGlobals() {
    for (auto undo = undo_.rbegin(); undo != undo_.rend(); ++undo) (*undo)();
  }

 private:
  std::vector<std::function<void()>> undo_;
};

// The file holds every item at the place the layout gives it: a reader written apart from the game's
// own walk finds the values of the running game there, so two items swapped (the fuel and ammunition
// stocks, Show_unspotted and Naval_Transport) show, though every round trip would pass.
TEST_F(SavedGameTest, EveryItemStandsAtItsPlaceInTheFile) {
  KeepGlobals kept;
  kept.Keep(Show_unspotted);
  kept.Keep(Naval_Transport);
  kept.Keep(AutoSave);
  kept.Keep(Supply_Rules);
  kept.Keep(Prestige_Production);
  kept.Keep(Combat_Overruns);
  kept.Keep(aiWar);
  kept.Keep(Naval_Air_Rules);
  kept.Keep(Naval_Speed_Multiplier);
  kept.Keep(Allied_Equipment_Purchase);
  kept.Keep(Partisans);
  kept.Keep(ai_experience_bonus);
  kept.Keep(Replacement_Rule);
  kept.Keep(Combat_System);
  kept.Keep(Rail_Movement_Rule);
  kept.Keep(production_mean);
  kept.Keep(New_Unit_Training);
  kept.Keep(Lend_Lease);
  kept.Keep(RD_Opt);
  kept.Keep(unused_option);
  kept.Keep(AI_Setting);
  // Values that tell neighbouring items apart.
  Show_unspotted = 1;
  Naval_Transport = 0;
  AutoSave = 1;
  Supply_Rules = 2;  // the supply map is written (item 136)
  Prestige_Production = 1;
  Combat_Overruns = 1;
  aiWar = 1;
  Naval_Air_Rules = 1;
  Naval_Speed_Multiplier = 3;
  Allied_Equipment_Purchase = 2;
  Partisans = 1;
  ai_experience_bonus = 77;
  Replacement_Rule = 1;
  Combat_System = 1;
  Rail_Movement_Rule = 1;
  production_mean = 4321;
  New_Unit_Training = 1;
  Lend_Lease = 1;
  RD_Opt = 1;
  unused_option = 1;
  AI_Setting = 1.5f;
  for (int k = 0; k <= NationRecord.fuel_stock.Upper(); ++k) NationRecord.fuel_stock(k) = 1000 + k;
  for (int k = 0; k <= NationRecord.ammo_stock.Upper(); ++k) NationRecord.ammo_stock(k) = 2000 + k;
  for (int i = 1; i <= nation_count; ++i)
    for (int j = 1; j <= nation_count; ++j) relations(i, j) = static_cast<int16_t>(10 * i + j);
  campaign_flag = 0;
  const std::string bytes = Save("layout.sav");

  const int mx = map_max_x, my = map_max_y, uc = unit_count, nc = nation_count, oc = objective_count;
  const SavedGameLayout file(bytes, mx, my, last_class_index);
  ASSERT_EQ(file.End(), bytes.size()) << "every item where the layout puts it, and nothing after item 138";
  for (int item : {100, 104, 120, 133, 135}) EXPECT_EQ(file.At(item).Int16(), 13) << "check word at item " << item;

  EXPECT_EQ(file.At(1).Text(8), "Version ");
  EXPECT_EQ(file.At(2).Int16(), 7);
  EXPECT_EQ(file.At(4).ShortText(), "Scenario");
  EXPECT_EQ(file.At(5).ShortText(), scenario_file);
  EXPECT_EQ(file.At(6).ShortText(), map_file);
  EXPECT_EQ(file.At(7).ShortText(), strategic_map_file);
  EXPECT_EQ(file.At(8).Int16(), side_count);
  EXPECT_EQ(file.At(19).Int16(), uc);
  EXPECT_EQ(file.At(21).Text(static_cast<size_t>(file.At(20).Int32())), ReadWholeFile(GamePath("\\unitnames.dat")));
  EXPECT_EQ(file.At(22).Byte(), nc);
  EXPECT_EQ(file.At(23).ShortText(), equipment_set);
  EXPECT_EQ(file.At(26).Int16(), oc);
  EXPECT_EQ(file.At(64).ShortText(), scenario_title);

  // The map's tables, column fastest, layers slowest.
  const size_t columns = static_cast<size_t>(mx) + 1, hexes = columns * static_cast<size_t>(my + 1);
  for (int y = 0; y <= my; ++y)
    for (int x = 0; x <= mx; ++x) {
      const size_t hex = static_cast<size_t>(x) + columns * static_cast<size_t>(y);
      ASSERT_EQ(file.At(10).Int16(hex), ground_stack(x, y)) << x << "," << y;
      ASSERT_EQ(file.At(11).Int16(hex), air_stack(x, y)) << x << "," << y;
      for (int layer = 0; layer <= 1; ++layer) ASSERT_EQ(file.At(9).Byte(hex + hexes * layer), control_map(x, y, layer));
      for (int layer = 0; layer <= 6; ++layer) ASSERT_EQ(file.At(91).Byte(hex + hexes * layer), terrain_map(x, y, layer));
      ASSERT_EQ(file.At(136).Int16(hex), supply_map(x, y));
    }
  // The units: their fields unit fastest, their equipment words word fastest.
  for (int u = 0; u <= uc; ++u) {
    for (int f = 0; f <= 65; ++f) ASSERT_EQ(file.At(24).Int16(static_cast<size_t>(u + (uc + 1) * f)), unit_table(u, f)) << u << ", " << f;
    for (int w = 0; w <= 75; ++w) ASSERT_EQ(file.At(25).Int16(static_cast<size_t>(w + 76 * u)), unit_equipment(w, u)) << u << ", " << w;
    EXPECT_EQ(file.At(134).Byte(static_cast<size_t>(u)), UnitOrd(u));
  }
  for (int i = 0; i <= oc; ++i)
    for (int f = 0; f <= 5; ++f) EXPECT_EQ(file.At(27).Int16(static_cast<size_t>(i + (oc + 1) * f)), objectives(i, f));

  // The nations' values, one per nation, and the nation-by-nation tables, first nation fastest.
  for (int k = 0; k <= nc; ++k) {
    const auto n = static_cast<size_t>(k);
    EXPECT_EQ(file.At(28).Byte(n), NationRecord.side(k));
    EXPECT_EQ(file.At(73).Int16(n), NationRecord.ai_posture(k));
    if (k <= NationRecord.ammo_stock.Upper()) {
      EXPECT_EQ(file.At(74).Int32(n), 2000 + k) << "ammunition of " << k;
    }
    if (k <= NationRecord.fuel_stock.Upper()) {
      EXPECT_EQ(file.At(75).Int32(n), 1000 + k) << "fuel of " << k;
    }
    EXPECT_EQ(file.At(76).Float(n), NationRecord.production_factor(k));
    EXPECT_EQ(file.At(78).Int32(n), NationRecord.production(k));
    EXPECT_EQ(file.At(127).LongText(n), NationRecord.name(k));
    EXPECT_EQ(file.At(128).Int16(n), NationRecord.home_code(k));
    for (int j = 0; j <= nc; ++j) {
      const size_t pair = n + static_cast<size_t>((nc + 1) * j);
      EXPECT_EQ(file.At(66).Byte(pair), war_matrix(k, j));
      EXPECT_EQ(file.At(67).Byte(pair), alliance_matrix(k, j));
      EXPECT_EQ(file.At(79).Int16(pair), relations(k, j)) << k << " toward " << j;
    }
  }
  for (int s = 0; s <= side_count; ++s) {
    EXPECT_EQ(file.At(12).Int16(static_cast<size_t>(s)), SideRecord.computer(s));
    EXPECT_EQ(file.At(18).LongText(static_cast<size_t>(s)), SideRecord.name(s));
  }

  // The single values.
  EXPECT_EQ(file.At(40).Int16(), current_side);
  EXPECT_EQ(file.At(41).Int16(), turn);
  EXPECT_EQ(file.At(42).Byte(), day);
  EXPECT_EQ(file.At(43).Byte(), month);
  EXPECT_EQ(file.At(44).Int16(), year);
  EXPECT_EQ(file.At(46).Int16(), last_turn);
  EXPECT_EQ(file.At(47).Byte(), start_day);
  EXPECT_EQ(file.At(48).Byte(), start_month);
  EXPECT_EQ(file.At(49).Int16(), start_year);
  EXPECT_EQ(file.At(51).Int16(), current_side);
  EXPECT_EQ(file.At(52).Byte(), weather);
  EXPECT_EQ(file.At(53).Byte(), ground_condition);
  EXPECT_EQ(file.At(54).Byte(), weather_zone);
  EXPECT_EQ(file.At(57).Int16(), airfield_count);
  EXPECT_EQ(file.At(59).Int16(), 1) << "AutoSave";
  EXPECT_EQ(file.At(60).Int16(), 2) << "Supply_Rules";
  EXPECT_EQ(file.At(61).Int16(), 1) << "Prestige_Production";
  EXPECT_EQ(file.At(62).Byte(), 1) << "Show_unspotted";
  EXPECT_EQ(file.At(63).Byte(), 0) << "Naval_Transport";
  EXPECT_EQ(file.At(68).Int16(), 1) << "Combat_Overruns";
  EXPECT_EQ(file.At(69).Byte(), Weather_Rules);
  EXPECT_EQ(file.At(77).Float(), 1.5f) << "AI_Setting";
  EXPECT_EQ(file.At(80).Int16(), 1) << "aiWar";
  EXPECT_EQ(file.At(81).Int16(), politics);
  EXPECT_EQ(file.At(83).Int16(), 1) << "Naval_Air_Rules";
  EXPECT_EQ(file.At(84).Int16(), 3) << "Naval_Speed_Multiplier";
  EXPECT_EQ(file.At(87).Int16(), 2) << "Allied_Equipment_Purchase";
  EXPECT_EQ(file.At(88).Int16(), 1) << "Partisans";
  EXPECT_EQ(file.At(89).Int16(), scenario_type);
  EXPECT_EQ(file.At(90).Int32(), 77) << "ai_experience_bonus";
  EXPECT_EQ(file.At(94).Int16(), 1) << "Replacement_Rule";
  EXPECT_EQ(file.At(96).Int16(), 1) << "Combat_System";
  EXPECT_EQ(file.At(101).Int16(), sector_col);
  EXPECT_EQ(file.At(102).Int16(), sector_row);
  EXPECT_EQ(file.At(106).Text(file.At(105).Byte()), history_file);
  EXPECT_EQ(file.At(112).Int16(), 1) << "Rail_Movement_Rule";
  EXPECT_EQ(file.At(117).Int32(), 4321) << "production_mean";
  EXPECT_EQ(file.At(118).Int16(), 1) << "New_Unit_Training";
  EXPECT_EQ(file.At(119).Byte(static_cast<size_t>(oc)), 13) << "the last objective's status marker";
  EXPECT_EQ(file.At(124).Int16(), hangar_table(0, 0));
  EXPECT_EQ(file.At(130).Int16(), 1) << "Lend_Lease";
  EXPECT_EQ(file.At(132).Int16(), 1) << "RD_Opt";
  EXPECT_EQ(file.At(137).Int16(), 1) << "unused_option";
}

// The demo folder's saved Salt Coast has the same layout: the walk ends at its last byte, the check
// words stand in their places, and it holds the battle as its sources give it.
TEST_F(SavedGameTest, TheDemoSaveHasTheLayout) {
  const std::string bytes = ReadWholeFile(DemoFolder() + "/sav/salt_coast_turn1.sav");
  const SavedGameLayout file(bytes, map_max_x, map_max_y, last_class_index);
  ASSERT_EQ(file.End(), bytes.size());
  for (int item : {100, 104, 120, 133, 135}) EXPECT_EQ(file.At(item).Int16(), 13) << "check word at item " << item;
  EXPECT_EQ(file.At(5).ShortText(), "salt_coast.scn");
  EXPECT_EQ(file.At(6).ShortText(), "velmarch.map");
  EXPECT_EQ(file.At(41).Int16(), 1) << "turn";
  EXPECT_EQ(file.At(40).Int16(), 1) << "the side to move";
  EXPECT_EQ(file.At(42).Byte(), 12);
  EXPECT_EQ(file.At(43).Byte(), 3);
  EXPECT_EQ(file.At(44).Int16(), 1948);
  EXPECT_EQ(file.At(22).Byte(), nation_count);
  EXPECT_EQ(file.At(127).LongText(5), "Estrava");
}

TEST(SaveNames, ProposedAndRefusedNames) {
  TempGameFolder folder;
  scenario_file = "kursk.scn";
  side_count = 1;
  CreateSideArrays();
  SideRecord.name(1) = "Allies";
  current_side = 1;
  turn = 7;
  pbem_mode = 0;
  EXPECT_EQ(DefaultSaveName(), "k_Allies007");
  EXPECT_EQ(DefaultEmailName(), "");
  pbem_mode = -1;
  EXPECT_EQ(DefaultEmailName(), "Allies007");
  pbem_mode = 0;
  EXPECT_EQ(ThreeDigits(1234), "234");
  EXPECT_EQ(DefaultHistoryName(), "kursk000");
  CreateFolder(GamePath("\\history"));
  WriteWholeFile(HistoryLogPath("kursk000"), "\"kursk000\"\r\n");
  EXPECT_EQ(DefaultHistoryName(), "kursk001");
  for (const char* name : {"..", "..\\x", "a/b", "C:x", "\x01"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
    EXPECT_THROW(HistoryLogPath(name), DataFileError) << name;
    EXPECT_THROW(SavedGamePath(name, ".sav"), DataFileError) << name;
  }
  EXPECT_EQ(SavedGamePath("", ".sav"), GamePath("\\sav\\.sav"));
  SideRecord = SideTables{};
  side_count = 0;
  turn = 0;
}

// The demo folder's saved game and e-mail turn, opened from the start window of a fresh start, as
// another player's file reaches a player.
class DemoSave : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoBattleFiles(folder_.Path());
    CopyDemoPictures(folder_.Path());
    CopyDemoFiles(folder_.Path(), {kDemoSave, kDemoEmail});
    ShowStartWindowAtFirstStart();
  }
  void TearDown() override { EndDemoGame(); }

  // Opens `name` of "\sav\" from the start window's list of saved games (" Saved") or e-mail turns
  // (" Email Moves"), as a player does.
  void Open(const std::string& name) { OpenFromTheStartWindowList(name); }
  // Every file of the game folder with its bytes.
  std::map<std::string, std::string> FolderFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path()))
      if (entry.is_regular_file())
        files[std::filesystem::relative(entry.path(), folder_.Path()).generic_string()] = FileText(entry.path());
    return files;
  }

  TempGameFolder folder_;
};

// A number of the demo save (or e-mail turn) out of its meaning, at its byte: the file is refused with a
// message naming it, the item and the byte, the start window stays, and no file of the game folder is
// written.
TEST_F(DemoSave, NumbersOutOfTheirMeaningAreRefusedAndWriteNothing) {
  for (const ByteDamage& row : DemoSaveDamages()) {
    SCOPED_TRACE(row.what);
    // The byte is the item's own place in the file, as the layout gives it.
    const std::string original = folder_.Read(row.file);
    EXPECT_EQ(SavedGameLayout(original, kDemoMapMaxX, kDemoMapMaxY, last_class_index).Start(row.item) + row.within,
              row.byte);
    const std::string base = row.file;
    const std::string name = "damaged" + base.substr(base.size() - 4);
    const std::string bytes = WithDamage(folder_.Read(base), row);
    ASSERT_FALSE(bytes.empty());
    folder_.Write("sav/" + name, bytes);
    const std::map<std::string, std::string> before = FolderFiles();
    const size_t shown = ShownBoxes().size();
    Open(name);
    ASSERT_EQ(ShownBoxes().size(), shown + 1);
    const std::string& message = ShownBoxes().back().prompt;
    EXPECT_NE(message.find(GamePath("\\sav\\" + name)), std::string::npos) << message;
    for (const std::string& text : row.message) EXPECT_NE(message.find(text), std::string::npos) << message;
    EXPECT_TRUE(Form4.Loaded());
    EXPECT_FALSE(Form1.Loaded());
    // Nothing of the refused game came in: no tables, no map, none of a game's open files.
    EXPECT_EQ(unit_count, 0);
    EXPECT_EQ(side_count, 0);
    EXPECT_EQ(map_file, "");
    for (int number : {kHexNameIndexFileNumber, kHexNameFileNumber, kBombDamageFileNumber, kUnitNameFileNumber})
      EXPECT_FALSE(IsFileNumberOpen(number)) << "file " << number;
    EXPECT_TRUE(FolderFiles() == before) << "a file of the game folder was written";
    std::filesystem::remove(folder_ / ("sav/" + name));
  }
}

// Values the rules give a meaning are kept: a unit of strength -300 is a destroyed one, a turn length
// of 0 stands for 1, a negative move rate is an immobilized vehicle's, the move rates and spotting the
// equipment editor takes open as they are, and the clock runs on past 9999.
TEST_F(DemoSave, ValuesTheRulesGiveAMeaningAreKept) {
  std::string bytes = folder_.Read(kDemoSave);
  for (const ByteDamage& value : DemoSaveKeptValues()) bytes = WithDamage(bytes, value);
  folder_.Write("sav/kept.sav", bytes);
  Open("kept.sav");
  ASSERT_TRUE(Form1.Loaded());
  EXPECT_EQ(unit_table(1, UnitField::strength), -300);
  EXPECT_EQ(unit_table(1, UnitField::move_rate), -6);
  EXPECT_EQ(unit_equipment(17, 1), -6);
  EXPECT_EQ(unit_table(2, UnitField::move_rate), 32767);
  EXPECT_EQ(unit_equipment(17, 2), 32767);
  EXPECT_EQ(unit_table(2, UnitField::moves_used), -30000);
  EXPECT_EQ(unit_table(3, UnitField::move_rate), -32768);
  EXPECT_EQ(unit_equipment(17, 3), -32768);
  EXPECT_EQ(unit_equipment(14, 18), 32767);
  EXPECT_EQ(unit_equipment(14, 19), -32768);
  EXPECT_EQ(year, 12000);
  EXPECT_EQ(turn_length, 1);
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().back().prompt;
}

// Every scenario type the item can hold opens: a battle (0), the campaign maps (1) and the campaign maps
// with drawn explosions (10) as they stand, any other value as the campaign maps. (The world, 2, brings
// items of its own that this battle's save has not.)
TEST_F(DemoSave, EveryScenarioTypeTheItemHoldsOpens) {
  const std::string original = folder_.Read(kDemoSave);
  const size_t type_at = SavedGameLayout(original, kDemoMapMaxX, kDemoMapMaxY, last_class_index).Start(89);
  struct Case {
    int16_t held, played;
  };
  for (const Case c : {Case{0, 0}, {1, 1}, {10, 10}, {3, 1}, {9, 1}, {-1, 1}, {32767, 1}, {-32768, 1}}) {
    SCOPED_TRACE(c.held);
    std::string bytes = original;
    bytes.replace(type_at, 2, Int16Bytes(c.held));
    folder_.Write("sav/typed.sav", bytes);
    Open("typed.sav");
    ASSERT_TRUE(Form1.Loaded());
    EXPECT_EQ(scenario_type, c.played);
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << box.prompt;
    Form1->Unload();
    CloseAllFiles();
    ShowStartWindowAtFirstStart();
  }
}

// Hostile saves whose carried units form a chain as long as the unit table or a circle are refused at
// once, naming the unit, the link that carries it and that link's byte; nothing of them comes in. In the
// chain the demo save's 41 units are followed by a naval transport on the map (42) that names as its
// cargo a naval transport it does not hold (43), and each further unit is carried by the one before it:
// the check of the units at opening would lose 43 and, with it, the chain one unit after another. A load
// chain hidden behind destroyed units (each carried unit's load the next, each also the load of a
// destroyed unit) is as deep as it is long: setting its loads down would put a unit into a hex twice. A
// unit in the loads of two units is as deep as the deeper makes it.
TEST_F(DemoSave, ChainsAndCirclesOfCarriedUnitsAreRefusedNamingTheUnit) {
  using namespace UnitField;
  struct Case {
    const char* what;
    std::function<SavedGame(const SavedGame&)> hostile;
    std::string fault;       // what the message says
    int byte_unit, field;    // the field whose byte it names
  };
  auto chain = [](const SavedGame& demo, int units) {
    SavedGame g = WithCarriedInfantry(demo, units);
    g.unit_table(42, clss) = g.unit_table(43, clss) = 17;
    g.unit_table(42, status) = 0;
    g.unit_table(42, trans1) = 43;
    for (int u = 43; u <= g.unit_count; ++u) g.unit_table(u, carrier) = static_cast<int16_t>(u - 1);
    return g;
  };
  // Carried infantry up to unit `units`, with the links given as (unit, field, value).
  auto linked = [](int units, std::vector<std::array<int, 3>> links) {
    return [units, links](const SavedGame& demo) {
      SavedGame g = WithCarriedInfantry(demo, units);
      for (const auto& [u, field, value] : links) g.unit_table(u, field) = static_cast<int16_t>(value);
      return g;
    };
  };
  const std::string too_deep = ", is carried 3 deep, deeper than a rider on a vehicle aboard a transport";
  const Case cases[] = {
      {"a chain of 30000 carried units", [&](const SavedGame& demo) { return chain(demo, 30000); },
       "unit 45's carrier, unit 44" + too_deep, 45, carrier},
      // A destroyed unit is carried by nothing: the chain begins again below it.
      {"a chain of carried units, its second destroyed",
       [&](const SavedGame& demo) {
         SavedGame g = chain(demo, 60);
         g.unit_table(44, strength) = 0;
         return g;
       },
       "unit 47's carrier, unit 46" + too_deep, 47, carrier},
      {"a circle of three carried units", linked(44, {{42, carrier, 44}, {43, carrier, 42}, {44, carrier, 43}}),
       "unit 43's carrier, unit 42, is itself carried by unit 43", 43, carrier},
      // 42 to 45 destroyed, carrying 46 to 49 in turn; 46 carries 47, 47 carries 48 ...
      {"a load chain of 4 hidden behind destroyed units", [](const SavedGame& demo) { return HiddenLoadChain(demo, 4); },
       "unit 48, in the load of unit 47" + too_deep, 47, trans2},
      {"a load chain of 1000 hidden behind destroyed units",
       [](const SavedGame& demo) { return HiddenLoadChain(demo, 1000); },
       "unit 1044, in the load of unit 1043" + too_deep, 1043, trans2},
      {"a load chain that comes round", linked(45, {{43, trans2, 44}, {44, next_unit, 45}, {45, next_unit, 44}}),
       "unit 44's next unit, unit 45, leads its load chain round to unit 44 again", 44, next_unit},
      {"a load whose unit carries the unit it rides", linked(44, {{43, trans2, 44}, {43, carrier, 44}}),
       "unit 44, in the load of unit 43, is also among the units that carry unit 43", 43, trans2},
      // The same circle met from the far end of the load, where unit 42 follows 44.
      {"a load whose unit carries the unit it rides, met from the load's end",
       linked(44, {{43, trans2, 44}, {44, next_unit, 42}, {43, carrier, 44}}),
       "unit 44, in the load of unit 43, is also among the units that carry unit 43", 43, trans2},
      {"a load chain that comes round through unit 1", linked(45, {{43, trans2, 44}, {44, next_unit, 1}, {1, next_unit, 44}}),
       "unit 44's next unit, unit 1, leads its load chain round to unit 44 again", 44, next_unit},
      // No carried unit leads to it: only a walk from the places of the load chains meets it.
      {"a load chain that comes round among destroyed units",
       linked(45, {{43, trans2, 44}, {44, next_unit, 45}, {45, next_unit, 44}, {44, strength, 0}, {45, strength, 0}}),
       "unit 44's next unit, unit 45, leads its load chain round to unit 44 again", 44, next_unit},
      // 46 heads the loads of 43 (carried by nothing) and of 44 (carried by 45, carried by 42): the deeper.
      {"a unit in two loads", linked(46, {{43, trans2, 46}, {44, trans2, 46}, {44, carrier, 45}, {45, carrier, 42}}),
       "unit 46, in the load of unit 44" + too_deep, 44, trans2},
  };
  MapSet map;
  const SavedGame demo =
      DecodeSavedGame(GamePath("\\sav\\salt_coast_turn1.sav"), folder_.Read(kDemoSave), GameFolderSources(), map);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SavedGame g = c.hostile(demo);
    const std::string bytes = EncodeSavedGame(g);
    folder_.Write("sav/hostile.sav", bytes);
    const size_t shown = ShownBoxes().size();
    Open("hostile.sav");
    ASSERT_EQ(ShownBoxes().size(), shown + 1);
    const std::string& message = ShownBoxes().back().prompt;
    const size_t byte = SavedGameLayout(bytes, kDemoMapMaxX, kDemoMapMaxY, last_class_index).Start(24) +
                        2 * (static_cast<size_t>(c.byte_unit) + static_cast<size_t>(g.unit_count + 1) * c.field);
    for (const std::string& text : {GamePath("\\sav\\hostile.sav"), c.fault, "(byte " + std::to_string(byte) + ")"})
      EXPECT_NE(message.find(text), std::string::npos) << message;
    EXPECT_FALSE(Form1.Loaded());
    EXPECT_EQ(unit_count, 0);
  }
  // A load whose first unit is its own unit carries nothing by it: the check of the units at opening
  // clears such a unit's transport, and the reader takes it.
  EXPECT_NO_THROW(DecodeSavedGame(GamePath("\\sav\\hostile.sav"), EncodeSavedGame(linked(43, {{43, trans2, 43}})(demo)),
                                  GameFolderSources(), map));
}

// A saved game opened at a fresh start shows its own map's hex names, and makes no name files of
// another map.
TEST_F(DemoSave, ASavedGameOpensWithItsOwnMapsHexNames) {
  Open("salt_coast_turn1.sav");
  ASSERT_TRUE(Form1.Loaded());
  EXPECT_EQ(LookUpHexName(11, 9), "Velm                ");
  for (const char* stray : {"scenario/ndx", "scenario/str", "scenario/dvqx/ndx", "scenario/dvqx/str"})
    EXPECT_FALSE(folder_.Exists(stray)) << stray;
}

}  // namespace
