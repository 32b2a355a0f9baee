/*
 * Turns the kept strength text into a 16-bit number, initially ten.
 */
#include "game/purchase/purchase_strength_box.h"

#include "platform/runtime/numbers.h"

std::string purchase_strength_text = "10";

int16_t PurchaseStrengthInBox() { return ClampToInt16(RoundHalfEven(Val(purchase_strength_text))); }
