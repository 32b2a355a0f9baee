#pragma once
// The figures of the casualties report: the losses of the two first sides summed from their nations,
// and the side loss log read as the lines of the report's loss list.

#include <cstdint>
#include <string>
#include <vector>

// One unit lost while its side was not moving, as a line of the loss list with the hex where it fell.
struct LossLine {
  std::string text;  // "<nation>: <unit name> ( x, y)"
  int16_t x = 0;     // hex column
  int16_t y = 0;     // hex row
};

// Re-creates SideRecord.factors_lost and units_lost and sums into sides 1 and 2 the losses of their
// nations; nations of other sides and out of play count nowhere.
void SumSideLosses();
// The lines of side `side`'s loss log, one per whole 26-byte record in file order; false when the log
// does not exist. A record naming no nation shows without a nation name.
bool ReadLossLogLines(int16_t side, std::vector<LossLine>& lines);
// The nation the report opens on: the current unit's, else the first nation of the side to move (0
// when there is none).
int16_t DefaultCasualtyNation();
