// The end-of-side upkeep: the main map window's final phase of a side's turn, the upkeep of one unit,
// and the reserve messages.

#include "game/turns/unit_upkeep.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/commands/unit_labels.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/counted_boxes.h"
#include "game/dialogs/debug_switches.h"
#include "game/dialogs/message_window.h"
#include "game/fire/fire_results.h"
#include "game/fire/unit_elimination.h"
#include "game/mapview/map_view.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/map_facts.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/hex_capture.h"
#include "game/turns/resupply.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kMoveRateWord = 17, kGunWord = 3, kTargetTypeWord = 9, kReconWord = 14, kFrontArmourWord = 46;
constexpr int kInfantry = 0, kFortification = 7, kFighter = 8, kTacticalBomber = 9, kCarrierClass = 14;
constexpr int kDepotClass = 18;
constexpr int kLegMode = MoveMode::leg, kAirMode = MoveMode::air, kNavalMode = MoveMode::naval;
constexpr int kHardTarget = 1;
// The terrain a strong fortification gives its hex, whatever the ground.
constexpr int kFortifiedTerrain = 9;
// Bomb damage from which an airfield can no longer refuel anyone.
constexpr int kDestroyedDamage = 200;

int16_t F(int u, int field) { return unit_table(u, field); }
void Set(int u, int field, long long value) { unit_table(u, field) = ClampToInt16(value); }
int D6() { return static_cast<int>(Int(6 * Rnd() + 1)); }

bool SidePlayedByPerson(int side) {
  return side >= 0 && side <= SideRecord.computer.Upper() && SideRecord.computer(side) == 0;
}
int16_t PostureOf(int nation) {
  return nation >= 0 && nation <= NationRecord.ai_posture.Upper() ? NationRecord.ai_posture(nation) : 0;
}
bool IsNationIndex(int n) { return n >= 0 && n <= war_matrix.Upper(1) && n <= treaty_until_turn.Upper(1); }

// The terrain unit u digs into at (x, y): a hard fortification of armour 3 or more in the hex counts as
// the fortified kind.
int DigInTerrain(int16_t x, int16_t y) {
  int terrain = terrain_map(x, y, 0);
  AnyUnitInChain(ground_stack(x, y), [&](int v) {
    if (F(v, UnitField::clss) == kFortification && UnitEquipmentWord(v, kTargetTypeWord) == kHardTarget &&
        UnitEquipmentWord(v, kFrontArmourWord) >= 3)
      terrain = kFortifiedTerrain;
    return false;
  });
  return terrain;
}
int TerrainValue(int terrain, int column) {
  return terrain >= 0 && terrain <= terrain_values.Upper(1) && column <= terrain_values.Upper(2)
             ? terrain_values(terrain, column)
             : 0;
}

// "Unit # <n> <what> from <before> to <after>." for an infantry unit that learnt, shown to a person.
void TellImprovement(int16_t u, const std::string& what, int before) {
  if (!SidePlayedByPerson(F(u, UnitField::side))) return;
  ShowHexUnlessInstant(F(u, UnitField::mapx), F(u, UnitField::mapy));
  dialog_kind = 0;
  command_state = 0;
  ShowGameMessage("Unit # " + Str(u) + " " + what + " improved from " + Str(before) + " to " + Str(before + 1) + ".");
}

// The repair boxes and the cancelled fire missions' boxes of the final phase running: past the first few
// of each they are only counted, so that a side of many damaged vehicles or moved batteries asks for a
// handful of clicks.
CountedBoxes* repair_boxes = nullptr;
CountedBoxes* mission_boxes = nullptr;

// Tells the person who plays unit u's side `text` in a box of `boxes` (or a box of its own outside a
// final phase); the units of a side the computer plays keep up unseen. True when a box showed it.
bool TellPersonOfSide(int16_t u, CountedBoxes* boxes, const std::string& text) {
  if (!SidePlayedByPerson(F(u, UnitField::side))) return false;
  if (boxes != nullptr) return boxes->Show(text);
  MsgBox(text, vbOKOnly);
  return true;
}

// Tells the person who plays unit u's side that it tries a repair (`what`). True when a box showed it.
bool TellRepairTried(int16_t u, const std::string& what) {
  return TellPersonOfSide(u, repair_boxes, "Unit # " + PlainNumber(u) + " tries to repair " + what + ".");
}

// Steps 2 to 4: repairs tried and fire missions of batteries that moved.
void RepairsAndMissions(int16_t u) {
  if (F(u, UnitField::move_rate) < 0 && F(u, UnitField::moved) == 0 && F(u, UnitField::fired) == 0) {
    const bool told = TellRepairTried(u, "immobilization");
    if (D6() == 1) {
      // The news follows the attempt's own box.
      if (told) {
        message_text = "Repaired";
        ShowGameMessage(message_text);
      }
      unit_equipment(kMoveRateWord, u) = ClampToInt16(std::abs(static_cast<int>(unit_equipment(kMoveRateWord, u))));
      Set(u, UnitField::move_rate, unit_equipment(kMoveRateWord, u));
    }
  }
  if (UnitEquipmentWord(u, kGunWord) < 0) TellRepairTried(u, "its Gun");
  const int order = F(u, UnitField::order);
  if (order >= 41 && order <= 43 && F(u, UnitField::moved) == 1) {
    TellPersonOfSide(u, mission_boxes, "Fire Mission Cancelled.");
    Set(u, UnitField::order, 0);
  }
}

// Step 10: a ground unit cut off from supply may lose a factor. True when the unit is lost.
bool OutOfSupplyLoss(int16_t u) {
  if (Supply_Rules <= 1) return false;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (F(u, UnitField::supply) >= 0 || UnitEquipmentWord(u, kTargetTypeWord) >= 2 || F(u, UnitField::status) < 0 ||
      F(u, UnitField::uRec) == generic_partisan)
    return false;
  if (F(u, UnitField::strength) <= 1 && ZoneAt(0, x, y) == 0) return false;
  if (D6() != 1) return false;
  Form1->Label3->SetCaption("Unit # " + PlainNumber(u) + " Out of Supply.\rLoses 1 factor.");
  ApplyStrengthLoss(u, 1);
  if (!InstantMode()) Form1->Center_Hex(x, y);
  PauseMilliseconds(100);
  if (F(u, UnitField::strength) >= 1) return false;
  Form1->Label3->SetCaption("Unit #" + PlainNumber(u) + " Out of Supply. Lost");
  return true;
}

// Steps 11 to 13: experience, and what experienced infantry learns.
void Experience(int16_t u) {
  if (F(u, UnitField::exp) < 0) {
    Set(u, UnitField::exp, std::min(0, F(u, UnitField::exp) + 50));
  } else if (D6() + F(u, UnitField::exp) / 100 < 6) {
    Set(u, UnitField::exp, F(u, UnitField::exp) + Int(2 * Rnd() + 1));
  }
  const bool veteran_infantry = F(u, UnitField::clss) == kInfantry && F(u, UnitField::exp) > 200;
  if (veteran_infantry && F(u, UnitField::move_rate) < 3 && F(u, UnitField::move_mode) == kLegMode && D6() == 1) {
    TellImprovement(u, "March value", F(u, UnitField::move_rate));
    Set(u, UnitField::move_rate, F(u, UnitField::move_rate) + 1);
  }
  if (veteran_infantry && UnitEquipmentWord(u, kReconWord) == 1 && D6() == 1) {
    TellImprovement(u, "recon value", unit_equipment(kReconWord, u));
    unit_equipment(kReconWord, u) = ClampToInt16(unit_equipment(kReconWord, u) + 1);
  }
}

// Step 19: a ground unit digs in, deeper when it stayed where it was.
void DigIn(int16_t u) {
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (SidePlayedByPerson(current_side)) ShowHexUnlessInstant(x, y);
  // The unit label follows each unit for the player's eye; instant mode keeps only the depots' mark.
  if (InstantMode()) {
    KeepDepotSupplyMark(u);
  } else {
    int16_t shown = u;
    Form1->uLabel4(shown);
  }
  if (!OnMap(x, y)) return;
  const int terrain = DigInTerrain(x, y);
  const int least = 10 * TerrainValue(terrain, 0);
  if (F(u, UnitField::entrenchment) < least) Set(u, UnitField::entrenchment, least);
  if (F(u, UnitField::moved) == 0 && F(u, UnitField::entrenchment) < 10 * TerrainValue(terrain, 1))
    Set(u, UnitField::entrenchment, F(u, UnitField::entrenchment) + 10);
}

// Step 20: a ground unit that neither fired nor moved is refilled from its stocks.
void GroundResupply(int16_t u) {
  if (F(u, UnitField::fired) == 1 || F(u, UnitField::moves_used) != 0) return;
  if (F(u, UnitField::fuel) >= F(u, UnitField::max_fuel) && F(u, UnitField::ammo) >= F(u, UnitField::max_ammo)) return;
  if (F(u, UnitField::move_mode) == kNavalMode) {
    int16_t refit = 0;
    CanRefitHere(refit);
    if (refit == 1) Form1->SupplyUnit(0);
    return;
  }
  if (Supply_Rules < 2) {
    Form1->SupplyUnit(0);
  } else if (Supply_Rules <= 3 && F(u, UnitField::supply) >= 0) {
    const int k = StockIndexFor(current_side, F(u, UnitField::nation));
    if (AmmoInStock(k) > 0 || FuelInStock(k) > 0) Form1->SupplyUnit(0);
  }
}

// Step 21: an aircraft burns fuel, lands on a carrier, refuels at its airfield or crashes. True when the
// upkeep of the aircraft ends here (landed or lost).
bool AircraftFuel(int16_t u) {
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  int16_t airfield = 0;
  const int d = NearestOwnAirfield(x, y, airfield);
  const int clss = F(u, UnitField::clss);
  const int move_rate = F(u, UnitField::move_rate);
  if (d > 1 && (clss == kFighter || clss == kTacticalBomber)) {
    int16_t carrier = 0;
    if (NearestCarrierWithRoom(F(u, UnitField::side), x, y, carrier) == 0 && carrier > 0) {
      // A bomber always lands; a fighter only when it could not fly another turn.
      if (clss == kTacticalBomber || (F(u, UnitField::fuel) < move_rate && computer_busy == -1)) {
        LandAircraftOnCarrier(u, carrier);
        return true;
      }
    } else if (OnMap(x, y)) {
      bool topped_up = false;
      AnyUnitInChain(ground_stack(x, y), [&](int v) {
        if (F(v, UnitField::clss) != kCarrierClass || !Allied(F(v, UnitField::nation), F(u, UnitField::nation))) return false;
        if (F(u, UnitField::fuel) < move_rate) {
          Set(u, UnitField::fuel, move_rate);
          topped_up = true;
        }
        return true;
      });
      if (topped_up) return true;
    }
  }
  if (d <= 1) {
    if (F(u, UnitField::moved) == 0 && F(u, UnitField::fired) == 1) Set(u, UnitField::fuel, F(u, UnitField::fuel) - move_rate);
    const bool lacks = F(u, UnitField::fuel) < F(u, UnitField::max_fuel) || F(u, UnitField::ammo) < F(u, UnitField::max_ammo);
    if (lacks && airfield > 0 && airfield <= airfields.Upper(1)) {
      const int16_t ax = airfields(airfield, AirfieldField::x), ay = airfields(airfield, AirfieldField::y);
      const bool supplied = OnMap(ax, ay) && ax <= supply_map.Upper(1) && ay <= supply_map.Upper(2) && supply_map(ax, ay) > 0;
      if (supplied || Supply_Rules < 3) {
        ReadBombDamage(ax, ay);
        if (bomb_damage < kDestroyedDamage) Form1->SupplyUnit(0);
      } else {
        // An airfield no supply line reaches gives a move's fuel and one round.
        ShowHexUnlessInstant(ax, ay);
        if (F(u, UnitField::fuel) < move_rate) Set(u, UnitField::fuel, move_rate);
        if (F(u, UnitField::ammo) == 0) Set(u, UnitField::ammo, 1);
      }
    }
  } else if (F(u, UnitField::moved) == 0) {
    Set(u, UnitField::fuel, F(u, UnitField::fuel) - (F(u, UnitField::fired) == 1 ? move_rate : move_rate / 2));
  }
  if (F(u, UnitField::fuel) < 1 && d <= 1) Set(u, UnitField::fuel, 1);
  if (F(u, UnitField::move_mode) == kAirMode && F(u, UnitField::fuel) < 1) {
    if (debug_mode == 13) {
      Form12->Label2->SetCaption(Str(u) + " has run out of fuel !");
      cur_layer_air = -1;
      Form12->Show(vbModal);
    }
    ShowHexUnlessInstant(x, y);
    int16_t lost = u;
    EliminateUnit(lost);
    return true;
  }
  return false;
}

// Step 23: a ground unit takes the hex it stands in from a nation it is not allied with, once no treaty
// holds it back.
void CaptureByPresence(int16_t u) {
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (!OnMap(x, y)) return;
  const int c = control_map(x, y, 0);
  const int m = F(u, UnitField::nation);
  if (c == 0 || !IsNationIndex(c) || !IsNationIndex(m)) return;
  if (war_matrix(m, c) != 0) treaty_until_turn(m, c) = treaty_until_turn(c, m) = 0;
  if (alliance_matrix(c, m) != 0) return;
  const int treaty = treaty_until_turn(m, c);
  if (treaty <= 0) {
    CaptureHex(u);
    return;
  }
  if (treaty >= turn) return;
  treaty_until_turn(m, c) = treaty_until_turn(c, m) = 0;
  CaptureHex(u);
}

// The sector of the world (column, row) that unit u lies in, from its world position when it is off the
// loaded window and from its place in the window otherwise.
std::pair<int, int> WorldSectorOf(int u) {
  if (F(u, UnitField::status) < 0)
    return {F(u, UnitField::mapx) / sector_width, F(u, UnitField::mapy) / sector_height};
  return {F(u, UnitField::mapx) / sector_width + sector_col, F(u, UnitField::mapy) / sector_height + sector_row};
}

// The world map's upkeep: sector by sector, each with a window around it loaded, every unit of the side
// once. The sector of each unit is taken before any window moves, so that a unit on a sector border or
// in the last sector rows is neither visited twice nor left out.
void WorldUpkeep(MainMapWindow& window) {
  const int columns = world_sector_max_col + 1, rows = world_sector_max_row + 1;
  std::vector<std::vector<int16_t>> units_in(static_cast<size_t>(std::max(columns, 1) * std::max(rows, 1)));
  const int16_t last = unit_count;
  for (int16_t u = 1; u <= last; ++u) {
    if (F(u, UnitField::side) != current_side || F(u, UnitField::strength) <= 0) continue;
    auto [i, j] = WorldSectorOf(u);
    i = ((i % columns) + columns) % columns;
    j = std::clamp(j, 0, rows - 1);
    units_in[static_cast<size_t>(i * rows + j)].push_back(u);
  }
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      const std::vector<int16_t>& units = units_in[static_cast<size_t>(i * rows + j)];
      if (units.empty()) continue;
      const int16_t b = static_cast<int16_t>(i - 1 < 0 ? world_sector_max_col : i - 1);
      const int16_t c = static_cast<int16_t>(std::max(j - 1, 0));
      if (b != sector_col || c != sector_row) {
        sector_col = b;
        sector_row = c;
        LoadWorldSector();
      }
      for (int16_t u : units) {
        if (!window.Loaded()) return;
        if (F(u, UnitField::side) != current_side || F(u, UnitField::strength) <= 0 || F(u, UnitField::status) < 0) continue;
        cur_unit = u;
        ProcessEndOfTurnUnits();
      }
    }
  }
}

// Clears the incremental rule's resupply mark of every unit of the side that ends its turn.
void ClearResupplyMarks() {
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::side) == current_side && F(u, UnitField::reserved61) == kResupplyDoneMark)
      Set(u, UnitField::reserved61, 0);
}

}  // namespace

void ShowHexUnlessInstant(int16_t x, int16_t y) {
  if (!InstantMode()) ShowHexOnMaps(x, y);
}

void ProcessEndOfTurnUnits() {
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  strategic_view_open = 0;
  current_nation = F(u, UnitField::nation);
  Set(u, UnitField::spotted, 0);
  if (F(u, UnitField::morale_state) == 1) Set(u, UnitField::morale_state, 0);

  RepairsAndMissions(u);
  if (F(u, UnitField::clss) == kDepotClass && F(u, UnitField::moved) == 0 && PostureOf(F(u, UnitField::nation)) > 0) return;
  if (F(u, UnitField::moved) == 9) Set(u, UnitField::moved, 0);
  if (F(u, UnitField::fired) == 9) Set(u, UnitField::fired, 0);
  if (PostureOf(F(u, UnitField::nation)) == 0 && F(u, UnitField::order) < 10) Set(u, UnitField::order, 0);
  if (F(u, UnitField::side) != current_side || F(u, UnitField::strength) <= 0) return;
  if (F(u, UnitField::uRec) == generic_build4 || F(u, UnitField::uRec) == generic_build3) Set(u, UnitField::ammo, 1);

  // A unit lost for want of supply has nothing more to keep up: it neither draws on the stocks nor takes
  // the hex it fell in.
  if (OutOfSupplyLoss(u)) return;

  Experience(u);
  for (int field = UnitField::attack_dir1; field <= UnitField::attack_dir6; ++field) Set(u, field, 0);
  if (scenario_type == 2 && F(u, UnitField::status) == -2 && sector_width > 0 && sector_height > 0) {
    sector_col = static_cast<int16_t>(F(u, UnitField::mapx) / sector_width);
    sector_row = static_cast<int16_t>(F(u, UnitField::mapy) / sector_height);
    LoadWorldSector();
  }
  if (F(u, UnitField::EnterTurn) > turn || F(u, UnitField::status) < 0) return;

  if (F(u, UnitField::full_strength) > 9)
    Set(u, UnitField::full_strength, F(u, UnitField::exp) > 0 ? 10 + F(u, UnitField::exp) / 100 : 10);
  if (F(u, UnitField::full_strength) > 15) Set(u, UnitField::full_strength, 15);
  Set(u, UnitField::reserved22, 0);
  if (F(u, UnitField::fuel) < 0) Set(u, UnitField::fuel, 0);
  if (F(u, UnitField::moved) == 3) Set(u, UnitField::moved, 0);

  if (F(u, UnitField::surface_or_air) == 0) {
    DigIn(u);
    GroundResupply(u);
  }
  if (F(u, UnitField::surface_or_air) == 1 && AircraftFuel(u)) return;
  if (F(u, UnitField::surface_or_air) != 0) return;
  CaptureByPresence(u);
}

void MainMapWindow::FinalPhase() {
  // The phase counts as computer work, under the standard replacement rule, however it ends.
  struct PhaseWords {
    int16_t kept_rule = Replacement_Rule;
    PhaseWords() {
      Replacement_Rule = 0;
      computer_busy = -1;
    }
    ~PhaseWords() {
      computer_busy = 0;
      Replacement_Rule = kept_rule;
      cur_unit = 0;
    }
  } phase_words;
  Label3->SetCaption("Final Phase");
  Label3->Refresh();
  display_filter = 0;
  ClearResupplyMarks();
  CountedBoxes boxes("more repairs tried.");
  CountedBoxes missions("more fire missions cancelled.");
  repair_boxes = &boxes;
  mission_boxes = &missions;
  struct RepairBoxesBack {
    ~RepairBoxesBack() { repair_boxes = mission_boxes = nullptr; }
  } repair_boxes_back;

  if (scenario_type == 2 && sector_width > 0 && sector_height > 0) {
    WorldUpkeep(*this);
  } else {
    ListSideAirfields();
    // Units a rule creates during the phase have had no turn to keep up.
    const int16_t last = unit_count;
    for (int16_t u = 1; u <= last; ++u) {
      if (!Loaded()) return;
      if (u > unit_count || F(u, UnitField::side) != current_side || F(u, UnitField::status) < 0 ||
          F(u, UnitField::strength) <= 0)
        continue;
      cur_unit = u;
      ProcessEndOfTurnUnits();
    }
  }
  if (!Loaded()) return;
  boxes.TellTheRest();
  missions.TellTheRest();

  // The reserve messages: every side a person plays where a side keeps one pool, else the nations of the
  // side that ends its turn (in a battle, whose stocks are the sides', that side).
  const bool advanced = Supply_Rules == 2 || Supply_Rules == 3;
  if (Prestige_Production == 0) {
    for (int16_t s = 1; s <= side_count; ++s)
      if (SidePlayedByPerson(s)) famsg(s);
  } else if (Prestige_Production == 1 && SidePlayedByPerson(current_side) && advanced) {
    if (StocksKeptBySide()) {
      famsg(current_side);
    } else {
      for (int16_t k = 1; k <= nation_count; ++k)
        if (NationRecord.side(k) == current_side && NationRecord.production(k) > 0) famsg(k);
    }
  }
}

void MainMapWindow::famsg(int16_t n) {
  std::string name;
  if (StocksKeptBySide()) {
    if (n >= 0 && n <= SideRecord.name.Upper()) name = SideRecord.name(n);
  } else if (n >= 0 && n <= NationRecord.name.Upper()) {
    name = NationRecord.name(n);
  }
  const int32_t ammo = AmmoInStock(n), fuel = FuelInStock(n);
  if (ammo < 1 && fuel >= 1) ShowGameMessage(name + " ammo reserves empty.");
  if (ammo >= 1 && fuel < 1) ShowGameMessage(name + " fuel reserves empty.");
  if (ammo < 1 && fuel < 1) ShowGameMessage(name + " ammo and fuel reserves empty.");
}
