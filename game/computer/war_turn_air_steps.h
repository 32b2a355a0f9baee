#pragma once
// The war turn's own passes over the aircraft: safe airfields, return and resupply, fighter cover.

#include <cstdint>

// Rebuilds the list of the side's safe airfields.
void AiListSafeAirfields();
// Brings aircraft home and resupplies them (two passes).
void AiReturnAndResupplyAircraft();
// Flies fighter cover and bombers, and takes aircraft out of enemy air zones.
void AiFighterCoverAndEscape();
