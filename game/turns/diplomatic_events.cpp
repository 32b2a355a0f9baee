/*
 * Turns diplomatic events into message lines and victory point changes, and moves production
 * points between nations under reparations. DescribeDiplomaticEvent only works out the result;
 * RecordDiplomaticEvent applies it, shows it and logs it. PayReparations works apart from the
 * events, on the reparations table: layer 0 holds the term, layer 1 the rounds left.
 */
#include "game/turns/diplomatic_events.h"

#include <algorithm>

#include "game/commands/game_messages.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/human_move.h"
#include "game/turns/history_log.h"
#include "platform/runtime/numbers.h"

namespace {
bool IsNationIndex(int n) { return n >= 0 && n <= nation_count && n <= NationRecord.name.Upper(1); }

std::string NameOf(int n) { return IsNationIndex(n) ? NationRecord.name(n) : std::string(); }

int32_t ProductionOf(int n) {
  return n >= 0 && n <= NationRecord.production.Upper(1) ? NationRecord.production(n) : 0;
}

// A nation's production as a multiple of the mean, taken as a 16-bit number and at least 1.
int Weight(int n) {
  // Whole division: production 900 against a mean of 400 weighs 2, and 300 gives 0, which the next
  // line raises to 1.
  const int weight = ClampToInt16(static_cast<long long>(ProductionOf(n)) / std::max<int32_t>(production_mean, 1));
  return std::max(weight, 1);
}
}  // namespace

DiplomaticEvent DescribeDiplomaticEvent(int16_t nation, int16_t other, int16_t code) {
  const std::string a = NameOf(nation), b = NameOf(other);
  const int d = Weight(other), own = Weight(nation);
  switch (code) {
    case kDeclaresWar:
      return {a + " Declares War on " + b + " -" + Str(d), nation, -d};
    case kAlliesWith:
      return {a + " Allies with " + b + " +" + Str(d), nation, d};
    case kBreaksAlliance:
      return {a + " Breaks Alliance with " + b + " -" + Str(d), nation, -d};
    case kProductionCitiesOccupied:
      return {a + " all production cities occupied. -100", nation, -100};
    case kSurrendersConditionally:
      return {a + " surrrenders Condtionally to " + b + " -5", nation, -5};
    case kAcceptsConditional:
      return {b + " accepts Conditional Surrender from " + a + " +" + Str(own), other, own};
    case kSurrendersUnconditionally:
      // The standing follows the line: the surrendering nation loses 5.
      return {a + " surrrenders Uncondtionally to " + b + " -5", nation, -5};
    // The quotient is cut to a whole number before it is doubled: 900 against a mean of 400 costs
    // 4, not 4.5.
    case kAcceptsUnconditional: {
      // The doubled quotient, 2 when below 1; the accepting nation loses it, as its line says.
      const int twice = std::max(2 * ClampToInt16(static_cast<long long>(ProductionOf(nation)) /
                                                  std::max<int32_t>(production_mean, 1)),
                                 2);
      return {b + " accepts Unconditional Surrender from " + a + " -" + Str(twice), other, -twice};
    }
    default:
      return {};
  }
}

void RecordDiplomaticEvent(int16_t nation, int16_t other, int16_t code) {
  // This changes the shared mean itself, not just a local copy.
  if (production_mean < 1) production_mean = 1;
  const DiplomaticEvent event = DescribeDiplomaticEvent(nation, other, code);
  // Nation 0 has a name but gets no points here, as the standing is changed from nation 1 up.
  if (event.change != 0 && event.nation_changed >= 1 && event.nation_changed <= NationRecord.victory_points.Upper(1)) {
    int16_t& points = NationRecord.victory_points(event.nation_changed);
    points = ClampToInt16(points + event.change);
  }
  command_state = 0;
  // Kind 13 holds back only the message; the points and the log entry are still made.
  if (dialog_kind != 13) ShowGameMessage(event.line);
  AppendEventLog("Turn " + Str(turn) + ": " + event.line);
}

// The caller must keep i and j inside the reparations table, as PayReparations does; only the
// war_matrix lookup is checked here.
int32_t ReparationAmount(int i, int j) {
  const int term = reparations(i, j, 0);
  long long amount = 0;
  // Computed wide: a large production is not cut to 16 bits, and a negative one pays nothing rather
  // than moving points from the payee to the payer.
  if (term == 1) amount = ProductionOf(i) / 4;
  // Term 1 asks a quarter of the payer's production and term 2 half; another term asks nothing.
  if (term == 2) amount = ProductionOf(i) / 2;
  if (i <= war_matrix.Upper(1) && j <= war_matrix.Upper(2) && war_matrix(i, j) == 1) amount = 0;
  // The payer gives no more than it has: production 1000 on term 1 asks 250, but with 180 points
  // in hand it pays 180. Negative points end as 0 on the next line.
  amount = std::min<long long>(amount, NationRecord.production_points(i));
  return static_cast<int32_t>(std::max<long long>(amount, 0));
}

void PayReparations() {
  const int nations = std::min<int>({nation_count, reparations.Upper(1), reparations.Upper(2),
                                     NationRecord.production_points.Upper(1)});
  // Payments take effect at once, so the order matters. A nation with 300 points that owes 250
  // each to nations 2 and 3 pays 250, then 50, and points received from a lower-numbered payer can
  // be paid on in the same pass.
  for (int i = 1; i <= nations; ++i)
    for (int j = 1; j <= nations; ++j) {
      if (reparations(i, j, 0) <= 0) continue;
      const int32_t amount = ReparationAmount(i, j);
      if (amount > 0) {
        ShowGameMessage(NameOf(i) + " pays " + NameOf(j) + " " + Str(amount) + " Production Points in Reparations.");
        NationRecord.production_points(i) -= amount;
        NationRecord.production_points(j) = ClampToInt32(static_cast<long long>(NationRecord.production_points(j)) + amount);
      }
      // The round is used up even when nothing was paid, as in war or with no points left. With 1
      // round left the payment above is the last, and clearing the term makes later passes skip
      // the pair.
      reparations(i, j, 1) = ClampToInt16(reparations(i, j, 1) - 1);
      if (reparations(i, j, 1) <= 0) reparations(i, j, 0) = 0;
    }
}
