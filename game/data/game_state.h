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
// -1 while a phase or the computer opponent runs: the map and the button bar ignore input meanwhile.
extern int16_t computer_busy;
// Text of the next message or question: ShowGameMessage and the confirmation window show it.
extern std::string message_text;
// Layer of the current pick or move: -1 the air stack, 0 the ground stack.
extern int16_t cur_layer_air;
// -1 while an order of battle has been read into the tables.
extern int16_t oob_loaded;
// -1 while a unit a person bought waits to be placed with a map click, else 0.
extern int16_t new_unit_pending;
// -1 while the sides choose their home objectives at the start of a game; 0 otherwise.
extern int16_t objective_selection;
// How many home objectives the side to move may still choose during that phase.
extern int16_t objectives_to_select;

// The weather of the map (`WeatherCode`: 0 clear, 1 overcast, 2 rain, 3 snow).
extern int16_t weather;
// The ground of the map (`GroundCondition`: 0 dry, 1 muddy, 2 frozen).
extern int16_t ground_condition;
// The climate the weather follows (`WeatherZone`: 0 desert, 1 moderate, 2 arctic, 3 tropical).
extern int16_t weather_zone;
// -1 when nations make war and peace by their relations; 0 when the sides are fixed enemies.
extern int16_t politics;

// "\scenario\" or "\scenario\dvqx\": the folder of the scenario being listed or opened.
extern std::string scenario_folder;
// The folder, below the program folder, where the scenario file being played was found; its own
// companion files (description, relations, home codes, special rules) lie beside it. "" until a scenario
// starts, and then scenario_folder stands in for it.
extern std::string scenario_home_folder;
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
// The campaign's name while a campaign scenario opens; "Scenario" after a single scenario's saved game.
extern std::string campaign_name;
// -1 while the side to move still has to deploy its units (a game saved during its deployment).
extern int16_t deployment_pending;
// The mean production of the nations, kept for the production phase.
extern int32_t production_mean;
