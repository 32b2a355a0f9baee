#pragma once
// The computer's naval landings and amphibious assaults.

#include <cstdint>

// Lands troops from the sea.
void AiNavalLandingPhase();
// Sends the amphibious divisions in.
void AiAmphibiousAssault();
