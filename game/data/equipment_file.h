#pragma once
// The equipment file: one record of 76 words per unit type, read by number.

#include <cstdint>

#include "platform/runtime/vb_table.h"

// The equipment record last read (words 0..75; the start window creates it with words 0..45).
extern VbTable<int16_t> equipment_record;
