#pragma once
// The unit table, the units' equipment copies and the two stacks as a benchmark's scenario left them,
// kept once and put back before each pass, so every pass starts from the same units. A benchmark whose
// steps change more (points, grids, budgets) keeps those too, in a snapshot built on this one.

#include <cstdint>

#include "game/data/game_state.h"
#include "game/data/tables.h"

struct UnitTablesSnapshot {
  VbTable<int16_t> units, equipment, ground, air;
  int16_t count = 0;
  void Take() {
    units = unit_table;
    equipment = unit_equipment;
    ground = ground_stack.Table();
    air = air_stack;
    count = unit_count;
  }
  void Restore() const {
    unit_table = units;
    unit_equipment = equipment;
    ground_stack = ground;
    air_stack = air;
    unit_count = count;
  }
};
