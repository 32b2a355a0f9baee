#include "mapeditor/tools/objective_path.h"

#include "mapeditor/document/map_document.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/text.h"

// STAND-IN: the objective tables come with the nation tools; until then a map without tables says so
// and a map with them shows no distances (the grid is all 0).
void LoadObjectivePath(int16_t, int16_t) {
  if (map_path.size() < 4 || !FileExists(WithoutLastCharacters(map_path, 4) + ".ai")) {
    MsgBox("Create objective file then try again", vbOKOnly);
    return;
  }
  ed_objective_path.Redim(ed_map_max_x, ed_map_max_y);
}
