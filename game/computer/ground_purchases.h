#pragma once
// The computer's ground purchase programmes: each looks over current_nation's cities, scores them by the
// threat around them and buys at the best through AiBuyAndPlaceUnit. None shows a message.

#include <cstdint>

// Units of a drawn class at the cities nearest the enemy, repeated while purchases succeed and the points
// stay above half of what the nation had at the start (below that, one chance in six to stop each time).
void PurchaseAtNearestCity();
// The important city with the largest shortfall of own forces against the enemy around it (0 when none),
// and a purchase for it: air defence under enemy aircraft, artillery with no enemy next to it, else a
// tank, infantry or anti-tank unit.
void PickCityToReinforce(int16_t& objective);
void PickCityToReinforce();
// Infantry garrisons (category 0) or artillery (category 4) for the threatened cities, one city after
// another while purchases succeed. The category is given back unchanged.
void PurchaseAndPlaceUnits(int16_t& category);
// One artillery unit for the city nearest the enemy that lacks guns. The argument is not used.
void PurchaseCityGarrisons(int16_t unused = 0);
// Turn 1 of a single-map production scenario: tanks and infantry on own hexes near each hostile
// objective; later turns: tanks at the home city nearest each hostile objective held by nation 16.
void BuyUnitsNearHostileCities();
