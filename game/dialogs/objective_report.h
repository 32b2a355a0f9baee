#pragma once
// The figures of the objectives and income report for one nation: its objective counts, its detail
// lines (one per objective it holds or that is its home objective), and the summary of who holds its
// home objectives and what its holdings yield. On a world map the world objective tables are read.

#include <cstdint>
#include <string>
#include <vector>

// The counts of a nation's objectives by kind: those that are its home objectives (start) and those
// it holds (current).
struct ObjectiveCounts {
  int primary_start = 0;      // home objectives of kind 2
  int primary_current = 0;    // held objectives of kind 2
  int secondary_start = 0;    // home objectives of kind 1
  int secondary_current = 0;  // held objectives of kind 1
  int oil_start = 0;          // home objectives of kind 3 (oil resources)
  int oil_current = 0;        // held objectives of kind 3
};

// Counts nation n's home and held objectives by kind.
ObjectiveCounts CountNationObjectives(int16_t n);
// The Detail lines of nation n, in objective order.
std::vector<std::string> ObjectiveDetailLines(int16_t n);
// The Summary lines of nation n: who holds its home objectives, then the income of its holdings.
std::vector<std::string> IncomeSummaryLines(int16_t n);
// The objective of Detail line `row` (from 0) of nation n: an objective row, or on a world map a
// world objective row; 0 when the tables no longer have such a line.
int16_t ObjectiveOfDetailRow(int16_t n, int row);
// A number padded with blanks on the left to 4 characters; of a longer one only the last 4 are kept.
std::string RightFour(long long value);
