#pragma once
// Resupply from the national stocks: where a unit may refit, which stock pays for it, and what the stocks
// hold. The resupply itself is the main map window's `SupplyUnit` (game/turns/resupply.cpp).

#include <cstdint>

// True while the fuel and ammunition stocks are kept per side rather than per nation: in a battle, whose
// stock tables are sized by side, and in the one-pool-per-side economy (Prestige_Production 0).
bool StocksKeptBySide();
// The stock index of the side or nation whose stocks pay for a surface unit of `side` and `nation`.
int16_t StockIndexFor(int16_t side, int16_t nation);
// The fuel and the ammunition in stock at index k; 0 for an index the stock tables do not hold.
int32_t FuelInStock(int k);
int32_t AmmoInStock(int k);
// The nation whose production points stand behind stock k: the acting nation (current_nation) where the
// stocks are a side's, else nation k.
int16_t NationPayingForStock(int k);

// flag := 1 when cur_unit stands where it may refit under the supply rules in force, else 0. A ship's
// supply word becomes its distance to the nearest port held by an ally.
void CanRefitHere(int16_t& flag);
