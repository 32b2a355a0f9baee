#pragma once
// The purchase window `Form5` ("Unit Purchase"): a person buys units for a nation of the side to move.
// The nation and the class are chosen in two lists; six unit pictures a page (NEXT pages on) and, for a
// unit that can ride, four ground transports; a click on a picture fills the statistics; the size
// buttons, LESS, MORE and the strength box set the strength; TOTAL COST with APPROVED or DENIED follows
// every change; PURCHASE builds the unit and lights the hexes where it may be put down; CANCEL buys
// nothing. Shown modally by Form1.PurchaseNewUnit.

#include <cstdint>
#include <string>
#include <vector>

#include "game/purchase/equipment_page_window.h"
#include "platform/forms/check_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"
#include "platform/runtime/vb_table.h"

// The class last picked in the class list; the window opens on it again (0 at the start of the program).
extern int16_t remembered_class;
// (row 1..n, word 0..31): the purchase-list rows of the class shown, in list order: words 0..30 the
// row's columns, word 31 the row's number in purchase_list.
extern VbTable<int16_t> class_equipment;
// (row 1..n): their names.
extern VbTable<std::string> class_equipment_names;
// The first list position of the unit page and of the transport page shown (1 when the window opens).
extern int16_t unit_page;
extern int16_t transport_page;
// 0 when the purchase window opens.
extern int16_t purchase_window_flag;

// The unit's special lines as the window is designed with them, shown while no unit is chosen.
inline constexpr const char* kSpecialLineHeadings[3] = {"Special Attributes", "Passenger Type", "Rel Date"};

// Colours of the window's label buttons.
inline constexpr int32_t kUsableButtonColour = kPageCaptionColour;
// Grey: a button that cannot be used, in the nearest shade that reads on the windows' dark backgrounds
// (3:1; the dark grey of the design gave about 1.5:1).
inline constexpr int32_t kUnusableButtonColour = 0x00808080;

// The page's Label2 (1) reads "Primary"; Label3 are the chosen unit's statistics, Label20 the chosen
// transport's.
class PurchaseWindow : public EquipmentPageWindow {
 public:
  PurchaseWindow();

  ListBox* List2;                  // the purchasing nation: the nations of the current side
  std::vector<int16_t> nation_rows;  // List2 row -> nation
  ListBox* List1;                  // the unit class, a row per name of data\classnames.txt
  Label* Label1;                   // "Select Class"
  Label* Label17;                  // the flag cell
  Label* Label26;                  // the nation's name beside the flag
  ControlArray<Label> Label16;     // 0 special attributes, 1 passenger type, 2 release date
  ControlArray<Label> Label28;     // 0..2 the unit sizes
  ControlArray<Label> Label31;     // 0 "LESS(-)", 1 "MORE(+)"
  Label* Label30;                  // "Strength"
  TextBox* Text1;                  // the strength box
  ControlArray<CheckBox> Check1;   // 0 command version, 1 construction, 2 combat engineer, 3 assault boats
  ControlArray<Label> Label5;      // 0 "UNITS SLOTS", 1 "Used/QX allowed"
  Label* Label6;                   // the core slots
  Label* Label7;                   // the auxiliary slots
  Label* Label8;                   // the points heading
  Label* Label22;                  // the nation's points
  Label* Label4;                   // "APPROVED" or "DENIED"
  Label* Label9;                   // "TOTAL COST"
  Label* Label21;                  // the total
  Label* Label27;                  // the research date
  Label* Label29;                  // the research message
  Label* Label23;                  // "Fuel"
  Label* Label24;                  // "Ammo"
  Label* Label25;                  // " R/D "
  Label* Label10;                  // " PURCHASE "
  Label* Label11;                  // " CANCEL "

  // Rows of the ground transports (class 15), as class_equipment, and their names.
  VbTable<int16_t> transport_rows;
  VbTable<std::string> transport_names;
  // 1 while a transport page is drawn, 0 once its cells were cleared.
  int16_t transport_page_shown = 0;
  // The list position of the transport cell clicked last.
  int16_t last_transport_choice = 0;

  // Opening: drops a unit waiting to be placed, fresh selection buffers, the nation, slots, lists,
  // research date, the purchase list, the remembered class and its page, the flag and the points.
  void Form_Load() override;
  // Over the free area: the label buttons lose their bold.
  void Form_MouseMove(int button, int shift, float x, float y) override;

  // Fills List1 from data\classnames.txt; a missing or short file is named in a message.
  void LoadList1();

  // Class choice: the class's first page, its research, the platoon size, the command version box.
  void List1_Click();
  // Nation choice: the list of the nation chosen (with the side's pool under Prestige_Production 0).
  void List2_Click();
  // CANCEL: nothing is bought.
  void Label11_Click();
  // NEXT of the units and of the transports.
  void Label12_Click();
  void Label13_Click();
  // Choosing a unit of cell k, and a transport of cell k (a second click on it takes it back).
  void Label18_Click(int k) override;
  void Label19_Click(int k) override;
  // The size buttons: squad, platoon or battery, company.
  void Label28_Click(int size);
  // LESS (0) and MORE (1).
  void Label31_Click(int index);
  // PURCHASE.
  void Label10_Click();
  // The strength box was changed: it is held to 20 and to no negative, and the total follows.
  void Text1_Change();

  // The unit page, the transport page and the cleared transport cells.
  void ShowUnitPage();
  void ShowTransportPage();
  void ClearTransportSlots();
  // Copies current_nation's flag into the flag cell.
  void DrawPurchaseFlag();
  // The statistics column's headings.
  void SetPurchaseStatHeadings();
  // The total, and whether it is approved.
  void UpdateCostApproval();
  // The nation's points in Label22, and the spending buttons' look: under Supply_Rules 0 and 1 Fuel and
  // Ammo are hidden; under 2 and 3 each is yellow when the points pay for it, else grey.
  void ShowProductionPoints(int32_t points);
  // Fuel, Ammo and R/D: each buys what it says when the points pay for it, then the points, the
  // buttons and the chosen unit's total and approval are shown again. R/D tells the class's research.
  void Label23_Click();
  void Label24_Click();
  void Label25_Click();

  // What placing the chosen unit and its transport will charge per factor: the records' own prices.
  int32_t unit_record_cost = 0;
  int32_t transport_record_cost = 0;

 private:
  // Fills transport row `p`'s eighteen statistics.
  void FillTransportRows(int p);
  // Empties and hides the transport statistics.
  void HideTransportRows(bool empty);
  // Forgets the transport chosen, its price and its statistics.
  void DropTheTransport();
  // Forgets the unit and transport chosen, with what showed them: the transport's statistics and the
  // unit's special lines. Done wherever the headings take the place of the unit's statistics and the
  // transport cells are cleared, so that PURCHASE buys only what the window shows.
  void DropTheChoice();
  // After a spending button: the points left, the buttons' look, the total and its approval.
  void AfterSpending();
  // The commands, the spending buttons and the LESS/MORE steps, bold while the pointer is over them.
  HoverBold hover_bold_;
};

// Collects the purchase-list rows of class `clss` into `rows` and `names`, in list order: words 0..30
// the row's columns, word 31 the row's number in purchase_list. A class with no row gives none.
void CollectClassRows(int clss, VbTable<int16_t>& rows, VbTable<std::string>& names);

// The points of current_nation, 0 when the tables hold none for it.
int32_t CurrentNationPoints();
// Research points of current_nation on word k of class `clss`, 0 outside the tables.
int CurrentNationResearch(int k, int clss);

// The purchase window's one instance.
inline FormHandle<PurchaseWindow> Form5;
