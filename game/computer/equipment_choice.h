#pragma once
// The computer opponent's choice of equipment to buy.

#include <cstdint>

// Scores the purchasable equipment of class `clss` and gives the best: its list row, its equipment
// number, the best value and its cost. A class the nation cannot buy gives row 0 and leaves the
// equipment number as it was.
void ChooseEquipmentOfCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& best, int16_t& cost);
// For a nation the computer commands: buys and places the cheapest equipment of class `clss` that
// current_nation may buy within its budget (the new unit becomes cur_unit); `clss` becomes -1 when
// nothing was bought. A nation a person commands buys nothing and `clss` is left as it was.
void ChooseCheapestEquipment(int16_t& clss);
// row := the cheapest row of class `clss` in the purchase list and price := its cost; a class with no
// rows gives price 0 and leaves row as it was.
void PickCheapestOfCategory(int16_t clss, int16_t& row, int16_t& price);
// The best-value row of the best of classes 0, 1, 2, 3 and 5: its row, class, equipment number and
// price, all 0 when none scored. Leaves ai_submode at 0.
void ChoosePurchaseCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& price);
// row := the cheapest row of class `clss` and price := its cost; price 0 and row as it was when the
// class has no row.
void FindCheapestEquipment(int16_t& row, int16_t clss, int16_t& price);
