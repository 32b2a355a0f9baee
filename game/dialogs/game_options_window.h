#pragma once
// The Game Options window: the options shown as clickable choices, saved to the options file on request.

#include <cstdint>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class GameOptionsWindow : public Form {
 public:
  GameOptionsWindow();

  // Writes the options file from the option globals; when the weather rules were switched to the
  // per-hex weather grid since the window was opened, rebuilds that grid for the loaded map.
  void SaveSettings();

  // The weather rules when the window was last opened (0 while it has not been opened in this run).
  static inline uint8_t weather_rules_when_opened = 0;
};

// The Game Options window's one instance.
inline FormHandle<GameOptionsWindow> Form14;
