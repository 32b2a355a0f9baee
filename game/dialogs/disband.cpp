/*
 * Works out what disbanding a unit pays back and then removes the unit. DisbandQuestion comes
 * first: it refreshes the unit's supply state, builds the text and sets the refund. DisbandUnit
 * then pays the refund it is handed without working it out again, so the caller must pass on the
 * figure from the question. The supply field links the steps, as a negative value stops both the
 * refund and the pooling of experience.
 */
#include "game/dialogs/disband.h"

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/movement/hex_queries.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kAirMoveMode = MoveMode::air;
constexpr int kNavalMoveMode = MoveMode::naval;
constexpr int kPortTerrain = 14;
constexpr int kAirTransportClass = 16;
constexpr int kNavalTransportClass = 17;
constexpr int kCostWord = 22;

int16_t Field(int u, int field) { return unit_table(u, field); }
bool IsNation(int n) { return n >= 1 && n <= nation_count && !NationRecord.side.empty(); }
bool IsSide(int s) { return s >= 1 && s <= side_count && !SideRecord.name.empty(); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }

}  // namespace

int32_t ComputeDisbandRefund(int16_t u) {
  // Testing the option here also keeps the division below from dividing by zero. For example,
  // strength 5 and cost 25 give 12.5, which rounds to the even 12, and option 2 halves that to 6.
  if (!IsUnit(u) || Disband_Option < 1 || unit_equipment.empty()) return 0;
  // The product is taken wide: strength times a tenth of the cost runs past a 16-bit word for dear units.
  const double value = Field(u, UnitField::strength) * (unit_equipment(kCostWord, u) / 10.0);
  return ClampToInt32(IntegerDivide(RoundHalfEven(value), static_cast<long long>(Disband_Option)));
}

void CheckDisbandedUnitSupply(int16_t u) {
  if (!IsUnit(u)) return;
  const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
  switch (Field(u, UnitField::move_mode)) {
    case kAirMoveMode: {
      int16_t airfield = 0;
      const int16_t distance = NearestOwnAirfield(static_cast<int16_t>(x), static_cast<int16_t>(y), airfield);
      // A negative distance counts as no airfield found, so it must not pass as being near one.
      unit_table(u, UnitField::supply) = distance <= 1 && distance >= 0 ? 1 : -1;
      break;
    }
    case kNavalMoveMode: {
      bool friendly_port = false;
      if (OnMap(x, y)) {
        const int controller = control_map(x, y, 0);
        // The port is matched against the side to move, not against the side stored in the unit.
        friendly_port = IsNation(controller) && NationRecord.side(controller) == current_side &&
                        terrain_map(x, y, 0) == kPortTerrain;
      }
      unit_table(u, UnitField::supply) = friendly_port ? 1 : -1;
      break;
    }
    default:
      break;
  }
}

std::string DescribeDisbandRefund(int16_t u, int32_t& refund) {
  // Cleared first, so that each early return leaves the caller with nothing to pay.
  refund = 0;
  if (!IsUnit(u)) return {};
  if (Field(u, UnitField::supply) < 0) {
    const int mode = Field(u, UnitField::move_mode);
    const std::string reason = mode == kAirMoveMode     ? "Not on friendly airfield."
                               : mode == kNavalMoveMode ? "Not in friendly port."
                                                        : "Unit is currently isolated. ";
    return reason + "\rNo points will be reclaimed.";
  }
  refund = ComputeDisbandRefund(u);
  // An empty text leaves the plain question without any mention of points.
  if (refund < 1) return {};
  std::string text = " and regain " + Str(refund);
  if (Prestige_Production == 0) text += " prestige points.";
  if (Prestige_Production == 1) text += " production points.";
  return text + "\rOn turn " + Str(static_cast<int>(turn) + 2) + ".";
}

std::string DisbandQuestion(int16_t u, int32_t& refund) {
  // This must run before DescribeDisbandRefund, which reads the supply value written here.
  CheckDisbandedUnitSupply(u);
  const std::string question = " Are you sure you want to disband \r\nUnit # " + Str(u) + " ?\r\n";
  return question + DescribeDisbandRefund(u, refund);
}

void PoolDisbandedExperience(int16_t u) {
  if (scenario_type != 1 || !IsUnit(u) || Field(u, UnitField::supply) < 0) return;
  const int n = Field(u, UnitField::nation);
  if (!IsNation(n)) return;
  // Sums and products are taken wide and stored clamped: big pools must not wrap.
  const long long strength = Field(u, UnitField::strength);
  const long long experience = Field(u, UnitField::exp);
  const long long factors = NationRecord.veteran_pool_factors(n);
  const long long pooled = NationRecord.veteran_pool_experience(n);
  long long total = strength + factors;
  // Keeps the two divisions below from dividing by zero when unit and pool are both empty.
  if (total == 0) total = 1;
  // A unit of strength 10 and experience 200 joining 30 factors at 100 gives 2000 / 40 + 3000 / 40
  // = 125.
  const double mean = static_cast<double>(experience * strength) / static_cast<double>(total) +
                      static_cast<double>(pooled * factors) / static_cast<double>(total);
  NationRecord.veteran_pool_factors(n) = ClampToInt32(total);
  NationRecord.veteran_pool_experience(n) = ClampToInt32(RoundHalfEven(mean));
}

void DisbandUnit(int16_t u, int32_t refund) {
  if (!IsUnit(u)) return;
  const int side = Field(u, UnitField::side);
  const int n = Field(u, UnitField::nation);
  if (IsSide(side)) {
    if (Field(u, UnitField::clss) == kAirTransportClass) {
      --SideRecord.air_transport_owned(side);
      --SideRecord.air_transport_used(side);
    }
    if (Field(u, UnitField::clss) == kNavalTransportClass) {
      --SideRecord.naval_transport_owned(side);
      --SideRecord.naval_transport_used(side);
    }
  }
  // With this option on, the unit carried by a naval transport is lost along with it.
  if (Field(u, UnitField::clss) == kNavalTransportClass && Naval_Transport == 1) {
    const int carried = Field(u, UnitField::trans1);
    if (IsUnit(carried)) unit_table(carried, UnitField::strength) = 0;
  }
  if (IsNation(n)) {
    // The sum is formed in 64 bits and clamped, so a large balance stops at the limit instead of
    // wrapping to a negative one.
    if (Disband_Option == 1)
      NationRecord.production_points(n) = ClampToInt32(int64_t{NationRecord.production_points(n)} + refund);
    else if (Disband_Option == 2)
      NationRecord.delayed_refund(n, 1) = ClampToInt32(int64_t{NationRecord.delayed_refund(n, 1)} + refund);
  }
  // Pooling reads the unit's strength and supply, so it has to come before the strength is set to
  // 0.
  PoolDisbandedExperience(u);
  UnlinkUnitFromHex(u);
  unit_table(u, UnitField::strength) = 0;
}
