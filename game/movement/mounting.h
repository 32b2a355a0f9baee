#pragma once
// Riding ground transports: which transport of a hex can take a unit aboard.

#include <cstdint>

// transport := a ground transport (class 15) in unit u's hex that can take it aboard: its own
// transport first, then a mount, then any empty transport with the strength to carry it; 0 when none.
void FindTransportToMount(int16_t u, int16_t& transport);
