#pragma once
// The war turn's own passes over the aircraft: safe airfields, return and resupply, fighter cover,
// bombers and air transports, and the escape from enemy air zones of control.

#include <cstdint>

// 1 when the last airfield of the side that AiListSafeAirfields examined was unsafe: it starts the
// second resupply pass of AiReturnAndResupplyAircraft, which sets it back to 0. Without an airfield of
// the side it is 0.
extern int16_t last_airfield_unsafe;

// Rebuilds `side_airfields`: the side's airfields that no enemy zone, nearby enemy land unit (for an
// empty airfield) or heavy bomb damage makes unsafe, in table order; emptied when none is safe.
void AiListSafeAirfields();
// Brings the side's aircraft home and resupplies them; a second pass tops up fuel and ammunition when
// the last airfield of the side that AiListSafeAirfields examined was unsafe.
void AiReturnAndResupplyAircraft();
// "CAP": fighter cover, the bombers and air transports (an escort fighter when enemy fighters reach
// them), and the escape of aircraft caught in an enemy air zone of control.
void AiFighterCoverAndEscape();
