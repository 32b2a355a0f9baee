/*
 * Starts a sea route search for a given unit, which stays in cur_unit afterwards, and writes
 * captions only while the main form is loaded.
 */
#include "game/computer/naval_helpers.h"

#include "game/commands/main_map_window.h"
#include "game/movement/sea_routes.h"

namespace Naval {

bool NavalRouteFound(int16_t unit, int16_t x, int16_t y) {
  cur_unit = unit;
  int16_t tx = x, ty = y, result = 0;
  SolveNavalRoute(tx, ty, result);
  return result > 0;
}

void ShowNavalCaption(const char* caption, bool repaint) {
  if (!Form1.Loaded()) return;
  Form1->Label3->SetCaption(caption);
  if (repaint) Form1->Label3->Refresh();
}

}  // namespace Naval
