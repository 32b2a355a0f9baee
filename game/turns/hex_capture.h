#pragma once
// Hex capture: a unit that ends its side's turn in a hex held by a nation it is not allied with takes
// the hex. The capture settles war with the previous controller, hands the hex or objective over, moves
// victory points, tells the players and the computer opponent, and keeps the airfield table and the
// world map in step.

#include <cstddef>
#include <cstdint>
#include <string>

// The map's control file: "<scenario_folder><map file less its extension>.ctl" below the program
// folder. Names that would lead outside the program folder throw DataFileError.
std::string ControlFilePath();
// The controller hex (x, y) had when the map was made, from the map's control file. The file is read
// once per map and kept in memory; a missing or short file gives 0 for the hexes it does not hold.
uint8_t MapTimeController(int16_t x, int16_t y);
// Forgets the control file kept in memory (a game was left, or the map's files changed).
void ForgetMapTimeControl();
// The bytes the kept control file takes.
size_t MapTimeControlRoom();

// Unit u takes the hex it stands on (see the file comment); a treaty with the hex's controller that
// still holds forbids it, and a unit interned on entering a neutral nation's hex takes nothing.
void CaptureHex(int16_t u);
// Writes `turn` as the capture turn of objective k into the computer opponent's memory file, unless an
// earlier turn is there already.
void RecordObjectiveCaptureTurn(int16_t k);
// Copies the controller of hex (x, y) of the loaded window into the world map's tables and gives the
// world objective there (when any) that owner with no turns held.
void UpdateWorldObjectiveOwner(int16_t x, int16_t y);
