#pragma once
// The icon picker beside the record editor window: the icon sheet of the open e-file's set, from
// which "Change Icon" picks the shown record's icon and which the preview copies from.

#include <string>

// Shows the icon picker.
void ShowIconPicker();
// Closes the icon picker, when it is open.
void UnloadIconPicker();
// Loads the icon sheet at `path` (the default sheet, which `path` then names, when it is missing) and
// the cell names of `names_folder` (its icons.str); the preview is drawn again from the new sheet.
void LoadIconSheet(std::string& path, const std::string& names_folder);
