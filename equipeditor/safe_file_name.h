#pragma once
// Record names made into file names for the icon export.

#include <string>

// Trims the caller's text in place (trailing NULs, then trailing blanks) and returns a copy in which
// every ".", "/" and "\" is "-", so the file stays in the folder it is saved to.
std::string MakeSafeFileName(std::string& text);
// True when a name may stand as a file name on any system that reads the game folder: not empty or
// blank, and none of the characters < > : " | ? * or a control character.
bool IsPortableFileName(const std::string& name);
