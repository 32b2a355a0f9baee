/*
 * Turns invested research into equipment improvements and production growth, working through the
 * shared table rd_points and the per-nation sums in rd_progress. In rd_points, slot 0 of a nation
 * and class holds its points, while the other slots count the improvements made to the equipment
 * word of that number. The phase first moves the computer nations' sums into slot 0, then rolls
 * against slot 0 for each class, and last converts the sums into production growth and clears
 * them. The chooser and the text functions can also be called from outside the phase.
 */
#include "game/turns/research_phase.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/computer/purchase_weights.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/purchase/purchase_lists.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

// The equipment words research improves that the texts treat apart.
constexpr int kMaxFuelWord = 18;
constexpr int kCostWord = 22;
// This must agree with the cases of ResearchSlotWord; a higher draw would reach its default and
// waste the success.
constexpr int kResearchSlots = 14;

// Words 2 or 3 with equal chance.
int SoftOrHardAttack() { return static_cast<int>(Int(2 * Rnd() + 1)) + 1; }

bool Between(int value, int low, int high) { return value >= low && value <= high; }

// Returns a reference into the table, so callers update it in place; they test HasResearchTables
// first.
int16_t& ResearchPoints(int nation, int clss, int slot) { return NationRecord.rd_points(nation, clss, slot); }

bool HasResearchTables(int nation, int clss) {
  const VbTable<int16_t>& points = NationRecord.rd_points;
  return points.Dimensions() == 3 && nation <= points.Upper(1) && clss <= points.Upper(2);
}

// A class or slot outside the table costs 0, which ApplyResearchSuccess takes as no improvement
// possible.
int ResearchCost(int clss, int slot) {
  if (research_table.Dimensions() != 2 || clss > research_table.Upper(1) || slot > research_table.Upper(2)) return 0;
  return research_table(clss, slot);
}

// A nation beyond the side table is treated as belonging to side 0.
bool PlayedByPerson(int nation) {
  const int side = nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : 0;
  return side <= SideRecord.computer.Upper() && SideRecord.computer(side) == 0;
}

// The computer's nations put their investment since the last phase into one class each.
void PlaceComputerInvestments() {
  for (int n = 1; n <= nation_count; ++n) {
    // rd_progress is read but not cleared here, because GrowProductionFactors still needs the same
    // sum.
    if (NationRecord.ai_posture(n) < 1 || NationRecord.rd_progress(n) <= 0) continue;
    current_nation = static_cast<int16_t>(n);
    ClearPurchaseEquipmentList();
    LoadPurchaseEquipmentList(0, static_cast<int16_t>(n));
    // The result is 0 when no class qualifies, and the investment then goes to class 0.
    const int16_t chosen = ChooseResearchClass(n);
    if (!HasResearchTables(n, chosen)) continue;
    int16_t& points = ResearchPoints(n, chosen, 0);
    // The sum is limited before it is narrowed to 16 bits: 32760 points plus 20 become 32767
    // instead of wrapping negative.
    points = static_cast<int16_t>(
        std::min<long long>(RoundHalfEven(points + static_cast<double>(NationRecord.rd_progress(n))), kMostResearchPoints));
  }
}

// One success of nation n in class c: the slot drawn, the word it improves, the message, the count.
void ApplyResearchSuccess(int n, int c) {
  // Rnd is below 1, so the draw runs from 1 to 14.
  const int slot = static_cast<int>(Int(kResearchSlots * Rnd() + 1));
  dialog_kind = 0;
  const int cost = ResearchCost(c, slot);
  if (cost < 1) return;
  // Call this once per success and keep the result: some slots draw at random, so a second call
  // could name another word.
  const int word = ResearchSlotWord(slot, c);
  // A slot that names no word for the class gives nothing: the success is wasted.
  if (word == 0) return;
  int16_t& done = ResearchPoints(n, c, word);
  // The message comes before the increment because ResearchProgressText expects the count without
  // this success.
  ShowGameMessage(NationRecord.name(n) + "\rImprovement in " + ResearchClassText(c) + "\r" +
                  ResearchProgressText(word, done, cost));
  done = ClampToInt16(done + 1);
}

void RollForImprovements() {
  for (int n = 1; n <= nation_count; ++n)
    for (int c = 0; c <= last_class_index; ++c) {
      if (!HasResearchTables(n, c)) continue;
      const int points = ResearchPoints(n, c, 0);
      if (points < 1) continue;
      const long long roll = Int(1000 * Rnd() + 1);
      if (PlayedByPerson(n))
        ShowGameMessage("R/D roll =" + PlainNumber(roll) + "\rYou needed to roll <=" + Str(points));
      // Points are the chance in thousandths: 50 succeed on rolls 1 to 50, or 5 percent, and 1000
      // or more cannot fail. A success does not use them up.
      if (roll > points) continue;
      ApplyResearchSuccess(n, c);
    }
}

// Every hundred points invested multiplies the nation's production factor by 1.001 to 1.006.
void GrowProductionFactors() {
  for (int n = 1; n <= nation_count; ++n) {
    const float invested = NationRecord.rd_progress(n);
    if (invested <= 0) continue;
    // One die is rolled per whole unit of rd_progress. A sum of 3 with dice 2, 6 and 4 multiplies
    // the factor by 1.002, 1.006 and 1.004, about 1.012 together.
    const long long steps = RoundHalfEven(invested);
    for (long long k = 0; k < steps; ++k) {
      const long long die = Int(6 * Rnd() + 1);
      // Growth stops at the largest single: an infinite factor is no number a saved game keeps, and
      // times a value of 0 it would be none at all.
      NationRecord.production_factor(n) = static_cast<float>(std::min<double>(
          NationRecord.production_factor(n) * (1 + static_cast<double>(die) / 1000), std::numeric_limits<float>::max()));
    }
    // Clearing keeps the same investment from counting again next phase; a sum that rounded to no
    // steps, such as 0.4, is dropped too.
    NationRecord.rd_progress(n) = 0;
  }
}

}  // namespace

int16_t ChooseResearchClass(int nation) {
  std::vector<int> counts(static_cast<size_t>(last_class_index) + 1, 0);
  for (int u = 1; u <= unit_count; ++u) {
    // Units with a negative status are left out of the count.
    if (unit_table(u, UnitField::nation) != nation || unit_table(u, UnitField::status) < 0) continue;
    const int clss = unit_table(u, UnitField::clss);
    if (Between(clss, 0, last_class_index)) ++counts[static_cast<size_t>(clss)];
  }
  int16_t chosen = 0;
  int best = 0;
  for (int c = 1; c <= last_class_index; ++c) {
    if (!HasResearchTables(nation, c) || nation > purchase_weights.Upper(1) || c > purchase_weights.Upper(2) ||
        purchase_weights(nation, c) <= 0)
      continue;
    // Points already held count against a class, so repeated investment shifts towards others.
    // Five units with 2 points score 3; once the points reach 5 the score is 0 and the class no
    // longer qualifies.
    const int score = counts[static_cast<size_t>(c)] - ResearchPoints(nation, c, 0);
    // The strict comparison keeps the lower class on a tie and, with best starting at 0, rejects
    // scores of 0 or less.
    if (score > best) {
      best = score;
      chosen = static_cast<int16_t>(c);
    }
  }
  return chosen;
}

// The word returned is also the index in rd_points where the success is counted, so slots that
// lead to the same word share one count.
int ResearchSlotWord(int slot, int clss) {
  switch (slot) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4:
      if (Between(clss, 8, 14)) return 5;
      if (Between(clss, 0, 4)) return 2;
      if (clss == 5 || clss == 6) return 3;
      return 0;
    case 5: return 6;
    case 6: return 7;
    case 7:
      if (Between(clss, 8, 10) || clss == 16) return 7;
      if (Between(clss, 11, 14) || clss == 17) return 6;
      return 8;
    case 8: return clss == 10 ? 10 : SoftOrHardAttack();
    case 9: return 12;
    case 10:
      if (Between(clss, 0, 3)) return SoftOrHardAttack();
      if (clss == 4) return 13;
      if (clss == 5 || clss == 6 || clss == 8) return 4;
      if (clss == 9 || clss == 10) return 7;
      if (Between(clss, 11, 13)) return 5;
      if (clss == 14 || clss == 15) return 17;
      if (clss == 16) return 18;
      return 0;
    case 11: return 14;
    case 12:
      if (clss == 7) return 6;
      // With Naval_Air_Rules above 0, these classes gain maximum fuel here instead of word 17.
      if (Between(clss, 8, 10) || clss == 16) return Naval_Air_Rules > 0 ? 18 : 17;
      return 17;
    case 13: return kCostWord;
    case 14: return kMaxFuelWord;
    default: return 0;
  }
}

std::string ResearchClassText(int clss) {
  static const char* const kTexts[] = {"Infantry",      "Tank Ordnance",   "Optics",
                                       "Anti-Tank",     "Artillery",       "Anti-Aircraft",
                                       "Anti-Aircraft", "Fortress Tech",   "Fighter Tech",
                                       "Tactical Bomber Tech", "Level Bomber Tech", "Submarine Tech",
                                       "Destroyer Tech", "CA/BB Tech",     "Aircraft Carrier Tech",
                                       "Ground Transport", "Air Transport", "Naval Transport"};
  // The upper bound must follow the length of kTexts, which has 18 entries.
  return Between(clss, 0, 17) ? kTexts[clss] : "";
}

std::string ResearchFieldText(int word) {
  switch (word) {
    case 2: return "Soft Attack HE/SA";
    case 3: return "Hard Attack HA/AP";
    case 4: return "Air Attack";
    case 5: return "Naval Attack";
    case 6: return "Ground Def";
    case 7: return "Air Def";
    case 8: return "Close Def";
    case 10: return "Bomb Damage";
    case 12: return "Initiative";
    case 14: return "Recon Value";
    case 17: return "Move Rate";
    case kCostWord: return "Cost - $12";
    default: return "";
  }
}

std::string ResearchProgressText(int word, int done, int cost) {
  // Maximum fuel is answered before the field lookup, since ResearchFieldText has no text for that
  // word.
  if (word == kMaxFuelWord) return "Max Fuel + 10%";
  std::string text = ResearchFieldText(word);
  if (done == 0) {
    if (word != kCostWord) text += "+1";
    return text;
  }
  const int step = done + 1;
  // After the first success, a full step shows only at multiples of the cost from twice the cost
  // on. With cost 3, done 0 gives +1, done 1 to 4 give 1/ 3, and done 5 makes step 6 and gives +1
  // again.
  if (cost > 0 && step % cost == 0 && step / cost >= 2) return text + "+1";
  return text + " 1/" + Str(cost);
}

void RunResearchPhase() {
  if (scenario_type == 2) return;
  // The order matters: placing first lets new points count in this phase's rolls, and growth must
  // come last because it zeroes the sums that placing reads.
  PlaceComputerInvestments();
  RollForImprovements();
  GrowProductionFactors();
}
