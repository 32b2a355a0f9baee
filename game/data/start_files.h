#pragma once
// The files the start window offers: battle and campaign scenarios, saved games and e-mail turns, and
// the description that goes with each.

#include <string>
#include <vector>

// The file names of one kind, sorted by name: "scn" the scenarios of "\scenario\", "cam" those of the
// campaign folder "\scenario\dvqx\" (the kind then becomes "scn", since they open as scenarios), "sav"
// and "eml" the saved games and e-mail turns of "\sav\". Sets `scenario_folder` for the scenario kinds.
std::vector<std::string> ListStartFiles(std::string& kind);

// The game path of the folder that the files of `kind` ("scn", "sav" or "eml") were listed from.
std::string StartFolderOf(const std::string& kind);

// The description of a listed file: up to six lines, the first being the title and the next two items.
struct FileDescription {
  bool found = false;              // false: the description file does not exist
  std::string title;               // the first item
  std::vector<std::string> lines;  // the lines to show, the first one "title   item 2   item 3"
  std::string fault;               // a message naming the file when it could not be read whole
};

// Reads the description of the listed file `name` of `kind`: the file of the same name ending in "txt"
// in the folder the file was listed from.
FileDescription ReadFileDescription(const std::string& kind, const std::string& name);
