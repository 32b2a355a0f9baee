#pragma once
// How strong the enemy is around a hex.

#include <cstdint>

// soft, hard, air, naval := the attack strength of the seen enemy units (at war with current_nation)
// that can reach or shell hex (x, y); units of the layer `layer` are left out (3 leaves out none).
void AssessEnemyThreatAt(int16_t x, int16_t y, int16_t& soft, int16_t& hard, int16_t& air, int16_t& naval,
                         int16_t layer);
// The summed score of the fire every enemy unit that can reach `unit` standing at (x, y) would bring
// on it, by the class filter (5 anti-aircraft, 6 any, 8 against bombers); 0 when none.
int EnemyFireAgainstUnitAt(int16_t x, int16_t y, int16_t unit, int16_t filter);
