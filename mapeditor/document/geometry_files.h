#pragma once
// The two small files that fix the editor's geometry at start-up: the hex cell size of
// \data\hex_info.txt and the flag position of \flags.xy.

#include <string>

// Reads the hex width, height and top edge from \data\hex_info.txt (the first three label and value
// pairs) into the geometry of hex_geometry.h; 60, 50 and 30 when the file is missing. A file that is
// short, or whose sizes would give a zero or negative step, is refused: the defaults are kept and the
// message naming the file and the fault is returned; otherwise returns "".
std::string ReadEditorHexInfo();
// Reads the flag offsets from \flags.xy (its first two items); 20 and 30 when the file is missing.
// A short file or an offset outside 0..255 keeps the defaults and returns the message; otherwise "".
std::string ReadFlagOffsets();
