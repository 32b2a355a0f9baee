// What the purchase window's spending buttons buy, as tables: the points each purchase takes, the
// reserve it fills (the side's under one pool of points per side, else the nation's), research, and
// purchases that cannot be paid or have no reserve to fill, which change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/purchase/spending_rules.h"
#include "tests/support/purchase_world.h"

namespace {

class SpendingRules : public PurchaseWorld {};

enum class Buy { fuel, ammo, research };

TEST_F(SpendingRules, EachPurchaseAsATable) {
  struct Case {
    const char* what;
    int prestige;     // Prestige_Production
    bool battle;      // stocks kept by side, as a battle sizes them
    Buy buy;
    int points;       // current_nation's points before
    bool bought;
    int points_after;
    int stock;        // the index of the reserve that grows (-1 none)
  };
  const std::vector<Case> cases = {
      {"fuel for the nation", 1, false, Buy::fuel, 60, true, 10, 1},
      {"fuel at exactly its price", 1, false, Buy::fuel, 50, true, 0, 1},
      {"fuel one point short", 1, false, Buy::fuel, 49, false, 49, -1},
      {"ammunition for the nation", 1, false, Buy::ammo, 25, true, 0, 1},
      {"ammunition one point short", 1, false, Buy::ammo, 24, false, 24, -1},
      {"fuel for the side in one pool of points", 0, true, Buy::fuel, 80, true, 30, 1},
      {"ammunition for the side in one pool of points", 0, true, Buy::ammo, 80, true, 55, 1},
      {"a battle's stocks by side hold no nation 3", 1, true, Buy::fuel, 80, false, 80, -1},
      {"research", 1, false, Buy::research, 100, true, 0, -1},
      {"research one point short", 1, false, Buy::research, 99, false, 99, -1},
  };
  for (const Case& c : cases) {
    Prestige_Production = static_cast<int16_t>(c.prestige);
    current_side = 1;
    current_nation = c.battle && c.prestige == 1 ? int16_t{3} : int16_t{1};
    const int stocks = c.battle ? side_count : nation_count;
    NationRecord.fuel_stock.Redim(stocks);
    NationRecord.ammo_stock.Redim(stocks);
    for (int k = 0; k <= stocks; ++k) NationRecord.fuel_stock(k) = NationRecord.ammo_stock(k) = 100;
    NationRecord.production_points(current_nation) = c.points;
    NationRecord.rd_points(current_nation, 1, 0) = 7;
    NationRecord.rd_level(current_nation) = 2;
    NationRecord.rd_progress(current_nation) = 0.5f;
    bool bought = false;
    switch (c.buy) {
      case Buy::fuel: bought = BuyFuelForReserve(); break;
      case Buy::ammo: bought = BuyAmmoForReserve(); break;
      case Buy::research: bought = InvestInResearch(1); break;
    }
    EXPECT_EQ(bought, c.bought) << c.what;
    EXPECT_EQ(NationRecord.production_points(current_nation), c.points_after) << c.what;
    for (int k = 0; k <= stocks; ++k) {
      EXPECT_EQ(NationRecord.fuel_stock(k), c.buy == Buy::fuel && k == c.stock ? 150 : 100) << c.what << " fuel " << k;
      EXPECT_EQ(NationRecord.ammo_stock(k), c.buy == Buy::ammo && k == c.stock ? 125 : 100) << c.what << " ammo " << k;
    }
    const bool researched = c.buy == Buy::research && c.bought;
    EXPECT_EQ(ResearchInvested(1), researched ? 8 : 7) << c.what;
    EXPECT_EQ(NationRecord.rd_level(current_nation), researched ? 3 : 2) << c.what;
    EXPECT_FLOAT_EQ(NationRecord.rd_progress(current_nation), researched ? 1.5f : 0.5f) << c.what;
  }
}

// The research counters stop at the 16-bit top instead of wrapping to negative numbers; research in a
// class the tables do not hold takes no points.
TEST_F(SpendingRules, ResearchCountersHoldAtTheTop) {
  NationRecord.production_points(1) = 300;
  NationRecord.rd_points(1, 4, 0) = 32767;
  NationRecord.rd_level(1) = 32767;
  EXPECT_TRUE(InvestInResearch(4));
  EXPECT_EQ(NationRecord.rd_points(1, 4, 0), 32767);
  EXPECT_EQ(NationRecord.rd_level(1), 32767);
  EXPECT_EQ(NationRecord.production_points(1), 200);
  EXPECT_FALSE(InvestInResearch(-1));
  EXPECT_FALSE(InvestInResearch(99));
  EXPECT_EQ(NationRecord.production_points(1), 200);
}

}  // namespace
