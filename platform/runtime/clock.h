#pragma once
// The clock: the millisecond tick count, the seconds timer, dates of the game calendar, and busy waits.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

// A calendar date with a time of day, to the second (the game clock and the machine's date).
class DateTime {
 public:
  // Midnight of 1 January 1970.
  DateTime() = default;
  // The given count of seconds after midnight of 1 January 1970.
  static DateTime FromSeconds(std::int64_t seconds) { return DateTime(seconds); }
  // Seconds after midnight of 1 January 1970.
  std::int64_t Seconds() const { return seconds_; }
  // The year, the month (1 January to 12), the day of the month (1 to 31).
  int Year() const;
  int Month() const;
  int Day() const;
  // The hour (0 to 23), minute and second of the time of day.
  int Hour() const;
  int Minute() const;
  int Second() const;
  // The day of the week, 1 Sunday to 7 Saturday.
  int Weekday() const;
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t seconds) : seconds_(seconds) {}
  std::int64_t seconds_ = 0;
};

// A date from its numbers; a month or day beyond its range rolls into the next (13/1 is January of the
// next year, 2/30 is 1 or 2 March); a year of 0 to 29 means 2000 to 2029, 30 to 99 means 1930 to 1999.
DateTime DateFromNumbers(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// A date from the text "m/d/y hh:mm" (month first, whatever the machine's language; the time and its
// seconds may be left out); nothing when the text is no such date.
std::optional<DateTime> DateFromText(const std::string& text);
// The date `minutes` later (earlier when negative).
DateTime AddMinutes(const DateTime& date, std::int64_t minutes);
// The date written with a pattern of d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn, s, ss
// ("mm" after an hour means minutes), other signs as they stand: "mmmm d, yyyy" gives "June 6, 1944",
// "dd mmm, yyyy" "06 Jun, 1944", "hh:mm" "06:00". Month and day names are English.
std::string FormatDate(const DateTime& date, const std::string& pattern);

// The machine's date and time now (or the test clock's).
DateTime Now();
// Milliseconds counted since the program started, for waits and timing read-outs.
std::int64_t GetTickCount();
// Seconds since midnight, with the fraction (goes back to 0 when the day changes).
double Timer();
// Waits without serving any window event until `milliseconds` have passed; also ends when the time of
// day passes midnight, so no wait can hang.
void BusyWaitMilliseconds(std::int64_t milliseconds);

// Test hook: while on, every read of the clock advances it by 50 ms, so busy waits end at once.
void SetInstantWaits(bool on);
// Test hook: the clock stands at `start` and moves only as instant waits move it (whether they are on or not).
void SetClockForTests(const DateTime& start);
// Test hook: back to the machine's clock (instant waits stay as they were set).
void UseMachineClock();
