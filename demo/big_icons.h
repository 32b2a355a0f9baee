#pragma once
// The demo's large unit pictures for the stack panel: one 60 x 50 picture per kind of unit
// ("\icons\0001.bmp" ...), the stand-in picture "\icons\none.bmp" for a type without one, and the
// aircraft of the carrier deck grid ("\bmp\plane.bmp").

#include <string>

#include "demo/demo_picture.h"

// Kinds of unit that have a large picture; the value is its number (the equipment's BigIcon word).
enum class BigIcon : int {
  kRiflemen = 1, kCavalry, kLightTank, kMediumTank, kHeavyTank, kArmouredCar, kAntiTankGun, kHowitzer, kFlak,
  kHeavyFlak, kBunker, kFighter, kDiveBomber, kBomber, kSubmarine, kDestroyer, kCruiser, kCarrier, kTruck,
  kHorses, kTransportPlane, kFreighter, kDepot, kTrain, kHeadquarters, kCommander, kBridge, kWorks,
  kAirstrip, kMinefield,
};
// The highest large-picture number of the demo.
inline constexpr int kLastBigIcon = static_cast<int>(BigIcon::kMinefield);

// The large picture of a kind of unit (a number from 1 to kLastBigIcon).
DemoPicture DrawBigIcon(int number);
// Writes every large picture, none.bmp and plane.bmp below `target`. Returns "" or what failed.
std::string WriteBigIcons(const std::string& target);
