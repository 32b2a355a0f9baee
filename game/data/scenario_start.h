#pragma once
// Starting a scenario: the transports given to the units of a battle scenario when it opens.

// Puts the units that a battle scenario's order of battle carries aboard their transports.
void AssignTransportsOnOpen();
