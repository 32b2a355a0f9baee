#pragma once
// The strength box of the purchase window (`Form5.Text1`): how many strength factors a person buys.

#include <cstdint>
#include <string>

// The text of the strength box, kept by the purchase window as the person changes it (PURCHASE
// reads it when the unit is built).
extern std::string purchase_strength_text;

// The number in the strength box, rounded; a text that is no number counts as 0.
int16_t PurchaseStrengthInBox();
