/*
 * Gives the editor's shared settings the values they hold at start-up.
 */
#include "equipeditor/editor_state.h"

int16_t editor_version = 3;
int16_t class_filter = -1;
std::string wanted_file_kind = ".eqp";
int16_t csv_import_mode = 0;
std::string last_folder;
int16_t list_sync_guard = 0;
int16_t change_icon_on = 0;
