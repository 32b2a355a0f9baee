#pragma once
// The computer's one-step moves: a step toward a hex, clearing a hex of its own units, keeping the air
// defence of an artillery unit beside it on the road net, and bringing a headquarters to its division.
// Every move goes through AiMoveUnitTo; cur_unit is given back as it was.

#include <cstdint>

// Moves the unit one hex toward (x, y): a nearer, passable, linked neighbour with stacking room (the
// last of them in direction order), else a nearer passable one whose stack is free or can be moved
// away (linked and empty ones preferred), clearing it first. Only hexes on the map count.
void StepUnitTowardHex(int16_t unit, int16_t x, int16_t y);
// Lets the computer's own units on (x, y) attack, then steps them off the hex to the best hex of their
// range (never column or row 0, never the avoid hex). remaining := the first unit left on the hex (0
// when empty); left unchanged when the hex is held by a person's or another side's units.
void AiStepFromHex(int16_t x, int16_t y, int16_t avoid_x, int16_t avoid_y, int16_t& remaining);
// placed := the first air-defence unit attached to the artillery unit that stands on a linked hex (0
// when none); when there is none, each attached unit on an unlinked hex steps next to the artillery.
void MoveAttachedAirDefence(int16_t artillery, int16_t& placed);
// The step of MoveAttachedAirDefence for one attached unit.
void AiStepToBestNeighbour(int16_t unit, int16_t artillery);
// Regroups the headquarters' division toward (x, y), then brings the headquarters to its first unit.
void AiMoveHqGroup(int16_t headquarters, int16_t x, int16_t y);
