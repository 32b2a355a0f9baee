// The main window's mount and embark commands. Embarking marks in `maze` where the active unit may
// embark, land or drop, and leaves the rest to the next map click (embark_target_mode or
// embark_choice_mode -1): no unit is carried by sea or air yet, the click answers with a placeholder.

#include <cstdint>

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/orders_menu.h"
#include "game/commands/pending_modes.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/route_field.h"
#include "platform/forms/constants.h"

namespace {

constexpr int kAirTransport = 16, kNavalTransport = 17;
constexpr int kSea = 0, kAirfield = 6, kPort = 14;
constexpr int kPassengerTypeWord = 30;
constexpr int16_t kAirborne = 3, kAirAndNaval = 2;

int16_t& F(int u, int field) { return unit_table(u, field); }

// A marks field of the map: every hex `fill`, tagged as no route, so that no move walks it.
void StartMarks(int16_t fill) {
  StartRouteField(MazeKind::none);
  if (fill != 0) maze.Fill(fill);
}
void Mark(int x, int y, int16_t value = 1) {
  if (OnMap(x, y)) maze(x, y) = value;
}

// The side of the unit has an air transport to spare.
bool FreeAirTransport(int u) {
  const int s = F(u, UnitField::side);
  return s >= 0 && s <= SideRecord.air_transport_used.Upper() && s <= SideRecord.air_transport_owned.Upper() &&
         SideRecord.air_transport_used(s) < SideRecord.air_transport_owned(s);
}

// Unless the computer plays, a unit on an airfield with an air transport to spare that air transport
// can carry chooses its transport in the orders menu (dialog_answer 1 air, 2 naval).
void OfferTransportChoice(int u) {
  if (computer_busy != 0) return;
  const int x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  if (!OnMap(x, y) || terrain_map(x, y, 0) != kAirfield || !FreeAirTransport(u) ||
      UnitEquipmentWord(u, kPassengerTypeWord) <= 1)
    return;
  UnloadOrdersMenu();
  dialog_kind = 1;
  Form20->Show(vbModal);
}

// The first empty transport of class `clss` of current_side, on the map and unmoved, in the chains that
// `stack` holds for the unit's hex and its six neighbours (the hex first); 0 when none.
int FirstEmptyTransportAround(int u, const VbTable<int16_t>& stack, int clss) {
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  for (int16_t d = 0; d <= 6; ++d) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (!OnMap(nx, ny)) continue;
    int found = 0;
    AnyUnitInChain(stack(nx, ny), [&](int t) {
      if (F(t, UnitField::clss) != clss || F(t, UnitField::trans2) != 0 || F(t, UnitField::side) != current_side ||
          F(t, UnitField::status) < 0 || F(t, UnitField::moved) != 0)
        return false;
      found = t;
      return true;
    });
    if (found != 0) return found;
  }
  return 0;
}

}  // namespace

void MainMapWindow::MountDismount(int16_t unit) { ::MountDismount(unit); }

void MainMapWindow::MountActiveUnit() {
  MountDismount(cur_unit);
  // A rider is out of every hex chain: left active, it would walk off alone and leave its vehicle
  // behind with the rider's picture.
  cur_unit = UnitThatMoves(cur_unit);
  // The stack and rider panels, the active unit's label and its combat information (which names the
  // riders it carries) show the hex as the command left it, whether the unit is picked up afterwards or
  // not: a unit that has moved is not, and would go on naming riders it has let down.
  if (IsUnit(cur_unit) && F(cur_unit, UnitField::status) >= 0) {
    Show_Stack(F(cur_unit, UnitField::mapx), F(cur_unit, UnitField::mapy));
    int16_t shown = cur_unit;
    ShowActiveUnitLabel(shown);
    uCmbtInfoLabel();
  }
}

void MainMapWindow::EmbarkDisembark() {
  dialog_answer = 0;
  UnloadOrdersMenu();
  const int u = cur_unit;
  if (!IsUnit(u)) return;
  F(u, UnitField::order) = 0;
  const int16_t ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
  const int clss = F(u, UnitField::clss);
  // The marked hexes of the view drawn light into the movement-range buffer, then the view shown.
  auto draw_marks = [this] {
    range_limit = 1;
    if (BackBuffersExist()) {
      draw_dc = &range_buffer_dc;
      const HexRange range = VisibleHexRange();
      for (int x = range.first_column; x <= range.last_column; ++x)
        for (int y = range.first_row; y <= range.last_row; ++y) Print_hex(static_cast<int16_t>(x), static_cast<int16_t>(y), 1);
    }
    if (computer_busy == 0) show_range_buffer = -1;
    BlitPic1();
  };

  if (clss == kAirTransport) {
    const int first = F(u, UnitField::trans2);
    const int16_t passenger = IsUnit(first) ? F(first, UnitField::passenger_type_copy) : int16_t{0};
    if (F(u, UnitField::fuel) < 1) F(u, UnitField::fuel) = 1;
    if (passenger == kAirborne) {
      // The drop: the transport's hex and the land around it where no ground unit stands.
      embark_target_mode = -1;
      show_range_buffer = 0;
      RedrawBuffers();
      StartMarks(-1);
      if (OnMap(ux, uy) && ground_stack(ux, uy) == 0) Mark(ux, uy);
      for (int16_t d = 1; d <= 6; ++d) {
        int16_t nx = ux, ny = uy;
        StepToNeighbourHex(nx, ny, d);
        if (OnMap(nx, ny) && ground_stack(nx, ny) == 0 && terrain_map(nx, ny, 0) != kSea) Mark(nx, ny);
      }
      draw_marks();
    } else if (passenger == kAirAndNaval) {
      // The landing: the transport's own airfield, unless a unit not allied with it holds the hex.
      embark_target_mode = -1;
      show_range_buffer = 0;
      StartMarks(0);
      if (OnMap(ux, uy) && terrain_map(ux, uy, 0) == kAirfield) Mark(ux, uy);
      if (OnMap(ux, uy) && AnyUnitInChain(ground_stack(ux, uy), [u](int g) {
            return Allied(F(g, UnitField::nation), F(u, UnitField::nation)) != 1;
          }))
        Mark(ux, uy, 0);
      show_range_buffer = -1;
      RedrawBuffers();
    }
    return;
  }
  if (clss == kNavalTransport) {
    // The landing: the transport's hex and the land around it with room.
    embark_target_mode = -1;
    StartMarks(-1);
    int16_t x = ux, y = uy, value = 0, found = 0;
    FindHexByCondition(x, y, 1, 55, value, found);
    Mark(ux, uy);
    draw_marks();
    return;
  }
  if (Naval_Transport == 0) {
    int16_t x = ux, y = uy, value = 0, found = 0;
    FindHexByCondition(x, y, 1, 40, value, found);
    if (found != 0) {
      dialog_answer = 2;
      OfferTransportChoice(u);
    }
    if (dialog_answer == 2) {
      // The ports and the empty sea around, from which the side's pool would take the unit aboard.
      embark_choice_mode = -1;
      show_range_buffer = -1;
      StartMarks(0);
      int16_t cx = ux, cy = uy, out = 0, marked = 0;
      FindHexByCondition(cx, cy, 1, 45, out, marked);
      if (OnMap(ux, uy) && terrain_map(ux, uy, 0) == kPort) Mark(ux, uy);
      range_limit = 1;
      RedrawBuffers();
    } else if (OnMap(ux, uy) && terrain_map(ux, uy, 0) == kAirfield) {
      ShowCodeNotWritten(static_cast<int16_t>(u), 0);
    }
    return;
  }
  if (Naval_Transport != 1) return;
  StartMarks(0);
  int naval = FirstEmptyTransportAround(u, ground_stack.Table(), kNavalTransport);
  int air = FirstEmptyTransportAround(u, air_stack, kAirTransport);
  if (naval != 0 && air != 0) {
    dialog_answer = 2;
    OfferTransportChoice(u);
    if (dialog_answer == 1) naval = 0;
    if (dialog_answer == 2) air = 0;
  }
  if (naval != 0) {
    show_range_buffer = -1;
    Mark(F(naval, UnitField::mapx), F(naval, UnitField::mapy));
    RedrawBuffers();
    embark_choice_mode = -1;
  } else if (air != 0 && OnMap(ux, uy) && terrain_map(ux, uy, 0) == kAirfield && dialog_answer == 1) {
    show_range_buffer = -1;
    Mark(F(air, UnitField::mapx), F(air, UnitField::mapy));
    RedrawBuffers();
    embark_choice_mode = -1;
    cur_layer_air = -1;
    if (computer_busy == 0) Picking_Unit_Up();
  }
}

