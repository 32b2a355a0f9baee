#pragma once
// The attacks that ordinary fire does not settle: a neutral target, a submarine's escape, a minefield
// met on the move, infantry closing in on armour (the CAT attack) and a vehicle over-running infantry.
// Each is worked out inside ResolveFire; here are the rules they share with the tests.

#include <cstdint>

// The over-run fire power of the firer: 1 for a soft vehicle, else 4 with a main gun and 2 without;
// then 3/2 of the bow and of the coaxial machine gun added in turn, each sum rounded half to even.
int16_t OverRunFirePower(int16_t firer);
// The defence of a CAT target: its hull rear, coaxial and turret rear machine guns, less 2 when it is
// open-topped; a plain 0 becomes 2 for a target of strength 2 and 1 otherwise.
int16_t CatDefence(int16_t target);
// True when unit u of a hex fired at by infantry is open to its small arms, so that no CAT attack
// follows: soft, an open-topped ground transport, or a vehicle whose first rider is soft.
bool OpenToSmallArms(int16_t u);
// The submarine evasion roll: a die of 6 stands; any other gains the firer's whole experience levels
// and loses the submarine's, one less against a fighter and one more against a light naval unit. The
// submarine evades on 3 or less.
int SubmarineEvasionRoll(int die, int16_t firer, int16_t submarine);
