#include "game/purchase/purchase_lists.h"

int16_t free_purchase = 0;

// STAND-IN: the unit purchase fills the list from the nation's equipment lists; until then it offers
// nothing.
void LoadPurchaseEquipmentList(int16_t, int16_t) {}

// STAND-IN: the unit purchase keeps the list; until then there is nothing to empty.
void ClearPurchaseEquipmentList() {}
