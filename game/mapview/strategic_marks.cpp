// The filtered unit marks of the strategic map.

#include "game/mapview/strategic_marks.h"

#include <algorithm>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_map.h"

namespace {

constexpr int kAircraftCarrierClass = 14;
constexpr int kNavalTransportClass = 17;
constexpr int kAirMoveMode = MoveMode::air;
constexpr int kNavalMoveMode = MoveMode::naval;

int Field(int u, int field) { return unit_table(u, field); }

bool Own(int u) { return Field(u, UnitField::side) == current_side; }

// What the side to move sees of unit u's hex (0 unseen, 1 seen, 2 through hindering terrain).
int SightOfUnit(int u) {
  return SightOfHex(1, static_cast<int16_t>(Field(u, UnitField::mapx)), static_cast<int16_t>(Field(u, UnitField::mapy)));
}

// The strategic picture's drawing surface.
Surface& Picture() { return Form1->Picture2->Image(); }

// The main view the box on the strategic picture frames, as it stood when the box was drawn.
struct ViewBoxPlace {
  bool drawn = false;  // the picture carries a box
  int left = 0, top = 0, columns = 0, rows = 0;
  bool operator==(const ViewBoxPlace&) const = default;
};
ViewBoxPlace& DrawnViewBox() {
  static ViewBoxPlace place;
  return place;
}
// The main view as it stands now.
ViewBoxPlace ViewNow() { return {true, view_left, view_top, view_columns, view_rows}; }

// Wipes the picture's drawing back to its marks and draws the main view's box over them, where the view
// stands now.
void BoxTheView() {
  PictureBox& box = *Form1->Picture2;
  box.Cls();
  // The corners of the main view's first and past-last hexes, at the picture's pixels a hex.
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ZoomHexCorner(std::max<int>(view_left, 0), std::max<int>(view_top, 0), x1, y1);
  ZoomHexCorner(view_left + view_columns, view_top + view_rows, x2, y2);
  box.Box(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
  box.Refresh();
  DrawnViewBox() = ViewNow();
}

// Unit u's nation's tiny flag at the corner of its hex.
void MarkUnit(int u) {
  int32_t px = 0, py = 0;
  ZoomHexCorner(Field(u, UnitField::mapx), Field(u, UnitField::mapy), px, py);
  DrawTinyFlag(Picture(), px, py, Field(u, UnitField::nation));
}

// The black contact square at the corner of unit u's hex.
void MarkContact(int u) {
  int32_t px = 0, py = 0;
  ZoomHexCorner(Field(u, UnitField::mapx), Field(u, UnitField::mapy), px, py);
  DrawContactMark(Picture(), px, py);
}

// True when own unit u is in the state that `display_filter` (500 to 508) names.
bool InChosenState(int u) {
  const int strength = Field(u, UnitField::strength), full = Field(u, UnitField::full_strength);
  switch (display_filter) {
    case 500: return Field(u, UnitField::moved) == 0;
    case 501: return Field(u, UnitField::moved) == 1;
    case 502: return Field(u, UnitField::fired) == 0;
    case 503: return Field(u, UnitField::fired) == 1;
    case 504: {
      const int mode = Field(u, UnitField::move_mode);
      const bool uses_fuel = mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1;
      return (uses_fuel && Field(u, UnitField::fuel) == 0) || Field(u, UnitField::ammo) == 0 ||
             Field(u, UnitField::supply) < 0;
    }
    case 505: return Field(u, UnitField::order) == 12;
    case 506: return Field(u, UnitField::order) == 11;
    case 507: return strength < full;
    // A unit of five factors is damaged below five, any larger one below ten.
    case 508: return full >= 2 && strength < (full == 5 ? 5 : 10);
    default: return false;
  }
}

}  // namespace

bool IsUnitOnMapForMarks(int u) {
  return Field(u, UnitField::EnterTurn) <= turn && Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= 0;
}

void MarkUnitsInState() {
  Form1->LoadStrategicMap();
  for (int u = 1; u <= unit_count; ++u)
    if (Own(u) && IsUnitOnMapForMarks(u) && InChosenState(u)) MarkUnit(u);
  DrawViewBox();
}

void MarkAirOrNavalUnits(int16_t mode) {
  Form1->LoadStrategicMap();
  for (int u = 1; u <= unit_count; ++u) {
    // Air carriers count among the air units, whether on the map or not.
    if (mode == kAirMoveMode && Field(u, UnitField::clss) == kAircraftCarrierClass &&
        Field(u, UnitField::EnterTurn) <= turn && Field(u, UnitField::strength) > 0 && (Own(u) || SightOfUnit(u) == 1))
      MarkUnit(u);
    if (!IsUnitOnMapForMarks(u) || Field(u, UnitField::move_mode) != mode) continue;
    if (Own(u)) {
      MarkUnit(u);
      continue;
    }
    const int seen = SightOfUnit(u);
    if (seen == 1) MarkUnit(u);
    if (seen == 2) MarkContact(u);
  }
  DrawViewBox();
}

void MarkAllUnits() {
  Form1->LoadStrategicMap();
  for (int u = 1; u <= unit_count; ++u)
    if (IsUnitOnMapForMarks(u)) MarkUnit(u);
}

void MarkUnitClass(int16_t unit_class) {
  Form1->LoadStrategicMap();
  for (int u = 1; u <= unit_count; ++u) {
    if (!IsUnitOnMapForMarks(u)) continue;
    const int clss = Field(u, UnitField::clss);
    if (Own(u)) {
      if (clss == kNavalTransportClass) {
        // A loaded naval transport shows what it carries; an empty one shows nothing.
        const int load = Field(u, UnitField::trans1);
        if (load > 0 && (unit_class == kNavalTransportClass || (IsUnit(load) && Field(load, UnitField::clss) == unit_class)))
          MarkUnit(u);
      } else if (clss == unit_class) {
        MarkUnit(u);
      }
    } else if (Field(u, UnitField::side) > 0 && clss == unit_class && SightOfUnit(u) == 1) {
      MarkUnit(u);
    }
  }
  DrawViewBox();
}

void MarkDivision() {
  if (!IsUnit(cur_unit)) return;
  const int commander = Field(cur_unit, UnitField::cmdr);
  if (commander < 1) return;
  Form1->LoadStrategicMap();
  for (int u = 1; u <= unit_count; ++u)
    if (Own(u) && IsUnitOnMapForMarks(u) && Field(u, UnitField::cmdr) == commander) MarkUnit(u);
  DrawViewBox();
}

void MarkGroundUnits() {
  Form1->LoadStrategicMap();
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::status) < 0) continue;
    if (Own(u)) {
      if (IsUnitOnMapForMarks(u) && Field(u, UnitField::surface_or_air) == 0 &&
          Field(u, UnitField::move_mode) != kNavalMoveMode)
        MarkUnit(u);
    } else if (SightOfUnit(u) == 1 && Field(u, UnitField::strength) > 0) {
      MarkUnit(u);
    }
  }
  DrawViewBox();
}

void ShowPlainPictureWithViewBox() {
  Form1->LoadStrategicMap();
  DrawViewBox();
}

void DrawViewBox() {
  Form1->Picture2->FixImage();
  BoxTheView();
}

void FollowViewWithViewBox() {
  // The box stands over the fixed marks, alone on the picture's drawing: drawn anew, it leaves no line
  // where the view stood before (in the picture's drawing colour, black, it stayed there as the view
  // moved, beside the strategic view's frame of the view).
  const ViewBoxPlace& drawn = DrawnViewBox();
  if (drawn.drawn && drawn != ViewNow()) BoxTheView();
}

void ForgetViewBox() { DrawnViewBox() = ViewBoxPlace(); }
