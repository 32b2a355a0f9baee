#include "game/purchase/purchase_strength_box.h"

#include "platform/runtime/numbers.h"

std::string purchase_strength_text = "10";

// STAND-IN: the purchase window reads its own strength box; until that window exists the box is the
// text above.
int16_t PurchaseStrengthInBox() { return ClampToInt16(RoundHalfEven(Val(purchase_strength_text))); }
