#pragma once
// Paths of the game folder: every file lies below the program folder, whatever its letter case.

#include <string>

// The program folder: the executable's own folder, unless a test has set another.
const std::string& ProgramFolder();
// Points the game at another program folder (tests use a temporary folder); "" goes back to the executable's.
// The letter cases of the names in the old one's folders are forgotten.
void SetProgramFolder(const std::string& path);
// A game path such as "\scenario\dvqx\x.scn" (backslashes, leading "\" or not) joined to the program
// folder with the system's separators; each existing component is found whatever its letter case, the
// others keep the case given (so new files can be made). A trailing "\" is kept as a trailing "/". A path
// that already begins with the program folder is taken as lying below it. Trailing blanks of a component
// are dropped, as padded names from fixed-length fields carry them.
std::string GamePath(const std::string& game_path);
// A path outside the game folder's joining rules (an absolute path the person chose, such as another
// equipment set's folder) with each existing component found whatever its letter case; any other path
// ("\default\x.txt", "nations\nations.txt") is a game path (GamePath).
std::string PathInAnyCase(const std::string& path);
// As GamePath, for a name that comes from a data file or a person: a name that would lead outside the
// program folder ("..", a drive letter, a NUL) throws DataFileError naming `source` (the file or window it
// came from) and the name.
std::string CheckedGamePath(const std::string& game_path, const std::string& source = "");
// True when the name stays inside the program folder (the test CheckedGamePath applies).
bool StaysInsideProgramFolder(const std::string& game_path);
