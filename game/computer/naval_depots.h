#pragma once
// The computer's naval depots.

#include <cstdint>

// Sends naval depots to the side's ships out of supply and to its ports outside the supply field, buys
// depots at supplied ports, splits depots off at supply objectives next to the field's rim on land and
// brings naval depots outside the field back to its edge (the side of current_nation).
void AiHandleNavalDepots();
// False makes the step that extends the field's rim on land scan the whole unit and objective tables at
// every rim hex (tests compare the two forms).
void SetFastRimSearches(bool on);
