#pragma once
// The computer opponent's choice of equipment to buy.

#include <cstdint>

// Scores the purchasable equipment of class `clss` and gives the best: its list row, its equipment
// number, the best value and its cost. A class the nation cannot buy gives row 0 and leaves the
// equipment number as it was.
void ChooseEquipmentOfCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& best, int16_t& cost);
