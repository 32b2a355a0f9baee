/*
 * Keeps groups as links in the unit table: a unit's cmdr field names its leader, and no separate
 * group record is made here. The list functions scan the table afresh on each call, and the
 * changing functions write cmdr, names or experience straight into it, so a list taken earlier can
 * be stale after a change. A group's name is simply the same unit name written on leader and
 * members.
 */
#include "game/commands/organization.h"

#include <algorithm>
#include <cctype>

#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"

namespace {

constexpr int kLeaderClass = 20;
constexpr int kArtilleryClass = 4;

int16_t F(int u, int field) { return unit_table(u, field); }
// The smaller of the two bounds, so that a scan never reads past the table when unit_count is
// larger.
int UnitsHeld() { return std::min<int>(unit_count, unit_table.Upper(1)); }

// The units that pass `keep`, by class from 0 to last_class_index and within a class by number.
template <class Keep>
std::vector<int16_t> ByClass(Keep keep) {
  std::vector<int16_t> units;
  for (int u = 1; u <= UnitsHeld(); ++u)
    if (keep(u) && F(u, UnitField::clss) >= 0 && F(u, UnitField::clss) <= last_class_index) units.push_back(static_cast<int16_t>(u));
  // The scan gathers units by number and the stable sort keeps that order within a class: units 3,
  // 7 and 9 of classes 5, 2 and 5 come out as 7, 3, 9.
  std::stable_sort(units.begin(), units.end(), [](int16_t a, int16_t b) { return F(a, UnitField::clss) < F(b, UnitField::clss); });
  return units;
}

std::string Trimmed(std::string text) { return TrimTrailingNullsAndSpaces(text); }
std::string EquipmentNameOf(int u) { return ReadEquipmentName(F(u, UnitField::uRec)); }

}  // namespace

std::vector<int16_t> UnattachedUnits(int16_t n) {
  return ByClass([n](int u) {
    return F(u, UnitField::nation) == n && F(u, UnitField::strength) >= 1 && F(u, UnitField::cmdr) == 0 &&
           F(u, UnitField::full_strength) >= 2;
  });
}

std::vector<int16_t> GroupLeaders(int16_t n) {
  std::vector<int16_t> leaders;
  for (int u = 1; u <= UnitsHeld(); ++u) {
    const int clss = F(u, UnitField::clss);
    if (F(u, UnitField::nation) == n && F(u, UnitField::strength) > 0 && (clss == kLeaderClass || clss == kArtilleryClass))
      leaders.push_back(static_cast<int16_t>(u));
  }
  return leaders;
}

std::vector<int16_t> GroupMembers(int16_t leader, int16_t n) {
  return ByClass([leader, n](int u) {
    // CreateNewGroup makes a leader its own commander, so the leader has to be left out by number.
    return u != leader && F(u, UnitField::nation) == n && F(u, UnitField::strength) > 0 && F(u, UnitField::cmdr) == leader;
  });
}

void RenameGroup(int16_t leader, const std::string& name) {
  if (!IsUnit(leader)) return;
  // Written apart from the loop because the leader's cmdr need not be its own number.
  WriteUnitName(leader, name);
  for (int u = 1; u <= UnitsHeld(); ++u)
    if (F(u, UnitField::cmdr) == leader) WriteUnitName(static_cast<int16_t>(u), name);
}

void DetachFromGroup(int16_t u) {
  if (!IsUnit(u)) return;
  WriteUnitName(u, EquipmentNameOf(u));
  unit_table(u, UnitField::cmdr) = 0;
}

void CreateNewGroup(int16_t u) {
  if (IsUnit(u)) unit_table(u, UnitField::cmdr) = u;
}

void AttachToGroup(int16_t u, int16_t leader) {
  if (!IsUnit(u) || !IsUnit(leader)) return;
  // Both names are trimmed so that padding does not count as a difference.
  const std::string leader_name = Trimmed(ReadUnitName(leader));
  if (leader_name != Trimmed(EquipmentNameOf(leader))) WriteUnitName(u, leader_name);
  unit_table(u, UnitField::cmdr) = leader;
}

int16_t ExperienceGroupLeader(int16_t u) {
  if (!IsUnit(u)) return 0;
  const int clss = F(u, UnitField::clss);
  return clss == kLeaderClass || clss == kArtilleryClass ? u : F(u, UnitField::cmdr);
}

void SetGroupExperience(int16_t u, int16_t experience) {
  if (!IsUnit(u)) return;
  const int16_t leader = ExperienceGroupLeader(u);
  const int16_t side = F(u, UnitField::side);
  for (int k = 1; k <= UnitsHeld(); ++k)
    if (F(k, UnitField::side) == side && F(k, UnitField::cmdr) == leader) unit_table(k, UnitField::exp) = experience;
}

bool ParseExperience(const std::string& text, int16_t& value) {
  size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  if (first == std::string::npos) return false;
  const std::string number = text.substr(first, last - first + 1);
  size_t digits = number[0] == '-' || number[0] == '+' ? 1 : 0;
  // Refuses a lone sign, and a sixth digit even after leading zeros, which also keeps whole at
  // 99999 or less.
  if (digits >= number.size() || number.size() - digits > 5) return false;
  long whole = 0;
  for (size_t i = digits; i < number.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(number[i]))) return false;
    whole = whole * 10 + (number[i] - '0');
  }
  if (number[0] == '-') whole = -whole;
  // Five digits can still be too large: 40000 gets this far and is refused, with value left
  // untouched.
  if (whole < -32768 || whole > 32767) return false;
  value = static_cast<int16_t>(whole);
  return true;
}
