#include "game/computer/city_lists.h"

#include "game/data/tables.h"

VbTable<int16_t> own_objectives;
int16_t own_objective_count = 0;
VbTable<int16_t> hostile_objectives;
int16_t hostile_objective_count = 0;

void BuildAiCityLists() {
  // STAND-IN: the computer opponent builds its target lists; until then only the owner sides are set
  // and both lists are empty.
  for (int k = 1; k <= objective_count; ++k) {
    const int owner = objectives(k, ObjectiveField::owner);
    if (owner >= 0 && owner <= NationRecord.side.Upper())
      objectives(k, ObjectiveField::owner_side) = NationRecord.side(owner);
  }
  own_objectives.Redim(0);
  hostile_objectives.Redim(0);
  own_objective_count = 0;
  hostile_objective_count = 0;
}
