/*
 * Counts enemy and own units in a square of hexes around a point. AssessForcesAround walks the
 * unit chains in the square and also returns class tables, power totals and the enemy's ground
 * centre. ForceBoxCounts gives just the two selected counts: it walks squares at first, then
 * builds running sums over the whole map and answers from four lookups. Those sums are a snapshot,
 * so they hold only while the units, current_nation and current_side stay as they were when the
 * sums were made.
 */
#include <algorithm>
#include <cstddef>

#include "game/computer/unit_finders.h"
#include "game/movement/map_facts.h"

namespace {

// The classes that `mode` sums into the enemy selection and into the own selection.
bool SummedEnemy(int mode, int c) {
  switch (mode) {
    case 0: return (c >= 0 && c <= 6) || c == 16 || c == 17;
    case 2: return c == 4 || c == 13;
    case 6: return c >= 11 && c <= 13;
    default: return false;
  }
}
// The own selection is narrower than the enemy one: mode 0 leaves out classes 16 and 17, and mode
// 2 selects nothing, so its own count is 0.
bool SummedOwn(int mode, int c) {
  switch (mode) {
    case 0: return c >= 0 && c <= 6;
    case 6: return c >= 11 && c <= 13;
    default: return false;
  }
}

bool OfCurrentSide(int nation) {
  return nation >= 0 && nation <= NationRecord.side.Upper() && NationRecord.side(nation) == current_side;
}

}  // namespace

// The mode affects only the two counts; the class tables and power totals take in units of other
// classes too. x and y are also outputs: they come back as the enemy's ground centre, or unchanged
// when no enemy ground unit was counted, so a caller that still needs its own hex must keep a
// copy.
void AssessForcesAround(int16_t& x, int16_t& y, VbTable<int16_t>& enemy_by_class, VbTable<int16_t>& own_by_class,
                        int16_t& enemy_count, int32_t& enemy_power, int16_t& own_count, int32_t& own_power,
                        int16_t half_size, int16_t mode) {
  // The tables hold every class the game names, even when the reference data lists fewer.
  const int classes = std::max<int>(last_class_index, 20);
  enemy_by_class.Redim(classes);
  own_by_class.Redim(classes);
  // Totals are summed wide and stored through the 16-bit clamp: a big box must not wrap a count.
  long long enemy_selection = 0, own_selection = 0, enemy_total = 0, own_total = 0;
  long long sum_x = 0, sum_y = 0, ground_enemies = 0;
  auto count = [&](int u, bool enemy) {
    const int c = unit_table(u, UnitField::clss);
    // The power words are the unit's soft and hard attack, which re-equipping fills.
    const long long power =
        (unit_table(u, UnitField::soft_attack) + unit_table(u, UnitField::morale_state)) / 2 *
        static_cast<long long>(unit_table(u, UnitField::strength));
    VbTable<int16_t>& by_class = enemy ? enemy_by_class : own_by_class;
    // A class outside the table is left out of the class counts, though its power has still to be
    // added below. The count stops at 32767 instead of wrapping.
    if (c >= 0 && c <= classes && by_class(c) < INT16_MAX) ++by_class(c);
    if (enemy) {
      enemy_total += power;
      if (SummedEnemy(mode, c)) ++enemy_selection;
    } else {
      own_total += power;
      if (SummedOwn(mode, c)) ++own_selection;
    }
  };
  // Ground units with a full strength of 1 or less are passed over. Own units here are those of
  // the current side, and each enemy unit adds its hex once, so a tall stack pulls the centre
  // towards itself. The visitor returns false throughout so that the walk goes on to the end of
  // the chain.
  auto ground_chain = [&](int head, int hx, int hy) {
    AnyUnitInChain(head, [&](int u) {
      if (unit_table(u, UnitField::full_strength) <= 1) return false;
      const int nation = unit_table(u, UnitField::nation);
      if (AtWar(nation, current_nation) == 1) {
        count(u, true);
        sum_x += hx;
        sum_y += hy;
        ++ground_enemies;
      } else if (OfCurrentSide(nation)) {
        count(u, false);
      }
      return false;
    });
  };
  // Aircraft have no full-strength test, count as own by alliance instead of by side, and do not
  // shift the centre.
  auto air_chain = [&](int head) {
    AnyUnitInChain(head, [&](int u) {
      const int nation = unit_table(u, UnitField::nation);
      if (AtWar(nation, current_nation) == 1) count(u, true);
      else if (Allied(nation, current_nation) == 1) count(u, false);
      return false;
    });
  };
  const int x0 = std::max(0, x - half_size), x1 = std::min<int>(map_max_x, x + half_size);
  const int y0 = std::max(0, y - half_size), y1 = std::min<int>(map_max_y, y + half_size);
  // Reading storage directly skips the table's own indexing, so both stacks must first be shown to
  // reach the far corner of the square; otherwise the slower indexed loop is used.
  const auto covers = [&](const VbTable<int16_t>& stack) {
    return stack.Dimensions() == 2 && stack.Upper(1) >= x1 && stack.Upper(2) >= y1;
  };
  if (covers(ground_stack.Table()) && covers(air_stack)) {
    // Most hexes of a big box are empty: the stack heads are read row by row straight from storage (the
    // first index runs fastest), and only the chains that stand there are walked. Every total is a sum
    // and every class count a capped count, so the order of the hexes changes nothing.
    const size_t ground_stride = static_cast<size_t>(ground_stack.Upper(1)) + 1;
    const size_t air_stride = static_cast<size_t>(air_stack.Upper(1)) + 1;
    for (int hy = y0; hy <= y1; ++hy) {
      const int16_t* ground_row = ground_stack.data() + ground_stride * static_cast<size_t>(hy);
      const int16_t* air_row = air_stack.data() + air_stride * static_cast<size_t>(hy);
      for (int hx = x0; hx <= x1; ++hx) {
        if (ground_row[hx] != 0) ground_chain(ground_row[hx], hx, hy);
        if (air_row[hx] != 0) air_chain(air_row[hx]);
      }
    }
  } else {
    for (int hx = x0; hx <= x1; ++hx)
      for (int hy = y0; hy <= y1; ++hy) {
        ground_chain(ground_stack(hx, hy), hx, hy);
        air_chain(air_stack(hx, hy));
      }
  }
  enemy_count = static_cast<int16_t>(std::min<long long>(enemy_selection, INT16_MAX));
  own_count = static_cast<int16_t>(std::min<long long>(own_selection, INT16_MAX));
  enemy_power = static_cast<int32_t>(std::clamp<long long>(enemy_total, INT32_MIN, INT32_MAX));
  own_power = static_cast<int32_t>(std::clamp<long long>(own_total, INT32_MIN, INT32_MAX));
  // The mean is weighted by units and cut to a whole hex: two enemies at x 10 and one at 14 give
  // 34 / 3 = 11.
  if (ground_enemies > 0) {
    x = static_cast<int16_t>(sum_x / ground_enemies);
    y = static_cast<int16_t>(sum_y / ground_enemies);
  }
}

// Builds tables in which the cell at column cx and row cy holds the total of the hexes with x
// below cx and y below cy. On failure columns_ is not touched, so Count goes on walking squares.
// The unit tests in the loops must match those of AssessForcesAround, or the counts would change
// when Count switches method.
bool ForceBoxCounts::MakeSums() {
  const auto spans = [](const VbTable<int16_t>& stack) {
    return stack.Dimensions() == 2 && stack.Upper(1) >= map_max_x && stack.Upper(2) >= map_max_y;
  };
  if (map_max_x < 0 || map_max_y < 0 || !spans(ground_stack.Table()) || !spans(air_stack)) return false;
  columns_ = map_max_x + 1;
  rows_ = map_max_y + 1;
  // One extra row and column of zeros lets a square touching the map's left or top edge use the
  // same formula as the others.
  const size_t width = static_cast<size_t>(columns_) + 1;
  enemy_.assign(width * (static_cast<size_t>(rows_) + 1), 0);
  own_.assign(enemy_.size(), 0);
  const size_t ground_stride = static_cast<size_t>(ground_stack.Upper(1)) + 1;
  const size_t air_stride = static_cast<size_t>(air_stack.Upper(1)) + 1;
  for (int hy = 0; hy < rows_; ++hy) {
    const int16_t* ground_row = ground_stack.data() + ground_stride * static_cast<size_t>(hy);
    const int16_t* air_row = air_stack.data() + air_stride * static_cast<size_t>(hy);
    int32_t enemy_run = 0, own_run = 0;  // this row's hexes so far
    for (int hx = 0; hx < columns_; ++hx) {
      AnyUnitInChain(ground_row[hx], [&](int u) {
        if (unit_table(u, UnitField::full_strength) <= 1) return false;
        const int nation = unit_table(u, UnitField::nation), c = unit_table(u, UnitField::clss);
        if (AtWar(nation, current_nation) == 1) enemy_run += SummedEnemy(mode_, c);
        else if (OfCurrentSide(nation)) own_run += SummedOwn(mode_, c);
        return false;
      });
      AnyUnitInChain(air_row[hx], [&](int u) {
        const int nation = unit_table(u, UnitField::nation), c = unit_table(u, UnitField::clss);
        if (AtWar(nation, current_nation) == 1) enemy_run += SummedEnemy(mode_, c);
        else if (Allied(nation, current_nation) == 1) own_run += SummedOwn(mode_, c);
        return false;
      });
      const size_t at = (static_cast<size_t>(hy) + 1) * width + static_cast<size_t>(hx) + 1;
      // The cell above covers the earlier rows and the run adds this row. With hex counts 1, 0
      // over 2, 1, the last cell is 1 + 3 = 4.
      enemy_[at] = enemy_[at - width] + enemy_run;
      own_[at] = own_[at - width] + own_run;
    }
  }
  return true;
}

// x and y are copies here, so the centre worked out by AssessForcesAround does not reach the
// caller.
void ForceBoxCounts::Count(int16_t x, int16_t y, int16_t half_size, int16_t& enemy_count, int16_t& own_count) {
  const int x0 = std::max(0, x - half_size), x1 = std::min<int>(map_max_x, x + half_size);
  const int y0 = std::max(0, y - half_size), y1 = std::min<int>(map_max_y, y + half_size);
  if (columns_ == 0) {
    // Sums over the map cost about one square as big as the map: they are made once the squares
    // counted one by one would have paid for them.
    const long long square = x0 <= x1 && y0 <= y1 ? static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) : 0;
    const long long map = static_cast<long long>(map_max_x + 1) * (map_max_y + 1);
    // On a map of 100 by 80 hexes, squares of 25 by 25 cost 625 each: twelve are walked, 7500 in
    // all, and the thirteenth would pass 8000, so the sums are made. If they cannot be made, this
    // square is walked as before.
    if (hexes_counted_ + square <= map || !MakeSums()) {
      hexes_counted_ += square;
      VbTable<int16_t> enemy_by_class, own_by_class;
      int32_t enemy_power = 0, own_power = 0;
      AssessForcesAround(x, y, enemy_by_class, own_by_class, enemy_count, enemy_power, own_count, own_power,
                         half_size, mode_);
      return;
    }
  }
  // A square wholly off the map has crossed bounds, which the corner formula could not handle.
  if (x0 > x1 || y0 > y1) {
    enemy_count = own_count = 0;
    return;
  }
  const size_t width = static_cast<size_t>(columns_) + 1;
  const auto box = [&](const std::vector<int32_t>& sums) {
    const auto at = [&](int cx, int cy) {
      return static_cast<long long>(sums[static_cast<size_t>(cy) * width + static_cast<size_t>(cx)]);
    };
    // Takes the total up to the far corner, removes the part to the left and the part above, and
    // adds back the corner removed twice: 20 - 8 - 7 + 3 = 8.
    return at(x1 + 1, y1 + 1) - at(x0, y1 + 1) - at(x1 + 1, y0) + at(x0, y0);
  };
  enemy_count = static_cast<int16_t>(std::min<long long>(box(enemy_), INT16_MAX));
  own_count = static_cast<int16_t>(std::min<long long>(box(own_), INT16_MAX));
}
