#pragma once
// The stack and passenger panels of the main window: the units of one hex side by side under the map,
// what the unit in focus carries (riders, passengers, or a carrier's flight deck) beside them, and the
// medals that show a unit's experience beside the hovered-unit label.

#include <cstdint>

#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/runtime/vb_table.h"

// The hex whose units the stack panel shows.
extern int16_t stack_hex_x;
extern int16_t stack_hex_y;
// Element 0 the number n of units shown, elements 1..n the unit in each slot, left to right.
extern VbTable<int16_t> stack_slot_units;

// The controls of the main window that the panels draw on and read.
struct StackPanelControls {
  Form* window = nullptr;            // the main window: the passenger panel and medals go on its surface
  PictureBox* Picture3 = nullptr;    // the stack panel's viewport
  PictureBox* Picture4 = nullptr;    // the strip of slots inside Picture3
  HScrollBar* HScroll2 = nullptr;    // moves the strip sideways
  Label* Label6 = nullptr;           // the passenger panel (transparent): its pictures lie behind it
  HScrollBar* HScroll3 = nullptr;    // the first passenger shown (minimum 1)
  Label* Label8 = nullptr;           // "orders": shows a carrier's deck load
  Label* Label4 = nullptr;           // the hovered-unit label; the medal row lies under its right part
  Label* Label15 = nullptr;          // "Medals": shows a negative experience
  Label* CmbtInfoLabel = nullptr;    // the combat information label: the passenger read-out
};

// The panels' drawing and their scroll bars, working on the main window's controls.
class StackPanel {
 public:
  StackPanel() = default;
  explicit StackPanel(const StackPanelControls& controls) : c_(controls) {}

  // Redraws the stack panel with every unit of hex (x, y), surface units first in chain order, then
  // the aircraft (the slots in view drawn, the others as the strip scrolls to them), and shows the load
  // of the unit in focus in the passenger panel.
  void Show_Stack(int16_t x, int16_t y);
  // Draws one slot: the unit type's large picture with its size symbol, the unit's icon, strength
  // counter and marks; afterwards `slot` is one higher and `unit` the next unit of its chain.
  void BltPic4(int16_t& unit, int16_t& slot);
  // Shows what unit u carries (a carrier's flight deck for a carrier); u 0 only clears the panel.
  void Show_Passengers(int16_t u);
  // Shows carrier u's deck load in Label8 and a grid of its deck capacity in the passenger panel.
  void Show_FlightDeck(int16_t u);
  // Draws unit w's experience as up to five medals of its nation, the last one cut to the remainder.
  void bltMedals(int16_t& w);
  // The strip follows its scroll bar, and the slots it brings into view are drawn.
  void HScroll2_change();
  // The passenger panel follows its scroll bar, for the active unit.
  void HScroll3_Change();
  // The passenger under the mouse, named in the combat information label ("Unit # " on a press).
  void Label6_MouseDown(int button, int shift, float x, float y);
  // The same read-out while the mouse moves ("Unit# ").
  void Label6_MouseMove(int button, int shift, float x, float y);

 private:
  // Draws the slots of stack_slot_units that lie in the viewport at the strip's place, and shows the
  // strip: a redraw costs what the panel shows, however many units the hex holds.
  void DrawSlotsInView();
  // Names the passenger of cur_unit's load at the panel position x, after `prefix`.
  void PassengerReadOut(const char* prefix, float x);

  StackPanelControls c_;
};
