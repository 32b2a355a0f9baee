#pragma once
// The computer opponent's choice of equipment to buy: choosers that rank the rows of the purchase list
// and report one, and builders that turn the chosen row into the new-unit template (nothing is charged
// until the unit is placed). The builders do nothing for a nation whose strategic commander is a person.

#include <cstdint>

// Scores the rows of class `clss` (rail rows left out) for value for money and gives the best: its list
// row, its equipment number and its price; `top_move_rate` := the highest move rate among the rows
// scored. dialog_answer := the best score rounded (-1 when the class cannot be bought, and then row is
// 0 and equipment and price are left alone); a row priced 0 is scored, and left in the list, at 1.
// When no row scores above 0 the row keeps what the caller passed.
void ChooseEquipmentOfCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& top_move_rate, int16_t& cost);
// The best-value row of the best of classes 0, 1, 2, 3 and 5 (a tie goes to a later class on a draw of
// 1 to 3 in 6); all four 0 when none scored. Leaves ai_submode at 0.
void ChoosePurchaseCategory(int16_t& row, int16_t& clss, int16_t& equipment, int16_t& cost);
// The cheapest row of the class, the later of equal prices; price 0 and row untouched when the nation
// cannot buy the class.
void PickCheapestOfCategory(int16_t clss, int16_t& row, int16_t& cost);
// The cheapest row of the class, the earlier of equal prices; price 0 and row untouched when none.
void FindCheapestEquipment(int16_t& row, int16_t clss, int16_t& cost);
// Builds the template for the row of class `clss` that the purchase mix chooses (mix 3: ai_buy_target),
// with a truck to tow an immobile gun, and sizes it by the nation's points over what placement will
// charge (at most 10). `clss` becomes -1 when nothing was built.
void ChooseEquipmentByMix(int16_t& clss);
// Builds the template for the best-value row of the class, or its cheapest when the best is too dear,
// with a tow for a slow fuel-free row when the points cover both. `clss` := 1, or -1 when nothing was
// built.
void ChooseAffordableEquipment(int16_t& clss);
// Builds the template for the cheapest row of the class (the earlier of equal prices) when the nation's
// points are strictly above its price; a naval or air transport under the pool rule swells the side's
// pool instead. `clss` becomes -1 when nothing was built.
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
