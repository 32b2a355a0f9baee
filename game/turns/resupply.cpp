// Resupply of a unit from the national stocks: the main window's SupplyUnit and the refit test.

#include "game/turns/resupply.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/turns/carrier_resupply.h"
#include "game/turns/turn_cycle.h"
#include "game/turns/unit_upkeep.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kTargetTypeWord = 9;
constexpr int kNavalTarget = 3;
constexpr int kAirMode = MoveMode::air, kNavalMode = MoveMode::naval;
constexpr int kFighter = 8, kTacticalBomber = 9, kCarrierClass = 14, kDepotClass = 18;
constexpr int kPortTerrain = 14;
// What a depot holds after a refill, whatever its capacities.
constexpr int kDepotFuel = 24, kDepotAmmo = 6;
// The incremental rule's most fuel and ammunition per resupply.
constexpr int kIncrementalFuel = 25, kIncrementalAmmo = 3;
// What the computer buys for a short stock, and what it pays.
constexpr int kBoughtFuel = 50, kBoughtAmmo = 25;

int16_t F(int u, int field) { return unit_table(u, field); }
void Set(int u, int field, long long value) { unit_table(u, field) = ClampToInt16(value); }

bool HoldsStock(int k) { return k >= 0 && k <= NationRecord.fuel_stock.Upper() && k <= NationRecord.ammo_stock.Upper(); }
void AddFuel(int k, long long amount) {
  if (HoldsStock(k)) NationRecord.fuel_stock(k) = ClampToInt32(NationRecord.fuel_stock(k) + amount);
}
void AddAmmo(int k, long long amount) {
  if (HoldsStock(k)) NationRecord.ammo_stock(k) = ClampToInt32(NationRecord.ammo_stock(k) + amount);
}
int32_t PointsOf(int nation) {
  return nation >= 0 && nation <= NationRecord.production_points.Upper() ? NationRecord.production_points(nation) : 0;
}
void AddPoints(int nation, long long amount) {
  if (nation >= 0 && nation <= NationRecord.production_points.Upper())
    NationRecord.production_points(nation) = ClampToInt32(NationRecord.production_points(nation) + amount);
}
int16_t PostureOf(int nation) {
  return nation >= 0 && nation <= NationRecord.ai_posture.Upper() ? NationRecord.ai_posture(nation) : 0;
}
// The name of whoever holds stock k, for the warnings.
std::string StockHolderName(int k) {
  if (StocksKeptBySide()) return k >= 0 && k <= SideRecord.name.Upper() ? SideRecord.name(k) : std::string();
  return k >= 0 && k <= NationRecord.name.Upper() ? NationRecord.name(k) : std::string();
}

// The warning of a short stock for the needs, and its confirmation kind; 0 and "" when none applies.
int16_t StockWarning(int32_t fuel, int32_t ammo, int need_fuel, int need_ammo, std::string& text) {
  const std::string short_fuel = "Only " + PlainNumber(fuel) + " points of Fuel remaining !\r";
  const std::string short_ammo = "Only " + PlainNumber(ammo) + " points of Ammo remaining !\r";
  if (fuel > 0 && fuel < need_fuel && ammo >= need_ammo) {
    text = short_fuel;
    return 4;
  }
  if (fuel >= need_fuel && ammo > 0 && ammo < need_ammo) {
    text = short_ammo;
    return 5;
  }
  if (fuel == 0 && need_fuel > 0 && ammo > 0) {
    text = "No Fuel in stock !\r";
    return 6;
  }
  if (ammo == 0 && need_ammo > 0 && fuel > 0) {
    text = "No Ammo in stock !\r";
    return 7;
  }
  if (fuel > 0 && fuel < need_fuel && ammo > 0 && ammo < need_ammo) {
    text = short_fuel + short_ammo;
    return 8;
  }
  if (fuel == 0 && ammo == 0 && need_fuel > 0 && need_ammo > 0) {
    text = "No Fuel in stock !\rNo Ammo in stock !\r";
    return 9;
  }
  return 0;
}

// The fuel points a refill of `need_fuel` costs unit u: a tenth a factor, less for the thrifty classes
// and engines, plus a tenth of its distance to the supply point.
double FuelCost(int u, int need_fuel) {
  if (need_fuel <= 0) return 0;
  long long x = RoundHalfEven(F(u, UnitField::strength) * static_cast<double>(need_fuel) / 10.0);
  switch (F(u, UnitField::clss)) {
    case 8: x /= 5; break;
    case 9: case 16: x /= 3; break;
    case 11: case 12: case 17: x /= 2; break;
    default: break;
  }
  switch (F(u, UnitField::move_mode)) {
    case MoveMode::tracked: x /= 5; break;
    case MoveMode::half_track: case MoveMode::wheeled: case MoveMode::all_terrain: x /= 10; break;
    default: break;
  }
  return static_cast<double>(x + F(u, UnitField::supply) / 10);
}

// The advanced rules' transfer from stock k: the amounts given (fuel g, ammunition h) after the stocks
// paid. `cap` is the incremental rule's fuel cap (0 when the rule is off).
void AdvancedTransfer(int u, int k, int need_fuel, int need_ammo, int cap, int& g, int& h) {
  g = h = 0;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (ZoneAt(0, x, y) == 1) {
    need_fuel /= 2;
    need_ammo = need_ammo == 1 ? 1 : need_ammo / 2;
  }
  // While the computer moves, a short stock is topped up from the production points behind it.
  const int payer = NationPayingForStock(k);
  if (computer_busy == -1 && PostureOf(payer) > 0) {
    if (FuelInStock(k) < need_fuel && PointsOf(payer) > kBoughtFuel) {
      AddFuel(k, kBoughtFuel);
      AddPoints(payer, -kBoughtFuel);
    }
    if (AmmoInStock(k) < need_ammo && PointsOf(payer) > kBoughtAmmo) {
      AddAmmo(k, kBoughtAmmo);
      AddPoints(payer, -kBoughtAmmo);
    }
  }
  if (need_fuel <= 0 && need_ammo == 0) return;

  double cost = FuelCost(u, need_fuel);
  long long fuel_given = need_fuel;
  if (Int(cost) > FuelInStock(k)) {
    if (!SidePlayedByPerson(current_side) && current_side >= 0 && Prestige_Production == 0 &&
        current_side <= SideRecord.points.Upper() && SideRecord.points(current_side) >= kBoughtFuel) {
      AddFuel(k, kBoughtFuel);
      AddPoints(current_nation, -kBoughtFuel);
    }
    // Short of fuel, the unit takes the whole stock: it may get more than it lacked.
    fuel_given = ClampToInt16(FuelInStock(k));
    cost = FuelInStock(k);
  }
  fuel_given = std::max<long long>(0, std::min<long long>(fuel_given, FuelInStock(k)));
  long long ammo_given = std::min<long long>(need_ammo, AmmoInStock(k));
  if (ammo_given < 1) ammo_given = 0;
  if (HoldsStock(k)) NationRecord.fuel_stock(k) = ClampToInt32(RoundHalfEven(FuelInStock(k) - cost));
  AddAmmo(k, -ammo_given);
  if (cap > 0) fuel_given = std::min<long long>(fuel_given, cap);
  g = static_cast<int>(fuel_given);
  h = static_cast<int>(ammo_given);
  Set(u, UnitField::fuel, F(u, UnitField::fuel) + fuel_given);
  Set(u, UnitField::ammo, F(u, UnitField::ammo) + ammo_given);
}

// An aircraft's stock index away from a one-pool economy: the controller of its airfield when it stands
// within a hex of it, else the nation of a nearer carrier of its side (0, nobody's, when neither).
// `carrier_here` is set when that carrier stands in the aircraft's own hex.
int16_t AircraftStockIndex(int u, bool& carrier_here) {
  carrier_here = false;
  int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  int16_t airfield = 0, carrier = 0;
  FindRefuelPoint(x, y, airfield, carrier);
  int16_t k = 0;
  if (airfield > 0 && airfield <= airfields.Upper(1)) {
    const int16_t ax = airfields(airfield, AirfieldField::x), ay = airfields(airfield, AirfieldField::y);
    if (OnMap(ax, ay) && HexDistance(F(u, UnitField::mapx), F(u, UnitField::mapy), ax, ay) < 2) {
      k = control_map(ax, ay, 0);
      carrier = 0;
    }
  }
  if (IsGameUnit(carrier)) {
    k = F(carrier, UnitField::nation);
    carrier_here = HexDistance(F(u, UnitField::mapx), F(u, UnitField::mapy), F(carrier, UnitField::mapx),
                               F(carrier, UnitField::mapy)) == 0;
  }
  return k;
}

// True when aircraft u stands at or next to an airfield of its side that no supply line reaches: there
// the advanced rules with restricted airfields give it no more than a move's fuel and one round.
bool AtUnsuppliedAirfield(int u) {
  if (Supply_Rules != 3 || F(u, UnitField::surface_or_air) != 1) return false;
  int16_t airfield = 0;
  if (NearestOwnAirfield(F(u, UnitField::mapx), F(u, UnitField::mapy), airfield) >= 2) return false;
  if (airfield < 1 || airfield > airfields.Upper(1)) return false;
  const int16_t ax = airfields(airfield, AirfieldField::x), ay = airfields(airfield, AirfieldField::y);
  if (!OnMap(ax, ay) || ax > supply_map.Upper(1) || ay > supply_map.Upper(2)) return true;
  const int supplied = supply_map(ax, ay);
  return supplied < 1 || supplied > 30;
}

}  // namespace

bool StocksKeptBySide() { return scenario_type == 0 || Prestige_Production == 0; }

int16_t StockIndexFor(int16_t side, int16_t nation) { return StocksKeptBySide() ? side : nation; }

int32_t FuelInStock(int k) { return HoldsStock(k) ? NationRecord.fuel_stock(k) : 0; }
int32_t AmmoInStock(int k) { return HoldsStock(k) ? NationRecord.ammo_stock(k) : 0; }

int16_t NationPayingForStock(int k) { return StocksKeptBySide() ? current_nation : static_cast<int16_t>(k); }

void CanRefitHere(int16_t& flag) {
  flag = 0;
  const int u = cur_unit;
  if (!IsGameUnit(u)) return;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (Supply_Rules == 1) {
    int16_t cx = x, cy = y, value = 0, found = 0;
    FindHexByCondition(cx, cy, 1, 1, value, found);
    flag = found < 3 ? 1 : 0;
    return;
  }
  if (Supply_Rules != 2 && Supply_Rules != 3) return;
  switch (F(u, UnitField::move_mode)) {
    case kAirMode: {
      int16_t airfield = 0, carrier = 0;
      if (NearestOwnAirfield(x, y, airfield) < 2) {
        flag = 1;
      } else if (F(u, UnitField::clss) == kFighter || F(u, UnitField::clss) == kTacticalBomber) {
        if (NearestCarrierWithRoom(F(u, UnitField::side), x, y, carrier) < 2) flag = 1;
      }
      return;
    }
    case kNavalMode: {
      // Any port an ally holds will do, however far: the ship's supply word keeps the distance.
      int nearest = map_max_x + map_max_y;
      bool found = false;
      const int nation = F(u, UnitField::nation);
      for (int o = 1; o <= objective_count && o <= objectives.Upper(1); ++o) {
        const int16_t ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
        if (!OnMap(ox, oy) || terrain_map(ox, oy, 0) != kPortTerrain) continue;
        if (!Allied(objectives(o, ObjectiveField::owner), nation)) continue;
        found = true;
        nearest = std::min(nearest, HexDistance(x, y, ox, oy));
      }
      if (found) {
        flag = 1;
        Set(u, UnitField::supply, nearest);
      }
      return;
    }
    default:
      flag = F(u, UnitField::supply) >= 0 ? 1 : 0;
      return;
  }
}

void MainMapWindow::SupplyUnit(int16_t flag) {
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  const int16_t fuel_on_entry = F(u, UnitField::fuel), ammo_on_entry = F(u, UnitField::ammo);
  int max_fuel = F(u, UnitField::max_fuel), max_ammo = F(u, UnitField::max_ammo);
  const bool incremental = Replacement_Rule == 1;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);

  // The steps of one resupply; false stops it at once, true goes on to the incremental end test.
  auto resupply = [&]() -> bool {
    if (F(u, UnitField::clss) == kDepotClass) {
      // A depot is refilled free, to what it hands out rather than to its capacities.
      if (F(u, UnitField::fuel) < max_fuel) Set(u, UnitField::fuel, kDepotFuel);
      if (F(u, UnitField::ammo) < max_ammo) Set(u, UnitField::ammo, kDepotAmmo);
      return true;
    }
    if (Supply_Rules == 3 && UnitEquipmentWord(u, kTargetTypeWord) == kNavalTarget && F(u, UnitField::supply) < 0)
      ShowHexUnlessInstant(x, y);

    // The stock that pays: the side's where stocks are kept by side, else the unit's nation's or, for an
    // aircraft, that of the nation holding its airfield or owning a nearer carrier. Over a carrier of its
    // own in its hex an aircraft is offered the deck instead, in a battle too.
    int16_t k = F(u, UnitField::side);
    if (Prestige_Production != 0 && F(u, UnitField::surface_or_air) != 0) {
      bool carrier_here = false;
      const int16_t holder = AircraftStockIndex(u, carrier_here);
      if (carrier_here) {
        ResupplyFromCarrierInHex(u);
        return true;
      }
      if (!StocksKeptBySide()) k = holder;
    } else if (!StocksKeptBySide()) {
      k = F(u, UnitField::nation);
    }
    if (Prestige_Production == 1 && FuelInStock(k) < 1 && AmmoInStock(k) < 1 && PointsOf(NationPayingForStock(k)) <= 1)
      return false;

    if (F(u, UnitField::fuel) < 0) Set(u, UnitField::fuel, 0);
    if (F(u, UnitField::ammo) < 0) Set(u, UnitField::ammo, 0);
    int need_fuel = std::max(0, max_fuel - F(u, UnitField::fuel));
    int need_ammo = std::max(0, max_ammo - F(u, UnitField::ammo));
    if (AtUnsuppliedAirfield(u)) {
      // An airfield no supply line reaches gives a move's fuel and one round, no more.
      ShowHexUnlessInstant(x, y);
      max_ammo = 1;
      max_fuel = F(u, UnitField::move_rate);
      need_fuel = std::max(0, max_fuel - F(u, UnitField::fuel));
      need_ammo = std::max(0, max_ammo - F(u, UnitField::ammo));
    }
    if (need_ammo == 0 && need_fuel > 0 && FuelInStock(k) == 0) return false;

    int cap = 0;
    if (incremental) {
      cap = F(u, UnitField::clss) == kCarrierClass ? need_fuel : kIncrementalFuel;
      need_fuel = std::min(need_fuel, cap);
      need_ammo = std::min(need_ammo, kIncrementalAmmo);
    }

    if (flag == 1 && SidePlayedByPerson(current_side)) {
      dialog_answer = 1;
      int16_t warning = 0;
      if (Supply_Rules == 2 || Supply_Rules == 3) {
        dialog_kind = 0;
        warning = StockWarning(FuelInStock(k), AmmoInStock(k), need_fuel, need_ammo, message_text);
        if (warning > 0) dialog_kind = warning;
      }
      const int16_t own = StocksKeptBySide() ? current_side : current_nation;
      if (k != own) message_text += "(" + StockHolderName(k) + ")\r";
      // Only a supply warning opens the window: a kind left standing by another window must not.
      if (warning > 0) Form13->Show(vbModal);
      if (dialog_answer == 0) return true;
    }

    int given_fuel = 0, given_ammo = 0;
    switch (Supply_Rules) {
      case 0:
        Set(u, UnitField::fuel, F(u, UnitField::max_fuel));
        Set(u, UnitField::ammo, F(u, UnitField::max_ammo));
        given_fuel = need_fuel;
        given_ammo = need_ammo;
        break;
      case 1: {
        const int terrain = OnMap(x, y) ? terrain_map(x, y, 0) : -1;
        const bool rough = F(u, UnitField::surface_or_air) == 0 && (terrain == 13 || terrain == 15 || terrain == 16);
        if (ground_condition != 0 || rough) {
          need_fuel /= 2;
          need_ammo /= 2;
        }
        Set(u, UnitField::fuel, F(u, UnitField::fuel) + need_fuel);
        Set(u, UnitField::ammo, F(u, UnitField::ammo) + need_ammo);
        given_fuel = need_fuel;
        given_ammo = need_ammo;
        break;
      }
      case 2:
      case 3:
        AdvancedTransfer(u, k, need_fuel, need_ammo, cap, given_fuel, given_ammo);
        break;
      default:
        given_fuel = need_fuel;
        given_ammo = need_ammo;
        break;
    }

    if (given_fuel > 0 || given_ammo > 0) {
      Set(u, UnitField::moved, 1);
      Set(u, UnitField::fired, 2);
    }
    if (computer_busy != 0) return false;
    if (flag == 1) {
      int16_t shown = u;
      uLabel4(shown);
      show_range_buffer = 0;
      RedrawBuffers();
    }
    return true;
  };

  if (!resupply() || computer_busy != 0 || !incremental) return;
  if (F(u, UnitField::strength) < F(u, UnitField::full_strength)) return;
  // A full unit, or one the stocks could not help, is done for now: its supply button greys. The mark
  // is kept apart from the supply word, which the upkeep reads as cut off.
  if (F(u, UnitField::fuel) == fuel_on_entry && F(u, UnitField::ammo) == ammo_on_entry) {
    Set(u, UnitField::reserved61, kResupplyDoneMark);
    ButtonStatus();
  }
  if (F(u, UnitField::ammo) >= max_ammo && F(u, UnitField::fuel) >= max_fuel) {
    Set(u, UnitField::reserved61, kResupplyDoneMark);
    ButtonStatus();
  }
}
