#include "game/mapview/markers.h"

// STAND-IN: the map view's animations play the destroyed-unit explosion; until then nothing is shown.
void AnimateHexExplosion(int16_t, int16_t) {}

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/fire/fire_effects.h"

// STAND-IN: the map view's animations play the explosion frames; until then only the drawn explosion
// of type-10 scenarios shows.
void MainMapWindow::Explosion(int16_t x, int16_t y) {
  if (scenario_type == 10) DrawExplosionEffect(x, y);
}
