/*
 * Runs the purchase dialog, from picking a nation, class, unit, transport and strength to handing
 * the finished unit to the map for placing. Loading settles the buying nation, builds its purchase
 * list and opens the class picked last. Clicks on cells then fill `chosen_equipment` and
 * `chosen_transport`, and the price check compares their cost with the nation's points. PURCHASE
 * repeats that check, builds the template and starts placement. The class rows hold row numbers of
 * the purchase list, so they must be collected again whenever that list is rebuilt.
 */
#include "game/purchase/purchase_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/commands/map_clicks.h"
#include "game/computer/purchase_weights.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/move_modes.h"
#include "game/data/nations_file.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/purchase_rules.h"
#include "game/purchase/purchase_strength_box.h"
#include "game/purchase/spending_rules.h"
#include "game/turns/game_date.h"
#include "platform/draw/blit.h"
#include "platform/draw/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

// Kept outside the window so that the class survives closing it; loading the window and changing
// the nation both copy it back into chosen_class.
int16_t remembered_class = 0;
// Filled by CollectClassRows for the class on show: (word 0..31, row 1 onwards), with row 0 left
// empty.
VbTable<int16_t> class_equipment;
VbTable<std::string> class_equipment_names;
// The class row shown in the first cell, counted from 1, not a page number: cell k shows row
// unit_page + k. transport_page works the same way.
int16_t unit_page = 1;
int16_t transport_page = 1;
int16_t purchase_window_flag = 0;

namespace {

// The window, in pixels: the size of its background picture, with the page's cells in the middle column
// and its statistics on the right. At the design's 800 x 580 it did not fit an 800 x 600 screen with its
// frame and title: the right column is narrower and the window ends under CANCEL.
constexpr EquipmentPageLayout kPageLayout{780, 566, 180, "Primary", 400, 372, 180};
// The left edge of the buying controls, right of the transport's statistics.
constexpr int kBuyLeft = 584;
// Class 15 plays two parts: its rows fill the transport cells, and bought as a unit in its own
// right it takes the rail branch of PURCHASE. That is why two names share the number.
constexpr int kTransportClass = 15;
constexpr int kRailClass = 15;
constexpr int kFirstNavalClass = 16;
constexpr int kLastNavalClass = 17;
constexpr int kLastPlacedClass = 14;
constexpr int kCostWord = 22;
// The word has two meanings. In purchase_list and chosen_equipment it is the equipment record
// number; in the rows made by CollectClassRows it is a row of purchase_list. Passing one for the
// other would pick the wrong equipment.
constexpr int kEquipmentNumberWord = 31;
constexpr int kEngineerWord = 35;
constexpr int kCommandVersionDialog = 2001;
// The flag cell, a 20 x 13 flag with a 2-pixel margin.
constexpr int kFlagCellWidth = 23;
constexpr int kFlagCellHeight = 16;
constexpr int kFlagWidth = 20;
constexpr int kFlagHeight = 13;
constexpr int32_t kTextColour = kPageTextColour;
constexpr int32_t kCheckBoxGrey = RGB(136, 136, 136);
// The unit's three special lines stand directly under its last statistic row, all above the divider the
// background picture draws over the transport's rows (rows 303 and 304).
constexpr int kSpecialLinesTop = 8 + EquipmentPageWindow::kStatRows * EquipmentPageWindow::kRowHeight;
constexpr const char* kClassNamesFile = "\\data\\classnames.txt";

// Acts on whichever nation is current at the moment of the call, so moving points between nations
// depends on when current_nation changes. A nation outside the table is ignored.
void SetNationPoints(int32_t points) {
  const int n = current_nation;
  if (n >= 0 && n <= NationRecord.production_points.Upper()) NationRecord.production_points(n) = points;
}

// Gives a list the game's list colours. Without a colours file both stay 0, black on black: the list
// keeps its own colours then, so that its rows can be read.
void UseListColours(ListBox& list) {
  if (listbox_back_color == listbox_fore_color) return;
  list.SetBackColor(listbox_back_color);
  list.SetForeColor(listbox_fore_color);
}

// Shows the gain of the researched value over the file's value: 7 against 5 gives a difference of
// 2 in brackets. The blanks only set it apart from the figure before it.
std::string Improvement(const char* blanks, int value, int base) { return std::string(blanks) + "(" + Str(value - base) + ")"; }

}  // namespace

// A nation outside the table has 0 points, so whatever costs something is denied to it unless
// purchases are free.
int32_t CurrentNationPoints() {
  const int n = current_nation;
  return n >= 0 && n <= NationRecord.production_points.Upper() ? NationRecord.production_points(n) : 0;
}

// The table is indexed by nation, class and then k, while the parameters put k first. For the
// statistics k is an equipment word number; the class line asks for k = 0. The dimension test
// comes first because the table's second and third bounds exist only once it has three dimensions.
int CurrentNationResearch(int k, int clss) {
  const VbTable<int16_t>& rd = NationRecord.rd_points;
  if (rd.Dimensions() != 3 || current_nation < 0 || current_nation > rd.Upper(1) || clss < 0 || clss > rd.Upper(2) || k < 0 ||
      k > rd.Upper(3))
    return 0;
  return rd(current_nation, clss, k);
}

// Counts first and fills second, because both tables are sized once for the exact number of rows.
// If rows 4 and 9 of the list are of the class, they become rows 1 and 2. With no match only row 0
// is left, and RowCount-based tests then find nothing to choose.
void CollectClassRows(int clss, VbTable<int16_t>& rows, VbTable<std::string>& names) {
  int count = 0;
  // purchase_count is also used for another purpose during one command, so the table's own bound
  // is tested too and keeps the loop inside the rows that exist.
  for (int j = 1; j <= purchase_count && j <= purchase_list.Upper(2); ++j)
    if (purchase_list(1, j) == clss) ++count;
  rows.Redim(kEquipmentNumberWord, count);
  names.Redim(count);
  int r = 0;
  for (int j = 1; j <= purchase_count && j <= purchase_list.Upper(2); ++j) {
    if (purchase_list(1, j) != clss) continue;
    ++r;
    names(r) = j <= purchase_names.Upper() ? purchase_names(j) : std::string();
    for (int w = 0; w <= 30; ++w) rows(w, r) = purchase_list(w, j);
    // Overwrites the record number copied from the list with the list row itself, here 4 or 9 in
    // the example, so that a click on a cell can find its way back to the full row.
    rows(kEquipmentNumberWord, r) = static_cast<int16_t>(j);
  }
}

// Creates the controls and ties their events. What depends on the game, such as names, points and
// lists, waits for Form_Load, so the captions set here are placeholders for several labels.
PurchaseWindow::PurchaseWindow() : EquipmentPageWindow("Unit Purchase", kPageLayout) {
  auto caption = [](Label* label, const std::string& text, int32_t colour = kPageCaptionColour) { return StyleCaption(label, text, colour); };
  auto button = [](Label* label, const std::string& text) { return StyleCaption(label, text, kUsableButtonColour); };

  // Left column: the nation, the class, the slots, the points, the spending buttons and the research.
  Label17 = Add<Label>("Label17", 8, 8, kFlagCellWidth, kFlagCellHeight);
  Label17->SetBorderStyle(1);
  caption(Label17, "");
  Label26 = caption(Add<Label>("Label26", 8 + kFlagCellWidth + 2, 8, 140, kFlagCellHeight), "");
  List2 = Add<ListBox>("List2", 8, 30, 160, 100);
  Label1 = caption(Add<Label>("Label1", 8, 136, 160, kRowHeight), "Select Class");
  List1 = Add<ListBox>("List1", 8, 152, 160, 180);
  caption(Add<Label>(Label5, "Label5", 0, 8, 340, 160, kRowHeight), "UNITS SLOTS");
  caption(Add<Label>(Label5, "Label5", 1, 8, 356, 160, kRowHeight), "Used/QX allowed");
  Label6 = caption(Add<Label>("Label6", 8, 372, 160, kRowHeight), "CORE", kTextColour);
  Label7 = caption(Add<Label>("Label7", 8, 388, 160, kRowHeight), "AUXILIARY", kTextColour);
  Label8 = caption(Add<Label>("Label8", 8, 412, 160, kRowHeight), "Production");
  Label22 = caption(Add<Label>("Label22", 8, 428, 160, kRowHeight), "", kTextColour);
  Label23 = button(Add<Label>("Label23", 8, 450, 48, kRowHeight + 2), "Fuel");
  Label24 = button(Add<Label>("Label24", 60, 450, 48, kRowHeight + 2), "Ammo");
  Label25 = button(Add<Label>("Label25", 112, 450, 48, kRowHeight + 2), " R/D ");
  Label23->SetToolTipText("50 fuel points: cost 50");
  Label24->SetToolTipText("25 ammo points: cost 25");
  Label25->SetToolTipText("Weapons Research & Developement: $100");
  Label27 = caption(Add<Label>("Label27", 8, 476, 160, kRowHeight), "R/D date", kTextColour);
  Label29 = caption(Add<Label>("Label29", 8, 492, 170, 44), "", kTextColour);
  Label29->SetWordWrap(true);

  // Right column, beside the page's statistics: the unit's special lines, and the buying.
  for (int i = 0; i < 3; ++i)
    caption(Add<Label>(Label16, "Label16", i, 400, kSpecialLinesTop + i * kRowHeight, kPageLayout.unit_stats_width,
                       kRowHeight),
            kSpecialLineHeadings[i], kTextColour);
  const char* sizes[] = {"Squad (1-3)", "Platoon (6-9)", "Company (10-20)"};
  for (int s = 0; s < 3; ++s) {
    Label* size = button(Add<Label>(Label28, "Label28", s, kBuyLeft, 306 + s * 16, 190, kRowHeight + 2), sizes[s]);
    // The index is captured by value: the handler runs long after the loop variable is gone.
    size->Click = [this, s] { Label28_Click(s); };
  }
  Label28[2]->SetToolTipText("Unit starts at One factor. (1/10th Cost)");
  Label30 = caption(Add<Label>("Label30", kBuyLeft, 358, 100, kRowHeight), "Strength");
  Text1 = Add<TextBox>("Text1", kBuyLeft, 374, 50, 20);
  const char* steps[] = {"LESS(-)", "MORE(+)"};
  for (int i = 0; i < 2; ++i) {
    Label* step = button(Add<Label>(Label31, "Label31", i, kBuyLeft + 56 + i * 66, 376, 62, kRowHeight + 2), steps[i]);
    step->Click = [this, i] { Label31_Click(i); };
    hover_bold_.Add(step);
  }
  const char* boxes[] = {"Command Version", "Construction Engineer", "Combat Engineer", "Bridge/Assault Boats"};
  for (int i = 0; i < 4; ++i) {
    CheckBox* box = Add<CheckBox>(Check1, "Check1", i, kBuyLeft, 400 + i * 18, 190, 17);
    box->SetCaption(boxes[i]);
    // A check box's box takes its back colour: on black an unticked box could not be seen. On the
    // darkest grey that shows it, under black captions, every box shows, ticked or not.
    box->SetBackColor(kCheckBoxGrey);
    box->SetForeColor(vbBlack);
  }
  Label9 = caption(Add<Label>("Label9", kBuyLeft, 478, 90, kRowHeight), "TOTAL COST");
  Label21 = caption(Add<Label>("Label21", kBuyLeft + 100, 478, 90, kRowHeight), "", kTextColour);
  Label4 = caption(Add<Label>("Label4", kBuyLeft, 496, 190, kRowHeight), "APPROVE/DENIED");
  // PURCHASE has the row to itself: it may read "No Unit slots available".
  Label10 = button(Add<Label>("Label10", kBuyLeft, 518, 190, kRowHeight + 4), " PURCHASE ");
  Label11 = button(Add<Label>("Label11", kBuyLeft, 542, 90, kRowHeight + 4), " CANCEL ");

  List1->Click = [this] { List1_Click(); };
  List2->Click = [this] { List2_Click(); };
  Label10->Click = [this] { Label10_Click(); };
  Label11->Click = [this] { Label11_Click(); };
  // Label12 and Label13 are not created in this constructor, so the base class must have made them
  // before their handlers are set.
  Label12->Click = [this] { Label12_Click(); };
  Label13->Click = [this] { Label13_Click(); };
  Text1->Change = [this] { Text1_Change(); };
  hover_bold_.Add({Label10, Label11, Label12, Label13});
  Label23->Click = [this] { Label23_Click(); };
  Label24->Click = [this] { Label24_Click(); };
  Label25->Click = [this] { Label25_Click(); };
  // The text colour doubles as the state of these buttons. ShowProductionPoints greys one whose
  // price the points do not cover, and the hover handler reads the colour back, so a change of
  // colours must be made in both places.
  for (Label* spend : {Label23, Label24, Label25}) {
    hover_bold_.Add(spend);
    // A spending button lights up only when it can be used.
    spend->MouseMove = [this, spend](int, int, float, float) {
      hover_bold_.Over(spend->ForeColor() == kUsableButtonColour ? spend : nullptr);
    };
  }
}

// The order of the steps matters. The nation is settled before its name, research and list are
// read; the class names are loaded before a class is picked; and the purchase list is complete
// before the first page collects rows from it.
void PurchaseWindow::Form_Load() {
  // 1. A bought unit still waiting for its hex is dropped; it was never paid for.
  if (new_unit_pending == -1) new_unit_pending = 0;
  purchase_window_flag = 0;
  // 2. No transport choice survives from an earlier purchase.
  chosen_transport.Redim(30);
  new_transport.Redim(unit_field_max);
  // Sizing the table again clears it. Word 31 is then 0, which PURCHASE takes to mean that no unit
  // is chosen.
  chosen_equipment.Redim(kEquipmentNumberWord);
  new_transport_equipment = 0;
  unit_record_cost = transport_record_cost = 0;
  // 3. Layout.
  Label28[0]->SetFontBold(true);
  LoadPicture(GamePath("\\graphics\\purchase.gif"));
  StackStatRows();
  unit_page = 1;
  transport_page = 1;
  Label17->SetBorderStyle(0);
  Label17->Move(Label17->Left(), Label17->Top(), kFlagCellWidth, kFlagCellHeight);
  Label17->SetCaption("");
  Label26->SetLeft(Label17->Left() + Label17->Width() + 2);
  Label26->SetTop(Label17->Top());
  // 4. The purchasing nation belongs to the side to move.
  if (current_nation < 1 || current_nation > nation_count || NationRecord.side(current_nation) != current_side) {
    // Takes the lowest-numbered nation of the side to move. If the side has none, current_nation
    // stays as it was.
    for (int n = 1; n <= nation_count; ++n)
      if (NationRecord.side(n) == current_side) {
        current_nation = static_cast<int16_t>(n);
        break;
      }
  }
  // 5.
  if (current_nation >= 0 && current_nation <= NationRecord.name.Upper()) Label26->SetCaption(NationRecord.name(current_nation));
  Label10->SetCaption("PURCHASE");
  // 6. Slots, in a battle.
  if (scenario_type == 0 && current_side >= 0 && current_side <= SideRecord.core_slots.Upper()) {
    CountUnitsPerSide();
    const int side = current_side;
    Label6->SetCaption("Core " + Str(SideRecord.core_used(side)) + "/" + Str(SideRecord.core_slots(side)));
    Label7->SetCaption("Aux " + Str(SideRecord.aux_used(side)) + "/" + Str(SideRecord.aux_slots(side)));
    // Buying is shut off only when both kinds of slot are used up: core 10/10 with auxiliary 3/5
    // still leaves it open. The slots belong to the side, so picking another of its nations does
    // not change the answer.
    if (SideRecord.core_used(side) >= SideRecord.core_slots(side) && SideRecord.aux_used(side) >= SideRecord.aux_slots(side)) {
      Label10->SetCaption("No Unit slots available");
      Label10->SetEnabled(false);
    }
  }
  // 7. The nations of the side, in the order of their names.
  UseListColours(*List2);
  List2->Clear();
  nation_rows.clear();
  for (int j = 1; j <= nation_count; ++j) {
    // A nation number beyond the display order table stands for itself, which keeps the list
    // usable with a short table.
    const int n = j <= NationRecord.display_order.Upper() ? NationRecord.display_order(j) : j;
    if (n < 1 || n > nation_count || NationRecord.side(n) != current_side) continue;
    List2->AddItem(NationRecord.name(n));
    // Grows in step with List2, so that a row index of the list is also the index of its nation
    // here. Adding a list row without an entry here would make a click pick the wrong nation.
    nation_rows.push_back(static_cast<int16_t>(n));
  }
  // 8. The classes.
  LoadList1();
  UseListColours(*List1);
  // 9. The research date: how far the nation's research lets it buy ahead of the calendar.
  const int level = current_nation >= 0 && current_nation <= NationRecord.rd_level.Upper() ? NationRecord.rd_level(current_nation) : 0;
  if (level > 0) {
    // With turn_length 30 and level 2 this is 60 / 30 = 2 months. From November 1943 the loop goes
    // to December and then January 1944. Only the local month and year move; the calendar itself
    // is untouched.
    const long long k = IntegerDivide(RoundHalfEven(turn_length * level), 30);
    int m = month, y = year;
    for (long long i = 0; i < k; ++i)
      if (++m > 12) {
        m = 1;
        ++y;
      }
    const std::string name = m >= 0 && m <= month_names.Upper() ? month_names(m) : std::string();
    Label27->SetCaption("R/D Date: " + name + " " + PlainWhole(y));
  }
  // 10. The nation's purchase list.
  ClearPurchaseEquipmentList();
  // Loading appends to whatever is there, so the list has to be emptied just before, or the rows
  // of an earlier opening would be offered twice.
  LoadPurchaseEquipmentList(PurchaseListMode::own, current_nation);
  // 11. The class picked last; a class past the end of the list opens on the first.
  chosen_class = remembered_class;
  if (List1->ListCount() > 0) {
    // Moving the selection is relied on to raise the click. When the list already stands on the
    // wanted row there is no move, so the handler is called directly; otherwise the class would
    // open without its rows and default strength.
    const int pick = remembered_class >= 0 && remembered_class < List1->ListCount() ? remembered_class : 0;
    if (List1->ListIndex() == pick) List1_Click();
    else List1->SetListIndex(pick);
  }
  // 12.
  ShowUnitPage();
  DrawPurchaseFlag();
  // 13. The computer's set-aside budgets come back into the points.
  if (Prestige_Production == 1 && current_nation >= 0 && current_nation <= NationRecord.air_budget.Upper()) {
    const int n = current_nation;
    SetNationPoints(ClampToInt32(static_cast<long long>(CurrentNationPoints()) + NationRecord.air_budget(n) + NationRecord.naval_budget(n) +
                                 NationRecord.reserve_budget(n)));
    // The budgets are emptied once they are counted into the points; left standing, they would be
    // added again at the next opening. Points of 100 with budgets of 20, 0 and 30 become 150.
    NationRecord.air_budget(n) = NationRecord.naval_budget(n) = NationRecord.reserve_budget(n) = 0;
  }
  // 14.
  Label8->SetCaption("Your Production");
  Label22->SetCaption(Str(CurrentNationPoints()));
  HideTransportRows(false);
  ShowProductionPoints(CurrentNationPoints());
  if (Visible()) Refresh();
}

// The row of a name is its class number, counted from 0, since List1_Click uses the list index as
// the class. The order of the lines in the file therefore matters, and a line left out shifts the
// classes after it. Rows read before a file error stay in the list.
void PurchaseWindow::LoadList1() {
  List1->Clear();
  const std::string path = GamePath(kClassNamesFile);
  if (!FileExists(path)) {
    MsgBox(path + " not found: the purchase window has no unit classes to offer.", vbOKOnly);
    return;
  }
  try {
    ItemReader reader(path);
    while (!reader.AtEnd()) List1->AddItem(reader.ReadText());
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
  }
  // Classes run from 0 to last_class_index. With 17 as the last and 16 names read, rows 0 to 15
  // exist and the message names classes 16 to 17.
  if (List1->ListCount() <= last_class_index)
    MsgBox(path + " names " + PlainWhole(List1->ListCount()) + " classes; classes " + PlainWhole(List1->ListCount()) + " to " +
               PlainWhole(last_class_index) + " cannot be chosen.",
           vbOKOnly);
}

void PurchaseWindow::DrawPurchaseFlag() {
  // The strip holds the flags side by side by nation number, so nation 3 starts at 3 x 20 = 60
  // pixels. The offset of 2 is the margin inside the cell.
  BitBlt(Image(), Label17->Left() + 2, Label17->Top() + 2, kFlagWidth, kFlagHeight, flag_strip02_dc, kFlagWidth * current_nation, 0, SRCCOPY);
  if (Visible()) Refresh();
}

// Rebuilds the unit cells from chosen_class and unit_page, both of which the caller must have set.
// It does not touch the chosen unit; handlers that leave a page drop the choice themselves.
void PurchaseWindow::ShowUnitPage() {
  Cls();
  // Clearing the drawing took the transport pictures: their names and rows go with them, so that no
  // cell shows a name over an empty picture.
  if (transport_page_shown == 1) ClearTransportSlots();
  // The flag is painted on the same surface that has just been cleared, so it has to be drawn
  // again.
  DrawPurchaseFlag();
  Label20[0]->SetCaption("");
  for (int k = 0; k < kUnitCells; ++k) Label14[k]->SetCaption("");
  CollectClassRows(chosen_class, class_equipment, class_equipment_names);
  const int c =
      ShowEquipmentPage(Label18, Label14, kUnitCells, class_equipment, class_equipment_names, unit_page, false);
  // The next-page button is of use only when the class has more rows than there are cells.
  Label12->SetVisible(c > kUnitCells);
  // After the first turn these classes start at company size, which puts 10 in the strength box;
  // class 14 joins them only under Naval_Air_Rules 1. The call also works out the cost again.
  if (turn > 1 && (chosen_class == 11 || chosen_class == 12 || chosen_class == 13 || (chosen_class == 14 && Naval_Air_Rules == 1)))
    Label28_Click(UnitSize::company);
  if (Visible()) Refresh();
}

void PurchaseWindow::ShowTransportPage() {
  // Opens the transport cells to clicks: Label19_Click selects nothing while this is 0.
  transport_page_shown = 1;
  for (int k = 0; k < kTransportCells; ++k) Label15[k]->SetCaption("");
  CollectClassRows(kTransportClass, transport_rows, transport_names);
  ShowEquipmentPage(Label19, Label15, kTransportCells, transport_rows, transport_names, transport_page, true);
  if (Visible()) Refresh();
}

// Clears only what is seen and closes the cells to clicks. The transport selected and its price
// are dropped by DropTheTransport, so a handler that changes the unit needs both.
void PurchaseWindow::ClearTransportSlots() {
  transport_page_shown = 0;
  for (int k = 0; k < kTransportCells; ++k) Label15[k]->SetCaption("");
  HideTransportRows(false);
  for (int k = 0; k < kTransportCells; ++k) ClearCellIcon(*Label19[k]);
  if (Visible()) Refresh();
}

// With `empty` false the first row's caption and the others keep their text behind the hidden
// labels; with true the text goes as well.
void PurchaseWindow::HideTransportRows(bool empty) {
  for (int i = 0; i < kStatRows; ++i) {
    if (empty) Label20[i]->SetCaption("");
    Label20[i]->SetVisible(false);
  }
}

void PurchaseWindow::SetPurchaseStatHeadings() {
  static const StatTexts kHeadings = {"Unit Name",     "Small Arms",  "Range",      "Morale",       "Main Armament", "Armor",
                                                   "MG's",          "Radio ?",     "Response #", "Dispersal #",  "Fire Modifier", "Range",
                                                   "Recon Value",   "Move Mode",   "Movement",   "Max Fuel",     "Max Ammo",      "Cost"};
  ShowStatRows(Label3, kHeadings);
}

void PurchaseWindow::ShowProductionPoints(int32_t points) {
  // The colour set here is also what the click on Fuel and the hover handler test, so greying is
  // more than decoration.
  auto look = [](Label* button, bool usable) { button->SetForeColor(usable ? kUsableButtonColour : vbGrayText); };
  switch (Supply_Rules) {
    case 0:
    case 1:
      // Without advanced supply there are no reserves to buy for.
      Label23->SetVisible(false);
      Label24->SetVisible(false);
      break;
    case 2:
    case 3:
      look(Label23, points >= kFuelPrice);
      look(Label24, points >= kAmmoPrice);
      look(Label25, points >= kResearchPrice);
      break;
    default: break;
  }
  Label22->SetCaption(Str(points));
}

void PurchaseWindow::Label23_Click() {
  if (Label23->ForeColor() != kUsableButtonColour) return;
  BuyFuelForReserve();
  AfterSpending();
}

void PurchaseWindow::Label24_Click() {
  BuyAmmoForReserve();
  AfterSpending();
}

void PurchaseWindow::Label25_Click() {
  // The line about invested points changes only when the call reports success, while the points
  // and the approval are refreshed either way.
  if (InvestInResearch(chosen_class))
    Label29->SetCaption(Str(ResearchInvested(chosen_class)) + " invested in " + List1->Text() + " tech.");
  AfterSpending();
}

void PurchaseWindow::AfterSpending() {
  ShowProductionPoints(CurrentNationPoints());
  // The points just spent are no longer there to pay for the unit chosen.
  UpdateCostApproval();
}

void PurchaseWindow::Form_MouseMove(int, int, float, float) { hover_bold_.Off(); }

// A transport is recorded in several places: its number, word 0 of the unit, and two prices, one
// shown and one charged. They are cleared together, since a leftover number would let
// UpdateCostApproval count a transport that is no longer on show.
void PurchaseWindow::DropTheTransport() {
  new_transport_equipment = 0;
  chosen_equipment(0) = 0;
  chosen_transport(kCostWord) = 0;
  transport_record_cost = 0;
  HideTransportRows(true);
}

// Leaves the displayed total alone, so each handler that calls this works out the cost afterwards,
// directly or through Label28_Click.
void PurchaseWindow::DropTheChoice() {
  DropTheTransport();
  chosen_equipment.Redim(kEquipmentNumberWord);
  unit_record_cost = 0;
  for (int i = 0; i < 3; ++i) Label16[i]->SetCaption(kSpecialLineHeadings[i]);
}

void PurchaseWindow::List1_Click() {
  // No row is selected, so there is no class to open.
  if (List1->ListIndex() < 0) return;
  chosen_class = remembered_class = static_cast<int16_t>(List1->ListIndex());
  // The headings take the place of the unit's statistics, and the transport cells are cleared: the
  // unit and transport they showed are no longer chosen, and the total counts neither.
  DropTheChoice();
  SetPurchaseStatHeadings();
  unit_page = 1;
  transport_page = 1;
  ShowUnitPage();
  Label21->SetCaption("");
  Label20[0]->SetCaption("");
  HideTransportRows(false);
  Label29->SetCaption(Str(CurrentNationResearch(0, chosen_class)) + " invested in " + List1->Text());
  // Runs last of the displays because it also writes the total, the approval and the middle
  // button's caption for the new class. It overrides a company size that ShowUnitPage may have
  // set; choosing a unit applies that test again.
  Label28_Click(UnitSize::platoon);
  Check1[0]->SetEnabled(chosen_class == 1 || chosen_class == 2);
}

void PurchaseWindow::List2_Click() {
  const int16_t n = NationOfRow(nation_rows, List2->ListIndex());
  // Choosing the nation already buying changes nothing, which also avoids moving its points out
  // and back.
  if (n == 0 || n == current_nation) return;
  const int side = current_side;
  const bool side_pool = Prestige_Production == 0 && side >= 0 && side <= SideRecord.points.Upper();
  // Without prestige production the side shares one purse, held by the nation now buying. If that
  // nation has 300, they go to the side and it drops to 0; after the change the new nation
  // receives 300 and the side's entry returns to 0. The first half must run before current_nation
  // changes and the second after it.
  if (side_pool) {
    SideRecord.points(side) = CurrentNationPoints();
    SetNationPoints(0);
  }
  unit_page = 1;
  Cls();
  current_nation = n;
  ClearPurchaseEquipmentList();
  // Rows collected from the previous list point to rows that no longer mean the same equipment, so
  // ShowUnitPage below has to collect them afresh.
  LoadPurchaseEquipmentList(PurchaseListMode::own, n);
  if (side_pool) {
    SetNationPoints(SideRecord.points(side));
    SideRecord.points(side) = 0;
  }
  Label26->SetCaption(NationRecord.name(n));
  // The spending buttons follow the points of the nation now buying.
  ShowProductionPoints(CurrentNationPoints());
  chosen_class = remembered_class;
  // The unit chosen from the other nation's list goes with its statistics and transport cells.
  DropTheChoice();
  ShowUnitPage();
  SetPurchaseStatHeadings();
  // The total and its approval belong to the nation now buying.
  UpdateCostApproval();
}

void PurchaseWindow::Label11_Click() {
  // The transport number is shared with placement, so it is cleared rather than left for a later
  // unit to pick up.
  new_transport_equipment = 0;
  Unload();
}

void PurchaseWindow::Label12_Click() {
  Cls();
  unit_page = static_cast<int16_t>(unit_page + kUnitCells);
  // Past the last row the pages start over at the first. The count comes from the rows already
  // collected, which still fit because the class has not changed.
  if (unit_page > RowCount(class_equipment_names)) unit_page = 1;
  // The next page shows the headings in place of the unit chosen: it goes with them.
  DropTheChoice();
  SetPurchaseStatHeadings();
  ShowUnitPage();
  UpdateCostApproval();
}

void PurchaseWindow::Label13_Click() {
  // Turning the transport page keeps the transport chosen. last_transport_choice is a row number
  // rather than a cell, so the choice is still recognised when its page comes round again.
  transport_page = static_cast<int16_t>(transport_page + 3);
  CollectClassRows(kTransportClass, transport_rows, transport_names);
  if (transport_page > RowCount(transport_names)) transport_page = 1;
  ShowTransportPage();
}

// Goes from the cell to a class row, from there to a list row, and then to the equipment record.
// The list row gives researched values, the record gives the file's values, and the statistics
// compare the two. A cell past the last row is ignored before anything is dropped.
void PurchaseWindow::Label18_Click(int k) {
  const int p = unit_page + k;
  if (RowCount(class_equipment_names) < 1 || p > RowCount(class_equipment_names)) return;
  for (int s = 0; s < 3; ++s) Label28[s]->SetFontBold(false);
  // The transport chosen for another unit goes with it.
  DropTheTransport();
  ClearTransportSlots();

  // With unit_page 1, cell 2 is class row 3; if its word 31 is 27, row 27 of the purchase list is
  // selected. Only after that selection does word 31 of chosen_equipment give the record number to
  // load.
  const int16_t r = static_cast<int16_t>(RowWord(class_equipment, kEquipmentNumberWord, p));
  SelectEquipmentType(r);
  LoadEquipmentRecord(chosen_equipment(kEquipmentNumberWord));
  // This is the price placing will charge, taken from the file before age or research alter it.
  // UpdateCostApproval checks it beside the price shown.
  unit_record_cost = Word(equipment_record, kCostWord);
  Label28_Click(UnitSize::platoon);

  auto value = [](int w) { return static_cast<int>(chosen_equipment(w)); };
  // The record as the equipment file has it, before research, which the rows' improvements compare with.
  auto b = [](int w) { return Word(equipment_record, w); };
  // The bracketed difference appears only where the nation has research points in that word for
  // the class, so unresearched figures stay plain.
  auto improved = [&](int w, const char* blanks = "    ") {
    return CurrentNationResearch(w, chosen_class) != 0 ? Improvement(blanks, value(w), b(w)) : std::string();
  };
  const int clss = value(1);
  StatTexts rows;
  rows[0] = (r >= 0 && r <= purchase_names.Upper() ? purchase_names(r) : std::string()) + "( " + PlainWhole(value(kEquipmentNumberWord)) + ")";
  rows[1] = "Small Arms: " + Str(value(2)) + improved(2);
  rows[2] = "Range: " + Str(value(13)) + improved(13, "   ");
  rows[3] = "Morale: " + PlainWhole(b(10));
  // Word 3 is a row of weapons_table, not a calibre; ArmamentText looks up the calibre, barrel and
  // mount there.
  rows[4] = "Main Armament: " + ArmamentText(value(3));
  rows[5] = b(9) == 1 ? "Armor Hull F/S/R" + Str(b(46)) + "/" + Str(b(47)) + "/" + Str(b(50)) : "Soft Target";
  rows[6] = MachineGunText(equipment_record);
  rows[7] = b(24) == 1 ? "Radio Equipped" : "NO Radio";
  // Class 15 shows words 20 and 21, other classes words 36 and 37 when one of them is positive.
  // Otherwise the row stays empty.
  if (clss == kTransportClass) rows[8] = "PP/Towing: " + Str(value(20)) + "/" + Str(value(21));
  else if (b(36) >= 1 || b(37) >= 1) rows[8] = "PP Cost/Weight: " + Str(b(36)) + "/" + Str(b(37));
  rows[9] = "Disperal #: " + Str(value(10)) + Improvement("    ", value(10), b(10));
  rows[10] = "Initiative: " + Str(value(12)) + improved(12);
  rows[11] = "Weapon Range: " + Str(value(13)) + improved(13);
  rows[12] = "Recon Value: " + Str(value(14)) + improved(14);
  const int mode = value(16);
  rows[13] = "Move Mode: " + (mode >= 0 && mode <= move_mode_names.Upper() ? move_mode_names(mode) : std::string());
  rows[14] = "Movement: " + Str(value(17)) + improved(17);
  rows[15] = "Max Fuel: " + Str(value(18)) + improved(18);
  rows[16] = "Max Ammo: " + Str(value(19)) + improved(19);
  rows[17] = "Cost: " + Str(b(kCostWord));
  if (CurrentNationResearch(kCostWord, chosen_class) != 0 && value(kCostWord) < b(kCostWord))
    rows[17] += "    -(" + Str(b(kCostWord) - value(kCostWord)) + ")";
  ShowStatRows(Label3, rows);

  const double f = ReleaseFactor(clss, month, year, b(27), b(28));
  const int rel_month = value(27);
  // Rounding to six decimals hides the long tails that binary fractions leave when tenths are
  // subtracted.
  Label16[2]->SetCaption((rel_month >= 0 && rel_month <= month_names.Upper() ? month_names(rel_month) : std::string()) + Str(value(28)) +
                         " - " + Str(value(29)) + " RF" + Str(std::round(f * 1e6) / 1e6));
  switch (value(30)) {
    case 3: Label16[1]->SetCaption("Airborne"); break;
    case 2: Label16[1]->SetCaption("Air/Nav"); break;
    case 1: Label16[1]->SetCaption("Naval"); break;
    case 0: Label16[1]->SetCaption("-"); break;
    default: break;
  }
  // The scratch unit 0 stands for the equipment so that the engineer tests can read it.
  if (unit_table.Upper(1) >= 0 && unit_equipment.Upper(2) >= 0) {
    unit_table(0, UnitField::uRec) = value(kEquipmentNumberWord);
    // The two tables are indexed in opposite order: unit_table by unit and then field,
    // unit_equipment by word and then unit.
    unit_equipment(kEngineerWord, 0) = static_cast<int16_t>(b(kEngineerWord));
    unit_table(0, UnitField::tech) = static_cast<int16_t>(b(36));
  }
  // Starts from the file's price because the list's price may already include the rise for age,
  // which would then count twice. A price of 100 four months after release becomes 100 x 1.5 =
  // 150, while unit_record_cost stays 100.
  chosen_equipment(kCostWord) = ClampToInt16(AgedPrice(b(kCostWord), f));
  Label16[0]->SetCaption(EngineerAbilitiesText(0));
  // Words 2 and 3 of the air and naval mark, and units on foot or towed, may have a transport. For
  // others the cells stay cleared, as they were left above.
  if (value(30) == 2 || value(30) == 3 || mode == MoveMode::leg || mode == MoveMode::towed) ShowTransportPage();
  // Repeats the test of ShowUnitPage because the platoon size set earlier in this handler has
  // replaced its result.
  if (turn > 1 && (clss == 11 || clss == 12 || clss == 13 || (clss == 14 && Naval_Air_Rules == 1))) Label28_Click(UnitSize::company);
  // The price changed after Label28_Click last worked out the total, so the total has to be made
  // again.
  UpdateCostApproval();
}

void PurchaseWindow::FillTransportRows(int p) {
  // The figures come from the purchase list's rows, so they include research; equipment_record
  // still holds the unit at this point.
  auto w = [this, p](int word) { return Str(RowWord(transport_rows, word, p)); };
  const int mode = RowWord(transport_rows, 16, p);
  const StatTexts rows = {
      p <= RowCount(transport_names) ? transport_names(p) : std::string(),
      "Combat-Line: " + w(2),
      "Combat-Col: " + w(3),
      "Cav Dismount: " + w(4),
      "Main Armament: " + w(5),
      "Armor: " + w(6),
      "MG's ? " + w(7),
      "Radio ?" + w(8),
      "PP/Towing: " + w(20) + "/" + w(21),
      "Dispersal #: " + w(10),
      "Fire Modifier: " + w(12),
      "Weapon Range: " + w(13),
      "Recon Value: " + w(14),
      "Move Mode: " + (mode >= 0 && mode <= move_mode_names.Upper() ? move_mode_names(mode) : std::string()),
      "Movement: " + w(17),
      "Max Fuel: " + w(18),
      "Max Ammo: " + w(19),
      "Cost: " + w(22)};
  ShowStatRows(Label20, rows);
}

void PurchaseWindow::Label19_Click(int k) {
  const int p = transport_page + k;
  // The row number alone does not prove that the transport is still chosen, because
  // last_transport_choice outlives a change of unit. DropTheTransport hides the rows, so their
  // visibility tells a second click from a first choice of the same row for another unit.
  if (p == last_transport_choice && Label20[0]->Visible()) {
    // A second click on the transport chosen takes it back.
    DropTheTransport();
    UpdateCostApproval();
  } else if (transport_page_shown == 1) {
    for (int i = 0; i < kStatRows; ++i) Label20[i]->SetVisible(true);
    if (p <= RowCount(transport_names)) {
      FillTransportRows(p);
      SelectTransportEquipmentType(static_cast<int16_t>(RowWord(transport_rows, kEquipmentNumberWord, p)));
      // The record's own price is what placing charges; the unit's record stays the one loaded.
      const VbTable<int16_t> kept_record = equipment_record;
      const std::string kept_name = equipment_name;
      LoadEquipmentRecord(new_transport_equipment);
      transport_record_cost = Word(equipment_record, kCostWord);
      equipment_record = kept_record;
      equipment_name = kept_name;
      UpdateCostApproval();
    }
  }
  last_transport_choice = static_cast<int16_t>(p);
}

// For class 4 a platoon gives strength 4 and the caption "Battery (1-8)"; for class 0 it gives 6.
// The cost is worked out here as well, so it is right even if the box already held that number.
void PurchaseWindow::Label28_Click(int size) {
  Label28[1]->SetCaption(MiddleSizeCaption(chosen_class));
  Text1->SetText(std::to_string(DefaultStrength(size, chosen_class)));
  for (int s = 0; s < 3; ++s) Label28[s]->SetFontBold(s == size);
  UpdateCostApproval();
}

void PurchaseWindow::Label31_Click(int index) {
  const long long n = RoundHalfEven(Val(Text1->Text())) + (index == 1 ? 1 : -1);
  // A step out of range is ignored: MORE at 20 and LESS at 1 leave the box alone. A box typed
  // empty counts as 0, so MORE brings it to 1.
  if (n >= 1 && n <= kMostPurchaseStrength) Text1->SetText(Str(n));
  UpdateCostApproval();
}

void PurchaseWindow::Text1_Change() {
  const std::string held = HeldStrengthText(Text1->Text());
  // Setting the text raises Change again, which then finds it in range.
  if (held != Text1->Text()) {
    Text1->SetText(held);
    return;
  }
  // Reached only with a text that needs no correction. After "25" is typed, the inner call made by
  // setting "20" stores it, and the outer call has already returned.
  purchase_strength_text = held;
  UpdateCostApproval();
}

// Weighs two sums against the points. At strength 5, with a unit shown at 150 and recorded at 100
// and a transport at 20 and 18, the total is 5 x 170 = 850 and the charge 5 x 118 = 590. With 800
// points the purchase is denied although the charge alone would fit.
void PurchaseWindow::UpdateCostApproval() {
  const long long strength = RoundHalfEven(Val(Text1->Text()));
  const int transport_price = new_transport_equipment != 0 ? chosen_transport(kCostWord) : 0;
  const int64_t total = PurchaseTotal(static_cast<int>(std::clamp<long long>(strength, -32768, 32767)), chosen_equipment(kCostWord), transport_price);
  const int64_t charge = strength * (unit_record_cost + (new_transport_equipment != 0 ? transport_record_cost : 0));
  Label21->SetCaption(PlainWhole(total));
  if (PurchaseApproved(total, charge, CurrentNationPoints(), free_purchase == -1)) {
    Label10->SetForeColor(kUsableButtonColour);
    // Label10_Click reads this caption back as the verdict, so the word must stay the same in both
    // places.
    Label4->SetCaption("APPROVED");
  } else {
    Label10->SetForeColor(kUnusableButtonColour);
    Label4->SetCaption("DENIED");
  }
}

void PurchaseWindow::Label10_Click() {
  if (CurrentNationPoints() < 0) SetNationPoints(0);
  const int32_t kept_points = CurrentNationPoints();
  dialog_kind = 0;
  // Points or strength may have changed since the last check, so the verdict is made afresh before
  // it is read.
  UpdateCostApproval();
  // Needed beside the approval: with nothing chosen, or strength 0, the total is 0 and passes as
  // affordable.
  const bool chosen = chosen_equipment(kEquipmentNumberWord) > 0;
  const bool strong_enough = RoundHalfEven(Val(Text1->Text())) >= 1;
  if (chosen && strong_enough && Label4->Caption() == "APPROVED") {
    purchase_strength_text = Text1->Text();
    BuildPurchasedUnit();
    const int clss = chosen_equipment(1);
    // The class is tested again because disabling the box does not untick it: a tick made for
    // class 1 can still be there when another class is bought.
    if (Check1[0]->Value() == vbChecked && (clss == 1 || clss == 2)) dialog_kind = kCommandVersionDialog;
    int flags = 0;
    if (Check1[1]->Value() == vbChecked) flags += 1;
    if (Check1[2]->Value() == vbChecked) flags += 2;
    if (Check1[3]->Value() == vbChecked) flags += 4;
    // The template leaves this word 0, so the sum keeps the three marks apart: the first and third
    // ticked give 1 + 4 = 5. The bound is tested in case the template has not been sized.
    if (flags != 0 && new_unit.Upper() >= UnitField::order_y)
      new_unit(UnitField::order_y) = ClampToInt16(static_cast<long long>(new_unit(UnitField::order_y)) + flags);
    if (clss >= 0 && clss <= kLastPlacedClass) {
      Form1->NewUnitPlacementHexes();
    } else if (clss == kRailClass) {
      // Under this rule the generic rail equipment becomes one more rail point of the nation
      // instead of a unit. Clearing new_unit_pending keeps the map from waiting for a hex.
      if (new_unit(UnitField::uRec) == generic_rail && Rail_Movement_Rule == 0) {
        new_unit_pending = 0;
        if (current_nation >= 0 && current_nation <= NationRecord.rail_points.Upper())
          NationRecord.rail_points(current_nation) = ClampToInt16(NationRecord.rail_points(current_nation) + 1);
      } else {
        Form1->NewUnitPlacementHexes();
      }
    } else if (clss >= kFirstNavalClass && clss <= kLastNavalClass) {
      // Classes 16 and 17 start placement only when Naval_Transport is 1.
      if (Naval_Transport == 1) Form1->NewUnitPlacementHexes();
    } else {
      Form1->NewUnitPlacementHexes();
    }
  }
  // Placing pays for the unit; this button charges nothing.
  SetNationPoints(kept_points);
  // Unlike CANCEL, this leaves new_transport_equipment set, because placing the unit still needs
  // it.
  Unload();
}
