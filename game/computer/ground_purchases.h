#pragma once
// The computer's ground purchase programmes.

#include <cstdint>

// Buys a unit at the city nearest the front.
void PurchaseAtNearestCity();
// Chooses a city to reinforce and buys for it.
void PickCityToReinforce();
// Buys garrisons (category 0 infantry, 4 artillery) for the threatened cities of current_nation,
// repeated while purchases succeed.
void PurchaseAndPlaceUnits(int16_t& category);
