#pragma once
// Partisans: irregular units that rise behind the lines of occupied nations.

// The partisan phase of a new game turn.
void RunPartisanPhase();
