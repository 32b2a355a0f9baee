#include "game/data/carrier_lists.h"

// STAND-IN: the carrier lists keep the decks; until then there is no deck to clear.
void RemoveCarrierFromList(int16_t) {}
