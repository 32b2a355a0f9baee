#pragma once
// The warning for a start-up input file that is missing.

#include <string>

// Shows "Error Opening " and the path when no file of that name exists; the caller goes on either way.
void WarnMissingInputFile(const std::string& path);
