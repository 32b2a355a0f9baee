#include "game/computer/equipment_choice.h"

// STAND-IN: the computer opponent scores the purchase list; until then no class can be bought.
void ChooseEquipmentOfCategory(int16_t& row, int16_t&, int16_t&, int16_t& best, int16_t& cost) {
  row = 0;
  best = 0;
  cost = 0;
}
