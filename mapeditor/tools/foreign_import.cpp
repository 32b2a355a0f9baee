#include "mapeditor/tools/foreign_import.h"

#include "mapeditor/document/main_window.h"

// STAND-IN: the import comes with its own part of the editor; until then it says so and changes nothing.
void ImportForeignSet() { ShowNotYet("Open DV set file"); }
