// Games saved in play open again. Each state the rules bring a demo battle into - a vehicle immobilized
// by a hit and its side's next leader phase, riders mounted and let down, a unit aboard a train, the
// cargo of a freighter and of a transport plane, a freighter and a transport plane destroyed with their
// cargo, a land unit at sea when the battle opened, aircraft on a carrier's deck, a leader killed, a
// reinforcement due this turn and still waiting for its side, a side broken, a game past its last turn, a
// fire mission's rings of fire in a scenario of type 10 - is saved as a player saves it (SAVE, YES, Save)
// and opened again from the start window's list of saved games with every table as it was saved, and
// from its list of e-mail turns; the seeded demo games, played hot-seat and by the computer alone, are
// saved and opened again at every side's end; and every save a game writes by itself opens into a game
// that goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/unit_tables_snapshot.h"
#include "game/commands/deployment_window.h"
#include "game/commands/hangar_deck.h"
#include "game/commands/main_map_window.h"
#include "game/computer/ai_step_log.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/map_set.h"
#include "game/data/options_file.h"
#include "game/data/save_window.h"
#include "game/data/saved_game.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/player_control_window.h"
#include "game/fire/battle_markers.h"
#include "game/fire/fire_effects.h"
#include "game/fire/fire_resolution.h"
#include "game/fire/unit_elimination.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/purchase/new_unit_placement.h"
#include "game/turns/turn_cycle.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"
#include "tests/game/data/demo_files.h"
#include "tests/game/data/demo_games.h"
#include "tests/support/full_redraw.h"
#include "tests/support/temp_game_folder.h"

namespace {

constexpr int kSaveButton = 12, kEndTurnButton = 25;
constexpr int kIconWord = 23, kMoveRateWord = 17;

int16_t& F(int u, int field) { return unit_table(u, field); }

// True when unit u is a member of the chain that begins with `head`.
bool InChain(int head, int u) {
  return AnyUnitInChain(head, [u](int member) { return member == u; });
}

// Where two byte strings first differ ("" when they are equal).
std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
         std::to_string(at);
}

// The tables of a saved game as the file holds them, less what the opening of a saved game works out
// afresh: words 0 and 1 of each equipment copy (the counter row of the unit's nation and the
// anti-aircraft value of its equipment record, read again from the equipment file) and each unit's
// spotted mark (the lines of sight of the side to move, traced again).
void LeaveOutWhatTheOpeningWorksOut(SavedGame& game) {
  for (int u = 0; u <= game.unit_count; ++u) {
    game.unit_equipment(0, u) = game.unit_equipment(1, u) = 0;
    game.unit_table(u, UnitField::spotted) = 0;
  }
}


// The saved game in `bytes` (the file at `path`), read as the start window reads it.
SavedGame Decoded(const std::string& path, const std::string& bytes) {
  MapSet map;
  return DecodeSavedGame(path, bytes, GameFolderSources(), map);
}

// The open game's tables against those of the saved file: field by field for the units (a difference
// named), then the whole layout.
void ExpectTheTablesOf(const std::string& path, const std::string& bytes) {
  SavedGame saved;
  try {
    saved = Decoded(path, bytes);
  } catch (const std::exception& error) {
    ADD_FAILURE() << error.what();
    return;
  }
  SavedGame open = CaptureSavedGame();
  ASSERT_EQ(open.unit_count, saved.unit_count);
  LeaveOutWhatTheOpeningWorksOut(open);
  LeaveOutWhatTheOpeningWorksOut(saved);
  int told = 0;
  for (int u = 1; u <= saved.unit_count; ++u)
    for (int f = 0; f < kUnitFieldCount; ++f)
      if (open.unit_table(u, f) != saved.unit_table(u, f) && ++told <= 5)
        ADD_FAILURE() << "unit " << u << " " << ReadUnitName(static_cast<int16_t>(u)) << " field " << f << ": saved "
                      << saved.unit_table(u, f) << ", opened " << open.unit_table(u, f);
  EXPECT_EQ(open.turn, saved.turn);
  EXPECT_EQ(open.current_side, saved.current_side);
  EXPECT_EQ(FirstDifference(EncodeSavedGame(open), EncodeSavedGame(saved)), "");
}

// Where the games two saved files hold differ ("" when they hold the same game), less what an opening
// works out afresh; `path` names the file in a message.
std::string DifferenceOfGames(const std::string& path, const std::string& a, const std::string& b) {
  try {
    SavedGame first = Decoded(path, a), second = Decoded(path, b);
    LeaveOutWhatTheOpeningWorksOut(first);
    LeaveOutWhatTheOpeningWorksOut(second);
    return FirstDifference(EncodeSavedGame(first), EncodeSavedGame(second));
  } catch (const std::exception& error) {
    return error.what();
  }
}

// The boxes shown that tell of a file refused, a save that failed, or units the validation of the units
// found wrong (the news of play - reinforcements, a leader killed, a repair tried - is no fault).
std::vector<std::string> FaultsShown() {
  static const char* const kMarks[] = {"(byte ", "outside", "cannot be read", "not a plain", "not saved", "Error",
                                       "error", "debug", "wrong hex", "map!", "map !", "possible error"};
  std::vector<std::string> faults;
  for (const ShownBox& box : ShownBoxes())
    for (const char* mark : kMarks)
      if (box.prompt.find(mark) != std::string::npos) {
        faults.push_back(box.prompt);
        break;
      }
  return faults;
}

class SavedInPlay : public DemoGame {
 protected:
  void SetUp() override { SetInstantMode(true); }

  // From here on the player answers every window that waits, and in the save window clicks YES, types
  // save_name_ and clicks Save; `also` sees each window first.
  void AnswerAsAPlayerWhoSaves(std::function<void()> also = nullptr) {
    AnswerAsAPlayer([this, also](Form& form) {
      if (also) also();
      auto* save = dynamic_cast<SaveWindow*>(&form);
      if (!save) return false;
      ClickControl(*save->Label3);  // YES: the name box shows
      save->Text1->SetText(save_name_);
      ClickControl(*save->Label4);  // Save
      return true;
    });
  }

  // Opens `battle` from the Battles list with the demo folder's options, as two people play it at one
  // computer: each side deploys and clicks "Finished", the last of which starts turn 1.
  void OpenHotSeat(const std::string& battle) {
    CopyDemoFiles(folder_.Path(), {"opt_set.txt"});
    CopyDemoSounds(folder_.Path());
    OpenDemoBattle(folder_.Path(), battle, false, [](Form& window) { HandEverySide(window, false); });
    ASSERT_TRUE(Form1.Loaded());
    CreateFolder(GamePath("\\sav"));
    AnswerAsAPlayerWhoSaves();
    for (int sides = 0; Form6.Loaded() && sides <= side_count; ++sides) ClickControl(*Form6->Label4);
    ASSERT_FALSE(Form6.Loaded());
    MouseMoveOn(*Form1->Picture1, 300, 200);
    ASSERT_EQ(turn, 1);
    ASSERT_EQ(current_side, 1);
  }

  // Saves the game as a player does, with the map window's SAVE, then YES and Save under `name`; gives
  // the file's bytes ("" when nothing was saved).
  std::string SaveThroughTheSaveWindow(const std::string& name) {
    save_name_ = name;
    MouseDownOn(*Form1->Label5[kSaveButton], vbLeftButton, 4, 4);
    MouseUpOn(*Form1->Label5[kSaveButton], vbLeftButton, 4, 4);
    const std::string path = GamePath("\\sav\\" + name + ".sav");
    EXPECT_TRUE(FileExists(path)) << "SAVE, YES, Save wrote no " << path;
    return FileExists(path) ? ReadWholeFile(path) : std::string();
  }

  // Leaves the game and, at a fresh start of the program, opens `file` of "\sav\" from the start
  // window's list of saved games (" Saved") or of e-mail turns (" Email Moves"), as a player does;
  // `also` sees each window that waits from then on.
  void OpenFromTheStartWindow(const std::string& file, std::function<void()> also = nullptr) {
    if (Form1.Loaded()) Form1->Unload();
    CloseAllFiles();
    ShowStartWindowAtFirstStart();
    AnswerAsAPlayerWhoSaves(std::move(also));
    OpenFromTheStartWindowList(file);
  }

  // Saves the game through the save window, opens the save from the start window and expects the game
  // open with every table as it was saved, and no box that tells of a fault.
  void SaveAndOpenAgain(const std::string& name) {
    const std::string bytes = SaveThroughTheSaveWindow(name);
    ASSERT_FALSE(bytes.empty());
    OpenFromTheStartWindow(name + ".sav");
    for (const std::string& fault : FaultsShown()) ADD_FAILURE() << name << ": " << fault;
    ASSERT_TRUE(Form1.Loaded()) << name << " did not open";
    ExpectTheTablesOf(GamePath("\\sav\\" + name + ".sav"), bytes);
  }

  std::string save_name_ = "unused";
};

// ---- States the rules reach -----------------------------------------------------------------------

// The equipment record named `name` in the set's names file; 0 when none.
int16_t EquipmentNamed(const std::string& name) {
  for (int16_t n = 1; n < 200; ++n) {
    std::string found = ReadEquipmentName(n);
    if (TrimTrailingNullsAndSpaces(found) == name) return n;
  }
  ADD_FAILURE() << "no equipment " << name;
  return 0;
}

// What the tables hold of every unit, as a fire may change them, to go back to between tries.
struct UnitsAsTheyStood : UnitTablesSnapshot {
  NationTables nations = NationRecord;
  SideTables sides = SideRecord;
  UnitsAsTheyStood() { Take(); }
  void PutBack() const {
    Restore();
    NationRecord = nations;
    SideRecord = sides;
  }
};

// Side 1's Lancer Tanks fire on the Drusian scout cars three hexes away until a hit on the hull
// immobilizes a car: the dice of each try drawn from a seed of their own, the units as they stood before
// the shot between tries. Gives the immobilized unit (0 when no seed tried immobilized one).
int ImmobilizeAScoutCar() {
  constexpr int kRecon = 2;
  const int lancers = UnitNamed("Alvoran Lancer Tanks");
  int scouts = 0;
  for (int u = 1; u <= unit_count && scouts == 0; ++u)
    if (F(u, UnitField::side) == 2 && F(u, UnitField::clss) == kRecon && F(u, UnitField::status) == 0) scouts = u;
  if (scouts == 0) return 0;
  const UnitsAsTheyStood before;
  for (uint64_t seed = 1; seed <= 3000; ++seed) {
    before.PutBack();
    SeedRandom(seed);
    int16_t firer = static_cast<int16_t>(lancers), target = static_cast<int16_t>(scouts), mode = FireMode::ordered;
    ResolveFire(firer, target, mode);
    for (int u = 1; u <= unit_count; ++u)
      if (F(u, UnitField::side) == 2 && F(u, UnitField::strength) > 0 && unit_equipment(kMoveRateWord, u) < 0)
        return u;
  }
  return 0;
}

// The Salt Coast as it opened before its marines were put ashore: "marines_at_sea.scn" in the game folder
// `folder`, whose 3rd Marine Rifles stand on the sea hex of Transport Vess when the battle opens.
void WriteMarinesAtSea(const std::string& folder) {
  const std::string from = DemoFolder() + "/scenario/salt_coast.", to = folder + "/scenario/marines_at_sea.";
  std::string scenario = FileText(from + "scn");
  const size_t named = scenario.find("\"salt_coast.oob\"");
  ASSERT_NE(named, std::string::npos);
  scenario.replace(named, 16, "\"marines_at_sea.oob\"");
  WriteFileText(to + "scn", scenario);
  std::string oob = FileText(from + "oob");
  const std::string ashore = "\"3rd Marine Rifles\",5,15,";
  const size_t row = oob.find(ashore);
  ASSERT_NE(row, std::string::npos);
  oob.replace(row, ashore.size(), "\"3rd Marine Rifles\",3,9,");
  WriteFileText(to + "oob", oob);
  for (const char* companion : {"txt", "hcd", "spr", "ppt"}) WriteFileText(to + companion, FileText(from + companion));
}

// Side 2's `firer` stands beside `target` (moved to a free hex beside it that it can stand on, unless it
// stands there already), sees it, and fires at it until it is destroyed: the dice of each shot drawn
// from a seed of their own, the firer ready to fire again between shots. True when the target went.
bool FireUntilDestroyed(int firer, int target) {
  const int16_t tx = F(target, UnitField::mapx), ty = F(target, UnitField::mapy);
  if (HexDistance(F(firer, UnitField::mapx), F(firer, UnitField::mapy), tx, ty) > 1) {
    for (int16_t d = 1; d <= 6; ++d) {
      int16_t x = tx, y = ty;
      StepToNeighbourHex(x, y, d);
      const VbTable<int16_t>& stack = F(firer, UnitField::surface_or_air) == 1 ? air_stack : ground_stack.Table();
      if (!OnMap(x, y) || stack(x, y) != 0 || !TerrainTakesUnit(firer, x, y)) continue;
      UnlinkUnitFromHex(static_cast<int16_t>(firer));
      PlaceUnitInHex(x, y, static_cast<int16_t>(firer));
      break;
    }
  }
  RevealAroundUnit(static_cast<int16_t>(firer));
  for (uint64_t seed = 1; seed <= 400 && F(target, UnitField::strength) > 0; ++seed) {
    F(firer, UnitField::fired) = 0;
    F(firer, UnitField::moved) = 0;
    F(firer, UnitField::ammo) = F(firer, UnitField::max_ammo);
    SeedRandom(seed);
    int16_t shooter = static_cast<int16_t>(firer), shot = static_cast<int16_t>(target), mode = FireMode::ordered;
    ResolveFire(shooter, shot, mode);
  }
  return F(target, UnitField::strength) <= 0;
}

// Unit `cargo` of side 1 aboard `transport` as the validation of the units knows a naval or air
// transport's cargo (no command puts a unit aboard a ship or a plane yet): the unit names its transport,
// the transport its cargo.
void Stow(int cargo, int transport) {
  UnlinkUnitFromHex(static_cast<int16_t>(cargo));
  F(cargo, UnitField::status) = -1;
  F(cargo, UnitField::carrier) = static_cast<int16_t>(transport);
  F(cargo, UnitField::mapx) = F(transport, UnitField::mapx);
  F(cargo, UnitField::mapy) = F(transport, UnitField::mapy);
  F(transport, UnitField::trans1) = static_cast<int16_t>(cargo);
}

// A Gull Transport Plane of side 1 made by the rules over the hex of `unit`, fresh from its field (full
// tanks, so that it flies on through the turn's end).
int MakeTransportPlaneOver(int unit) {
  const int16_t gull = EquipmentNamed("Gull Transport Plane");
  F(0, UnitField::side) = 1;
  F(0, UnitField::nation) = F(unit, UnitField::nation);
  F(0, UnitField::uRec) = gull;
  F(0, UnitField::clss) = 16;
  CreateUnitForRules(0, gull, F(unit, UnitField::mapx), F(unit, UnitField::mapy), 4);
  const int plane = cur_unit;
  cur_unit = 0;
  F(plane, UnitField::fuel) = F(plane, UnitField::max_fuel);
  return plane;
}

// What side 1 has lost, as its casualties count it and its loss log holds it.
struct SideOneLosses {
  int units = 0;
  std::string log;
  SideOneLosses() {
    for (int n = 1; n <= nation_count; ++n)
      if (NationRecord.side(n) == 1)
        for (int k = 0; k <= 17; ++k) units += NationRecord.units_lost(n, k);
    if (FileExists(LossLogPath(1))) log = ReadWholeFile(LossLogPath(1));
  }
};

// Side 1's `transport` carrying `cargo` is destroyed by the fire of side 2's `firer` in side 2's turn:
// the cargo goes down with it, counted as lost and logged in side 1's loss log. Then new units take
// the lost units' indexes, as purchases do, until one has the transport's. Gives the check of the
// state: the cargo is gone, and nothing is carried by what stands in the transport's index.
std::function<void()> SinkWithItsCargo(int transport, int cargo, int firer) {
  SendKey(*Form1, 'E');
  EXPECT_EQ(current_side, 2);
  const SideOneLosses before;
  const bool plane = F(transport, UnitField::clss) == 16;
  const int16_t owned = plane ? SideRecord.air_transport_owned(1) : SideRecord.naval_transport_owned(1);
  EXPECT_TRUE(FireUntilDestroyed(firer, transport)) << "no fire destroyed " << ReadUnitName(static_cast<int16_t>(transport));
  const SideOneLosses after;
  EXPECT_GE(after.units, before.units + 2) << "the transport and its cargo counted as lost";
  const std::string name = ReadUnitName(static_cast<int16_t>(cargo));
  EXPECT_EQ(before.log.find(name), std::string::npos);
  EXPECT_NE(after.log.find(name), std::string::npos) << "the cargo's loss logged";
  EXPECT_EQ(plane ? SideRecord.air_transport_owned(1) : SideRecord.naval_transport_owned(1), std::max(owned - 1, 0));
  EXPECT_LE(F(cargo, UnitField::strength), 0) << "the cargo went down with its transport";

  const int grenadiers = UnitNamed("Korrin Grenadiers");
  for (int made = 0; made < 4 && cur_unit != transport; ++made)
    CreateUnitForRules(static_cast<int16_t>(grenadiers), F(grenadiers, UnitField::uRec), F(grenadiers, UnitField::mapx),
                       F(grenadiers, UnitField::mapy), 1);
  EXPECT_EQ(cur_unit, transport) << "a new unit in the lost transport's index";
  cur_unit = 0;
  return [=] {
    for (int u = 1; u <= unit_count; ++u) {
      if (F(u, UnitField::strength) <= 0) continue;
      EXPECT_NE(ReadUnitName(static_cast<int16_t>(u)), name) << "the cargo lives on as unit " << u;
      EXPECT_NE(CarrierOfUnit(static_cast<int16_t>(u)), transport) << u;
    }
  };
}

// The Salt Coast as a scenario of type 10, whose explosions are drawn as rings of fire:
// "salt_coast_rings.scn" in the game folder `folder`, on the Salt Coast's own map and order of battle.
void WriteSaltCoastOfType10(const std::string& folder) {
  const std::string from = DemoFolder() + "/scenario/salt_coast.", to = folder + "/scenario/salt_coast_rings.";
  std::string scenario = FileText(from + "scn");
  const std::string battle = "\"Scenarion type\",0";
  const size_t type = scenario.find(battle);
  ASSERT_NE(type, std::string::npos);
  scenario.replace(type, battle.size(), "\"Scenarion type\",10");
  WriteFileText(to + "scn", scenario);
  for (const char* companion : {"txt", "hcd", "spr", "ppt"}) WriteFileText(to + companion, FileText(from + companion));
}

// True when `colour` (0x00BBGGRR) is that of ring `ring` (1 to 5) of the drawn explosion: two components
// full and one, or all three, within the ring's shade, which darkens by 50 a ring outward.
bool IsRingOfFire(int32_t colour, int ring) {
  const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
  auto shade = [ring](int c) { return c >= 255 - 50 * ring && c <= 305 - 50 * ring; };
  return (r == 255 && g == 255 && shade(b)) || (r == 255 && b == 255 && shade(g)) ||
         (g == 255 && b == 255 && shade(r)) || (shade(r) && shade(g) && shade(b));
}

// The Alvoran field guns are ordered to fire for effect on Korrin's hex, observed by the 1st Estravan
// Rifles from the hex beside it; the two sides end their turns, and the mission lands as the expedition's
// second turn begins. True when the map showed, at the centre of Korrin's hex, the five rings of the drawn
// explosion one after another.
bool FireMissionDrawnAsRings() {
  const int guns = UnitNamed("Alvoran Field Guns"), spotter = UnitNamed("1st Estravan Rifles");
  const int korrin = UnitNamed("Korrin Grenadiers");
  const int16_t tx = F(korrin, UnitField::mapx), ty = F(korrin, UnitField::mapy);
  UnlinkUnitFromHex(static_cast<int16_t>(spotter));
  PlaceUnitInHex(tx, static_cast<int16_t>(ty + 1), static_cast<int16_t>(spotter));
  F(guns, UnitField::order) = 41;
  F(guns, UnitField::spotter) = static_cast<int16_t>(spotter);
  F(guns, UnitField::order_x) = tx;
  F(guns, UnitField::order_y) = ty;
  // The colour at the hex's centre each time the map picture is shown anew.
  std::vector<int32_t> shown;
  OnPictureRefreshed([&](PictureBox& picture) {
    if (!Form1.Loaded() || &picture != Form1->Picture1) return;
    int32_t px = 0, py = 0;
    HexCentreOnPicture(tx, ty, px, py);
    shown.push_back(picture.Image().GetPixel(px, py));
  });
  for (int ends = 0; ends < 2 && Form1.Loaded(); ++ends) SendKey(*Form1, 'E');
  OnPictureRefreshed(nullptr);
  EXPECT_EQ(turn, 2);
  EXPECT_EQ(F(guns, UnitField::fired), 1) << "the mission landed";
  for (size_t first = 0; first + 5 <= shown.size(); ++first) {
    bool rings = true;
    for (int ring = 1; ring <= 5 && rings; ++ring) rings = IsRingOfFire(shown[first + ring - 1], ring);
    if (rings) return true;
  }
  return false;
}

// One state of play: the battle it is reached in, the rules that reach it from the battle's turn 1
// (hot-seat, side 1 to move) and what must hold of it, when it is saved and once it is open again.
struct PlayState {
  const char* what;
  const char* battle;
  std::function<std::function<void()>()> reach;  // returns the check of the state
  std::function<void(const std::string&)> make_battle = nullptr;  // writes the battle into the game folder
  std::function<void()> once_the_turn_ends = nullptr;  // what holds once the e-mail turn's side has ended
};

const std::vector<PlayState>& PlayStates() {
  static const std::vector<PlayState> states = {
      {"a vehicle immobilized by a hit, then its side's leader phase", "salt_coast.scn",
       [] {
         const int u = ImmobilizeAScoutCar();
         EXPECT_NE(u, 0) << "no shot immobilized a scout car";
         // The end of side 1's turn: side 2's turn begins with its leader phase.
         SendKey(*Form1, 'E');
         EXPECT_EQ(current_side, 2);
         return std::function<void()>([u] {
           ASSERT_NE(u, 0);
           EXPECT_LT(unit_equipment(kMoveRateWord, u), 0);
           EXPECT_EQ(F(u, UnitField::move_rate), unit_equipment(kMoveRateWord, u)) << "the leader phase's rate";
         });
       }},
      {"a rider let down from its trucks, another riding its lorries", "salt_coast.scn",
       [] {
         const int rifles = UnitNamed("2nd Estravan Rifles"), trucks = UnitNamed("Expedition Trucks");
         const int reserve = UnitNamed("Velm Reserve Rifles"), lorries = UnitNamed("Coast Command Trucks");
         MountDismount(static_cast<int16_t>(trucks));
         return std::function<void()>([=] {
           EXPECT_EQ(F(rifles, UnitField::status), 0);
           EXPECT_EQ(F(rifles, UnitField::mounted_on), 0);
           EXPECT_TRUE(InChain(ground_stack(F(trucks, UnitField::mapx), F(trucks, UnitField::mapy)), rifles));
           EXPECT_EQ(F(reserve, UnitField::status), -1);
           EXPECT_EQ(F(reserve, UnitField::mounted_on), lorries);
           EXPECT_EQ(F(lorries, UnitField::trans2), reserve);
         });
       }},
      {"a rider on its horses", "harrow_ridge.scn",
       [] {
         const int lancers = UnitNamed("Corvenian Lancers"), horses = UnitNamed("Lancer Draft Horses");
         MountDismount(static_cast<int16_t>(lancers));
         return std::function<void()>([=] {
           EXPECT_EQ(F(lancers, UnitField::status), -1);
           EXPECT_EQ(F(horses, UnitField::trans2), lancers);
           EXPECT_EQ(unit_equipment(kIconWord, horses), unit_equipment(41, lancers)) << "drawn as the rider";
         });
       }},
      {"a unit aboard a train", "velm_crossing.scn",
       [] {
         // Under "Rail Units", the rail click on the train's hex boards it.
         Rail_Movement_Rule = 1;
         const int rifles = UnitNamed("Alvoran Rifles"), train = UnitNamed("Velm Troop Train");
         LoadUnitAboardTransport(static_cast<int16_t>(train), static_cast<int16_t>(rifles));
         return std::function<void()>([=] {
           EXPECT_EQ(F(rifles, UnitField::status), -1);
           EXPECT_GT(F(rifles, UnitField::strength), 0);
           EXPECT_EQ(F(train, UnitField::trans2), rifles);
         });
       }},
      // No command puts a unit aboard a ship or a plane yet: the cargo is linked as the validation of
      // the units knows a naval or air transport's cargo (the unit carried names the transport, the
      // transport its cargo).
      {"the cargo of a freighter", "salt_coast.scn",
       [] {
         const int vess = UnitNamed("Transport Vess"), rifles = UnitNamed("1st Estravan Rifles");
         Stow(rifles, vess);
         return std::function<void()>([=] {
           EXPECT_EQ(F(rifles, UnitField::status), -1);
           EXPECT_GT(F(rifles, UnitField::strength), 0);
           EXPECT_EQ(F(vess, UnitField::trans1), rifles);
         });
       }},
      {"the cargo of a transport plane", "salt_coast.scn",
       [] {
         const int rifles = UnitNamed("1st Estravan Rifles");
         const int plane = MakeTransportPlaneOver(rifles);
         Stow(rifles, plane);
         return std::function<void()>([=] {
           ASSERT_NE(plane, 0);
           EXPECT_EQ(F(plane, UnitField::clss), 16);
           EXPECT_EQ(F(rifles, UnitField::status), -1);
           EXPECT_GT(F(rifles, UnitField::strength), 0);
           EXPECT_EQ(F(plane, UnitField::trans1), rifles);
         });
       }},
      {"a freighter sunk with its cargo by a coastal battery", "salt_coast.scn",
       [] {
         const int vess = UnitNamed("Transport Vess"), rifles = UnitNamed("1st Estravan Rifles");
         Stow(rifles, vess);
         return SinkWithItsCargo(vess, rifles, UnitNamed("Korrin Battery"));
       }},
      {"a transport plane shot down with its cargo", "salt_coast.scn",
       [] {
         const int rifles = UnitNamed("1st Estravan Rifles");
         const int plane = MakeTransportPlaneOver(rifles);
         Stow(rifles, plane);
         return SinkWithItsCargo(plane, rifles, UnitNamed("Kestrel Field Flak"));
       }},
      // The transport step of the opening gives a land unit at sea its side's pool transport type (the
      // equipment number of the type the side bought for its pool): none, for the pools are empty until a
      // purchase in play. The marines stand at sea through a turn of each side.
      {"a land unit at sea when the battle opened", "marines_at_sea.scn",
       [] {
         const int marines = UnitNamed("3rd Marine Rifles");
         EXPECT_EQ(F(marines, UnitField::trans2), 0) << "the pools were empty when the battle opened";
         for (int ends = 0; ends < 2 && Form1.Loaded(); ++ends) SendKey(*Form1, 'E');
         return std::function<void()>([=] {
           EXPECT_EQ(turn, 2);
           const int x = F(marines, UnitField::mapx), y = F(marines, UnitField::mapy);
           EXPECT_EQ(terrain_map(x, y, 0), 0) << "at sea";
           EXPECT_EQ(F(marines, UnitField::status), 0);
           EXPECT_GT(F(marines, UnitField::strength), 0);
           EXPECT_EQ(F(marines, UnitField::trans2), 0);
         });
       },
       WriteMarinesAtSea},
      {"aircraft on a carrier's deck", "salt_coast.scn",
       [] {
         const int meridian = UnitNamed("ESS Meridian"), fighters = UnitNamed("Meridian Air Group");
         LandAircraftOnCarrier(static_cast<int16_t>(fighters), static_cast<int16_t>(meridian));
         return std::function<void()>([=] {
           EXPECT_EQ(F(fighters, UnitField::status), -1);
           EXPECT_EQ(DeckAircraft(static_cast<int16_t>(meridian)), std::vector<int16_t>{static_cast<int16_t>(fighters)});
         });
       }},
      // Alone on the field, with nowhere to escape to, the leader is killed.
      {"a leader killed", "salt_coast.scn",
       [] {
         const int brask = UnitNamed("Major Anton Brask");
         std::vector<int> others;
         for (int u = 1; u <= unit_count; ++u)
           if (u != brask && F(u, UnitField::side) == 2) {
             others.push_back(u);
             F(u, UnitField::side) = 0;
           }
         int16_t leader = static_cast<int16_t>(brask);
         EliminateUnit(leader);
         for (int u : others) F(u, UnitField::side) = 2;
         return std::function<void()>([=] {
           EXPECT_EQ(F(brask, UnitField::strength), 0);
           EXPECT_EQ(F(brask, UnitField::status), -2);
           EXPECT_FALSE(InChain(ground_stack(F(brask, UnitField::mapx), F(brask, UnitField::mapy)), brask));
         });
       }},
      // The Drusian heavy tanks are due in turn 2, and come on as their side's turn begins: saved in the
      // expedition's turn 2, they still wait; once the expedition's turn ends they are on the map.
      {"a reinforcement due this turn, still waiting for its side", "salt_coast.scn",
       [] {
         const int heavies = UnitNamed("Drusian Heavy Tanks");
         EXPECT_EQ(F(heavies, UnitField::EnterTurn), 2);
         for (int ends = 0; ends < 2 && Form1.Loaded(); ++ends) SendKey(*Form1, 'E');
         return std::function<void()>([=] {
           EXPECT_EQ(turn, 2);
           EXPECT_EQ(current_side, 1);
           EXPECT_EQ(F(heavies, UnitField::status), -2);
           EXPECT_EQ(F(heavies, UnitField::EnterTurn), 2);
         });
       },
       nullptr,
       [] {
         const int heavies = UnitNamed("Drusian Heavy Tanks");
         EXPECT_EQ(current_side, 2);
         EXPECT_EQ(F(heavies, UnitField::status), 0) << "the tanks came on";
         EXPECT_TRUE(InChain(ground_stack(F(heavies, UnitField::mapx), F(heavies, UnitField::mapy)), heavies));
       }},
      // The coast command has lost far more than it has left: at the start of its second turn it breaks,
      // its units go, and the expedition is left alone on the field.
      {"a broken side", "salt_coast.scn",
       [] {
         for (int n = 1; n <= nation_count; ++n)
           if (NationRecord.side(n) == 2) NationRecord.factors_lost(n, 0) = 10000;
         for (int ends = 0; ends < 3 && Form1.Loaded(); ++ends) SendKey(*Form1, 'E');
         return std::function<void()>([] {
           EXPECT_EQ(turn, 3);
           EXPECT_EQ(current_side, 1);
           for (int u = 1; u <= unit_count; ++u) {
             if (F(u, UnitField::side) != 2) continue;
             EXPECT_LE(F(u, UnitField::strength), 0) << ReadUnitName(static_cast<int16_t>(u));
           }
         });
       }},
      {"a game past its last turn", "salt_coast.scn",
       [] {
         turn = last_turn;
         for (int ends = 0; ends < 2 && Form1.Loaded(); ++ends) SendKey(*Form1, 'E');
         return std::function<void()>([] {
           EXPECT_EQ(turn, last_turn + 1);
           EXPECT_EQ(current_side, 1);
         });
       }},
      {"a fire mission's rings of fire in a scenario of type 10", "salt_coast_rings.scn",
       [] {
         const bool rings = FireMissionDrawnAsRings();
         return std::function<void()>([rings] {
           EXPECT_EQ(scenario_type, 10);
           EXPECT_TRUE(rings) << "the mission's explosion drawn as five rings of fire";
         });
       },
       WriteSaltCoastOfType10},
  };
  return states;
}

// Each state, reached by the rules in a battle played hot-seat, is saved through the save window and
// opens from the start window with the same tables, the same turn and the same side to move; opened as
// an e-mail turn it plays on. No box tells of a file refused or of units found wrong.
TEST_F(SavedInPlay, EveryStateOfPlayOpensAgain) {
  for (const PlayState& state : PlayStates()) {
    SCOPED_TRACE(state.what);
    if (state.make_battle) state.make_battle(folder_.Path());
    OpenHotSeat(state.battle);
    if (HasFatalFailure()) return;
    const std::function<void()> check = state.reach();
    check();
    for (const std::string& fault : FaultsShown()) ADD_FAILURE() << "in play: " << fault;
    SaveAndOpenAgain("state");
    if (HasFatalFailure()) return;
    check();

    // The same file as an e-mail turn: it opens, and the turn is ended at once.
    const std::string bytes = ReadWholeFile(GamePath("\\sav\\state.sav"));
    WriteWholeFile(GamePath("\\sav\\state.eml"), bytes);
    OpenFromTheStartWindow("state.eml");
    for (const std::string& fault : FaultsShown()) ADD_FAILURE() << "e-mail turn: " << fault;
    if (state.once_the_turn_ends) {
      EXPECT_TRUE(Form1.Loaded());
      if (Form1.Loaded()) state.once_the_turn_ends();
    }
    EndDemoGame();
    std::filesystem::remove_all(folder_ / "sav");
  }
}

// ---- What the map shows of a game opened again ------------------------------------------------------

// The map drawn whole for views spread over the map: a view centred on each of nine hexes, the corners,
// the middles of the edges and the middle of the map.
std::vector<Screenshot> ViewsOverTheMap() {
  std::vector<Screenshot> views;
  for (int x : {0, map_max_x / 2, static_cast<int>(map_max_x)})
    for (int y : {0, map_max_y / 2, static_cast<int>(map_max_y)}) {
      Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
      views.push_back(FullRedrawOnScreen());
    }
  return views;
}

// The Salt Coast against the computer, saved at the start of turn 3 as a player saves it and opened
// again: the map shows what it showed, view by view over the whole map, the units the side sees and no
// others, and the same lit hexes. The dice are those under which units of Estrava fall back in its
// leader phase, after the side's sight was first built: the side sees from where they now stand, as the
// game opened again sees. The wrecks that fire left on the map are not part of a saved game, so the map
// that was saved is looked at without them.
TEST_F(SavedInPlay, TheSaltCoastOpensAgainShowingWhatItShowed) {
  CopyDemoFiles(folder_.Path(), {"opt_set.txt"});
  OpenAgainstTheComputer("salt_coast.scn");
  ASSERT_EQ(turn, 1);
  SeedRandom(16);
  CreateFolder(GamePath("\\sav"));
  AnswerAsAPlayerWhoSaves();
  SendKey(*Form1, 'E');
  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 3);
  ASSERT_EQ(current_side, 1);
  ASSERT_EQ(SideRecord.computer(2), 1) << "the computer plays the other side";
  int fallen_back = 0;
  for (int u = 1; u <= unit_count; ++u)
    fallen_back += F(u, UnitField::side) == 1 && F(u, UnitField::status) == 0 && F(u, UnitField::moved) == 1;
  ASSERT_GT(fallen_back, 0) << "no unit fell back as the turn began: these dice no longer show the case";
  EXPECT_TRUE(ShowsAFullRedraw()) << "as the turn begins";
  ClearBattleMarkers();
  const std::vector<Screenshot> live = ViewsOverTheMap();
  ASSERT_FALSE(SaveThroughTheSaveWindow("turn3").empty());
  OpenFromTheStartWindow("turn3.sav");
  ASSERT_TRUE(Form1.Loaded());
  for (const std::string& fault : FaultsShown()) ADD_FAILURE() << fault;
  EXPECT_TRUE(ShowsAFullRedraw()) << "as the game opens";
  const std::vector<Screenshot> opened = ViewsOverTheMap();
  for (size_t view = 0; view < live.size(); ++view) EXPECT_TRUE(SamePicture(opened[view], live[view])) << "view " << view;
}

// A game left while a unit is picked up, its reach lit on the map: the save opened next shows the map as
// it was saved, with no unit picked up and no reach lit, not the range view of the game left.
TEST_F(SavedInPlay, ASaveOpenedAfterAGameLeftWithAUnitPickedUpShowsThePlainMap) {
  OpenHotSeat("salt_coast.scn");
  ClearBattleMarkers();
  const std::vector<Screenshot> live = ViewsOverTheMap();
  ASSERT_FALSE(SaveThroughTheSaveWindow("turn1").empty());
  const int16_t tanks = static_cast<int16_t>(UnitNamed("Alvoran Lancer Tanks"));
  ClickHex(F(tanks, UnitField::mapx), F(tanks, UnitField::mapy));
  ASSERT_EQ(cur_unit, tanks);
  ASSERT_EQ(show_range_buffer, -1) << "the tanks' reach is lit";
  OpenFromTheStartWindow("turn1.sav");
  ASSERT_TRUE(Form1.Loaded());
  for (const std::string& fault : FaultsShown()) ADD_FAILURE() << fault;
  EXPECT_EQ(cur_unit, 0);
  EXPECT_EQ(show_range_buffer, 0);
  const std::vector<Screenshot> opened = ViewsOverTheMap();
  for (size_t view = 0; view < live.size(); ++view) EXPECT_TRUE(SamePicture(opened[view], live[view])) << "view " << view;
}

// ---- The demo games saved at every side's end --------------------------------------------------------

// Every battle of the Battles list played hot-seat with the demo folder's options for two turns: at the
// end of each side's turn the game is saved through the save window, opened from the start window with
// the same tables, and played on from there.
TEST_F(SavedInPlay, HotSeatGamesOpenAgainAtEverySidesEnd) {
  for (const char* battle : {"salt_coast.scn", "salt_coast_beachhead.scn", "velm_crossing.scn", "velmarch_occupation.scn",
                             "harrow_ridge.scn"}) {
    SCOPED_TRACE(battle);
    OpenHotSeat(battle);
    if (HasFatalFailure()) return;
    int ends = 0;
    for (; turn <= 2 && ends < 20 && Form1.Loaded(); ++ends) {
      const std::string name = "t" + std::to_string(turn) + "s" + std::to_string(current_side);
      SaveAndOpenAgain(name);
      if (HasFatalFailure()) return;
      SendKey(*Form1, 'E');
    }
    EXPECT_EQ(turn, 3);
    EXPECT_GE(ends, 4) << "two turns of at least two sides";
    EndDemoGame();
    std::filesystem::remove_all(folder_ / "sav");
  }
}

// Every battle played by the computer on every side from one seed, with the demo folder's options and
// the automatic saves on: each save made at a side's end is read back whole by the saved-game reader as
// soon as it is written, and the last save of each name opens from the start window with the tables it
// holds. The saves made while no side was to move - the neutral side's as turn 1 began, and the one
// between two turns when every side had moved - open and go on at once: opened from a copy, each first
// writes itself again under its own name with the tables it was saved with, and the game goes on to the
// next turn.
class ComputerGameSaved : public SavedInPlay, public testing::WithParamInterface<const char*> {};

TEST_P(ComputerGameSaved, OpensAgainAtEverySidesEnd) {
  const char* battle = GetParam();
  CopyDemoFiles(folder_.Path(), {"opt_set.txt"});
  OpenIn(folder_.Path(), battle, false, true);
  ASSERT_TRUE(Form1.Loaded());
  CreateFolder(GamePath("\\sav"));
  AutoSave = 1;
  // Each save of the folder as last read, and how many were read. The saves are written at a side's end,
  // so the folder is looked at again once the turn or the side to move has changed.
  std::map<std::string, std::string> last;
  int reads = 0, seen_turn = -1, seen_side = -1;
  auto read_new_saves = [&] {
    if (turn == seen_turn && current_side == seen_side) return;
    seen_turn = turn;
    seen_side = current_side;
    for (const std::string& file : ListFiles(GamePath("\\sav"), "*.sav")) {
      const std::string path = GamePath("\\sav\\" + file);
      const std::string bytes = ReadWholeFile(path);
      if (last[file] == bytes) continue;
      last[file] = bytes;
      ++reads;
      try {
        EXPECT_EQ(FirstDifference(EncodeSavedGame(Decoded(path, bytes)), bytes), "") << file;
      } catch (const std::exception& error) {
        ADD_FAILURE() << "turn " << turn << ": " << error.what();
      }
    }
  };
  AnswerAsAPlayerWhoSaves(read_new_saves);
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string&) { read_new_saves(); });
  StartTurnOne();
  RecordAiSteps(false);
  seen_turn = -1;
  read_new_saves();
  EXPECT_GE(reads, turn) << "a save at every side's end";
  for (const std::string& fault : FaultsShown()) ADD_FAILURE() << fault;
  bool between_turns = false, neutral = false;
  for (const auto& [file, bytes] : last) {
    SCOPED_TRACE(file);
    const std::string path = GamePath("\\sav\\" + file);
    const SavedGame saved = Decoded(path, bytes);
    if (saved.current_side >= 1 && saved.current_side <= saved.side_count) {
      WriteWholeFile(path, bytes);
      OpenFromTheStartWindow(file);
      for (const std::string& fault : FaultsShown()) ADD_FAILURE() << fault;
      ASSERT_TRUE(Form1.Loaded());
      ExpectTheTablesOf(path, bytes);
      continue;
    }
    between_turns = between_turns || saved.current_side > saved.side_count;
    neutral = neutral || saved.current_side < 1;
    // The save the game writes again as it goes on, caught at the first window or computer step after it.
    DeleteFile(path);
    const std::string copy = GamePath("\\sav\\opened.sav");
    WriteWholeFile(copy, bytes);
    std::string written;
    auto catch_written = [&] {
      if (written.empty() && FileExists(path)) written = ReadWholeFile(path);
    };
    RecordAiSteps(true);
    OnAiStepNoted([&](const std::string&) { catch_written(); });
    OpenFromTheStartWindow("opened.sav", catch_written);
    RecordAiSteps(false);
    catch_written();
    DeleteFile(copy);
    for (const std::string& fault : FaultsShown()) ADD_FAILURE() << fault;
    EXPECT_FALSE(written.empty()) << "the game went on, and saved itself first";
    if (!written.empty()) {
      EXPECT_EQ(DifferenceOfGames(path, written, bytes), "");
    }
    EXPECT_TRUE(!Form1.Loaded() || turn > saved.turn) << "the next turn is played";
  }
  EXPECT_TRUE(between_turns) << "a save between two turns";
  EXPECT_TRUE(neutral) << "the neutral side's save";
}

INSTANTIATE_TEST_SUITE_P(DemoBattles, ComputerGameSaved,
                         testing::Values("salt_coast.scn", "salt_coast_beachhead.scn", "velm_crossing.scn",
                                         "velmarch_occupation.scn", "harrow_ridge.scn"),
                         DemoBattleTestName);

// ---- The saves a game writes by itself ----------------------------------------------------------------

// Who plays the Salt Coast's two sides.
struct Players {
  const char* name;
  bool expedition_to_the_computer, coast_to_the_computer;
};

// A save the game wrote by itself, as it stood when written.
struct WrittenSave {
  const Players* players;  // how the game was played
  std::string file;        // its name in "\sav\"
  std::string bytes;
};

// The Salt Coast with "Auto Save ON", played hot-seat, against the computer (the coast command the
// computer's) and by the computer alone (until a person takes the expedition over at the AI options
// window that ends turn 1), into turn 2: every save it writes by itself - each side's own at the start and
// end of its turn, the neutral side's as turn 1 begins, the numbered one between two turns - opens from
// the start window into a game that goes on. A side a person plays waits for them; a side the computer
// plays waits for END, whose question says the computer finishes its moves; the neutral side's turn and
// the turn's end run on by themselves. Then one End Turn, as a person gives it: the side to move is one a
// person plays, later than the one opened. The neutral side's save, where a person plays the expedition,
// goes on to the expedition's first turn as the first game went on: the save written as that turn begins
// is the one the first game wrote there, nothing of the turn's beginning lost or played twice.
TEST_F(SavedInPlay, EverySaveAGameWritesOpensIntoAGameThatGoesOn) {
  const Players games[] = {{"hot-seat", false, false}, {"against the computer", false, true},
                           {"the computer alone", true, true}};
  // At an AI options window in play, a person takes the expedition over.
  auto take_the_expedition = [](Form& form) {
    if (!dynamic_cast<PlayerControlWindow*>(&form)) return false;
    HandTheSides(form, false, true);
    return true;
  };
  std::vector<WrittenSave> saves;
  for (const Players& game : games) {
    SCOPED_TRACE(game.name);
    CopyDemoFiles(folder_.Path(), {"opt_set.txt"});
    OpenDemoBattle(folder_.Path(), "salt_coast.scn", false, [&game](Form& window) {
      HandTheSides(window, game.expedition_to_the_computer, game.coast_to_the_computer);
    });
    ASSERT_TRUE(Form1.Loaded());
    CreateFolder(GamePath("\\sav"));
    AutoSave = 1;
    std::map<std::string, std::string> seen;
    auto note_new_saves = [&] {
      for (const std::string& file : ListFiles(GamePath("\\sav"), "*.sav")) {
        const std::string bytes = ReadWholeFile(GamePath("\\sav\\" + file));
        if (seen[file] == bytes) continue;
        seen[file] = bytes;
        saves.push_back({&game, file, bytes});
      }
    };
    AnswerAsAPlayer([&](Form& form) {
      note_new_saves();
      return take_the_expedition(form);
    });
    RecordAiSteps(true);
    OnAiStepNoted([&](const std::string&) { note_new_saves(); });
    for (int sides = 0; Form6.Loaded() && sides <= side_count; ++sides) ClickControl(*Form6->Label4);
    MouseMoveOn(*Form1->Picture1, 300, 200);
    note_new_saves();
    for (int ends = 0; Form1.Loaded() && turn == 1 && ends < 2; ++ends) {
      SendKey(*Form1, 'E');
      note_new_saves();
    }
    RecordAiSteps(false);
    EXPECT_EQ(turn, 2);
    EXPECT_EQ(current_side, 1);
    EndDemoGame();
    std::filesystem::remove_all(folder_ / "sav");
  }
  bool neutral = false, between_turns = false, computer_waits = false;
  for (const WrittenSave& save : saves) {
    ShowStartWindowAtFirstStart();
    const std::string path = GamePath("\\sav\\" + save.file);
    const SavedGame saved = Decoded(path, save.bytes);
    SCOPED_TRACE(std::string(save.players->name) + ": " + save.file + ", turn " + std::to_string(saved.turn) + ", side " +
                 std::to_string(saved.current_side));
    neutral = neutral || saved.current_side == 0;
    between_turns = between_turns || saved.current_side > saved.side_count;
    CreateFolder(GamePath("\\sav"));
    WriteWholeFile(path, save.bytes);
    AnswerAsAPlayer(take_the_expedition);
    OpenFromTheStartWindowList(save.file);
    for (const std::string& fault : FaultsShown()) ADD_FAILURE() << fault;
    ASSERT_TRUE(Form1.Loaded());
    ASSERT_GE(current_side, 1) << "a side is to move";
    ASSERT_LE(current_side, side_count) << "a side is to move";
    const std::pair<int, int> opened(turn, current_side), at_saving(saved.turn, saved.current_side);
    if (saved.current_side >= 1 && saved.current_side <= saved.side_count) {
      EXPECT_EQ(opened, at_saving);
    } else {
      EXPECT_GT(opened, at_saving) << "the game went on by itself";
    }
    const bool computer_to_move = !SidePlayedByPerson(current_side);
    computer_waits = computer_waits || computer_to_move;
    if (saved.current_side == 0 && !save.players->expedition_to_the_computer) {
      const std::string file = "Estravan Expeditionauto.sav";
      ASSERT_TRUE(FileExists(GamePath("\\sav\\" + file)));
      const std::string written = ReadWholeFile(GamePath("\\sav\\" + file));
      EXPECT_TRUE(std::any_of(saves.begin(), saves.end(), [&](const WrittenSave& first) {
        return first.players == save.players && first.file == file && DifferenceOfGames(path, first.bytes, written).empty();
      })) << "the expedition's first turn begins as it began in the first game";
    }

    questions_.clear();
    MouseDownOn(*Form1->Label5[kEndTurnButton], vbLeftButton, 4, 4);
    MouseUpOn(*Form1->Label5[kEndTurnButton], vbLeftButton, 4, 4);
    ASSERT_TRUE(Form1.Loaded());
    EXPECT_TRUE(SidePlayedByPerson(current_side)) << "side " << current_side << " is a person's";
    const std::pair<int, int> after_the_end(turn, current_side);
    EXPECT_GT(after_the_end, opened) << "the turn went on";
    ASSERT_FALSE(questions_.empty()) << "END asked";
    if (computer_to_move) {
      EXPECT_NE(questions_.back().find("AI will finish moving AI units."), std::string::npos) << questions_.back();
    }
    for (const std::string& fault : FaultsShown()) ADD_FAILURE() << fault;

    EndDemoGame();
    std::filesystem::remove_all(folder_ / "sav");
  }
  EXPECT_TRUE(neutral) << "the neutral side's save";
  EXPECT_TRUE(between_turns) << "a save between two turns";
  EXPECT_TRUE(computer_waits) << "a computer side's save";
}

}  // namespace
