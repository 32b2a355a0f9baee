#pragma once
// The demo interface pictures: command buttons, the help, OK and cancel buttons, the marker sheet,
// battle markers, explosions and the weather overlays.

#include <string>

// Writes every interface picture below `target`. Returns an empty string or what could not be written.
std::string WriteInterfacePictures(const std::string& target);
