#include "game/movement/mounting.h"

#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/purchase/new_unit_placement.h"

namespace {
// The equipment word that marks a mount (word 25, value 1501).
constexpr int kMountWord = 25;
constexpr int kMountMark = 1501;
// Boards unit u onto a ground transport (class 15) of its side in its hex whose strength covers its
// present load and u: one whose commander is u before any other. Nothing when none can take it.
void MountGroundTransport(int16_t u) {
  const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  const int need = unit_table(u, UnitField::strength);
  auto covers = [need](int t) {
    int load = 0;
    AnyUnitInChain(unit_table(t, UnitField::trans2), [&load](int p) {
      load += unit_table(p, UnitField::strength);
      return false;
    });
    return unit_table(t, UnitField::strength) >= load + need;
  };
  int chosen = 0, fallback = 0;
  AnyUnitInChain(ground_stack(x, y), [&](int t) {
    if (t == u || unit_table(t, UnitField::clss) != 15 || unit_table(t, UnitField::side) != unit_table(u, UnitField::side) ||
        !covers(t))
      return false;
    if (unit_table(t, UnitField::cmdr) == u) {
      chosen = t;
      return true;
    }
    if (fallback == 0) fallback = t;
    return false;
  });
  const int16_t transport = static_cast<int16_t>(chosen ? chosen : fallback);
  if (transport == 0) return;
  UnlinkUnitFromHex(u);
  unit_table(u, UnitField::status) = -1;
  unit_table(u, UnitField::mounted_on) = transport;
  unit_table(u, UnitField::next_unit) = unit_table(transport, UnitField::trans2);
  unit_table(transport, UnitField::trans2) = u;
}

}  // namespace

// STAND-IN: the transport issue brings mounting; this body finds the transport it promises.
void FindTransportToMount(int16_t u, int16_t& transport) {
  transport = 0;
  if (u < 1 || u > unit_count) return;
  const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  const int nation = unit_table(u, UnitField::nation);
  int own = 0, mount = 0, empty = 0;
  AnyUnitInChain(ground_stack(x, y), [&](int t) {
    if (t == u || unit_table(t, UnitField::clss) != 15 || unit_table(t, UnitField::nation) != nation) return false;
    if (t == unit_table(u, UnitField::trans1) && own == 0) own = t;
    if (unit_equipment(kMountWord, t) == kMountMark && mount == 0) mount = t;
    if (unit_table(t, UnitField::trans2) == 0 &&
        unit_table(t, UnitField::strength) >= unit_table(u, UnitField::strength) && empty == 0)
      empty = t;
    return false;
  });
  transport = static_cast<int16_t>(own ? own : mount ? mount : empty);
}


// STAND-IN: mounting and embarking bring the whole command; until then it unloads what a unit carries,
// as fire results need when riders bail out, and a unit that carries nothing boards a ground transport
// of its side in its hex, as deployment needs for the riders held with their vehicles: first one whose
// commander is the unit and whose strength covers its load with the unit, else any that covers it.
void MountDismount(int16_t unit) {
  if (unit_table(unit, UnitField::trans2) <= 0) {
    MountGroundTransport(unit);
    return;
  }
  const bool mount = unit_equipment(25, unit) == 1501;
  if (mount) {
    LoadEquipmentRecord(unit_table(unit, UnitField::uRec));
    unit_equipment(23, unit) = equipment_record(23);
  }
  const int16_t x = unit_table(unit, UnitField::mapx), y = unit_table(unit, UnitField::mapy);
  for (int steps = 0; unit_table(unit, UnitField::trans2) > 0 && steps <= unit_count; ++steps) {
    const int16_t rider = unit_table(unit, UnitField::trans2);
    unit_table(unit, UnitField::trans2) = unit_table(rider, UnitField::next_unit);
    unit_table(rider, UnitField::next_unit) = 0;
    PlaceUnitInHex(x, y, rider);
    unit_table(rider, UnitField::mounted_on) = 0;
    if (mount) unit_table(rider, UnitField::trans1) = unit;
    unit_table(rider, UnitField::spotted) = unit_table(unit, UnitField::spotted);
  }
  unit_table(unit, UnitField::trans2) = 0;
}

void CreateUnitFromCopy(int16_t source, int16_t equipment, int16_t, int16_t x, int16_t y, int16_t strength) {
  new_unit.Redim(unit_field_max);
  new_transport.Redim(unit_field_max);
  LoadEquipmentRecord(equipment);
  new_unit_name = equipment_name;
  // Field 0, the chain link, stays 0: the copy starts a chain place of its own.
  for (int f = 1; f <= unit_field_max; ++f) new_unit(f) = unit_table(source, f);
  new_unit(UnitField::strength) = strength;
  new_unit(UnitField::full_strength) = strength;
  new_unit(UnitField::trans1) = 0;
  if (source == 0) {
    new_unit(UnitField::close_def) = equipment_record(8);
    new_unit(UnitField::spotter) = equipment_record(9);
    for (int f = 42; f <= 49; ++f) new_unit(f) = equipment_record(f - 30);
  }
  if (new_unit(UnitField::clss) == 18) {
    new_unit(UnitField::fuel) = 0;
    new_unit(UnitField::ammo) = 0;
    new_unit(UnitField::strength) = 1;
    new_unit(UnitField::full_strength) = 1;
  }
  PlaceNewUnit(x, y);
  new_unit_pending = 0;
}
