#pragma once
// The demo pictures of the confirmation window's picture folder (graphics\pics): small scenes of the
// fictional war, one of which the window shows beside its question.

#include <string>

// Writes the scenes below `target`\graphics\pics. Returns an empty string or what could not be written.
std::string WriteDialogPictures(const std::string& target);
