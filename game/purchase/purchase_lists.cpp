#include "game/purchase/purchase_lists.h"

// STAND-IN: the unit purchase fills the list from the nation's equipment lists; until then it offers
// nothing.
void LoadPurchaseEquipmentList(int16_t, int16_t) {}
