#include "game/dialogs/game_options_window.h"

#include "game/data/tables.h"
#include "game/dialogs/options_file.h"
#include "game/turns/weather_phase.h"
#include "platform/forms/message_box.h"

// STAND-IN: the Game Options window's choices come with the options window itself.
GameOptionsWindow::GameOptionsWindow() { SetCaption("Game Options"); }

void GameOptionsWindow::SaveSettings() {
  // A failed write keeps the values in memory and tells the player; the old file stays as it was.
  const std::string failure = WriteOptionsFile();
  if (!failure.empty()) MsgBox(failure, vbOKOnly);
  // Without a loaded map there is no grid to rebuild: the weather phase fills it when a game starts.
  const bool map_loaded = !terrain_map.empty();
  if (Weather_Rules != weather_rules_when_opened && Weather_Rules == 1 && map_loaded) {
    weather_map.Redim(map_max_x, map_max_y);
    RunWeatherPhase();
  }
}
