#pragma once
// The two writers that turn the running game into text files: the scenario export (a scenario file and
// its order of battle, which the start window lists and opens with the units where they stood) and the
// order-of-battle listing oob.txt (every side's units down its chain of command). Both are commands of
// the debug window.

#include <string>

// Exports the running game as the scenario "\scenario\<name>.scn" with its order of battle
// "\scenario\<name>.oob", its home codes (.hcd) and, with politics on, its relations (.pol). The name
// must be a plain file name; an empty one or one holding a path is refused with a message. The files
// are written whole and then put in place together, so a failed export keeps the files that were there
// and says why. The game is not changed. True when the scenario was written.
bool CreateScn(const std::string& ns);
// True when CreateScn under the name `ns` would replace an order of battle "\scenario\<name>.oob"
// that exists; false for a name that it would refuse.
bool ExportedScenarioExists(const std::string& ns);
// Gives every unit without a commander the top command unit of its side (a change that stays in the
// game), then writes "\oob.txt": each side's units in the order of their chain of command, with every
// commander given by its place in the listing. True when the file was written.
bool WriteOrderOfBattleFile();

// ---- The texts the writers put into their files ----

// A text item as the scenario files' readers read it back: bare where that keeps it whole, in double
// quotes where it holds a comma or starts with a blank; a double quote that no form could carry
// becomes an apostrophe.
std::string ScenarioFileItem(const std::string& text);
// The scenario file of the running game, whose order of battle is `oob_name`.
std::string ExportedScenarioText(const std::string& oob_name);
// The order of battle of the running game: the living units numbered by their place in it. Throws
// DataFileError when the map set it counts the production factors against cannot be read.
std::string ExportedOrderOfBattleText();
