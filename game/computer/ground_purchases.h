#pragma once
// The computer's ground purchase programmes.

#include <cstdint>

// Buys a unit at the city nearest the front.
void PurchaseAtNearestCity();
// Chooses a city to reinforce and buys for it.
void PickCityToReinforce();
