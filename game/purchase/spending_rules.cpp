/*
 * Spends the current nation's production points on fuel, ammunition or research and tells the
 * caller whether the purchase went through. Each purchase checks its table indexes and the points
 * before it writes, so a refusal leaves both tables and points as they were. The two reserve
 * purchases share one helper and differ only in stock, amount and price.
 */
#include "game/purchase/spending_rules.h"

#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "platform/runtime/numbers.h"

namespace {

bool HoldsResearch(int nation, int clss) {
  // Dimensions() comes first, so the bounds are asked only of a table that has all three
  // dimensions.
  const VbTable<int16_t>& points = NationRecord.rd_points;
  return points.Dimensions() == 3 && nation >= 0 && clss >= 0 && nation <= points.Upper(1) && clss <= points.Upper(2) &&
         nation <= NationRecord.rd_level.Upper() && nation <= NationRecord.rd_progress.Upper();
}

bool HoldsPoints(int nation) { return nation >= 0 && nation <= NationRecord.production_points.Upper(); }

// Moves `price` points into `stock` (index k) when the nation can pay; the reserve grows by `amount`.
bool BuyForReserve(VbTable<int32_t>& stock, int amount, int price) {
  const int k = ReserveIndex();
  if (k < 0 || !HoldsPoints(current_nation)) return false;
  const int32_t points = GetNationProductionPoints();
  if (points < price) return false;
  // Added in 64 bits and then clamped, so a nearly full reserve stops at the 32-bit limit instead
  // of wrapping.
  stock(k) = ClampToInt32(static_cast<long long>(stock(k)) + amount);
  SetNationProductionPoints(points - price);
  return true;
}

}  // namespace

int ReserveIndex() {
  // The same rule as the reports that show the reserves: battles of one pool per side keep them by side.
  const int k = Prestige_Production == 0 ? current_side : current_nation;
  // One index serves both stocks, so it must fit the shorter table whichever is being filled.
  if (k < 0 || k > NationRecord.fuel_stock.Upper() || k > NationRecord.ammo_stock.Upper()) return -1;
  return k;
}

bool BuyFuelForReserve() { return BuyForReserve(NationRecord.fuel_stock, kFuelBought, kFuelPrice); }

bool BuyAmmoForReserve() { return BuyForReserve(NationRecord.ammo_stock, kAmmoBought, kAmmoPrice); }

bool InvestInResearch(int clss) {
  const int n = current_nation;
  if (!HoldsResearch(n, clss) || !HoldsPoints(n)) return false;
  const int32_t points = GetNationProductionPoints();
  if (points < kResearchPrice) return false;
  int16_t& invested = NationRecord.rd_points(n, clss, 0);
  invested = ClampToInt16(invested + 1);
  NationRecord.rd_level(n) = ClampToInt16(NationRecord.rd_level(n) + 1);
  SetNationProductionPoints(points - kResearchPrice);
  NationRecord.rd_progress(n) += 1.0f;
  return true;
}

int ResearchInvested(int clss) {
  const int n = current_nation;
  return HoldsResearch(n, clss) ? NationRecord.rd_points(n, clss, 0) : 0;
}
