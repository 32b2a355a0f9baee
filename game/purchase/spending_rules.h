#pragma once
// What the purchase window's three spending buttons buy with the nation's production points: fuel for
// the fuel reserve, ammunition for the ammunition reserve, and research in a unit class. The rules stand
// apart from the window so that they can be used and tested alone.

#include <cstdint>

// What each button buys, and its price in points.
inline constexpr int kFuelBought = 50;
inline constexpr int kFuelPrice = 50;
inline constexpr int kAmmoBought = 25;
inline constexpr int kAmmoPrice = 25;
inline constexpr int kResearchPrice = 100;

// The index of the fuel and ammunition reserves the current nation buys for: the current side's under
// one pool of points per side (Prestige_Production 0), else the current nation's. -1 when the stock
// tables hold no such index.
int ReserveIndex();

// Buys 50 fuel for the reserve for 50 of current_nation's points; false (nothing changed) when the
// points are too few or there is no reserve to fill.
bool BuyFuelForReserve();
// Buys 25 ammunition for the reserve for 25 points; false as for fuel.
bool BuyAmmoForReserve();
// Invests 100 points in the research of class `clss`: its research points (element 0), the nation's
// research level and its research investment count each grow by one, held to 16 bits. False (nothing
// changed) when the points are too few or the research tables hold no such nation or class.
bool InvestInResearch(int clss);
// The research points current_nation has invested in class `clss` (0 when the tables hold none).
int ResearchInvested(int clss);
