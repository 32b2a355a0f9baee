#pragma once
// The computer's small searches that pair a unit with what it needs around a move: a passenger for a
// vehicle, a base for aircraft or ships, a carrier deck, an airfield nearer the enemy, and idle friends
// of the same kind. Each makes the move or the link it found at once; cur_unit is as it was afterwards.

#include <cstdint>

// For the vehicle cur_unit: a tank or recon unit takes the nearest free infantry of the side as rider and
// the two meet; a ground transport takes the nearest free towed gun (else foot unit) as its load, first
// splitting off a new transport of the passenger's strength when it is stronger. Any other unit drops a
// `cmdr` link that names no leader.
void AiFindPassengerForTransport();
// Mode 1: objective := the nearest port of the side whose aircraft stay under stack_limit (x, y not
// set). Mode 2: (x, y) := the nearest supplied naval depot ship, or the nearest supplied port of the
// side (objective := that port) when that is as near; objective := 0 when there is neither.
void FindNearestFriendlyBase(int16_t& x, int16_t& y, int16_t& objective, int16_t mode);
// carrier := the carrier of the side (hangar_table order) nearest to (x, y), nearer than the aircraft
// cur_unit, within its fuel, strong enough and with deck room above the aircraft's strength; left
// unchanged when none.
void AiFindCarrierForAircraft(int16_t x, int16_t y, int16_t& carrier);
// Moves the aircraft cur_unit to the base on its way to the nearest enemy objective when fuel stocks
// allow and it can fly on from there; toward its target's hex instead when a finder set one.
void AiRebaseTowardEnemyObjective();
// Brings the nearest idle unit of cur_unit's nation and class (full strength or 10 and more, unmoved, no
// commander) to it with cur_unit's order, then a second one to the first that came.
void AiFindNearestIdleFriend();
