#pragma once
// The demo interface pictures: command buttons, the help, OK and cancel buttons, the marker sheet,
// battle markers, explosions, the weather overlays and the hangar deck's slot and buttons.

#include <string>

// Writes every interface picture below `target`. Returns an empty string or what could not be written.
std::string WriteInterfacePictures(const std::string& target);
