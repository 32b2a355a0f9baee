/*
 * Defines the shared variables that game_state.h declares, with every number starting at 0 and
 * every string empty. There is no logic here: code that reads one of them before a game has been
 * set up finds that plain start value, and the working values are assigned elsewhere.
 */
#include "game/data/game_state.h"

int16_t turn = 0;
int16_t last_turn = 0;
int16_t scenario_type = 0;
int16_t dialog_kind = 0;
int16_t dialog_answer = 0;
int16_t save_version = 0;
int16_t results_window_top = 0;
int16_t results_window_left = 0;
int32_t view_frame_colour = 0;
int16_t depot_fuel_max = 0;
int16_t stack_limit = 0;
int16_t show_los_blocking = 0;
int16_t show_hex_names = 0;
int16_t computer_busy = 0;
std::string message_text;
int16_t cur_layer_air = 0;
int16_t oob_loaded = 0;
int16_t new_unit_pending = 0;
int16_t objective_selection = 0;
int16_t objectives_to_select = 0;

int16_t weather = 0;
int16_t ground_condition = 0;
int16_t weather_zone = 0;
int16_t politics = 0;

std::string scenario_folder;
std::string scenario_home_folder;
std::string scenario_title;
int16_t campaign_flag = 0;
int16_t pbem_mode = 0;
std::string pbem_file;
std::string history_file;
std::string campaign_name;
int16_t deployment_pending = 0;
int32_t production_mean = 0;
