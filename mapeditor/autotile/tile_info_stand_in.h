#pragma once
// STAND-IN: the common shell of the tile information windows until their own issue builds them: a
// window with the given caption that names the tile it would show and says it does not work yet.

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/label.h"

class TileInfoStandIn : public Form {
 public:
  explicit TileInfoStandIn(const std::string& caption);

  Label* Label1;  // the tile shown and the "not yet" notice

  // Shows current_tile and its terrain.
  void GetStuff();
  // Shows the current tile when the window opens.
  void Form_Load() override;
};
