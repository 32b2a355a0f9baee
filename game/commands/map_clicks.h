#pragma once
// What a left click on the map does: the selection rules that turn the clicked hex, the active unit and
// the pending state into a `MapClickAction` code.

#include <cstdint>
#include <string>

// `MapClickAction`: what a left click on the map does.
namespace MapClickAction {
enum : int16_t {
  none = 0,             // the hex's top unit may become active without a pick-up
  pick_up_ground = 1,   // pick up the ground unit
  pick_up_air = 2,      // pick up the air unit
  put_down_surface = 3, // put the active unit down, surface layer
  put_down_air = 4,     // put the active unit down, air layer
  fire_ground = 5,      // fire at the hex's ground top
  fire_air = 6,         // fire at the hex's air top
  level_bomber = 7,     // a level bomber's strike at a hex: nothing further happens
};
}

// The tops of hex (x, y) that a click sees: the first unit of each stack whose spotted is not negative,
// on a hex the side sees; 0 for none.
void ClickedHexTops(int16_t x, int16_t y, int16_t& ground_top, int16_t& air_top);
// The selection rules of a left click on hex (x, y) with cur_unit active (may set cur_layer_air and
// chosen_class, as the rules say); the tops are those of ClickedHexTops.
int16_t SelectionRules(int16_t x, int16_t y, int16_t ground_top, int16_t air_top);

// How far `firer` fires at `target` by the selection rules' fire ranges, as a map click on the target's
// hex would find it (its layer's range; a submarine in port within the weapon range); -1 when it cannot.
int16_t ClickFireRange(int16_t firer, int16_t target);
// The right click's read-out for the active-unit label: the weather and ground, the forecast and the
// turn ("Current: Clear(Dry)", "Forecast: Clear (Dry)", "Turn: 3 of 14").
std::string RightClickTurnText();
// A right click while a bought unit waits: its nation gets back the price of the unit and of a transport
// bought with it, and nothing waits any more.
void TakeBackPendingPurchase();

// The class of the active unit at the last left click that reached the selection rules.
extern int16_t chosen_class;
