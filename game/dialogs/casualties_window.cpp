/*
 * Builds and fills the casualties window. The constructor creates the controls with empty figures;
 * Form_Load then sums the side losses, fills both side columns, picks a nation to open on and
 * reads the loss log. A click in either list goes by row number into a vector kept in the same
 * order, nation_rows for the nations and loss_hexes for the lost units, so a list and its vector
 * must be filled together. The member `nation` carries the choice to the flag drawing.
 */
#include "game/dialogs/casualties_window.h"

#include <string>

#include "game/commands/show_hex.h"
#include "game/data/game_state.h"
#include "game/data/nations_file.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "platform/draw/blit.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int32_t kWhite = 0x00FFFFFF;
constexpr int32_t kBlack = 0x00000000;
constexpr int32_t kRule = 0x00B0B0B0;
// The grid: rows 18 pixels apart under a heading, the caption column and three number columns. The
// heading's names (a side's may take two lines) all start at its top, with "Factors  (Units)" under them.
constexpr int kRowHeight = 18;
constexpr int kHeadingTop = 6;
constexpr int kNameHeight = 28;
// Comes to 6 + 28 + 16 = 50, so RowTop(2) is 50 + 2 * 18 = 86.
constexpr int kFirstRowTop = kHeadingTop + kNameHeight + 16;
constexpr int kCaptionLeft = 8;
constexpr int kSideLeft[] = {140, 248};
constexpr int kNationLeft = 356;
constexpr int kColumnWidth = 104;
constexpr int kFlagWidth = 20;
constexpr int kFlagHeight = 12;

// The order is that of the loss classes: entry c captions the figures stored under class c, so the
// two must be changed together.
const char* const kCategories[] = {"Infantry",         "AFV",         "Recon",      "Guns",
                                   "Artillery",        "AA Guns",     "Mortars",    "Forts",
                                   "Fighters",         "Tactical Bombers", "Level Bombers", "Submarines",
                                   "Lt Capital Ships", "Heavy Capital Ships", "CV", "Ground Trans",
                                   "Air Trans",        "Naval Trans"};

int RowTop(int row) { return kFirstRowTop + kRowHeight * row; }
// Also false while the name table is empty, so that a name is not looked up before there are any.
bool IsNation(int n) { return n >= 1 && n <= nation_count && !NationRecord.name.empty(); }

}  // namespace

CasualtiesWindow::CasualtiesWindow() {
  SetCaption("Casualties");
  SetBackColor(kWhite);
  SetAutoRedraw(true);
  Move(0, 0, 10650, 6480);
  auto text = [](Label* label, const std::string& caption) {
    label->SetCaption(caption);
    label->SetForeColor(kBlack);
    label->SetBackStyle(0);
    return label;
  };
  for (int row = 0; row <= 18; ++row) {
    text(Add(Label1, "Label1", row, kCaptionLeft, RowTop(row), 130, 16), row < 18 ? kCategories[row] : "Totals");
    text(Add(Label8, "Label8", row, kNationLeft, RowTop(row), 60, 16), "");
  }
  for (ControlArray<Label>* column : {&Label2, &Label3}) {
    const int left = kSideLeft[column == &Label2 ? 0 : 1];
    const std::string name = column == &Label2 ? "Label2" : "Label3";
    // Side names may take two lines.
    text(Add(*column, name, 0, left, kHeadingTop, kColumnWidth, kNameHeight), "")->SetFontBold(true);
    // Element 0 is the side's name, so figures sit one element later than their row: class c is
    // element c + 1, and element 19 is the total beside "Totals".
    for (int element = 1; element <= 19; ++element)
      text(Add(*column, name, element, left, RowTop(element - 1), kColumnWidth, 16), "");
  }
  Label5 = text(Add<Label>("Label5", kSideLeft[0], kHeadingTop + kNameHeight, 2 * kColumnWidth, 14), "Factors  (Units)");
  Label4 = Add<Label>("Label4", 420, kHeadingTop, kFlagWidth + 6, kFlagHeight + 6);
  Label4->SetBorderStyle(1);
  // The frame has no background of its own, so the flag drawn on the form beneath it shows
  // through.
  Label4->SetBackStyle(0);
  Label4->SetCaption("");
  Label7 = text(Add<Label>("Label7", kNationLeft, kHeadingTop, 62, 16), "");
  Label7->SetFontBold(true);
  List2 = Add<ListBox>("List2", 448, 6, 252, 150);
  List1 = Add<ListBox>("List1", 420, 166, 280, 258);
  List2->Click = [this] { List2_Click(); };
  List1->Click = [this] { List1_Click(); };
}

void CasualtiesWindow::Form_Load() {
  // The grid's ruled lines, under the rows of figures.
  for (int row = 0; row <= 19; ++row) Line(kCaptionLeft, RowTop(row) - 2, kNationLeft + 64, RowTop(row) - 2, kRule);
  // Must come before the side columns, which read the sums it makes.
  SumSideLosses();
  ShowSideColumn(Label2, 1);
  ShowSideColumn(Label3, 2);
  Label4->SetBorderStyle(0);
  Label4->Move(Label4->Left(), Label4->Top(), 23, 16);
  // Placed from the frame's new width: 420 + 23 + 2 = 445.
  List2->Move(Label4->Left() + Label4->Width() + 2, List2->Top(), List2->Width(), List2->Height());
  const int16_t chosen = DefaultCasualtyNation();
  nation = chosen;
  nation_rows = FillNationList(*List2);
  // If no row stands for the chosen nation, the loop selects nothing and the panel still shows
  // that nation.
  for (int row = 0; row < List2->ListCount() && row < static_cast<int>(nation_rows.size()); ++row)
    if (NationOfRow(nation_rows, row) == chosen) {
      List2->SetListIndex(row);
      break;
    }
  nation = chosen;
  ShowNationFlag();
  ShowNationLosses(chosen);
  // Without a log the list is hidden; a log that exists but holds no whole record leaves it
  // visible and empty.
  if (!ReadLossLogLines(current_side, loss_hexes)) {
    List1->SetVisible(false);
    return;
  }
  for (const LossLine& line : loss_hexes) List1->AddItem(line.text);
}

void CasualtiesWindow::ShowSideColumn(ControlArray<Label>& column, int side) {
  // In a game with fewer sides the column stays, with a blank name and zero figures.
  const bool known = side <= side_count && !SideRecord.name.empty();
  column[0]->SetCaption(known ? SideRecord.name(side) : std::string());
  long long factors_total = 0, units_total = 0;
  for (int c = 0; c <= kLossClassMax; ++c) {
    const long long factors = known ? SideRecord.factors_lost(side, c) : 0;
    const long long units = known ? SideRecord.units_lost(side, c) : 0;
    factors_total += factors;
    units_total += units;
    column[c + 1]->SetCaption(Str(factors) + " (" + Str(units) + " )");
  }
  // The total is written as the rows above it are, so that the column's figures line up.
  column[19]->SetCaption(Str(factors_total) + " (" + Str(units_total) + " )");
}

void CasualtiesWindow::List2_Click() {
  const int16_t picked = NationOfRow(nation_rows, List2->ListIndex());
  // 0 means the row names no nation; the panel then keeps the one it shows.
  if (picked == 0) return;
  // Set before ShowNationFlag, which reads the member and takes no argument.
  nation = picked;
  ShowNationFlag();
  ShowNationLosses(nation);
}

void CasualtiesWindow::List1_Click() {
  const int row = List1->ListIndex();
  // Guards against a click with no row selected.
  if (row < 0 || static_cast<size_t>(row) >= loss_hexes.size()) return;
  ShowHexOnMaps(loss_hexes[static_cast<size_t>(row)].x, loss_hexes[static_cast<size_t>(row)].y);
}

void CasualtiesWindow::ShowNationLosses(int16_t n) {
  // For an unknown nation, such as 0 when no default was found, every figure is written as zero,
  // which also clears those of the nation shown before.
  const bool known = IsNation(n) && !NationRecord.factors_lost.empty();
  long long total = 0;
  for (int c = 0; c <= kLossClassMax; ++c) {
    const long long factors = known ? NationRecord.factors_lost(n, c) : 0;
    total += factors;
    Label8[c]->SetCaption(PlainNumber(factors));
  }
  // Plain, as the rows above it, so that the column's figures line up.
  Label8[18]->SetCaption(PlainNumber(total));
}

void CasualtiesWindow::ShowNationFlag() {
  Label7->SetCaption(IsNation(nation) ? NationRecord.name(nation) : std::string());
  // The strip holds the flags side by side in nation order: nation 3 starts at pixel 60. The copy
  // goes into the form's image, 2 pixels inside the frame, and Refresh then brings it to the
  // screen.
  if (nation >= 0 && !flag_strip02_dc.Empty())
    BitBlt(Image(), Label4->Left() + 2, Label4->Top() + 2, kFlagWidth, kFlagHeight, flag_strip02_dc, kFlagWidth * nation,
           0, SRCCOPY);
  Refresh();
}
