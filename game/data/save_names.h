#pragma once
// Names that become files of the game folder: the saved games and e-mail turns under "\sav\", the
// history logs under "\history\", and the names a saved game carries. A name typed by a person or read
// from a file another player sent must name one file in its folder, never a path.

#include <string>

// True when `name` is a plain file name: no folder separator, drive colon or control character, and not
// "." or "..". The empty name is plain.
bool IsPlainFileName(const std::string& name);
// The one rule for names that become files, for every reader of a name: "" when `name` is a plain file
// name, else the fault, which begins with `what` and the name ("a side's name "a/b" is not a plain ...").
std::string PlainFileNameFault(const std::string& name, const std::string& what);
// Throws DataFileError naming `source` and `what` when `name` is not a plain file name.
void CheckPlainFileName(const std::string& name, const std::string& what, const std::string& source);
// The full path of the history log `name`: "\history\" + name + ".log" under the game folder. A name
// that is not plain throws DataFileError naming `source`.
std::string HistoryLogPath(const std::string& name, const std::string& source = "the history log's name");
// The full path of saved game `name` with `extension` (".sav" or ".eml") under "\sav\". A name that is
// not plain throws DataFileError naming `source`.
std::string SavedGamePath(const std::string& name, const std::string& extension,
                          const std::string& source = "the saved game's name");
