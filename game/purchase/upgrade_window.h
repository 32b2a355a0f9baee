#pragma once
// The upgrade window `Upgrade` ("Upgrade"): a unit on the map is given new equipment of its class, or
// refitted with the research gains of its own equipment, for production points. The candidates of the
// unit's class that its nation may buy are shown six a page; a click on one shows its values (with the
// research gains) beside the unit's present values, prices the change and tells whether the nation can
// pay it; UPGRADE gives the unit the equipment and charges the nation; CANCEL changes nothing. Shown
// modally by Form1.UpgradeUnit for the active unit.

#include <cstdint>

#include "game/purchase/equipment_page_window.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"

// The page's Label2 (1) reads "PRIMARY"; its unit cells hold the candidates, Label3 the chosen
// candidate's values; its transport cells, names and rows (Label20, hidden) choose nothing.
class UpgradeWindow : public EquipmentPageWindow {
 public:
  UpgradeWindow();

  // Middle, beside the candidate's values.
  ControlArray<Label> Label23;  // 0..16 "ORIGINAL UNIT": the unit's present values beside rows 0..16
  // Right: the unit, the slots, the points, the price and the buttons.
  Label* Label16;               // "ORIGINAL UNIT"
  ControlArray<Label> Label17;  // 0 the unit's name, 1 its equipment, 2 its cost, 3 its vehicle's equipment, 4 "cost"
  ControlArray<Label> Label1;   // 0 " unit": the unit's icon cell; 1 "transport": its vehicle's cell
  Label* Label4;                // "APPROVED", "DENIED" ("APPROVE/DENIED" as designed)
  Label* Label5;                // "UNIT SLOTS FREE"
  Label* Label6;                // "CORE"
  Label* Label7;                // "AUXILIARY"
  Label* Label8;                // "PRESTIGE"
  Label* Label22;               // the nation's points
  Label* Label9;                // "TOTAL COST"
  Label* Label21;               // the price of the change
  Label* Label10;               // "UPGRADE": yellow when approved, dark grey when denied
  Label* Label11;               // "CANCEL"

  // The list position in class_equipment of the chosen candidate; -1 while none is chosen.
  int16_t chosen_row = -1;
  // The price of the equipment change, and of a transport change (always 0: no transport is offered).
  int16_t unit_share = 0;
  int16_t transport_share = 0;

  // Opening, for cur_unit: its values, the nation's points, the nation's purchase list, the first page.
  void Form_Load() override;
  // Over the free area: the buttons lose their bold.
  void Form_MouseMove(int button, int shift, float x, float y) override;

  // The candidate page: the class's rows of the purchase list, six from unit_page.
  void FillUpgradeChoices();
  // The unit's column: its icon and its present values.
  void ShowOriginalUnit();
  // The eighteen row headings of the candidate column.
  void SetStatHeadings();

  // Choosing the candidate of cell k: its values, the price and the approval.
  void Label18_Click(int k) override;
  // UPGRADE: the unit takes the candidate when the nation can pay; the window closes.
  void Label10_Click();
  // CANCEL: the window closes; nothing changes.
  void Label11_Click();
  // NEXT of the candidates, and of the (empty) transports.
  void Label12_Click();
  void Label13_Click();
  // A transport cell: no transport is offered, so nothing is chosen.
  void Label19_Click(int k) override;
  // A press on the unit cell (0) lists the unit's class again; on the transport cell (1) lists nothing.
  // Either drops the chosen candidate and its price.
  void Label1_MouseDown(int k, int button, int shift, float x, float y);

 private:
  // The price shown and whether the nation's points cover it.
  void ShowApproval();
  // The unit the window was opened for.
  int16_t unit_ = 0;
  // The two cells and the commands, bold while the pointer is over them.
  HoverBold hover_bold_;
};

// The upgrade window's one instance.
inline FormHandle<UpgradeWindow> Upgrade;
