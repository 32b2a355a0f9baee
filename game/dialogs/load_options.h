#pragma once
// Reading the options once at start-up.

// Reads the options file into the option globals (the defaults when it is missing), tells the player
// of a damaged file, and rewrites the file when the computer's factor read as 0 (it becomes 1).
void LoadOptions();
