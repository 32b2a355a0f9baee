#pragma once
// Name helpers of both editors: cleaning a name read from a fixed-width slot, and the alphabetical order
// of the nations of a nations file.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// Cuts the trailing NUL bytes of a name slot, then the trailing blanks of what is left; a text of NULs
// only or of blanks only stays as it is. Replaces `text` with the result and returns it.
std::string TrimTrailingNullsAndSpaces(std::string& text);

// Re-creates `nation_order` as 0..nation_count and puts at position i (1..nation_count) the nation shown
// i-th in the nation lists: names by character code (capitals first), equal names by number; position
// 0 stays 0 ("any"). `nation_names` holds the names of nations 1..nation_count.
void OrderNationsByName(int16_t nation_count, const VbTable<std::string>& nation_names,
                        VbTable<int16_t>& nation_order);
