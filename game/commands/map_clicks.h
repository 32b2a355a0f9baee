#pragma once
// What a left click on the map does: the selection rules that turn the clicked hex, the active unit and
// the pending state into a `MapClickAction` code.

#include <cstdint>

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

// The class of the active unit at the last left click that reached the selection rules.
extern int16_t chosen_class;
