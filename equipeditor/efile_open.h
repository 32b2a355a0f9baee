#pragma once
// Opening an e-file as the "File Open" dialog does for its kind ".eqp": the nations file of the game
// folder that the e-file belongs to, then the pair itself.

#include <string>

// The game folder of the last e-file opened, ending in its separator; "" when it lay in no
// "equipment" folder.
extern std::string game_root;

// The game folder of an e-file's folder: the path up to and including the separator that begins the
// first "\equipment" (or "/equipment"), in any letter case; "" when the folder holds none.
std::string EquipmentGameRoot(const std::string& folder);
// The nations file that belongs with an e-file's folder: "nations\nations.txt" below its game folder,
// or that game path below the program folder when the e-file lies in no "equipment" folder.
std::string NationsFileForFolder(const std::string& folder);
// Opens the e-file at `path` (created empty with its names file when missing): sets game_root, loads
// the nations file that belongs with it (or the editor's own), sets efile_path and opens the pair in
// the record editor window, which shows record 0. A file the open refuses (EquipmentPairRefusal) leaves
// game_root, the nations and the pair that was open as they were. True when it opened.
bool OpenEquipmentFileWithNations(const std::string& path);
