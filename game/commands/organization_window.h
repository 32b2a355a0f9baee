#pragma once
// The organization window `Form25`, "Organization" (key F6, modeless): the units of current_nation
// grouped under their leaders. On the left the unattached units, one a row with icon, strength counter
// and experience medals (VScroll1 scrolls past eight); on the right the groups grid, a leader a row
// followed by its members (VScroll2 scrolls the rows, HScroll1 the columns). A click on a unit selects
// it (cur_unit) and shows it on the maps; the five commands rename a group, detach a unit, make a unit a
// group of its own, attach a unit to the selected group and set a group's experience.

#include <cstdint>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

// What Set Exp says to text that is not a whole number a unit's experience can hold.
inline constexpr const char* kExperienceRefused = "Experience must be a whole number from -32768 to 32767.";

class OrganizationWindow : public Form {
 public:
  OrganizationWindow();

  // ---- Controls ----
  VScrollBar* VScroll1;    // the first unattached entry shown (1 ..); hidden with eight or fewer entries
  Label* Label1;           // "Unattached": the unattached column, drawn on the window behind it
  Label* Label2;           // "Div Display": the groups grid, drawn on the window behind it
  VScrollBar* VScroll2;    // the first group row shown (1 ..); hidden with eight or fewer groups
  HScrollBar* HScroll1;    // the first grid column shown (0 .. 10)
  Label* Label4;           // "Selected Unit": the unattached unit chosen
  Label* Label5;           // "Div ID": the group chosen
  Label* Label6;           // "Unit from Div": the grid unit chosen
  Label* Label3;           // "Group Exp"
  TextBox* Text1;          // the group's name
  TextBox* Text2;          // the experience to set
  CommandButton* Command1;  // "Rename Div"
  CommandButton* Command2;  // "Detach from Group"
  CommandButton* Command3;  // "Create New Group"
  CommandButton* Command4;  // "Attach to Seclected Group"
  CommandButton* Command5;  // "Set Exp"

  // ---- Lists (entries 1 .. count; entry 0 holds the count) ----
  std::vector<int16_t> mTroops;  // the unattached units
  std::vector<int16_t> mDiv;     // the group leaders
  // (row 0..7, column 0..30): the unit drawn in each cell of the grid, 0 none.
  int16_t grid[8][31] = {};

  // Fills mDiv and fits VScroll2 to it.
  void build_mDiv();
  // Fills mTroops and fits VScroll1 to it.
  void build_mTroops();
  // Draws the unattached column from the first visible entry (scrolled to a selected unattached unit).
  void Blit1();
  // Draws the groups grid and makes its cell table anew.
  void Blit2();

  // ---- Events ----
  // Places the window, builds the lists, sets the scroll bars and draws both panels.
  void Form_Load() override;
  // A right click on the background drops the selection.
  void Form_MouseDown(int button, int shift, float x, float y) override;
  void Label1_Click() {}
  // Selects the unattached unit of the row clicked (left button) or nothing (other buttons).
  void Label1_MouseDown(int button, int shift, float x, float y);
  // Selects the group of the row clicked and the unit of the cell clicked, and shows its command chain.
  void Label2_MouseDown(int button, int shift, float x, float y);
  void VScroll1_Change();
  void VScroll2_Change();
  void HScroll1_Change();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();

  // The selected group's leader (0 none).
  int16_t SelectedGroup() const { return selected_group_; }
  // The first unattached entry shown.
  int FirstVisibleEntry() const { return first_entry_; }

 private:
  // The commands that change groups: rebuild the lists, redraw both panels and drop the selection.
  void AfterGroupChange();
  // Draws one unit's icon (and what it carries, or its carrier), counter and medals at (x, y).
  void DrawUnit(int16_t u, int x, int y, bool with_partner, bool with_medals);
  // Paints the selection mark over the cell at (x, y).
  void DrawMark(int x, int y);
  // Keeps a scroll bar's value within its range.
  static void HoldInRange(ScrollBar& bar);
  int Rows() const;

  int16_t selected_group_ = 0;
  int first_entry_ = 1;
  bool blit_moves_scroll_ = false;
  // The grid's columns the window has room for on the screen.
  int columns_shown_ = 10;
};

// The organization window's one instance.
inline FormHandle<OrganizationWindow> Form25;
