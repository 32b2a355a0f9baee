#pragma once
// The "Tile Screen Commands" window: what the keys and clicks of the tile sheet do (key F1 there).
// \dvt_info\s2_help.txt, when present, gives the first eight lines in its own words.

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"

class TileCommandsWindow : public Form {
 public:
  TileCommandsWindow();

  ControlArray<Label> Label1;  // the help lines, top to bottom (0), (8), (1) .. (7)

  // Reads the help lines of s2_help.txt, where it has them, into Label1(0..7).
  void Form_Load() override;
};

// The "Tile Screen Commands" window's one instance.
inline FormHandle<TileCommandsWindow> Form12;
