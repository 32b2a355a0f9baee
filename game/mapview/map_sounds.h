#pragma once
// The sounds of fire and movement.

#include <cstdint>

// The sounds of a shot: the firer's gun sound to its end, then an impact by the calibre of its main gun
// (above 20 an explosion sound with the explosion shown on the target's hex, 13 to 20 a heavy machine
// gun, below 13 small arms), played to its end. Neither looks at the sound option; instant mode plays
// and shows nothing but makes the same draws. `ignored` is not read.
void PlayFireSounds(int16_t firer, int16_t ignored, int16_t target);
// The unit's movement sound, when sound effects are on.
void PlayUnitSound(int16_t unit);

// The calibre of the unit's main gun: column 2 of the weapons table in the row its hard-attack word
// names; 0 for a row outside the table.
int MainGunCalibre(int16_t unit);
