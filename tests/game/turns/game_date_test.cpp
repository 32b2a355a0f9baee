#include "game/turns/game_date.h"

#include <gtest/gtest.h>

#include "game/data/game_state.h"

namespace {

// The date routines of the scenario's length, on the game's words, put back after each test.
class GameDate : public testing::Test {
 protected:
  void TearDown() override {
    turn = last_turn = 0;
    start_day = start_month = 0;
    start_year = year_cap = 0;
    turn_length = 0;
    turn_length_reset = false;
  }
};

// The last year of equipment on offer: the scenario's days counted in 360-day years from its start.
TEST_F(GameDate, TheEndYearCountsYearsOf360Days) {
  const struct {
    double length;
    int turns, start, cap;
  } cases[] = {{1, 359, 1941, 1941}, {1, 360, 1941, 1942}, {5, 100, 1941, 1942}, {0.4, 1000, 1944, 1945},
               {0, 500, 1939, 1939}, {7, 104, 1939, 1941}};
  for (const auto& c : cases) {
    turn_length = c.length;
    last_turn = static_cast<int16_t>(c.turns);
    start_year = static_cast<int16_t>(c.start);
    ComputeEndYear();
    EXPECT_EQ(year_cap, c.cap) << c.length << " x " << c.turns;
  }
}

// The date of a turn in 30-day months, counted in turns past the start date; a turn length of 0 becomes
// 1 for good, and one that rounds to 0 counts as 1 in its divisions instead of dividing by zero.
TEST_F(GameDate, TheGameDateOfATurn) {
  const struct {
    double length;
    int turn, month, day, year;
    double length_after;
  } cases[] = {
      {1, 40, 4, 15, 1942, 1},       // the start 5 March 1942: one month and ten turns on
      {1, 400, 4, 15, 1943, 1},      // a year and a month on
      {0, 40, 4, 15, 1942, 1},       // a length of 0 is 1 from now on
      {0.4, 40, 3, 45, 1942, 0.4},   // 16 days: no whole month, the day counted in turns
      {30, 13, 4, 5, 1943, 30},      // months of one turn: a year and a month
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.length << " turn " << c.turn);
    turn_length = c.length;
    turn = static_cast<int16_t>(c.turn);
    start_day = 5;
    start_month = 3;
    start_year = 1942;
    int16_t turns = 0, month_out = 0, day_out = 0, year_out = 0;
    ComputeGameDate(turns, month_out, day_out, year_out);
    EXPECT_EQ(month_out, c.month);
    EXPECT_EQ(day_out, c.day);
    EXPECT_EQ(year_out, c.year);
    EXPECT_EQ(turn_length, c.length_after);
  }
}

}  // namespace
