#include "game/computer/forward_bases_stand_in.h"

// STAND-IN: the computer's naval planning arranges forward bases; until then the aircraft waits where
// it is.
void AiArrangeForwardBase(int16_t, int16_t) {}
