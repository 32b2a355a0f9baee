#include "game/turns/carrier_resupply.h"

// STAND-IN: the turn sequence lands aircraft with the carrier decks; until the decks exist no carrier
// has room, so nothing lands.
void ResupplyFromCarrierInHex(int16_t) {}
