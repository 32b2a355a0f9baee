#pragma once
// Free states: a computer-led nation sets up the lands it has taken as states of their own.

// For current_nation (computer-led): declares the free states of the lands it holds.
void DeclareFreeStates();
