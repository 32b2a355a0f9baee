// The replacement commands of the main map window: one regular or elite strength factor for the active
// unit, paid from its nation's production points.

#include <exception>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/map_facts.h"
#include "game/turns/replacement_allowance.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace {

int16_t F(int u, int field) { return unit_table(u, field); }
void Set(int u, int field, long long value) { unit_table(u, field) = ClampToInt16(value); }

bool SidePlayedByPerson(int side) {
  return side >= 0 && side <= SideRecord.computer.Upper() && SideRecord.computer(side) == 0;
}

// What a replacement may change, kept so that a replacement that fails half-way is undone whole: the
// unit's row and equipment copy, and the points and stocks of every nation and side.
class ReplacementUndo {
 public:
  explicit ReplacementUndo(int16_t u) : unit_(u), points_(NationRecord.production_points),
                                        fuel_(NationRecord.fuel_stock), ammo_(NationRecord.ammo_stock) {
    for (int field = 0; field <= unit_table.Upper(2); ++field) row_.push_back(unit_table(u, field));
    for (int word = 0; word <= unit_equipment.Upper(1); ++word) equipment_.push_back(unit_equipment(word, u));
  }
  void Restore() const {
    for (int field = 0; field < static_cast<int>(row_.size()); ++field) unit_table(unit_, field) = row_[static_cast<size_t>(field)];
    for (int word = 0; word < static_cast<int>(equipment_.size()); ++word)
      unit_equipment(word, unit_) = equipment_[static_cast<size_t>(word)];
    NationRecord.production_points = points_;
    NationRecord.fuel_stock = fuel_;
    NationRecord.ammo_stock = ammo_;
  }

 private:
  int16_t unit_;
  std::vector<int16_t> row_;
  std::vector<int16_t> equipment_;
  VbTable<int32_t> points_, fuel_, ammo_;
};

// Runs one replacement of cur_unit whole or not at all: a fault puts everything back as it was and is
// told to the player.
template <class Replace>
void ReplaceWhole(Replace&& replace) {
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  const int nation = F(u, UnitField::nation);
  if (nation < 0 || nation > NationRecord.production_points.Upper()) {
    MsgBox("Unit # " + PlainNumber(u) + " cannot be reinforced: its nation " + PlainNumber(nation) +
               " is not in the game. Nothing was changed.",
           vbOKOnly);
    return;
  }
  const ReplacementUndo undo(u);
  try {
    replace(u);
  } catch (const std::exception& fault) {
    undo.Restore();
    MsgBox("Unit # " + PlainNumber(u) + " could not be reinforced (" + fault.what() + "). Nothing was changed.", vbOKOnly);
  }
}

}  // namespace

void MainMapWindow::Replacements() {
  ReplaceWhole([this](int16_t u) {
    int16_t allowed = 0, ppf = 0;
    MaxReplacementsAllowed(allowed, kRegularReplacement, ppf);
    if (allowed <= 0) return;
    const int strength = F(u, UnitField::strength);
    // New men dilute the unit's experience; the product is formed at full width.
    if (F(u, UnitField::exp) > 0)
      Set(u, UnitField::exp, RoundHalfEven(static_cast<double>(F(u, UnitField::exp)) * strength / (strength + allowed / 2.0)));
    Set(u, UnitField::strength, strength + allowed);
    const int nation = F(u, UnitField::nation);
    NationRecord.production_points(nation) = ClampToInt32(NationRecord.production_points(nation) - int64_t{allowed} * ppf);
    if (Replacement_Rule == 1) {
      int used = F(u, UnitField::moves_used) + 1;
      if (ZoneAt(F(u, UnitField::surface_or_air), F(u, UnitField::mapx), F(u, UnitField::mapy)) != 0) used += 3;
      Set(u, UnitField::moves_used, used);
    }
    if (F(u, UnitField::fuel) < F(u, UnitField::max_fuel) || F(u, UnitField::ammo) < F(u, UnitField::max_ammo)) {
      cur_unit = u;
      SupplyUnit(0);
    }
    Set(u, UnitField::moved, 1);
    Set(u, UnitField::fired, 2);
    if (SidePlayedByPerson(current_side)) {
      show_range_buffer = 0;
      RedrawBuffers();
    }
  });
}

void MainMapWindow::EReplacements() {
  ReplaceWhole([this](int16_t u) {
    const int16_t kind = F(u, UnitField::exp) >= 1 ? kEliteReplacement : kRegularReplacement;
    int16_t allowed = 0, ppf = 0;
    MaxReplacementsAllowed(allowed, kind, ppf);
    if (allowed <= 0) return;
    Set(u, UnitField::strength, F(u, UnitField::strength) + allowed);
    const int nation = F(u, UnitField::nation);
    NationRecord.production_points(nation) = ClampToInt32(NationRecord.production_points(nation) - int64_t{allowed} * ppf);
    cur_unit = u;
    SupplyUnit(0);
    show_range_buffer = 0;
    Set(u, UnitField::moved, 1);
    Set(u, UnitField::fired, 2);
    if (computer_busy == 0) RedrawBuffers();
  });
}
