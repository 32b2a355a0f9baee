#pragma once

#include "game/data/tables.h"

// The computer posture of unit u's nation (0 for a person's nation or a nation outside the tables).
inline int UnitPosture(int u) {
  const int n = unit_table(u, UnitField::nation);
  return n >= 0 && n <= NationRecord.ai_posture.Upper() ? NationRecord.ai_posture(n) : 0;
}
