#pragma once
// The rules behind the force review window: which units of the side to move (or of one of its nations)
// it lists and in which order, the per-class counts beside them, the medals of a unit's experience and
// the figures of its statistics panel. Every listing keeps only live units (strength above 0).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Highest class that has a row of its own in the review (20, the leaders).
inline constexpr int kReviewClassRowMax = 20;
// The two rows under the class rows: the total (21) and its heading (22).
inline constexpr int kReviewTotalRow = 21;
inline constexpr int kReviewHeadingRow = 22;

// Which units a listing looks at: the whole side to move, or `current_nation` alone.
enum class ReviewScope { kWholeSide, kSingleNation };

// The whole side to move, nation by nation in nation order, each nation's units in index order.
std::vector<int16_t> ReviewSideUnits();
// The units of `current_nation` whose full strength is above 1, in index order.
std::vector<int16_t> ReviewNationUnits();
// The units of class c: of `current_nation` with full strength above 1, or of the whole side nation by
// nation (any full strength).
std::vector<int16_t> ReviewClassUnits(ReviewScope scope, int clss);
// Class by class (0 to last_class_index), then nation, then index; units of full strength above 1 only.
std::vector<int16_t> ReviewUnitsByClass(ReviewScope scope);
// Ascending by the 20-character name, byte by byte (upper case first), equal names in index order. The
// whole side here means the units whose own side is the side to move.
std::vector<int16_t> ReviewUnitsByName(ReviewScope scope);

// The texts of the count column (Label2) a listing writes: an entry for each row it fills, "" for the
// rows it leaves as they were, plus which rows those are.
struct ReviewCountRows {
  std::array<std::string, kReviewHeadingRow + 1> text;  // by row 0 to 22
  std::array<bool, kReviewHeadingRow + 1> written{};    // true for the rows the listing fills
};
// The whole side's rows: count and factors per class ("3 (24)") for the classes with a row, the count
// of classes 0 to 14 with the factors of every class in the total row, and the heading.
ReviewCountRows SideCountRows(const std::vector<int16_t>& units);
// One nation's rows: the count per class for the classes with a row (air transports not counted), the
// count of classes 0 to 14 in the total row, and the heading.
ReviewCountRows NationCountRows(const std::vector<int16_t>& units);

// The heights (1 to 12 pixels) of the medals drawn for an experience, first medal first: a full medal
// for each 100 (five at most), then one part medal for the rest, at most 9 high; nothing after it.
std::vector<int> MedalHeights(int experience);

// The three icon cells of a row of the list (0: no second or small icon).
struct ReviewIcons {
  int main = 0;    // the big picture
  int second = 0;  // drawn beside it: a train's load, or the unit a transport pulls
  int small = 0;   // drawn small at its left: the unit itself or its carrier
};
// The icons the list shows for unit u.
ReviewIcons ReviewIconsOf(int16_t u);

// The texts of the statistics panel for unit u, Label3(0) to Label3(17); "" where the label keeps its
// caption (9 always, 6 for a unit that is not a leader).
std::array<std::string, 18> UnitStatisticsTexts(int16_t u);
