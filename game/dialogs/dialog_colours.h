#pragma once
// Colours the game's option windows share.

#include <cstdint>

#include "platform/draw/colour.h"

// Olive, as the option windows show their unnamed rules' titles and the player control its country
// list: the shade that reads at 3:1 on their dark backgrounds, the dark red list and the dark green
// picture with its grid lines (the plain olive of 128 read at 2.6:1 on the dark red).
inline constexpr int32_t kReadableOlive = RGB(140, 140, 0);
