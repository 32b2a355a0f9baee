#pragma once
// The import of another wargame's map set: its map (size, terrain from the tiles, roads, tiles, owners
// and secondary objectives), its scenario's victory and deployment hexes, and an order of battle for the
// game written from that scenario.

#include <string>

// Reads the set named by import_set_path and its scenario "game0" + NN + ".scn" in file_dialog_folder
// (NN the two characters before ".set"), with the unit names of "\data\mordelix.eqp", and, when every
// value passed its checks, writes the order of battle "\game0" + NN + ".oob" of the program folder
// (asking before an existing one or its ".dep" is replaced; the ".dep" is then deleted), sets
// import_oob_path and replaces the open map by the imported one: an unsaved new map, with fresh empty
// hex-name files at the paths already set. A missing or damaged file is told, naming the file and the
// item, and nothing changes: false. A missing "\dv_files\mapnames.str" or equipment file is told and
// the import goes on.
bool ImportForeignSet();

// Tells the person "<path> not found." when no file lies at `path`.
void WarnIfMissing(const std::string& path);
