#include "game/computer/equipment_choice.h"

#include "game/data/game_state.h"
#include "game/data/tables.h"

// STAND-IN: the computer opponent scores the purchase list; until then no class can be bought.
void ChooseEquipmentOfCategory(int16_t& row, int16_t&, int16_t&, int16_t& best, int16_t& cost) {
  row = 0;
  best = 0;
  cost = 0;
}

// STAND-IN: the computer's ground buying picks and places the cheapest equipment of a class; until then a
// computer-commanded nation buys nothing (the purchase fails) and a person's nation is left alone.
void ChooseCheapestEquipment(int16_t& clss) {
  if (current_nation < 0 || current_nation > NationRecord.strategic_commander.Upper() ||
      NationRecord.strategic_commander(current_nation) == 0)
    return;
  clss = -1;
}
