#include "game/turns/production_phase.h"

#include <vector>

#include "game/commands/game_messages.h"
#include "game/computer/production_budgets.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/turns/bomb_damage_repair.h"
#include "game/turns/research_phase.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kCityTerrain = 5;
constexpr int kPortTerrain = 14;
constexpr int kOilObjective = 3;
// Objectives produce once they have been held this many turns.
constexpr int kTurnsToProduce = 3;

bool IsNation(int n) { return n >= 1 && n <= nation_count; }

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }

int16_t Objective(int k, int field) { return objectives(k, field); }

// A fractional amount added to a 32-bit value, made whole with halves to even.
int32_t AddRounded(int32_t value, double amount) { return ClampToInt32(RoundHalfEven(value + amount)); }

// Battle at turn 0: every side's nations take the side's income per objective as their factor. A side
// without a divisor or without objectives (a battle that no saved game has filled) keeps its factors.
void SetBattleIncomeFactors() {
  std::vector<int> held(static_cast<size_t>(side_count) + 1, 0);
  for (int k = 1; k <= objective_count; ++k) {
    const int side = Objective(k, ObjectiveField::owner_side);
    if (side >= 1 && side <= side_count) ++held[static_cast<size_t>(side)];
  }
  for (int s = 1; s <= side_count; ++s) {
    const int divisor = SideRecord.income_divisor(s), objectives_held = held[static_cast<size_t>(s)];
    if (divisor == 0 || objectives_held == 0) continue;
    const long long per_side = RoundHalfEven(static_cast<double>(SideRecord.income_total(s)) / divisor);
    const long long factor = RoundHalfEven(static_cast<double>(per_side) / objectives_held);
    for (int n = 1; n <= nation_count; ++n)
      if (NationRecord.side(n) == s) NationRecord.production_factor(n) = static_cast<float>(factor);
  }
}

// The production of the objectives held three turns or more, into each holder's accumulator, and the
// oil of the oil objectives into their controllers' fuel stocks.
void CollectObjectiveProduction(std::vector<float>& accumulated) {
  for (int k = 1; k <= objective_count; ++k) {
    if (Objective(k, ObjectiveField::turns_held) < kTurnsToProduce) continue;
    const int x = Objective(k, ObjectiveField::x), y = Objective(k, ObjectiveField::y);
    if (!OnMap(x, y)) continue;
    const int holder = Objective(k, ObjectiveField::owner);
    if (IsNation(holder))
      accumulated[static_cast<size_t>(holder)] =
          static_cast<float>(accumulated[static_cast<size_t>(holder)] + ObjectiveProduction(k, holder));
    if (control_map(x, y, 1) == kOilObjective) {
      const int stock = NationalStockIndex(control_map(x, y, 0));
      if (stock >= 0) NationRecord.fuel_stock(stock) = ClampToInt32(int64_t{NationRecord.fuel_stock(stock)} + kOilFuel);
    }
  }
}

// Nation n's production P: a share into its stocks, then its points (doubled by a broken treaty, times
// the computer's setting), and the running total of all production.
void BookNationProduction(int n, float produced) {
  double p = produced;
  const double share = Fuel_Percentage / 100.0 * p;
  const int stock = NationalStockIndex(n);
  if (stock >= 0) {
    NationRecord.fuel_stock(stock) = AddRounded(NationRecord.fuel_stock(stock), share);
    NationRecord.ammo_stock(stock) =
        ClampToInt32(int64_t{NationRecord.ammo_stock(stock)} + IntegerDivide(RoundHalfEven(share), 2));
    if (Supply_Rules == 4) NationRecord.fuel_stock(stock) = NationRecord.ammo_stock(stock) = 0;
  }
  if (NationRecord.treaty_broken_bonus(n) == 1) p *= 2;
  if (NationRecord.ai_posture(n) > 0) p *= AI_Setting;
  NationRecord.production_points(n) = AddRounded(NationRecord.production_points(n), p);
  NationRecord.production(n) = ClampToInt32(RoundHalfEven(p));
  production_mean = AddRounded(production_mean, p);
}

}  // namespace

int NationalStockIndex(int nation) {
  int stock = nation;
  if (scenario_type == 0) stock = nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : -1;
  if (stock < 0 || stock > NationRecord.fuel_stock.Upper() || stock > NationRecord.ammo_stock.Upper()) return -1;
  return stock;
}

double ObjectiveProduction(int objective, int holder) {
  const int16_t x = Objective(objective, ObjectiveField::x), y = Objective(objective, ObjectiveField::y);
  if (!OnMap(x, y) || !IsNation(holder)) return 0;
  const int terrain = terrain_map(x, y, 0);
  if (terrain != kCityTerrain && terrain != kPortTerrain) return 0;
  double value = control_map(x, y, 1);
  ReadBombDamage(x, y);
  if (bomb_damage > 0) value *= 1 - bomb_damage / 200.0;
  const int home = Objective(objective, ObjectiveField::home_nation);
  // An objective whose home is no nation of the game produces at the holder's own factor, as a foreign one.
  if (!IsNation(home)) return value * NationRecord.production_factor(holder) / 2;
  if (home == NationRecord.home_code(holder)) return value * NationRecord.production_factor(home);
  return value * NationRecord.production_factor(home) / 2;
}

void FinishNationsPoints() {
  if (turn == 0)
    for (int n = 1; n <= nation_count; ++n)
      NationRecord.production_points(n) =
          ClampToInt32(RoundHalfEven(static_cast<double>(NationRecord.production_points(n)) * NationRecord.production_factor(0)));
  NationRecord.production_factor(0) = 1;
  // The refunds of disbanded units come in two turns late.
  if (Disband_Option == 2)
    for (int n = 1; n <= nation_count; ++n) {
      NationRecord.production_points(n) =
          ClampToInt32(int64_t{NationRecord.production_points(n)} + NationRecord.delayed_refund(n, 0));
      NationRecord.delayed_refund(n, 0) = NationRecord.delayed_refund(n, 1);
      NationRecord.delayed_refund(n, 1) = 0;
    }
  SplitAiProductionBudget();
}

void RunProductionPhase() {
  if (AI_Setting != 1) {
    ShowGameMessage("AI getting production x " + std::string(AI_Setting >= 0 ? " " : "") + OptionRealText(AI_Setting));
  }
  if (scenario_type == 0 && turn == 0) {
    SetBattleIncomeFactors();
    return;
  }
  if (scenario_type == 2) {
    CollectWorldProduction();
    return;
  }
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.production_factor(n) == 0 && NationRecord.home_code(n) == n && NationRecord.side(n) != 0)
      NationRecord.production_factor(n) = 0.5f;
  Prestige_Production = 1;
  RunResearchPhase();
  std::vector<float> accumulated(static_cast<size_t>(nation_count) + 1, 0.0f);
  for (int n = 1; n <= nation_count; ++n) NationRecord.production(n) = 0;

  CollectObjectiveProduction(accumulated);
  for (int n = 1; n <= nation_count; ++n) BookNationProduction(n, accumulated[static_cast<size_t>(n)]);

  FinishNationsPoints();
  if (nation_count > 0) production_mean = static_cast<int32_t>(IntegerDivide(production_mean, nation_count));
  RepairBombDamage();
}
