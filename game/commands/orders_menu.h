#pragma once
// The orders menu `Form20` ("Opt Menu"): five text options over a dark panel, offering a unit the orders
// of its kind. `dialog_kind` chooses the menu when the window loads: 0 the engineer's works, 1 the
// choice of transport for embarking, 10 a bomber's altitude and mines, 11 a submarine's mines, 413 the
// kinds of an artillery fire mission, 420 the battery orders. Every choice, and every key, closes it.

#include <cstdint>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"

// The battery whose fire mission the menu of kind 413 sets.
extern int16_t battery_unit;
// What the next map click does besides the usual: 0 nothing, 1 place a supply city or depot, 2 lay a
// railroad link toward the clicked neighbour of the engineer's hex.
extern int16_t map_click_mode;

// Menu kinds (`dialog_kind` when the window loads).
namespace OrdersMenuKind {
enum : int16_t {
  engineer = 0,
  embark = 1,
  mission = 10,
  mines = 11,
  fire_mission = 413,
  battery_orders = 420,
};
}

// One option as a menu shows it.
struct OrdersMenuOption {
  std::string caption;
  bool enabled = true;
  bool visible = true;
  bool bold = false;
};

// What the menu of `kind` shows for unit u: its window caption and its five options (index 0 unused).
struct OrdersMenuLayout {
  std::string caption;
  OrdersMenuOption options[6];
};
OrdersMenuLayout OrdersMenuFor(int16_t kind, int16_t u);

class OrdersMenu : public Form {
 public:
  OrdersMenu();

  // ---- Controls: the five options, green text over the panel ----
  Label* Label1;
  Label* Label2;
  Label* Label3;
  Label* Label4;
  Label* Label5;

  // Builds the menu for dialog_kind and cur_unit, beside the top-left corner of the main map.
  void Form_Load() override;
  // A kind that opened the window is given back as it closes, so that game messages show again.
  void Form_Unload(int& cancel) override;
  // The key is the main map window's; the menu closes.
  void Form_KeyDown(int& keycode, int shift) override;
  // Carry out option n (1 to 5) of the menu's kind, then close.
  void Label1_Click();
  void Label2_Click();
  void Label3_Click();
  void Label4_Click();
  void Label5_Click();
  // Every option regular and green, option n bold and yellow.
  void HighlightOption(int16_t n);
  // Builds the object of `kind` at the hex of cur_unit (BuildEngineeringObject).
  void Build(int16_t kind);

  // The kind the menu was built for.
  int16_t Kind() const { return kind_; }
  // Option n (1 to 5).
  Label* Option(int n) const;

 private:
  void OptionClick(int n);
  int16_t kind_ = 0;
};

// The orders menu's one instance.
inline FormHandle<OrdersMenu> Form20;
