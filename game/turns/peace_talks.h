#pragma once
// The peace talks between nations: a nation at war (the suer) offers peace to another (the victor), or
// to the victor's whole alliance side, in one of four kinds, with terms chosen from two lists. The
// peace negotiations window `Form9` gathers the offer; the rules here decide it and record its terms.
// The terms recorded bind nothing further in the game.

#include <array>
#include <cstdint>

#include "platform/runtime/vb_table.h"

// The nation that last sued for peace (0 none); the home-objective selection hands that nation's
// objectives to the side that chooses.
extern int16_t peace_suer;
// The nation sued for peace (0 none).
extern int16_t peace_victor;

// The kinds of peace offer.
enum PeaceOfferKind : int16_t {
  kInformalPeace = 0,           // "Informal": hostilities cease, control stays as it is
  kConditionalSurrender = 1,    // "Conditional": always accepted, up to 2 terms
  kUnconditionalSurrender = 2,  // "Un-Conditional": accepted on a roll, up to 3 terms
  kTotalWar = 3,                // "Total War": no peace at all
};

// Conditional terms the suer may offer (at most this many), and unconditional ones.
inline constexpr int kConditionalTermLimit = 2;
inline constexpr int kUnconditionalTermLimit = 3;
// How many term boxes each kind has.
inline constexpr int kConditionalTerms = 7;
inline constexpr int kUnconditionalTerms = 10;

// An offer as the window leaves it.
struct PeaceOffer {
  int16_t kind = kInformalPeace;                           // PeaceOfferKind; informal when none was chosen
  std::array<bool, kConditionalTerms> conditional{};       // ticked conditional terms 0..6 (code 10 + k)
  std::array<bool, kUnconditionalTerms> unconditional{};   // ticked unconditional terms 0..9 (code 20 + k)
};

// The answer to an offer.
enum class PeaceVerdict { kNone, kAccepted, kRejected };

// (row 0..n, 0..2): row 0's first value is the number n of rows recorded; rows 1..n hold (suing nation,
// victor nation, term code). Kept for the whole run; not saved with the game.
extern VbTable<int16_t> peace_terms;

// True when the victor stands on its own side (so the offer goes to it alone, not to its side).
bool VictorStandsAlone(int16_t victor);
// Decides the offer of peace_suer to peace_victor: an informal or conditional offer is accepted, an
// unconditional one when a roll of 100 plus the suer's victory points is below -20, total war is no
// peace. An accepted offer ends the war with the victor (or with every nation of its alliance side) and
// records the ticked terms once per nation the offer went to; total war records them without peace. A
// rejected offer changes nothing. Informal and total-war offers give no verdict.
PeaceVerdict SubmitPeaceOffer(const PeaceOffer& offer);
