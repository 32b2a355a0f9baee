/*
 * Decides an offer of peace between two nations and records its terms. SubmitPeaceOffer reads
 * peace_suer and peace_victor, which must be set before the call, and settles the verdict; unless
 * the offer is rejected, it then clears the war entries, except for total war, and appends the
 * ticked terms for the victor or for each nation of its side.
 */
#include "game/turns/peace_talks.h"

#include <algorithm>

#include "game/data/tables.h"
#include "game/turns/war_and_sides.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

int16_t peace_suer = 0;
int16_t peace_victor = 0;
VbTable<int16_t> peace_terms;

namespace {

int NationsHeld() {
  return std::min({static_cast<int>(nation_count), war_matrix.Upper(1), war_matrix.Upper(2), NationRecord.side.Upper(1),
                   NationRecord.victory_points.Upper(1)});
}
bool IsNation(int n) { return n >= 1 && n <= NationsHeld(); }

void EndWar(int a, int b) { war_matrix(a, b) = war_matrix(b, a) = 0; }

void AppendTerm(int suer, int victor, int code) {
  // A table not yet sized gets its row 0 first, because the number of rows recorded is read from
  // there.
  if (peace_terms.Upper(1) < 0) peace_terms.Redim(0, 2);
  const int n = peace_terms(0, 0) + 1;
  // The table is of 16-bit rows: past the last row number nothing more is recorded.
  if (n > 32767) return;
  peace_terms.RedimPreserve(n, 2);
  peace_terms(n, 0) = static_cast<int16_t>(suer);
  peace_terms(n, 1) = static_cast<int16_t>(victor);
  peace_terms(n, 2) = static_cast<int16_t>(code);
  peace_terms(0, 0) = static_cast<int16_t>(n);
}

void AppendTerms(int suer, int victor, const PeaceOffer& offer) {
  for (int k = 0; k < kConditionalTerms; ++k)
    if (offer.conditional[static_cast<size_t>(k)]) AppendTerm(suer, victor, 10 + k);
  for (int k = 0; k < kUnconditionalTerms; ++k)
    if (offer.unconditional[static_cast<size_t>(k)]) AppendTerm(suer, victor, 20 + k);
}

}  // namespace

bool VictorStandsAlone(int16_t victor) { return IsNation(victor) && StandsOnOwnSide(victor); }

PeaceVerdict SubmitPeaceOffer(const PeaceOffer& offer) {
  const int suer = peace_suer, victor = peace_victor;
  if (!IsNation(suer) || !IsNation(victor)) return PeaceVerdict::kNone;
  PeaceVerdict verdict = PeaceVerdict::kNone;
  switch (offer.kind) {
    case kConditionalSurrender:
      verdict = PeaceVerdict::kAccepted;
      break;
    case kUnconditionalSurrender: {
      const int r = static_cast<int>(Int(100 * Rnd())) + 1;
      // With r from 1 to 100, a suer at -50 points is accepted for r up to 29; at -21 or better no
      // roll is low enough, and at -121 or worse every roll is.
      verdict = r + NationRecord.victory_points(suer) < -20 ? PeaceVerdict::kAccepted : PeaceVerdict::kRejected;
      break;
    }
    default:
      break;
  }
  if (verdict == PeaceVerdict::kRejected) return verdict;
  const bool peace = offer.kind != kTotalWar;
  if (peace) EndWar(suer, victor);
  if (VictorStandsAlone(static_cast<int16_t>(victor))) {
    AppendTerms(suer, victor, offer);
  } else {
    const int side = NationRecord.side(victor);
    // The victor is met in this loop too, as a nation of its own side; 2 ticked terms offered to a
    // side of 3 nations make 6 rows.
    for (int j = 1; j <= NationsHeld(); ++j) {
      if (NationRecord.side(j) != side) continue;
      if (peace) EndWar(suer, j);
      AppendTerms(suer, j, offer);
    }
  }
  return verdict;
}
