#include "game/data/hex_stacks.h"

#include <algorithm>

#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/runtime/numbers.h"

namespace {

// The head of the chain of unit u's layer at (x, y), to read, or nullptr when the unit lies in no hex chain
// (another layer, or a position outside the map).
const int16_t* HexChainHead(int16_t u, int x, int y) {
  const int layer = unit_table(u, UnitField::surface_or_air);
  const VbTable<int16_t>* stack = layer == 0 ? &ground_stack.Table() : layer == 1 ? &air_stack : nullptr;
  if (!stack || x < 0 || y < 0 || x > stack->Upper(1) || y > stack->Upper(2)) return nullptr;
  return &(*stack)(x, y);
}
// The same head, to be changed at once (a ground stack's change is counted when it is given out).
int16_t* HexChainHeadToChange(int16_t u, int x, int y) {
  if (HexChainHead(u, x, y) == nullptr) return nullptr;
  return unit_table(u, UnitField::surface_or_air) == 0 ? &ground_stack.Cell(x, y) : &air_stack(x, y);
}

// The member after u in its chain; a link that names no unit ends the chain, so a damaged link read
// from a file can never lead outside the unit table.
int16_t NextMember(int16_t u) {
  const int16_t next = unit_table(u, UnitField::next_unit);
  return next > 0 && next <= unit_table.Upper(1) ? next : 0;
}

// Removes u from the chain whose head is `head`. The walk stops after as many steps as there are units,
// so a chain that loops back on itself cannot hold the game.
void RemoveFromChain(int16_t& head, int16_t u) {
  if (head == u) {
    head = NextMember(u);
    return;
  }
  int16_t member = head > 0 && head <= unit_table.Upper(1) ? head : 0;
  for (int steps = 0; member != 0 && steps <= unit_table.Upper(1); ++steps) {
    const int16_t next = NextMember(member);
    if (next == u) {
      unit_table(member, UnitField::next_unit) = unit_table(u, UnitField::next_unit);
      return;
    }
    member = next;
  }
}

// Calls visit(member) for each member of the chain beginning at `head`; a false from visit stops the walk.
template <typename Visit>
void WalkChain(int16_t head, Visit visit) {
  int16_t member = head > 0 && head <= unit_table.Upper(1) ? head : 0;
  for (int steps = 0; member != 0 && steps <= unit_table.Upper(1); ++steps) {
    if (!visit(member)) return;
    member = NextMember(member);
  }
}

}  // namespace

namespace {
uint64_t units_change_count = 0;
}  // namespace

uint64_t UnitsChangeCount() { return units_change_count; }

void NoteUnitsChanged() { ++units_change_count; }

void RestartUnitsChangeCount() { units_change_count = 0; }

void PlaceUnitInHex(int16_t x, int16_t y, int16_t u) {
  NoteUnitsChanged();
  if (int16_t* head = HexChainHeadToChange(u, x, y)) {
    unit_table(u, UnitField::next_unit) = *head;
    *head = u;
  }
  unit_table(u, UnitField::mapx) = x;
  unit_table(u, UnitField::mapy) = y;
  unit_table(u, UnitField::status) = 0;
}

void UnlinkUnitFromHex(int16_t u) {
  NoteUnitsChanged();
  if (int16_t* head = HexChainHeadToChange(u, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)))
    RemoveFromChain(*head, u);
  unit_table(u, UnitField::next_unit) = 0;
}

void UnlinkPassenger(int16_t u) {
  NoteUnitsChanged();
  const int16_t vehicle = unit_table(u, UnitField::mounted_on);
  if (vehicle > 0 && vehicle <= unit_table.Upper(1)) {
    int16_t& head = unit_table(vehicle, UnitField::trans2);
    if (head != 0) RemoveFromChain(head, u);
  }
  unit_table(u, UnitField::next_unit) = 0;
}

int16_t CanJoinGroundStack(int16_t x, int16_t y) {
  int sum = 0;
  bool allied = true;
  WalkChain(ground_stack(x, y), [&](int16_t v) {
    if (alliance_matrix(unit_table(v, UnitField::nation), current_nation) != 1) {
      allied = false;
      return false;
    }
    if (v != cur_unit) sum += unit_table(v, UnitField::strength);
    return true;
  });
  if (!allied) return 0;
  return unit_table(cur_unit, UnitField::strength) + sum <= stack_limit ? 1 : 0;
}

int StackWeight(int u) {
  const int strength = unit_table(u, UnitField::strength);
  return unit_table(u, UnitField::clss) < kFirstWeightlessClass && strength > 0 ? strength : 0;
}

void StackLoad::Add(int u) {
  const int w = StackWeight(u);
  weight += w;
  fighting += w > 0 ? 1 : 0;
  others += w > 0 ? 0 : 1;
}

bool StackLoad::Keeps(int u) const { return StackWeight(u) == 0 || fighting < stack_limit; }

bool StackLoad::Takes(int u) const {
  const int w = StackWeight(u);
  return Keeps(u) && (w == 0 || fighting == 0 || weight + w <= stack_limit);
}

StackLoad LoadOfChain(int head) {
  StackLoad load;
  AnyUnitInChain(head, [&load](int u) {
    load.Add(u);
    return false;
  });
  return load;
}

bool HexStackHasRoomFor(int16_t u, int x, int y) {
  const int layer = unit_table(u, UnitField::surface_or_air);
  if (stack_limit <= 0 || (layer == 1 && Naval_Air_Rules != 0)) return true;
  const int16_t* head = HexChainHead(u, x, y);
  return head == nullptr || LoadOfChain(*head).Takes(u);
}

void SumStackStrengthInHex(int16_t& x, int16_t& y, int& sum) {
  sum = 0;
  const int16_t head = cur_layer_air == -1 ? air_stack(x, y) : ground_stack(x, y);
  WalkChain(head, [&](int16_t v) {
    sum += StackWeight(v);
    return true;
  });
}

void SumPassengerStrength(int16_t v, int& sum, int16_t& leader) {
  sum = 0;
  leader = 0;
  WalkChain(unit_table(v, UnitField::trans2), [&](int16_t rider) {
    sum += unit_table(rider, UnitField::strength);
    if (unit_table(rider, UnitField::clss) == 20) leader = 1;
    return true;
  });
}

void ForgetLoadNotAboard(int16_t u) {
  if (!IsUnit(u)) return;
  const int16_t load = unit_table(u, UnitField::trans2);
  if (!IsUnit(load) || unit_table(load, UnitField::status) != -1) unit_table(u, UnitField::trans2) = 0;
}

namespace {
constexpr int kTank = 1, kRecon = 2;
// True when unit v is a tank or recon whose rider is u.
bool TankWithRider(int16_t v, int16_t u) {
  const int clss = unit_table(v, UnitField::clss);
  return v != u && unit_table(v, UnitField::trans1) == u && (clss == kTank || clss == kRecon);
}
}  // namespace

CarryingNames::CarryingNames() {
  const int count = std::max<int>(unit_count, 0);
  // Each group's size counted first, then its units put in place, in unit order.
  auto group = [count](Groups& groups, auto&& named) {
    groups.first.assign(static_cast<size_t>(count) + 2, 0);
    for (int16_t r = 1; r <= count; ++r)
      if (const int t = named(r); t >= 1 && t <= count) ++groups.first[static_cast<size_t>(t) + 1];
    for (size_t t = 1; t < groups.first.size(); ++t) groups.first[t] += groups.first[t - 1];
    groups.units.resize(static_cast<size_t>(groups.first.back()));
    std::vector<int> next(groups.first.begin(), groups.first.end() - 1);
    for (int16_t r = 1; r <= count; ++r)
      if (const int t = named(r); t >= 1 && t <= count)
        groups.units[static_cast<size_t>(next[static_cast<size_t>(t)]++)] = r;
  };
  group(by_carrier_, [](int16_t r) { return static_cast<int>(unit_table(r, UnitField::carrier)); });
  group(by_rider_, [](int16_t v) {
    const int rider = unit_table(v, UnitField::trans1);
    return TankWithRider(v, static_cast<int16_t>(rider)) ? rider : 0;
  });
}

std::vector<int16_t> CarryingNames::Range(const Groups& groups, int16_t t) {
  if (t < 1 || static_cast<size_t>(t) + 1 >= groups.first.size()) return {};
  const auto first = groups.units.begin();
  return {first + groups.first[static_cast<size_t>(t)], first + groups.first[static_cast<size_t>(t) + 1]};
}

int16_t GroundVehicleOf(int16_t u, const CarryingNames* names) {
  if (!IsUnit(u) || unit_table(u, UnitField::status) != -1) return 0;
  const int16_t vehicle = unit_table(u, UnitField::mounted_on);
  if (IsUnit(vehicle) && vehicle != u &&
      AnyUnitInChain(unit_table(vehicle, UnitField::trans2), [u](int rider) { return rider == u; }))
    return vehicle;
  // A tank rider is named by its tank alone.
  if (names != nullptr) {
    for (int16_t v : names->TanksNamingAsRider(u))
      if (TankWithRider(v, u)) return v;
    return 0;
  }
  for (int16_t v = 1; v <= unit_count; ++v)
    if (TankWithRider(v, u)) return v;
  return 0;
}

int16_t CarrierOfUnit(int16_t u, const CarryingNames* names) {
  if (const int16_t vehicle = GroundVehicleOf(u, names); vehicle != 0) return vehicle;
  if (!IsUnit(u)) return 0;
  const int16_t status = unit_table(u, UnitField::status), carrier = unit_table(u, UnitField::carrier);
  return (status == -1 || status == -2) && IsUnit(carrier) && carrier != u ? carrier : 0;
}

std::vector<int16_t> UnitsCarriedBy(int16_t t, const CarryingNames* names) {
  std::vector<int16_t> carried;
  if (!IsUnit(t)) return carried;
  // A member of the load chain that stands on the map or waits to come on is a link left over, no load.
  AnyUnitInChain(unit_table(t, UnitField::trans2), [&](int r) {
    if (r != t && unit_table(r, UnitField::status) < 0) carried.push_back(static_cast<int16_t>(r));
    return false;
  });
  const int16_t rider = unit_table(t, UnitField::trans1);
  auto consider = [&](int16_t r) {
    if (r == t || unit_table(r, UnitField::status) >= 0) return;
    // The cheap links first: the carrier a unit names, then the rider a tank names; a unit already in
    // the load is not counted twice.
    const bool names_t = unit_table(r, UnitField::carrier) == t || (r == rider && GroundVehicleOf(r, names) == t);
    if (names_t && CarrierOfUnit(r, names) == t && std::find(carried.begin(), carried.end(), r) == carried.end())
      carried.push_back(r);
  };
  if (names == nullptr) {
    for (int16_t r = 1; r <= unit_count; ++r) consider(r);
    return carried;
  }
  // Only the units that named t, and its rider, can name it now; looked at in unit order all the same.
  std::vector<int16_t> candidates = names->NamingAsCarrier(t);
  if (IsUnit(rider)) candidates.insert(std::upper_bound(candidates.begin(), candidates.end(), rider), rider);
  for (size_t k = 0; k < candidates.size(); ++k)
    if (k == 0 || candidates[k] != candidates[k - 1]) consider(candidates[k]);
  return carried;
}

void ShiftUnitsByOffset() {
  const int world_columns = (world_sector_max_col + 1) * sector_width;
  const int dx = loaded_sector_col * sector_width;
  const int dy = loaded_sector_row * sector_height;
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::EnterTurn) > turn || unit_table(u, UnitField::strength) <= 0 ||
        unit_table(u, UnitField::status) < 0)
      continue;
    int x = unit_table(u, UnitField::mapx) + dx;
    if (x > world_columns) x -= world_columns;
    unit_table(u, UnitField::mapx) = ClampToInt16(x);
    unit_table(u, UnitField::mapy) = ClampToInt16(unit_table(u, UnitField::mapy) + dy);
    unit_table(u, UnitField::status) = -2;
  }
}
