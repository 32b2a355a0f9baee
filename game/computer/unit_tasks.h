#pragma once
// The computer's unit tasks that the turn's phases borrow: a move toward a hex, dealing with an enemy
// within reach, and a retreat to safety.

#include <cstdint>

// Moves the unit toward hex (x, y) with the move executor, as far as it gets this turn; a rider at the
// head of its vehicle's load moves the vehicle instead. Nothing happens when the unit stands on the hex.
// A mover that has moved (`UnitRecord.moved` 1) is marked as fired (9), so it fires no more this turn.
void AiMoveUnitTo(int16_t unit, int16_t x, int16_t y);
// When an unspotted unit at war with the acting nation is within the unit's reach (its moves or fuel
// plus its spotting), the unit fires at what it sees, runs the attack loop, and scouts the hexes it could
// reach, revealing the units there; it stays on its own hex. The hex chains are validated afterwards.
// Defined with the attack loop (attack_loop.cpp).
void EngageNearbyEnemy(int16_t unit);
// Pulls cur_unit out of danger, with "Run Away !" in the phase caption meanwhile: a naval transport to
// the best reachable hex under no enemy fire near usable coast, an aircraft to the side's airfield in
// fuel range farthest from enemy fighters, a surface unit by rail beside friendly artillery, else onto
// better ground near the enemy (reserved, 7, when the engage step finds an enemy at distance 0),
// firing at a live enemy target.
void RetreatUnitToSafety();
