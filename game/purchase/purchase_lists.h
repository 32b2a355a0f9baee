#pragma once
// The equipment a nation can buy now.

#include <cstdint>

// The debug toggle of free purchases: not 0 places bought units without paying or the placement rules;
// every side's end of turn switches it off.
extern int16_t free_purchase;

// Fills the purchasable-equipment list of the nation from its equipment list files (mode 0 the
// purchase window's own list), counting the offered types per class into `purchase_weights`.
void LoadPurchaseEquipmentList(int16_t mode, int16_t nation);
// Sets current_nation's per-class purchase counts to 0 and empties the purchasable-equipment list.
void ClearPurchaseEquipmentList();
