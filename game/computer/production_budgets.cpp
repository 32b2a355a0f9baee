#include "game/computer/production_budgets.h"

#include "game/computer/ai_step_log.h"
#include "game/data/tables.h"
#include "platform/runtime/numbers.h"

namespace {
// Nations with fewer points than this set nothing aside.
constexpr int kLeastPointsToSplit = 11;
}  // namespace

// STAND-IN: the computer's budgets split the points between its purchases once its buying is built;
// until then only the reserve gets its tenth, and the air and naval budgets stay as they are.
void SplitAiProductionBudget() {
  for (int n = 1; n <= nation_count; ++n) {
    if (NationRecord.strategic_commander(n) == 0 || NationRecord.production_points(n) < kLeastPointsToSplit) continue;
    current_nation = static_cast<int16_t>(n);
    NationRecord.reserve_budget(n) = ClampToInt16(NationRecord.reserve_budget(n) + NationRecord.production_points(n) / 10);
  }
}

// STAND-IN: the computer's purchase planning lands with its buying; until then it only notes that it ran.
void AiPlanPurchases() { NoteAiStep("AiPlanPurchases"); }
