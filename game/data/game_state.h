#pragma once
// The shared words of the running game: the turn, the kind of game, the interface words through which
// windows and phases hand over control, and the values the start window sets for every game.

#include <cstdint>
#include <string>

// The game turn (0 before the first).
extern int16_t turn;
// The scenario's last turn.
extern int16_t last_turn;
// Kind of game: 0 battle, 1 campaign map, 2 world map.
extern int16_t scenario_type;
// Chooses a window's mode before it is shown; also silences timed messages while not 0.
extern int16_t dialog_kind;
// A window's answer after it closed: 1 yes or OK, 0 no or cancel (also a few searches' results).
extern int16_t dialog_answer;
// Version of the saved-game format this program writes (7); shown on the start window.
extern int16_t save_version;
// Where the combat results window opens, in twips; -1 until it first closes.
extern int16_t results_window_top;
// Where the combat results window opens, in twips; -1 until it first closes.
extern int16_t results_window_left;
// Colour of the view frame on the strategic map (0x00BBGGRR).
extern int32_t view_frame_colour;
// Reach of a supply depot, in hexes.
extern int16_t depot_fuel_max;
// Most strength factors one hex may hold.
extern int16_t stack_limit;
// -1 shows the terrain that blocks a line of sight.
extern int16_t show_los_blocking;
// -1 prints hex names on the map.
extern int16_t show_hex_names;

// "\scenario\" or "\scenario\dvqx\": the folder of the scenario being listed or opened.
extern std::string scenario_folder;
// Title of the chosen scenario, from its description file.
extern std::string scenario_title;
// -1 while a scenario opened from the start window starts and its deployment runs.
extern int16_t campaign_flag;
// -1 while the game is an e-mail turn.
extern int16_t pbem_mode;
// Full path of the e-mail turn file being played.
extern std::string pbem_file;
// Name of the game's history log under "\history\" (without ".log"); "" keeps no history.
extern std::string history_file;
