#pragma once
// The demo interface pictures: command buttons, the help, OK, cancel, yes and no buttons, the marker sheet,
// battle markers, explosions, the weather overlays, the hangar deck's slot and buttons, and the message
// window's background with the victory and defeat pictures, and the combat results window's background.

#include <string>

// Writes every interface picture below `target`. Returns an empty string or what could not be written.
std::string WriteInterfacePictures(const std::string& target);
