#include "game/data/carrier_lists.h"

// STAND-IN: the carrier lists come with the transport records.
void ListFriendlyCarriers() {}
