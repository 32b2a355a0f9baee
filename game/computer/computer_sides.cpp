#include "game/computer/computer_sides.h"

#include <algorithm>

#include "game/data/tables.h"

// STAND-IN: the computer opponent brings its own postures with its sides driver; this body does all
// the player control window relies on when it closes.
void ResetAiPostures() {
  // Only the nations the tables hold: a window closed before any game was loaded finds none.
  const int nations = std::min<int>(nation_count, NationRecord.ai_posture.Upper());
  for (int n = 1; n <= nations; ++n) {
    if (NationRecord.ai_posture(n) == 0 && NationRecord.strategic_commander(n) != 0)
      NationRecord.ai_posture(n) = 1;
    if (NationRecord.political_leader(n) == 0 && NationRecord.strategic_commander(n) == 0 &&
        NationRecord.tactical_command(n) == 0)
      NationRecord.ai_posture(n) = 0;
  }
  const int pairs = std::min({nations, war_matrix.Upper(1), treaty_until_turn.Upper(1)});
  for (int i = 1; i <= pairs; ++i)
    for (int j = 1; j <= pairs; ++j)
      if (war_matrix(i, j) != 0) {
        treaty_until_turn(i, j) = 0;
        treaty_until_turn(j, i) = 0;
      }
}
