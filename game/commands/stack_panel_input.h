#pragma once
// The mouse over the stack panel: which slot and unit lie under the pointer, and how far a click on an
// enemy there may fire. The panel's events are the main map window's Picture4_MouseDown,
// Picture4_MouseMove and CmbtInfoLabel_Click (stack_panel_input.cpp).

#include <cstdint>

// The slot (from 1) under the pointer at (x, y) inside the panel's strip: slots are hex_width wide in
// the upper band (the counters, down to hex_height) and stack_slot_width wide below; 0 left of the strip.
int16_t StackSlotAt(float x, float y);
// The unit the panel shows in `slot`; 0 beyond the last unit.
int16_t StackSlotUnit(int16_t slot);
// The unit of `slot` found by walking hex (x, y)'s chains, as the panel lists them: the ground chain,
// then the air chain; 0 when the hex holds fewer units.
int16_t StackChainUnit(int16_t x, int16_t y, int16_t slot);
// True when `firer` may fire at `target` from a click on the panel: the target stands on a hex the side
// sees, is not hidden, and lies within the reach a click on its hex would give.
bool PanelFireInReach(int16_t firer, int16_t target);
