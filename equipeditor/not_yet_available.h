#pragma once
// The answer of a command whose work the editor does not have yet.

#include <string>

// Tells the person, in a message box, that the command named by its caption is not yet available.
void TellNotYetAvailable(const std::string& command);
