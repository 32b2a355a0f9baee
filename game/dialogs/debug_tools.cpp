#include "game/dialogs/debug_tools.h"

#include <cctype>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kInfantryClass = 0;
constexpr int kAntiTankClass = 3;
constexpr int kArtilleryClass = 4;
constexpr int kLeaderClass = 20;
constexpr int kLowestTier = 1;
constexpr int kHighestTier = 5;
constexpr int kNoLeaderNearer = 1000;

int16_t& F(int u, int field) { return unit_table(u, field); }
bool OnMap(int x, int y) { return x >= 0 && x <= map_max_x && y >= 0 && y <= map_max_y; }
int32_t HexKey(int x, int y) { return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(x)) << 16) | static_cast<uint16_t>(y)); }

// Step 2: a support gun takes as commander the last infantry unit in index order of its side in its
// own hex or a neighbouring one. The infantry is found through an index of its positions rather
// than by looking at every unit for every gun.
void AssignSupportWeapons() {
  std::unordered_map<int32_t, std::vector<int16_t>> infantry_at;
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::clss) == kInfantryClass) infantry_at[HexKey(F(u, UnitField::mapx), F(u, UnitField::mapy))].push_back(static_cast<int16_t>(u));
  for (int s = 1; s <= unit_count; ++s) {
    const int clss = F(s, UnitField::clss);
    if (clss != kAntiTankClass && clss != kArtilleryClass) continue;
    int found = 0;
    for (int16_t direction = 0; direction <= 6; ++direction) {
      int16_t x = F(s, UnitField::mapx), y = F(s, UnitField::mapy);
      StepToNeighbourHex(x, y, direction);
      const auto at = infantry_at.find(HexKey(x, y));
      if (at == infantry_at.end()) continue;
      for (int16_t c : at->second)
        if (F(c, UnitField::side) == F(s, UnitField::side) && c > found) found = c;
    }
    if (found == 0) continue;
    F(s, UnitField::cmdr) = static_cast<int16_t>(found);
    F(found, UnitField::command_level) = 1;
  }
}

// Step 3 for one leader of the lowest tier.
void GatherAroundLeader(int leader) {
  const int side = F(leader, UnitField::side);
  std::vector<int16_t> commanded;
  bool spreading = false;
  // Its own hex and the six around it: the units there of its side, leaders aside, come under it,
  // whoever commanded them before.
  for (int16_t direction = 0; direction <= 6; ++direction) {
    int16_t x = F(leader, UnitField::mapx), y = F(leader, UnitField::mapy);
    StepToNeighbourHex(x, y, direction);
    if (!OnMap(x, y)) continue;
    bool holds_units = false;
    int guard = 0;  // a chain that loops ends after unit_count members
    for (int g = ground_stack(x, y); IsUnit(g) && guard <= unit_count; g = F(g, UnitField::next_unit), ++guard) {
      // The leader's own presence does not make its hex a hex with units in it.
      if (g != leader) holds_units = true;
      if (F(g, UnitField::clss) == kLeaderClass || F(g, UnitField::side) != side) continue;
      F(g, UnitField::cmdr) = static_cast<int16_t>(leader);
      commanded.push_back(static_cast<int16_t>(g));
    }
    if (holds_units) {
      F(leader, UnitField::command_level) = 1;
      spreading = true;
    }
  }
  if (!spreading) return;
  // Spreading: from every unit under the leader to the units of its side in the hexes around it that
  // have no commander yet, until no more are found. Each unit gained is looked around once, which
  // reaches the same units as sweeping the whole table again after each gain.
  for (size_t next = 0; next < commanded.size(); ++next) {
    const int m = commanded[next];
    for (int16_t direction = 1; direction <= 6; ++direction) {
      int16_t x = F(m, UnitField::mapx), y = F(m, UnitField::mapy);
      StepToNeighbourHex(x, y, direction);
      if (!OnMap(x, y)) continue;
      int guard = 0;
      for (int g = ground_stack(x, y); IsUnit(g) && guard <= unit_count; g = F(g, UnitField::next_unit), ++guard) {
        if (F(g, UnitField::side) != side || F(g, UnitField::cmdr) != 0 || F(g, UnitField::clss) == kLeaderClass) continue;
        F(g, UnitField::cmdr) = static_cast<int16_t>(leader);
        commanded.push_back(static_cast<int16_t>(g));
      }
    }
  }
}

// Step 4: each leader of tiers 1 to 5 without a commander takes the nearest leader of its side one
// tier above; of equally near ones the first in index order.
void ChainLeaders() {
  std::vector<int16_t> leaders;
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::clss) == kLeaderClass) leaders.push_back(static_cast<int16_t>(u));
  for (int tier = kLowestTier; tier <= kHighestTier; ++tier)
    for (int16_t a : leaders) {
      if (F(a, UnitField::strength) != tier || F(a, UnitField::cmdr) != 0) continue;
      int best = kNoLeaderNearer, chosen = 0;
      for (int16_t b : leaders) {
        if (F(b, UnitField::strength) != tier + 1 || F(b, UnitField::side) != F(a, UnitField::side)) continue;
        const int d = HexDistance(F(a, UnitField::mapx), F(a, UnitField::mapy), F(b, UnitField::mapx), F(b, UnitField::mapy));
        if (d < best) {
          best = d;
          chosen = b;
        }
      }
      if (chosen == 0) continue;
      F(a, UnitField::cmdr) = static_cast<int16_t>(chosen);
      F(chosen, UnitField::command_level) = 1;
    }
}

}  // namespace

void ResetMovementAndCombat() {
  if (current_nation >= 0 && current_nation <= NationRecord.rail_moves_used.Upper())
    NationRecord.rail_moves_used(current_nation) = 0;
  UnitOrd.Redim(unit_count);
  for (int u = 1; u <= unit_count; ++u) {
    F(u, UnitField::moved) = 0;
    F(u, UnitField::moves_used) = 0;
    F(u, UnitField::fired) = 0;
    UnitOrd(u) = static_cast<uint8_t>(F(u, UnitField::bomb_load) & 0xFF);
  }
}

void ClearGroups() {
  for (int u = 1; u <= unit_count; ++u) {
    F(u, UnitField::cmdr) = 0;
    F(u, UnitField::command_level) = 0;
  }
}

void AssignCommanders() {
  ClearGroups();
  AssignSupportWeapons();
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::clss) == kLeaderClass && F(u, UnitField::strength) == kLowestTier) GatherAroundLeader(u);
  ChainLeaders();
}

int DaysInMonth(int month, int year) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

TypedNumber ReadTypedNumber(const std::string& text, int bits) {
  const double number = Val(text);
  const double low = bits == 16 ? INT16_MIN : static_cast<double>(INT32_MIN);
  const double high = bits == 16 ? INT16_MAX : static_cast<double>(INT32_MAX);
  TypedNumber typed;
  // Beyond the field by more than a rounding: refused before any conversion.
  if (!(number >= low - 0.5 && number <= high + 0.5)) {
    typed.fits = false;
    return typed;
  }
  typed.value = RoundHalfEven(number);
  typed.fits = typed.value >= static_cast<long long>(low) && typed.value <= static_cast<long long>(high);
  return typed;
}

std::string OutOfRangeMessage(const std::string& box, const std::string& text, int bits) {
  const std::string range = bits == 16 ? "-32768 to 32767" : "-2147483648 to 2147483647";
  return "\"" + box + "\": " + text + " is beyond the range of the value (" + range + "). Nothing was stored.";
}

std::optional<int16_t> TypedTurn(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  size_t last = text.find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string digits = text.substr(first, last - first + 1);
  if (digits.size() > 5) return std::nullopt;
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  const long value = std::stol(digits);
  if (value < 1 || value > last_turn) return std::nullopt;
  return static_cast<int16_t>(value);
}
