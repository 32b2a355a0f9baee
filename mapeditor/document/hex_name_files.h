#pragma once
// The map's hex-name files: an index of one 32-bit entry per hex (.ndx, kept open as file 11) and a
// file of 20-character name records (.str, kept open as file 12).

// Makes fresh name files for the current map size and opens them as files 11 and 12: the index holds
// 0 (no name) for every hex. A path not yet set is formed in the program folder from map_file_name,
// and a file already there of that name is deleted first.
void CreateHexNameFiles();
