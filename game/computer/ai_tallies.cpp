#include "game/computer/ai_tallies.h"

// Emptied at the start of each war turn body (ResetClassTallies) and filled by the peace turn.
VbTable<int32_t> ai_class_tally_b;

int32_t AiClassTally(int unit_class) {
  if (ai_class_tally_b.Dimensions() != 1 || unit_class < 0 || unit_class > ai_class_tally_b.Upper(1)) return 0;
  return ai_class_tally_b(unit_class);
}
