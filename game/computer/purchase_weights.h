#pragma once
// What each nation may buy: the computer opponent's count of offered equipment types per unit class.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// (nation 0..nation_count, class 0..last_class_index): above 0 when the nation can buy the class.
extern VbTable<int16_t> purchase_weights;
