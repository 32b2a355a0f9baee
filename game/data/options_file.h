#pragma once
// The 25 game options and their file opt_set.txt in the program folder: 25 pairs of lines, a quoted
// key line and a bare value line, read once per run and written back when the player asks for it.

#include <cstdint>
#include <string>
#include <vector>

// Option 1: show units not spotted (0 no, 1 yes).
extern uint8_t Show_unspotted;
// Option 2: supply rules (0 none, 1 standard, 2 advanced).
extern int16_t Supply_Rules;
// Option 3: purchase points (0 prestige by side, 1 production by nation).
extern int16_t Prestige_Production;
// Option 4: save automatically at each turn end (0 off, 1 on).
extern int16_t AutoSave;
// Option 5: naval transports (0 a side pool, 1 stay on the map).
extern uint8_t Naval_Transport;
// Option 6: combat overruns (0 no, 1 yes).
extern int16_t Combat_Overruns;
// Option 7: weather (0 none, 1 per-hex weather grid, 2 one weather for the map).
extern uint8_t Weather_Rules;
// Option 8: disbanding (1 recover full, 2 recover half with delay).
extern int16_t Disband_Option;
// Option 9: computer nations declare war on each other (0 no, 1 yes).
extern int16_t aiWar;
// Option 10: naval and air rules (0 standard, 1 optional).
extern int16_t Naval_Air_Rules;
// Option 11: naval speed multiplier, 1 to 5, under the optional naval and air rules.
extern int16_t Naval_Speed_Multiplier;
// Option 12: share of production given as fuel, in percent.
extern int16_t Fuel_Percentage;
// Option 13: sound effects (0 off, 1 on).
extern int16_t Sound_Effects;
// Option 14: the computer's production and experience factor (1 normal); never 0 after reading.
extern float AI_Setting;
// Option 15: leaders' command and control (0 no, 1 yes).
extern int16_t Leader_Command_Control;
// Option 16: purchase of allied equipment (0 none, 1 limited, 2 full).
extern int16_t Allied_Equipment_Purchase;
// Option 17: partisans (0 no, 1 yes).
extern int16_t Partisans;
// Option 18: replacements (0 standard, 1 incremental).
extern int16_t Replacement_Rule;
// Option 19: combat system (0 standard, 1 optional).
extern int16_t Combat_System;
// Option 20: new unit placement hexes (0 standard, 1 original home nation hexes).
extern int16_t New_Unit_Placement;
// Option 21: rail movement (0 rail points, 1 rail units that stay on the map).
extern int16_t Rail_Movement_Rule;
// Option 22: training penalty of new units (0 no, 1 yes).
extern int16_t New_Unit_Training;
// Option 23: critical hit number, 0 or more.
extern int16_t Critical_Hit_Number;
// Option 24: lend lease, the fuel exchange of active allies (0 no, 1 yes).
extern int16_t Lend_Lease;
// Option 25: research and development (0 no, 1 yes).
extern int16_t RD_Opt;

// Experience bonus of the computer, set in the Game Options window and kept only in saved games.
extern int32_t ai_experience_bonus;
// A switch of the Game Options window (0 or 1) kept only in saved games.
extern int16_t unused_option;

// Number of options in the options file.
inline constexpr int kOptionCount = 25;

// Key line of option n (1 to 25), as the file stores it between its quotes.
const std::string& OptionKeyLine(int option);

// What reading the options file found.
struct OptionsReadResult {
  bool file_found = false;                 // false: the defaults were set
  std::vector<std::string> faults;         // one line per damaged value, naming the file and the place
};

// Reads opt_set.txt of the program folder into the option globals, or sets the defaults when it is
// missing. A damaged value (no number, a number with more after it, one that overflows, one outside
// the values its key line names, or a file that ends early) keeps the option's default and is listed
// in the result.
OptionsReadResult ReadOptionsFile();

// Sets every option that has a default to that default; options 19 to 23 and 25 keep their values.
void SetDefaultOptions();

// The text of the options file for the current option values: 50 lines, each ended by CR LF.
std::string OptionsFileText();

// Writes opt_set.txt from the option globals through a temporary file renamed over the old one.
// Returns an empty text, or a message naming the file and why it could not be written.
std::string WriteOptionsFile();

// Writes an AI_Setting value as the options file does: at most seven significant digits, no zero
// before the point ("1", "1.5", ".5").
std::string OptionRealText(float value);
