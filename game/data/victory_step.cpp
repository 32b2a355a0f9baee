// The end of a scenario: each side's result from the objectives held.

#include "game/data/game_state.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/message_window.h"
#include "platform/forms/constants.h"

namespace {
// Objective kinds whose loss decides a scenario: primary objectives and oil resources.
constexpr int kPrimaryObjective = 2;
}  // namespace

// Each side in turn, with current_side set to it: a Loss when another side holds a Primary objective or
// an Oil Resource, else a Major victory when it holds every owned objective, else a Minor Victory.
// Objectives without an owner side count for nobody.
void StartWindow::VictoryStep() {
  const int16_t remembered = current_side;
  for (int s = 1; s <= side_count; ++s) {
    current_side = static_cast<int16_t>(s);
    int owned = 0, held = 0;
    bool lost = false;
    for (int k = 1; k <= objective_count && k <= objectives.Upper(1); ++k) {
      const int owner_side = objectives(k, ObjectiveField::owner_side);
      if (owner_side < 1) continue;
      ++owned;
      if (owner_side == s) {
        ++held;
        continue;
      }
      const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
      if (x >= 0 && y >= 0 && x <= control_map.Upper(1) && y <= control_map.Upper(2) &&
          control_map(x, y, 1) >= kPrimaryObjective)
        lost = true;
    }
    const char* result = lost ? ": Loss" : held == owned ? ": Major victory" : ": Minor Victory";
    const std::string name = s <= SideRecord.name.Upper() ? SideRecord.name(s) : "";
    dialog_kind = 0;
    Form12->Label2->SetCaption(name + result);
    Form12->Show(vbModal);
  }
  current_side = remembered;
}
