#include "game/data/carrier_lists.h"

// STAND-IN: the carrier lists come with the transport records.
void ListFriendlyCarriers() {}

// STAND-IN: the carrier decks come with the transport records; there is no deck table to rebuild yet.
void BuildCarrierList() {}
