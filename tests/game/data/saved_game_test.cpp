#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/save_names.h"
#include "game/data/save_window.h"
#include "game/data/saved_game.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/options_file.h"
#include "game/turns/game_date.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/demo_file_damages.h"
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

// An e-mail turn is ended at once when it is opened: the next side plays.
TEST_F(SavedGameTest, AnEmailTurnPassesPlayToTheNextSide) {
  current_side = 1;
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

// The names the save window proposes, and the names it refuses.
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
  void Open(const std::string& name) {
    const bool email = name.size() > 4 && name.substr(name.size() - 4) == ".eml";
    ClickControl(*(email ? Form4->Label11 : Form4->Label7));
    for (int i = 0; i < Form4->List1->ListCount(); ++i)
      if (Form4->List1->List(i) == name) SelectListItem(*Form4->List1, i);
    ASSERT_EQ(start_list_file, name);
    ClickControl(*Form4->Label8);
  }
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
    EXPECT_TRUE(FolderFiles() == before) << "a file of the game folder was written";
    std::filesystem::remove(folder_ / ("sav/" + name));
  }
}

// Values the rules give a meaning are kept: a unit of strength -300 is a destroyed one, and a turn
// length of 0 stands for 1.
TEST_F(DemoSave, ValuesTheRulesGiveAMeaningAreKept) {
  std::string bytes = folder_.Read(kDemoSave);
  for (const ByteDamage& value : DemoSaveKeptValues()) bytes = WithDamage(bytes, value);
  folder_.Write("sav/kept.sav", bytes);
  Open("kept.sav");
  ASSERT_TRUE(Form1.Loaded());
  EXPECT_EQ(unit_table(1, UnitField::strength), -300);
  EXPECT_EQ(turn_length, 1);
  EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().back().prompt;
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
