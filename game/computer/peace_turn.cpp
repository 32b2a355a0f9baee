#include "game/computer/peace_turn.h"

#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"

// STAND-IN: the peace turn redeploys and buys once it is built; until then it sets what the war turn
// and the purchases read of it (no strategy switch, AS 0) and notes that it ran.
void RunAiPeaceTurn() {
  ai_strategy_switch = -1;
  ai_as_value = 0;
  NoteAiStep("RunAiPeaceTurn");
}
