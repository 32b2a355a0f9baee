#pragma once
// The strength box of the purchase window (`Form5.Text1`): how many strength factors a person buys.

#include <cstdint>
#include <string>

// The text of the strength box while the purchase window is not built yet.
extern std::string purchase_strength_text;

// The number in the strength box, rounded; a text that is no number counts as 0.
int16_t PurchaseStrengthInBox();
