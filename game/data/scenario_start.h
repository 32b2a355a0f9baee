#pragma once
// Starting a scenario: the transports given to the units of a battle scenario when it opens.

// Puts the units of a battle scenario that stand at sea aboard their side's transport type.
void AssignTransportsOnOpen();
