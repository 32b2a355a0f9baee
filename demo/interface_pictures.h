#pragma once
// The demo interface pictures: command buttons, the help, OK and cancel buttons, the marker sheet,
// battle markers, explosions, the weather overlays, the hangar deck's slot and buttons, and the message
// window's background with the victory and defeat pictures.

#include <string>

// Writes every interface picture below `target`. Returns an empty string or what could not be written.
std::string WriteInterfacePictures(const std::string& target);
