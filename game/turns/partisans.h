#pragma once
// Partisans: irregular units that rise near the occupied home objectives of a nation, take the hex they
// rise in from an enemy, are rearmed now and then, and vanish once their nation is at war with nobody.
// Every number is drawn from the game's one generator.

#include <cstdint>

// The partisan phase of a new game turn (option Partisans not 0): a pass over the loaded map, or on the
// world map a pass over each window of sectors that holds an occupied world objective. current_nation
// may be left at the nation of the last partisan raised; cur_unit and computer_busy end at 0.
void RunPartisanPhase();
// One attempt of nation k to raise a partisan band near objective t, on odds that grow as the
// holder's standing toward k falls (2 % at 0 or better, 7 % at -5 or worse). The band comes 1 to 6
// hexes away in one direction, on land with no ground unit, in a hex of nobody, of an enemy (which it
// takes) or of an ally. It costs its nation nothing and is logged as no purchase.
void SpawnPartisanAtCity(int16_t t, int16_t k);
