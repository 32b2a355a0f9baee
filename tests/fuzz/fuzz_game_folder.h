#pragma once
// For the fuzz targets that open whole games on the demo game folder (fuzz_demo_folder.h): the start
// window as a person finds it, an opening from its lists, and the folder's side files watched, so that a
// refused file is seen to have written nothing.

#include <map>
#include <string>

#include "game/data/saved_game.h"
#include "tests/fuzz/fuzz_demo_folder.h"

// Shows the start window as at a start of the game: instant waits and mode, no sound, no scripted
// answers; modal windows (the player control window, the deployment) close as they come.
void ShowStartWindowForFuzzing();
// Opens `file` of the start window's list `kind` ("sav", "eml" or "scn" in `scenario_folder`) with its
// " Open ". True when a game came up (the main map window shows).
bool OpenFromStartList(const std::string& kind, const std::string& file, const std::string& scenario_folder);
// Ends the game an opening brought up, as leaving it for the start window does, so the next input starts
// from the start window and none of this game's tables, files or windows.
void EndOpenedGame();
// The side files a game's opening writes (unit names, bomb damage, supply map, the map's name files),
// each with its bytes ("" when missing); what a refused file must leave as it was.
std::map<std::string, std::string> SideFilesOfTheFolder();
// Stops the run when the side files differ from `before`, naming the one that changed.
void RequireSideFilesUnchanged(const std::map<std::string, std::string>& before, const std::string& input);
// Removes the files of "sav" other than `keep` (autosaves an opened game wrote).
void ClearSavesExcept(const std::string& keep);
// The demo world, "The Two Continents", started from a copy of the demo game folder in a folder of its
// own, its first production phase run and saved in side 1's second turn: `bytes` gets the save and
// `game` the save decoded, for the known cases of the targets that open games. False when it could not be
// made. The toolkit must be started.
bool SaveOfTheDemoWorld(std::string& bytes, SavedGame& game);
