/*
 * Checks the clock, its waits, and the reading and printing of dates. The wait tests first set a
 * fixed date and then turn on instant waits, after which reading the clock moves it on, so elapsed
 * times are checked within ranges. The date tests run tables of cases and need no set clock.
 */
#include "platform/runtime/clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class Clock : public testing::Test {
 protected:
  // The set clock and the instant waits outlive a test, so both are undone here; otherwise a later
  // test in the same process would run on a stopped or shifted clock.
  void TearDown() override {
    SetInstantWaits(false);
    UseMachineClock();
  }
};

TEST_F(Clock, InstantWaitsEndAtOnceAndStepTheClock) {
  SetClockForTests(DateFromNumbers(1944, 6, 6, 6, 0));
  SetInstantWaits(true);
  const std::int64_t start = GetTickCount();
  // The second reading is itself a step of 50 ms, which is why the checks below allow some slack
  // above 2000.
  EXPECT_EQ(GetTickCount() - start, 50);
  BusyWaitMilliseconds(2000);
  EXPECT_GE(GetTickCount() - start, 2000);
  EXPECT_LT(GetTickCount() - start, 2300);
  EXPECT_NEAR(Timer(), 6 * 3600 + 2.2, 0.3);
  EXPECT_EQ(FormatDate(Now(), "m/d/yyyy hh:nn"), "6/6/1944 06:00");
}

TEST_F(Clock, AWaitThatSpansMidnightEnds) {
  SetClockForTests(DateFromNumbers(1944, 6, 6, 23, 59, 59));
  SetInstantWaits(true);
  const double before = Timer();
  EXPECT_GT(before, 86399.0);
  BusyWaitMilliseconds(60 * 60 * 1000);  // an hour, but the day changes after a second
  // Had the whole hour passed, Timer would stand near 3599; a value under 2 shows that the wait
  // ended just after midnight, when Timer starts again from zero.
  EXPECT_LT(Timer(), 2.0);
  EXPECT_EQ(Now().Day(), 7);
}

TEST_F(Clock, DatesFromTextWhateverTheMachinesLanguage) {
  struct Case {
    const char* text;
    const char* written;  // as "yyyy-mm-dd hh:nn:ss", or nullptr when refused
  };
  // Text is read month first. A day too high for its month rolls over, as 2/30/1944 becomes March
  // 1 in a leap year, but month 13 or hour 25 is refused.
  const Case cases[] = {
      {"6/6/1944 06:00", "1944-06-06 06:00:00"},
      {"12/31/1999 23:59:30", "1999-12-31 23:59:30"},
      {"1/2/44", "1944-01-02 00:00:00"},
      {" 9/1/1939  04:45 ", "1939-09-01 04:45:00"},
      {"2/30/1944 06:00", "1944-03-01 06:00:00"},
      {"11-11-1918 11:00", "1918-11-11 11:00:00"},
      {"13/1/1944", nullptr},
      {"6/6", nullptr},
      {"6/6/1944 25:00", nullptr},
      {"June 6, 1944", nullptr},
      {"6/6/1944 06:00x", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DateTime> date = DateFromText(c.text);
    ASSERT_EQ(date.has_value(), c.written != nullptr);
    if (date) {
      EXPECT_EQ(FormatDate(*date, "yyyy-mm-dd hh:nn:ss"), c.written);
    }
  }
}

TEST_F(Clock, DatesRollOverAndPrintAsTheGameShowsThem) {
  struct Case {
    DateTime date;
    const char* pattern;
    const char* text;
  };
  // Numbers are more lenient than text: month 13 becomes January of the next year, and day 0 the
  // last day of the month before. In a pattern, mm straight after hh means minutes, not the month.
  const Case cases[] = {
      {DateFromNumbers(1944, 6, 6, 6, 0), "mmmm d, yyyy", "June 6, 1944"},
      {DateFromNumbers(1944, 6, 6, 6, 0), "dd mmm, yyyy", "06 Jun, 1944"},
      {DateFromNumbers(1944, 6, 6, 6, 5), "hh:mm", "06:05"},
      {DateFromNumbers(1944, 6, 6), "dddd m/d/yy", "Tuesday 6/6/44"},
      {AddMinutes(DateFromNumbers(1944, 12, 31, 23, 0), 90), "yyyy-mm-dd hh:nn", "1945-01-01 00:30"},
      {AddMinutes(DateFromNumbers(1944, 3, 1, 0, 30), -60), "mmm d hh:nn", "Feb 29 23:30"},
      {AddMinutes(DateFromNumbers(1944, 6, 6, 6, 0), 240), "h:nn", "10:00"},
      {DateFromNumbers(1944, 13, 1), "yyyy-mm-dd", "1945-01-01"},
      {DateFromNumbers(1943, 2, 29), "yyyy-mm-dd", "1943-03-01"},
      {DateFromNumbers(1944, 1, 0), "yyyy-mm-dd", "1943-12-31"},
      {DateFromNumbers(1900, 3, 1), "dddd", "Thursday"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDate(c.date, c.pattern), c.text) << c.pattern;
  EXPECT_LT(DateFromNumbers(1944, 6, 6), DateFromNumbers(1944, 6, 7));
}

}  // namespace
