#include "game/purchase/upgrade_window.h"

#include <algorithm>
#include <string>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_clicks.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/purchase_window.h"
#include "game/purchase/upgrade_rules.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// The window, in pixels: the size of its background picture, with the page's cells on the left, the
// candidate's statistics in the middle and the unit's present values beside them. A candidate's row
// holds "Kestrel Medium Tank Mk-20" whole; the unit's column and the right panel hold a unit's name of
// twenty characters ("Alvoran High Command") and an equipment's ("Kestrel Medium Tank") whole.
constexpr EquipmentPageLayout kPageLayout{720, 520, 8, "PRIMARY", 224, 184, 184};
constexpr int kUnitColumn = 410;
constexpr int kUnitColumnWidth = 150;
constexpr int kRightColumn = 564;
constexpr int kRightWidth = 150;
constexpr int kUnitRows = 17;
constexpr int kTransportClass = 15;
constexpr int kTransportPageStep = 4;
constexpr int kIconWord = 23;
constexpr int kCostWord = 22;
constexpr int kEquipmentNumberWord = 31;
constexpr int kReconWord = 14;
// What the transport cell lists: no class, since no transport is offered here.
constexpr int kNoClass = -1;
constexpr int32_t kTextColour = kPageTextColour;
// UPGRADE as designed, before a candidate is priced.
constexpr int32_t kDesignedUpgradeColour = 0x00808080;
constexpr const char* kTargetTypes[] = {"Soft", "Hard", "Air", "Naval"};

int16_t F(int u, int field) { return IsUnit(u) ? unit_table(u, field) : int16_t{0}; }

std::string MoveModeName(int mode) {
  return mode >= 0 && mode <= move_mode_names.Upper() ? move_mode_names(mode) : std::string();
}

// The number of ground transport rows (class 15) of the purchase list.
int TransportRowCount() {
  int count = 0;
  for (int j = 1; j <= purchase_count && j <= purchase_list.Upper(2); ++j)
    if (purchase_list(1, j) == kTransportClass) ++count;
  return count;
}

}  // namespace

UpgradeWindow::UpgradeWindow() : EquipmentPageWindow("Upgrade", kPageLayout) {
  auto caption = [](Label* label, const std::string& text, int32_t colour = kPageCaptionColour) { return StyleCaption(label, text, colour); };

  // Middle: the candidate's rows as designed, with the unit's present values beside them.
  static const StatTexts kDesignedHeadings = {
      "UNIT NAME", "SOFT ATTACK", "HARD ATTACK", "AIR ATTACK", "NAVAL ATTACK", "GROUND DEF",
      "AIR DEF",   "CLOSE DEF",   "TARGET TYPE", "BOMB LOAD",  "INITIATIVE",   "RANGE",
      "RECON VALUE", "MOVE MODE", "MOVEMENT",    "MAX FUEL",   "MAX AMMO",     "COST"};
  ShowStatRows(Label3, kDesignedHeadings);
  for (int i = 0; i < kUnitRows; ++i)
    caption(Add<Label>(Label23, "Label23", i, kUnitColumn, 26 + i * kRowHeight, kUnitColumnWidth, kRowHeight), i == 0 ? "ORIGINAL UNIT" : "",
            kTextColour);

  // Right: the unit, its vehicle, the slots, the points, the price and the buttons.
  Label16 = caption(Add<Label>("Label16", kRightColumn, 8, kRightWidth, kRowHeight), "ORIGINAL UNIT");
  caption(Add<Label>(Label17, "Label17", 0, kRightColumn, 24, kRightWidth, kRowHeight), "", kTextColour);
  Label* unit_cell = caption(Add<Label>(Label1, "Label1", 0, kRightColumn, 40, 96, 64), " unit", kTextColour);
  caption(Add<Label>(Label17, "Label17", 1, kRightColumn, 106, kRightWidth, kRowHeight), "Primary type", kTextColour);
  caption(Add<Label>(Label17, "Label17", 2, kRightColumn, 120, kRightWidth, kRowHeight), "cost", kTextColour);
  Label* transport_cell = caption(Add<Label>(Label1, "Label1", 1, kRightColumn, 138, 96, 64), "transport", kTextColour);
  caption(Add<Label>(Label17, "Label17", 3, kRightColumn, 204, kRightWidth, kRowHeight), "Trans type", kTextColour);
  caption(Add<Label>(Label17, "Label17", 4, kRightColumn, 218, kRightWidth, kRowHeight), "cost", kTextColour);
  for (int k = 0; k < 2; ++k) {
    Label* cell = k == 0 ? unit_cell : transport_cell;
    cell->MouseDown = [this, k](int button, int shift, float x, float y) { Label1_MouseDown(k, button, shift, x, y); };
    hover_bold_.Add(cell);
  }
  Label5 = caption(Add<Label>("Label5", kRightColumn, 242, kRightWidth, kRowHeight), "UNIT SLOTS FREE");
  Label6 = caption(Add<Label>("Label6", kRightColumn, 258, kRightWidth, kRowHeight), "CORE", kTextColour);
  Label7 = caption(Add<Label>("Label7", kRightColumn, 274, kRightWidth, kRowHeight), "AUXILIARY", kTextColour);
  Label8 = caption(Add<Label>("Label8", kRightColumn, 300, kRightWidth, kRowHeight), "PRESTIGE");
  Label22 = caption(Add<Label>("Label22", kRightColumn, 316, kRightWidth, kRowHeight), "", kTextColour);
  Label9 = caption(Add<Label>("Label9", kRightColumn, 342, kRightWidth, kRowHeight), "TOTAL COST");
  Label21 = caption(Add<Label>("Label21", kRightColumn, 358, kRightWidth, kRowHeight), "", kTextColour);
  Label4 = caption(Add<Label>("Label4", kRightColumn, 384, kRightWidth, kRowHeight), "APPROVE/DENIED");
  Label10 = caption(Add<Label>("Label10", kRightColumn, 420, 96, kRowHeight + 4), "UPGRADE", kDesignedUpgradeColour);
  Label11 = caption(Add<Label>("Label11", kRightColumn, 452, 96, kRowHeight + 4), "CANCEL");

  Label10->Click = [this] { Label10_Click(); };
  Label11->Click = [this] { Label11_Click(); };
  Label12->Click = [this] { Label12_Click(); };
  Label13->Click = [this] { Label13_Click(); };
  hover_bold_.Add({Label10, Label11, Label12, Label13});
}

void UpgradeWindow::Form_Load() {
  LoadBackgroundPicture(*this, GamePath("\\graphics\\720x520.gif"));
  unit_ = cur_unit;
  const int16_t u = unit_;
  // 1. The selection starts from the unit's present equipment; no transport is chosen in this window.
  chosen_equipment.Redim(kEquipmentNumberWord);
  chosen_row = -1;
  for (int w = 1; w <= 30; ++w) chosen_equipment(w) = static_cast<int16_t>(PresentEquipmentValue(u, w));
  // 2.
  Label4->SetCaption("APPROVED/DENIED");
  Label17[0]->SetCaption(IsUnit(u) ? ReadUnitName(u) : std::string());
  chosen_class = F(u, UnitField::clss);
  // 3. The unit's equipment, and the equipment of the vehicle it rides or is carried by (trans1 holds
  // that unit's index).
  const int vehicle = F(u, UnitField::trans1);
  if (IsUnit(u) && vehicle >= 0) {
    Label17[1]->SetCaption(ReadEquipmentName(F(u, UnitField::uRec)));
    Label17[2]->SetCaption("cost: " + Str(unit_equipment(kCostWord, u)));
    const bool rides = IsUnit(vehicle) && vehicle != u;
    Label17[3]->SetCaption(rides ? ReadEquipmentName(F(vehicle, UnitField::uRec)) : std::string());
    Label17[4]->SetCaption(rides ? "cost: " + Str(unit_equipment(kCostWord, vehicle)) : std::string());
  }
  // 4. Layout.
  StackStatRows();
  for (int i = 0; i < kUnitRows; ++i) Label23[i]->SetTop(Label3[i]->Top());
  for (int i = 0; i < kStatRows; ++i) Label20[i]->SetVisible(false);
  // 5.
  unit_page = 1;
  transport_page = 1;
  unit_share = 0;
  transport_share = 0;
  if (!IsUnit(u)) return;
  // 6.
  current_nation = F(u, UnitField::nation);
  Label22->SetCaption(Str(CurrentNationPoints()));
  // 7. The nation's purchase list offers the candidates.
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, current_nation);
  // 8.
  FillUpgradeChoices();
  ShowOriginalUnit();
  // 9.
  if (vehicle == 0) Label1[1]->SetVisible(false);
  if (Visible()) Refresh();
}

void UpgradeWindow::Form_MouseMove(int, int, float, float) { hover_bold_.Off(); }

void UpgradeWindow::FillUpgradeChoices() {
  for (int k = 0; k < kUnitCells; ++k) Label14[k]->SetCaption("");
  CollectClassRows(chosen_class, class_equipment, class_equipment_names);
  const int c =
      ShowEquipmentPage(Label18, Label14, kUnitCells, class_equipment, class_equipment_names, unit_page, false);
  if (Visible()) Refresh();
  Label12->SetVisible(c > kUnitCells);
}

void UpgradeWindow::ShowOriginalUnit() {
  const int16_t u = unit_;
  if (!IsUnit(u)) return;
  DrawEquipmentIcon(*Label1[0], unit_equipment(kIconWord, u));
  auto value = [u](int w) { return PlainWhole(PresentEquipmentValue(u, w)); };
  Label23[0]->SetCaption(ReadUnitName(u));
  Label23[1]->SetCaption(value(2));
  for (int i = 2; i <= 5; ++i) Label23[i]->SetCaption(value(i + 1));
  Label23[6]->SetCaption(PlainWhole(unit_equipment(38, u)));
  Label23[7]->SetCaption(value(8));
  const int target_type = unit_equipment(9, u);
  if (target_type >= 0 && target_type <= 3) Label23[8]->SetCaption(kTargetTypes[target_type]);
  Label23[9]->SetCaption(value(10));
  Label23[10]->SetCaption(value(12));
  Label23[11]->SetCaption(value(13));
  Label23[12]->SetCaption(value(kReconWord));
  Label23[13]->SetCaption(MoveModeName(F(u, UnitField::move_mode)));
  for (int i = 14; i <= 16; ++i) Label23[i]->SetCaption(value(i + 3));
  if (Visible()) Refresh();
}

void UpgradeWindow::SetStatHeadings() {
  static const StatTexts kHeadings = {"Unit Name",   "Soft Attack", "Hard Attack", "Air Attack",     "Naval Attack", "Ground Def",
                                                   "Air Def",     "Close Def",   "Target Type", "Bombing Factor", "Initiative",   "Range",
                                                   "Recon Value", "Move Mode",   "Movement",    "Max Fuel",       "Max Ammo",     "Cost"};
  ShowStatRows(Label3, kHeadings);
}

void UpgradeWindow::Label18_Click(int k) {
  const int p = unit_page + k;
  const int16_t u = unit_;
  if (!IsUnit(u) || p < 1 || p > RowCount(class_equipment_names)) return;
  chosen_row = static_cast<int16_t>(p);
  const int16_t r = static_cast<int16_t>(RowWord(class_equipment, kEquipmentNumberWord, p));
  SelectEquipmentType(r);
  LoadEquipmentRecord(chosen_equipment(kEquipmentNumberWord));

  auto value = [](int w) { return static_cast<int>(chosen_equipment(w)); };
  // The record as the equipment file has it, before research, which the improvements compare with.
  auto base = [](int w) { return Word(equipment_record, w); };
  auto line = [&](const char* text, int w, const char* opening) {
    std::string row = text + Str(value(w));
    if (CurrentNationResearch(w, chosen_class) != 0) row += std::string(opening) + Str(value(w) - base(w)) + ")";
    return row;
  };
  StatTexts rows;
  rows[0] = r >= 0 && r <= purchase_names.Upper() ? purchase_names(r) : std::string();
  rows[1] = line("Soft Attack: ", 2, "    (");
  rows[2] = line("Hard Attack: ", 3, "   (");
  rows[3] = line("Air Attack: ", 4, "     (");
  rows[4] = line("Naval Attack: ", 5, "  (");
  rows[5] = line("Ground Def: ", 6, "    (");
  rows[6] = line("Air Def: ", 7, "    (");
  rows[7] = line("Close Def: ", 8, "    (");
  rows[8] = std::string("Target Type: ") + (value(9) >= 0 && value(9) <= 3 ? kTargetTypes[value(9)] : "");
  rows[9] = line("Bombing Value: ", 10, "    (");
  rows[10] = line("Initiative: ", 12, "    (");
  rows[11] = line("Weapon Range: ", 13, "    (");
  // The recon value is the unit's own (an order of battle gives every unit 24, experience may raise it)
  // and no upgrade changes it: the row shows what the unit keeps, as its column beside does.
  rows[12] = "Recon Value: " + Str(PresentEquipmentValue(u, kReconWord));
  rows[13] = "Move Mode: " + MoveModeName(value(16));
  rows[14] = line("Movement: ", 17, "    (");
  rows[15] = line("Max Fuel: ", 18, "    (");
  rows[16] = line("Max Ammo: ", 19, "    (");
  rows[17] = "Cost: " + Str(value(kCostWord));
  if (CurrentNationResearch(kCostWord, chosen_class) != 0) rows[17] += "    -(" + Str(base(kCostWord) - value(kCostWord)) + ")";
  ShowStatRows(Label3, rows);

  const bool refit = value(kEquipmentNumberWord) == F(u, UnitField::uRec);
  unit_share = static_cast<int16_t>(
      UpgradeShare(value(kCostWord), refit, refit ? CountImprovedWords(u, chosen_equipment) : 0, F(u, UnitField::full_strength)));
  Label21->SetCaption(Str(ClampToInt16(static_cast<long long>(transport_share) + unit_share)));
  ShowApproval();
}

void UpgradeWindow::ShowApproval() {
  if (CurrentNationPoints() >= Val(Label21->Caption())) {
    Label4->SetCaption("APPROVED");
    Label10->SetForeColor(kUsableButtonColour);
  } else {
    Label4->SetCaption("DENIED");
    Label10->SetForeColor(kUnusableButtonColour);
  }
}

void UpgradeWindow::Label10_Click() {
  const int16_t u = unit_;
  // An untouched window, or one whose candidate was dropped, shows no price: nothing to pay.
  const double price = Val(Label21->Caption());
  const int32_t points = CurrentNationPoints();
  if (IsUnit(u) && points >= price) {
    const bool chosen = chosen_row >= 1 && chosen_row <= RowCount(class_equipment_names);
    if (chosen && BearsEquipmentName(u)) WriteUnitName(u, class_equipment_names(chosen_row));
    if (chosen) GiveUnitEquipment(u, chosen_equipment);
    if (turn > 0 && RoundHalfEven(price) > 0) {
      unit_table(u, UnitField::moved) = 1;
      unit_table(u, UnitField::fired) = 1;
    }
    const int n = current_nation;
    if (n >= 0 && n <= NationRecord.production_points.Upper())
      NationRecord.production_points(n) = ClampToInt32(RoundHalfEven(static_cast<double>(points) - price));
  }
  Unload();
  if (turn == 0 && Form6.Loaded()) Form6->Blit2();
  if (Form1.Loaded()) Form1->ButtonStatus();
}

void UpgradeWindow::Label11_Click() { Unload(); }

void UpgradeWindow::Label12_Click() {
  Cls();
  unit_page = static_cast<int16_t>(unit_page + kUnitCells);
  if (unit_page > RowCount(class_equipment_names)) unit_page = 1;
  SetStatHeadings();
  FillUpgradeChoices();
  if (F(unit_, UnitField::trans1) == 0) Label1[1]->SetVisible(false);
  if (IsUnit(unit_)) DrawEquipmentIcon(*Label1[0], unit_equipment(kIconWord, unit_));
}

void UpgradeWindow::Label13_Click() {
  transport_page = static_cast<int16_t>(transport_page + kTransportPageStep);
  if (transport_page > TransportRowCount()) transport_page = 1;
  Cls();
  FillUpgradeChoices();
  ShowOriginalUnit();
}

void UpgradeWindow::Label19_Click(int) {}

void UpgradeWindow::Label1_MouseDown(int k, int, int, float, float) {
  // The unit cell lists the unit's own class; the transport cell lists nothing, since no transport can
  // be chosen here. Either way the candidate and its price go, so UPGRADE changes nothing until a
  // candidate of the unit's class is chosen again.
  chosen_class = k == 0 ? F(unit_, UnitField::clss) : static_cast<int16_t>(kNoClass);
  SetStatHeadings();
  // Icons of a page no longer listed would look like candidates.
  Cls();
  FillUpgradeChoices();
  ShowOriginalUnit();
  Label21->SetCaption("");
  for (int i = 1; i < kStatRows; ++i) Label20[i]->SetVisible(false);
  chosen_row = -1;
  Label4->SetCaption("APPROVED/DENIED");
  Label10->SetForeColor(kDesignedUpgradeColour);
}

