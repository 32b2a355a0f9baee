#pragma once
// The equipment editor's own state beside its record store: its version, the class filter of the
// record navigation, the file kind the "File Open" dialog asks for, and the flags that windows hand
// each other.

#include <cstdint>
#include <string>

// The editor's version number, shown in the main window's caption and by Help > Version Number.
extern int16_t editor_version;
// Class that "Next" and "Prev" stop at; -1 = all classes.
extern int16_t class_filter;
// Kind of file the "File Open" dialog lists and loads: ".eqp", ".csv", ".dvf" or ".txt".
extern std::string wanted_file_kind;
// 1 when the next ".csv" loaded is read as a column-mapped import, else 0.
extern int16_t csv_import_mode;
// Folder of the last "Load" of the "File Open" dialog; empty until the first.
extern std::string last_folder;
// 1 while a record display moves the selection of the unit list (the list then does not react).
extern int16_t list_sync_guard;
// 1 when "Change Icon" has armed the icon picker: its next pick sets the shown record's icon.
extern int16_t change_icon_on;
