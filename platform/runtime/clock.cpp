/*
 * Gives the program its local date, time of day and millisecond ticks, and converts between dates
 * and seconds counted from 1970 in the local calendar. Now, Timer, GetTickCount and
 * BusyWaitMilliseconds all go through ReadElapsedMs, which shares one ClockState and, with instant
 * waits or the test clock on, moves time forward by a fixed step at each read. Reading the clock
 * therefore changes it in those modes, and the number of reads matters. The date methods and text
 * conversions hold no state and rest on DaysFromCivil, CivilFromDays and FloorDivide.
 */
#include "platform/runtime/clock.h"

#include <array>
#include <cctype>
#include <chrono>
#include <ctime>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// What one clock read adds in the stepping modes; it must stay above zero, or a wait on the test
// clock would never end.
constexpr std::int64_t kInstantWaitStepMs = 50;

const std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
const std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};

// Days from 1 January 1970 to the given date of the (proleptic) Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  year -= month <= 2;
  // Rounds down for negative years too: year -1 gives era -1 and year_of_era 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t year_of_era = year - era * 400;
  // March is month 0 here, and (153 * m + 2) / 5 gives the days before month m: 0 for March, 31
  // for April, 61 for May.
  const std::int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era of 400 years has 146097 days. For 1 January 1970 the sum is 4 * 146097 + 135080 =
  // 719468, so the result is 0.
  return era * 146097 + day_of_era - 719468;
}

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, through the same March-based years and 400-year eras.
CivilDate CivilFromDays(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t day_of_era = days - era * 146097;
  // Takes out the leap days before dividing, so that the last day of a leap year stays in its
  // year: day 1460 gives (1460 - 1) / 365 = 3, and comes out below as 29 February.
  const std::int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t month_index = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * month_index + 2) / 5 + 1);
  const int month = static_cast<int>(month_index < 10 ? month_index + 3 : month_index - 9);
  return {year_of_era + era * 400 + (month <= 2), month, day};
}

// Rounds towards minus infinity where C++ division rounds towards zero. One second before 1970 is
// thus on day -1 at 23:59:59, not on day 0 with a negative time.
std::int64_t FloorDivide(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The two flags are independent: instant waits add to the machine's clock, while the test clock
// replaces it.
struct ClockState {
  bool instant_waits = false;
  bool test_clock = false;
  std::int64_t test_start_ms = 0;  // the test clock's date, in ms since 1970
  std::int64_t advanced_ms = 0;    // what instant waits have added
  // Taken when State is first called, as the state is built then.
  std::chrono::steady_clock::time_point program_start = std::chrono::steady_clock::now();
};

ClockState& State() {
  static ClockState state;
  return state;
}

// Milliseconds since the program started, moved on by instant waits; one read is one step.
std::int64_t ReadElapsedMs() {
  ClockState& state = State();
  // The test clock stands still but for these steps, so it always takes them: no wait can hang on it.
  if (state.instant_waits || state.test_clock) state.advanced_ms += kInstantWaitStepMs;
  if (state.test_clock) return state.advanced_ms;
  const auto elapsed = std::chrono::steady_clock::now() - state.program_start;
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() + state.advanced_ms;
}

// The local date and time now, in ms since 1970 of the local calendar.
std::int64_t LocalNowMs() {
  ClockState& state = State();
  if (state.test_clock) return state.test_start_ms + ReadElapsedMs();
  ReadElapsedMs();  // counts as a read for instant waits
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // Local time differs from the system clock in whole seconds, so the fraction can be taken from
  // the system clock directly.
  const std::int64_t milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  const std::int64_t days = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return (days * kSecondsPerDay + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000 + milliseconds +
         state.advanced_ms;
}

std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A date field by the length of its pattern letters: 1 the number, 2 two digits, 3 the short name, 4 the name.
std::string NumberOrName(std::size_t letters, int number, const std::string& name) {
  if (letters == 1) return std::to_string(number);
  if (letters == 2) return TwoDigits(number);
  return letters == 3 ? name.substr(0, 3) : name;
}

}  // namespace

int DateTime::Year() const { return static_cast<int>(CivilFromDays(FloorDivide(seconds_, kSecondsPerDay)).year); }
int DateTime::Month() const { return CivilFromDays(FloorDivide(seconds_, kSecondsPerDay)).month; }
int DateTime::Day() const { return CivilFromDays(FloorDivide(seconds_, kSecondsPerDay)).day; }
int DateTime::Hour() const {
  return static_cast<int>((seconds_ - FloorDivide(seconds_, kSecondsPerDay) * kSecondsPerDay) / 3600);
}
int DateTime::Minute() const { return static_cast<int>((seconds_ - FloorDivide(seconds_, 3600) * 3600) / 60); }
int DateTime::Second() const { return static_cast<int>(seconds_ - FloorDivide(seconds_, 60) * 60); }
int DateTime::Weekday() const {
  // 1 January 1970 was a Thursday (5).
  const std::int64_t days = FloorDivide(seconds_, kSecondsPerDay);
  // Sunday is 1 and Saturday 7. Day 0 gives 4 + 1 = 5, and day -1 gives 4, a Wednesday.
  return static_cast<int>((days + 4) - FloorDivide(days + 4, 7) * 7) + 1;
}

// Values out of range carry over instead of failing: month 13 of 2023 is January 2024, month 0 is
// December 2022, and day 0 is the last day of the month before.
DateTime DateFromNumbers(int year, int month, int day, int hour, int minute, int second) {
  std::int64_t full_year = year;
  // Years 0 to 29 fall in 2000 to 2029, and 30 to 99 in 1930 to 1999.
  if (full_year >= 0 && full_year <= 99) full_year += full_year <= 29 ? 2000 : 1900;
  const std::int64_t months = full_year * 12 + (month - 1);
  const std::int64_t days =
      DaysFromCivil(FloorDivide(months, 12), static_cast<int>(months - FloorDivide(months, 12) * 12) + 1, 1) +
      (day - 1);
  return DateTime::FromSeconds(days * kSecondsPerDay + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second);
}

std::optional<DateTime> DateFromText(const std::string& text) {
  // Fields: month, day, year, then optionally hour, minute, second.
  std::array<int, 6> fields{};
  int count = 0;
  std::size_t i = 0;
  const auto skip_blanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  skip_blanks();
  while (count < 6) {
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    int value = 0;
    int digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      // Four digits at most also keep the value far from overflowing an int.
      if (++digits > 4) return std::nullopt;
      value = value * 10 + (text[i++] - '0');
    }
    fields[count++] = value;
    if (count == 3) {
      // Blanks part the year from the hour; they are skipped here so that a date with trailing
      // blanks ends cleanly.
      skip_blanks();
      if (i >= text.size()) break;
      continue;
    }
    if (i >= text.size()) break;
    const char separator = text[i];
    if (count < 3 && separator != '/' && separator != '-') return std::nullopt;
    if (count > 3 && separator != ':') break;
    ++i;
  }
  skip_blanks();
  // A count of 4 is an hour without minutes, which is refused, as is text left over after the last
  // field.
  if (i != text.size() || (count != 3 && count != 5 && count != 6)) return std::nullopt;
  const int month = fields[0], day = fields[1], year = fields[2];
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  if (fields[3] > 23 || fields[4] > 59 || fields[5] > 59) return std::nullopt;
  return DateFromNumbers(year, month, day, fields[3], fields[4], fields[5]);
}

DateTime AddMinutes(const DateTime& date, std::int64_t minutes) {
  return DateTime::FromSeconds(date.Seconds() + minutes * 60);
}

std::string FormatDate(const DateTime& date, const std::string& pattern) {
  std::string text;
  // Tells minutes from months: in "mm/dd hh:mm" the first "mm" is the month, the second the
  // minute.
  bool after_hour = false;
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[i])));
    std::size_t run = 1;
    while (i + run < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[i + run])) == c) ++run;
    switch (c) {
      case 'd':
        text += NumberOrName(run, date.Day(), kDayNames[date.Weekday() - 1]);
        break;
      case 'm':
        // Right after an hour, "m" and "mm" are minutes.
        text += after_hour && run <= 2 ? NumberOrName(run, date.Minute(), "")
                                       : NumberOrName(run, date.Month(), kMonthNames[date.Month() - 1]);
        break;
      case 'y':
        // The remainder is negative for years before 0; adding 100 brings it back to 0 to 99.
        text += run <= 2 ? TwoDigits(((date.Year() % 100) + 100) % 100) : std::to_string(date.Year());
        break;
      case 'h':
        text += run == 1 ? std::to_string(date.Hour()) : TwoDigits(date.Hour());
        break;
      case 'n':
        text += run == 1 ? std::to_string(date.Minute()) : TwoDigits(date.Minute());
        break;
      case 's':
        text += run == 1 ? std::to_string(date.Second()) : TwoDigits(date.Second());
        break;
      default:
        // Copied from the pattern itself, not from c, to keep the case of the letters.
        text += pattern.substr(i, run);
        break;
    }
    // Separators leave the flag alone, so it outlasts the colon in "hh:mm"; the next letter run
    // clears it unless it is an hour.
    if (std::isalpha(static_cast<unsigned char>(c))) after_hour = c == 'h';
    i += run;
  }
  return text;
}

DateTime Now() { return DateTime::FromSeconds(FloorDivide(LocalNowMs(), 1000)); }

std::int64_t GetTickCount() { return ReadElapsedMs(); }

// Seconds since local midnight with their fraction, falling back to 0 when the day changes.
double Timer() {
  const std::int64_t now = LocalNowMs();
  return static_cast<double>(now - FloorDivide(now, kSecondsPerDay * 1000) * kSecondsPerDay * 1000) / 1000.0;
}

// Each round reads the clock twice, which is 100 ms on the test clock: a wait of 1000 ms ends at
// the tenth check. A wait of 0 or less ends at the first.
void BusyWaitMilliseconds(std::int64_t milliseconds) {
  const std::int64_t start_tick = GetTickCount();
  const double start_time = Timer();
  for (;;) {
    if (GetTickCount() - start_tick >= milliseconds) return;
    // Timer restarts at midnight, so a smaller value ends the wait early.
    if (Timer() < start_time) return;  // the day changed
  }
}

// Time already added stays when this is turned off, so the ticks don't jump back.
void SetInstantWaits(bool on) { State().instant_waits = on; }

void SetClockForTests(const DateTime& start) {
  State().test_clock = true;
  State().test_start_ms = start.Seconds() * 1000;
  // Starts the steps afresh: the first read is 50 ms after `start`, which Now still rounds down to
  // `start` itself.
  State().advanced_ms = 0;
}

// Drops the time added so far but leaves the instant waits setting as it is.
void UseMachineClock() {
  State().test_clock = false;
  State().test_start_ms = 0;
  State().advanced_ms = 0;
}
