#pragma once
// The large scenario every benchmark shares: a 300 x 300 map with every terrain kind, roads, rivers
// and railways, and 3000 units of two sides and four nations, written as a real map set and order of
// battle into a game folder assembled from the demo sources, so that a benchmark times the game's own
// code on it. Everything is generated from fixed seeds: every run sees the same scenario.
//
// A benchmark that needs the scenario in the game tables calls StartLargeScenario() in its set-up. Every
// opening first leaves the game open before (its map window closed, its tables and searches freed), so
// that the benchmarks of one run each time a clean game whatever ran before them. A benchmark's runs
// (the library calls it several times to choose its iteration count, and once a repetition) may share one
// prepared game in a SharedGame, which asks for it to be prepared again once another game has been
// opened since or the program's state was cleared after a benchmark (bench/game_reset.cpp): no benchmark
// takes over the game another one prepared and changed.

#include <string>

// Size of the large scenario.
inline constexpr int kLargeMapColumns = 300;
inline constexpr int kLargeMapRows = 300;
inline constexpr int kLargeUnitCount = 3000;
// Its scenario file, in the game folder's "\scenario\" folder.
inline constexpr const char* kLargeScenarioFile = "large.scn";
// The map window's size in the benchmarks that draw the large scenario: a full-HD screen.
inline constexpr int kViewWidth = 1920, kViewHeight = 1080;

// Writes the large scenario (large.scn, large.oob and the map set large.map with its companions) into
// the "\scenario\" folder of the game folder `game_folder`; returns "" or what could not be written.
std::string WriteLargeScenario(const std::string& game_folder);
// A game folder holding the demo data and the large scenario, made in a temporary folder on the first
// call and removed when the program ends; the game's program folder points at it from then on. A
// failure to make it ends the program with the reason.
const std::string& LargeScenarioFolder();
// Closes the game open as a player leaving it for the start window does: the map window (with the
// strategic view) is unloaded, which frees the game's tables and files and what its searches keep; a
// game opened without its map window has its tables freed the same way. No window, table or search of
// that game is left to draw or search in the next one.
void LeaveOpenGame();
// LeaveOpenGame, then the start window shown (loaded the first time, with the clock's waits made instant
// and sounds silent), as every opening below begins.
void StartWindowAfresh();
// Opens the scenario `file_name` of the game folder's "\scenario\" folder as the start window's Open
// does up to the deployment, after LeaveOpenGame, so that every benchmark starts from a clean game (the
// start window is loaded first, with the clock's waits made instant and sounds silent); false when it
// could not start.
bool OpenScenarioAfresh(const std::string& file_name);
// Opens `name` of the game folder's "\sav\" folder from the start window's list of saved games (of
// e-mail turns for a name ending in ".eml") as its Open does, after LeaveOpenGame; true when the main map
// window shows.
bool OpenSavedGameAfresh(const std::string& name);
// How many games the benchmarks have opened in this run, counting each clearing between two
// benchmarks (NoteGameClosed) as one.
int GamesOpened();
// Notes that the game open was taken away between two benchmarks: a game a group of benchmarks shares
// is prepared again.
void NoteGameClosed();
// Opens the large scenario with OpenScenarioAfresh.
bool StartLargeScenario();
// StartLargeScenario, then every side's waiting units brought onto the map as the end of the deployment
// brings them, and side 1 (its first nation) to move on turn `turn`; false when it could not start.
bool StartLargeScenarioWithSideOneToMove(int turn);

// The game the runs of a benchmark (or of a group of benchmarks) prepare once and share: it is theirs
// while no other game has been opened since they prepared it and the program's state has not been
// cleared between benchmarks, and prepared again (from a clean game) once either has happened.
class SharedGame {
 public:
  // True while the game prepared is the one open.
  bool Ready() const { return prepared_ != 0 && prepared_ == GamesOpened(); }
  // Notes the game open as the one prepared.
  void MarkReady() { prepared_ = GamesOpened(); }

 private:
  int prepared_ = 0;
};
