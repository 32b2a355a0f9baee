/*
 * Lists units as rows of pictures and lets the player narrow, reorder and pick them. A click on a
 * nation, a class or a sort order fetches a fresh vector of unit numbers; SetRows stores it and
 * fits the scroll bar, and DrawUnitList then paints from the scroll bar's value on. These are
 * separate steps, so code that changes the rows must draw afterwards. The scope, whole side or one
 * nation, is held in the visibility of Label10. The pointer handlers turn a height back into a
 * unit with RowAt, which shares first_row and RowHeight with the drawing. Picking a row lends the
 * unit to cur_unit while the map is marked; jumping to it sets cur_unit for good and closes the
 * window.
 */
#include "game/dialogs/review_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/force_review.h"
#include "game/dialogs/objectives_window.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/runtime/twips.h"

namespace {

// Colours are 0x00BBGGRR, red in the lowest byte: 0x0000FFFF is green plus red, hence yellow.
constexpr int32_t kGreen = 0x0000FF00;
constexpr int32_t kYellow = 0x0000FFFF;
constexpr int32_t kWhite = 0x00FFFFFF;
constexpr int32_t kGrey = 0x00C0C0C0;
constexpr int32_t kDimGrey = 0x00808080;  // a command that does nothing for the picked unit
constexpr int32_t kBlack = 0;

constexpr int kVisibleRows = 9;
constexpr int kCounterWidth = 16;
constexpr int kCounterHeight = 12;
// The offsets from here to kMedalsTop are pixels from the top left corner of a row. The counter
// ends at 22 + 16 = 38 across and 37 + 12 = 49 down, just inside an icon cell 50 high; a lower
// cell would let it run into the next row.
constexpr int kCounterLeft = 22;
constexpr int kCounterTop = 37;
constexpr int kSecondIconLeft = 60;
constexpr int kSmallIconLeft = -30;
constexpr int kSmallIconTop = 10;
constexpr int kSmallIconWidth = 36;
constexpr int kSmallIconHeight = 30;
constexpr int kMedalsLeft = 120;
constexpr int kMedalsTop = 20;
constexpr int kMedalWidth = 8;
constexpr int kMedalHeight = 12;
// The row height when no icon sheet is loaded: the design's icon cell.
constexpr int kDesignIconHeight = 50;
constexpr int kPanelRows = 18;
constexpr int kPanelRowStep = 15;
constexpr int kClassRowStep = 20;
// The window's inner height: at the design's 660 pixels its last rows lay past an 800 x 600 screen. The
// rows below the unit pictures stand closer: the nation under the pointer, then the two sort orders
// side by side and EXIT.
constexpr int kInnerHeight = 556;
// At 15 twips a pixel the picture list ends at 56 + 449 = 505, so this row clears it by 5 pixels;
// the sort row ends at 532 + 16 = 548, inside kInnerHeight.
constexpr int kNationNameTop = 510;
constexpr int kSortTop = 532;

int Px(int twips) { return TwipsToPixels(twips); }

// The index is the class number that Label1_Click hands to FilterByClass, so the order must not
// change; the "---" entries hold the places of their numbers.
const char* const kClassCaptions[kReviewClassRowMax + 1] = {
    "INFANTRY", "AFV", "Recon AC/SC", "Gun-Cannon", "Art-Howitzer", "Anti-Aircraft", "Mortars",
    "FORTIFICATIONS", "---", "---", "---", "---", "---", "---", "---", "GROUND TRANSPORT", "---",
    "Boats", "Supply Depots", "Maintenance Depots", "Leaders"};

const char* const kPanelCaptions[kPanelRows] = {
    "NAME",     "COL MELEE",   "LINE MELEE", "CAV DISMOUNT", "SKIRMISH TRAINED", "FIRE DEF",
    "DISORDER #", "ROUT #",    "TARGET TYPE", "DISPERSAL #", "FIRE MOD",         "RANGE",
    "RECON VALUE", "MOVE MODE", "MOVEMENT",  "UNUSED",       "AMMO",             "COST"};

// Returns the label it styles, so that creating, styling and storing fit in one expression.
// AutoSize makes the label follow its caption, so the width given at creation is just a start.
Label* CommandLabel(Label* label, const std::string& caption, int32_t colour) {
  label->SetCaption(caption);
  label->SetForeColor(colour);
  label->SetBackStyle(0);
  label->SetAutoSize(true);
  return label;
}

// Cells are numbered from 0, left to right and then down: with 10 icons a row, icon 23 lies in
// column 3 of row 2. The lower bound of 1 prevents a division by zero while no sheet is loaded.
void IconCell(int k, int& sx, int& sy) {
  const int per_row = std::max(icons_per_row, 1);
  sx = (k % per_row) * icon_width;
  sy = (k / per_row) * icon_height;
}

// Never returns 0 or less, which RowAt relies on when it divides by it. DrawRow steps by the same
// height, so pictures and pointer rows agree.
int RowHeight() { return icon_height > 0 ? icon_height : kDesignIconHeight; }

constexpr int kHeldForDeployment = -3;
constexpr int kOffTheMap = -2;

// Why the map has no place to show unit u at, in a few words; empty where it stands on the map or is
// carried by a unit that does.
std::string NotOnTheMapReason(int16_t u) {
  // The tests run in order. Status -1 (carried) and above count as placed, and -3 or below is held
  // back. What remains is -2: while deployment is pending it reads "Not deployed"; after that, an
  // EnterTurn of 7 on turn 4 gives "Arrives turn 7", and an entry turn already reached gives the
  // general text.
  const int status = unit_table(u, UnitField::status);
  if (status > kOffTheMap) return "";
  if (status <= kHeldForDeployment || deployment_pending != 0) return "Not deployed";
  const int arrives = unit_table(u, UnitField::EnterTurn);
  if (arrives > turn) return "Arrives turn " + std::to_string(arrives);
  return "Not on the map";
}

}  // namespace

ReviewWindow::ReviewWindow() {
  SetCaption("Review Forces");
  SetBackColor(kBlack);
  SetAutoRedraw(true);
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, 11700, 9900);

  List1 = Add<ListBox>("List1", Px(240), Px(120), Px(2895), Px(450));
  List1->SetForeColor(kGreen);
  List1->SetBackColor(kBlack);
  Label10 = CommandLabel(Add<Label>("Label10", Px(3705), Px(240), 170, 16), "Click Me for All Nations", kYellow);

  // The loop runs two steps past the last class, for the count labels alone. Step 21 creates
  // element 22, the heading, at 56 + 21 * 20 = 476, and step 22 creates element 21, the total,
  // below it at 496, so the indexes stay those of the count rows.
  for (int c = 0; c <= kReviewClassRowMax + 2; ++c) {
    const int top = Px(840) + c * kClassRowStep;
    if (c <= kReviewClassRowMax) {
      Label* caption = CommandLabel(Add(Label1, "Label1", c, Px(240), top, 150, 16), kClassCaptions[c], kYellow);
      caption->SetFontName("Arial");
      caption->SetFontSize(9);
    }
    // The heading row (22) stands above the total (21).
    const int row = c == kReviewTotalRow ? kReviewHeadingRow : c == kReviewHeadingRow ? kReviewTotalRow : c;
    Label* count = Add(Label2, "Label2", row, Px(2760), top, row == kReviewHeadingRow ? 100 : 76, 16);
    count->SetCaption("Total");
    count->SetForeColor(kGreen);
    count->SetBackStyle(0);
  }
  // The sort commands join the array of class captions as elements 21 and 22, so that one click
  // handler and one hover loop serve them all.
  CommandLabel(Add(Label1, "Label1", 21, Px(3960), kSortTop, 100, 16), "Sort by Name", kYellow);
  CommandLabel(Add(Label1, "Label1", 22, Px(3960) + 96, kSortTop, 80, 16), "Sort by Class", kYellow);

  Label5 = Add<Label>("Label5", Px(3960), Px(840), Px(2445), Px(6735));
  Label5->SetCaption("");
  Label5->SetBorderStyle(1);
  Label5->SetBackStyle(0);
  VScroll1 = Add<VScrollBar>("VScroll1", Label5->Left() + Label5->Width(), Label5->Top(), 17, Label5->Height());

  // The left edge of 0 here and in the two columns below is provisional: Form_Load moves them
  // beside the scroll bar.
  Label9 = Add<Label>("Label9", 0, Px(360), 220, 16);
  Label9->SetCaption("Unit Name");
  Label9->SetForeColor(kGrey);
  Label9->SetBackStyle(0);
  for (int k = 0; k < kPanelRows; ++k) {
    Label* panel = Add(Label3, "Label3", k, 0, Px(720) + k * kPanelRowStep, 225, kPanelRowStep);
    panel->SetCaption(kPanelCaptions[k]);
    panel->SetForeColor(kWhite);
    panel->SetBackStyle(0);
    Label* column = Add(Label20, "Label20", k, 0, Px(720) + kPanelRows * kPanelRowStep + 8 + k * 12, 120, 12);
    column->SetCaption("Tran Name");
    column->SetForeColor(kGrey);
    column->SetBackStyle(0);
    column->SetFontSize(7);
  }
  Label17 = CommandLabel(Add<Label>("Label17", Px(4680), kNationNameTop, 130, 16), "nation name", kWhite);
  Label4 = CommandLabel(Add<Label>("Label4", Px(10200), Px(1920), 90, 16), "Jump to Unit", kGreen);
  Label6 = CommandLabel(Add<Label>("Label6", Px(10200), Px(2280), 90, 16), "CORE", kGreen);
  Label7 = CommandLabel(Add<Label>("Label7", Px(10200), Px(2640), 90, 16), "AUXILIARY", kGreen);
  Label8 = CommandLabel(Add<Label>("Label8", Px(9960), Px(3240), 100, 16), "Objective Info", kYellow);
  Label11 = CommandLabel(Add<Label>("Label11", Px(9480), kSortTop, 60, 16), "EXIT", kYellow);

  List1->Click = [this] { List1_Click(); };
  Label10->Click = [this] { Label10_Click(); };
  // k is captured by value, as the loop variable is gone when a click arrives.
  for (int k = 0; k <= kReviewHeadingRow; ++k) {
    Label1[k]->Click = [this, k] { Label1_Click(k); };
    hover_bold_.Add(Label1[k]);
  }
  VScroll1->Change = [this] { DrawUnitList(); };
  Label5->MouseMove = [this](int button, int shift, float x, float y) { Label5_MouseMove(button, shift, x, y); };
  Label5->MouseDown = [this](int button, int shift, float x, float y) { Label5_MouseDown(button, shift, x, y); };
  Label4->Click = [this] { Label4_Click(); };
  hover_bold_.Add(Label4);
  // A grey "Jump to Unit" does nothing for the picked unit: it does not light up.
  Label4->MouseMove = [this](int, int, float, float) { hover_bold_.Over(Label4->ForeColor() == kGreen ? Label4 : nullptr); };
  Label8->Click = [this] { Label8_Click(); };
  Label11->Click = [this] { Label11_Click(); };
}

void ReviewWindow::Form_Load() {
  // The inner area takes the height its rows need; the frame adds what it adds.
  SetInnerSize(ScaleWidth(), kInnerHeight);
  first_row = 1;
  picked_unit = 0;
  ListSideUnits();
  SetupScrollBar();
  // Read after SetupScrollBar, which places the bar at the right edge of Label5; the statistics
  // columns start 5 pixels beyond it.
  const int left = VScroll1->Left() + VScroll1->Width() + 5;
  Label9->SetLeft(left);
  for (int k = 0; k < kPanelRows; ++k) {
    Label3[k]->SetLeft(left);
    Label20[k]->SetLeft(left);
  }
  // Hiding the label also sets the scope: from here on filters and sorts take the whole side.
  Label10->SetVisible(false);
  DrawUnitList();
  ListSideNations();
}

void ReviewWindow::Form_MouseMove(int, int, float, float) { hover_bold_.Off(); }

// There is no separate flag, so showing or hiding Label10 anywhere changes what the next filter or
// sort covers.
bool ReviewWindow::SingleNationScope() const { return Label10->Visible(); }

void ReviewWindow::List1_Click() {
  const int row = List1->ListIndex();
  if (row < 0 || row >= static_cast<int>(nation_rows.size())) return;
  // The label to go back to every nation shows, except where the nation stands for a side of its own.
  const int n = current_nation;
  // A side of its own is known by its number, the last nations lining up with the last sides: with
  // 20 nations and 6 sides, nation 18 meets the test when its side is 18 + 6 - 20 = 4.
  const bool own_side = n >= 0 && n <= NationRecord.side.Upper() && NationRecord.side(n) == n + side_count - nation_count;
  if (!own_side) Label10->SetVisible(true);
  // nation_rows is filled in step with the list box, so the row leads straight to the nation. It
  // must be set before ListNationUnits, which takes no argument and lists current_nation.
  current_nation = nation_rows[static_cast<size_t>(row)];
  ListNationUnits();
  DrawUnitList();
}

void ReviewWindow::Label10_Click() {
  Label10->SetVisible(false);
  ListSideUnits();
  DrawUnitList();
  // Clears the highlight of the nation listed before. Should this raise Click, List1_Click ignores
  // the row of -1.
  List1->SetListIndex(-1);
}

void ReviewWindow::Label1_Click(int index) {
  if (index == 21) SortByName();
  else if (index == 22) SortByClass();
  else FilterByClass(index);
  DrawUnitList();
}

void ReviewWindow::ListSideNations() {
  List1->Clear();
  nation_rows.clear();
  // Walks the nations in display order and keeps those of the side to move. Entries outside 1 to
  // nation_count are skipped before they can be used as an index. AddItem and push_back must stay
  // paired, or a click would choose the wrong nation.
  for (int j = 1; j <= nation_count && j <= NationRecord.display_order.Upper(); ++j) {
    const int n = NationRecord.display_order(j);
    if (n < 1 || n > nation_count || NationRecord.side(n) != current_side) continue;
    List1->AddItem(NationRecord.name(n) + (NationRecord.ai_posture(n) != 0 ? " AI" : " H"));
    nation_rows.push_back(static_cast<int16_t>(n));
  }
}

void ReviewWindow::ListSideUnits() {
  std::vector<int16_t> units = ReviewSideUnits();
  // The counts are taken before the vector is moved into SetRows, which leaves it without its
  // units. Rows not marked as written keep the caption they had.
  const ReviewCountRows rows = SideCountRows(units);
  for (int r = 0; r <= kReviewHeadingRow; ++r)
    if (rows.written[static_cast<size_t>(r)]) Label2[r]->SetCaption(rows.text[static_cast<size_t>(r)]);
  SetRows(std::move(units));
}

void ReviewWindow::ListNationUnits() {
  std::vector<int16_t> units = ReviewNationUnits();
  const ReviewCountRows rows = NationCountRows(units);
  for (int r = 0; r <= kReviewHeadingRow; ++r)
    if (rows.written[static_cast<size_t>(r)]) Label2[r]->SetCaption(rows.text[static_cast<size_t>(r)]);
  SetRows(std::move(units));
}

// Starts again from the whole scope, not from the rows on show, so choosing one class after
// another does not narrow the list step by step. The count labels are left as the last full
// listing wrote them.
void ReviewWindow::FilterByClass(int clss) {
  SetRows(ReviewClassUnits(SingleNationScope() ? ReviewScope::kSingleNation : ReviewScope::kWholeSide, clss));
}

// Receives the scope alone, so a class chosen before is no longer applied; the same holds for
// SortByName.
void ReviewWindow::SortByClass() {
  SetRows(ReviewUnitsByClass(SingleNationScope() ? ReviewScope::kSingleNation : ReviewScope::kWholeSide));
}

void ReviewWindow::SortByName() {
  SetRows(ReviewUnitsByName(SingleNationScope() ? ReviewScope::kSingleNation : ReviewScope::kWholeSide));
}

void ReviewWindow::SetRows(std::vector<int16_t> units) {
  unit_rows = std::move(units);
  // Capped at the largest int16_t; rows beyond it would be stored but not reachable by scrolling.
  row_count = static_cast<int16_t>(std::min<size_t>(unit_rows.size(), 32767));
  SetupScrollBar();
}

void ReviewWindow::SetupScrollBar() {
  VScroll1->SetLeft(Label5->Left() + Label5->Width());
  // The highest first row that still fills the window: 30 units give 30 - 8 = 22, showing 22 to
  // 30. Nine or fewer give 1, and the bar is hidden.
  const int last = std::max(1, row_count - (kVisibleRows - 1));
  // The value is kept inside the new bounds; the list is drawn by the caller.
  auto change = std::move(VScroll1->Change);
  // With the handler detached, setting the bounds and value cannot start a drawing halfway
  // through. A moved-from function object has an unspecified state, so it is emptied explicitly.
  VScroll1->Change = nullptr;
  VScroll1->SetMin(1);
  VScroll1->SetMax(last);
  // A page is 8 rows, so one row of the previous page stays in view.
  VScroll1->SetLargeChange(kVisibleRows - 1);
  VScroll1->SetSmallChange(1);
  VScroll1->SetValue(std::clamp(VScroll1->Value(), 1, last));
  VScroll1->Change = std::move(change);
  VScroll1->SetVisible(row_count > kVisibleRows);
}

void ReviewWindow::DrawUnitList() {
  Cls();
  if (row_count > 0) {
    first_row = static_cast<int16_t>(VScroll1->Value());
    for (int r = 0; r < kVisibleRows; ++r) {
      const int position = first_row + r;
      if (position > row_count) break;
      // A number that is no longer a unit leaves its row blank instead of closing the gap, so the
      // rows below still match RowAt.
      if (IsUnit(unit_rows[static_cast<size_t>(position - 1)])) DrawRow(r, unit_rows[static_cast<size_t>(position - 1)]);
    }
  }
  Refresh();
}

void ReviewWindow::DrawRow(int r, int16_t u) {
  const int x = Label5->Left();
  const int y = Label5->Top() + r * RowHeight();
  Surface& image = Image();
  const ReviewIcons icons = ReviewIconsOf(u);
  const int nation = unit_table(u, UnitField::nation);
  // Both tables are checked, since the nation indexes each of them; an unknown nation falls back
  // to row 0 of the medals and to a counter row given by the core field alone.
  const bool known = nation >= 0 && nation <= NationRecord.tile_id.Upper() && nation <= NationRecord.medal_value.Upper();
  int sx = 0, sy = 0;
  IconCell(icons.main, sx, sy);
  BitBlt(image, x, y, icon_width, icon_height, icons_dc, sx, sy, SRCCOPY);
  const int strength = unit_table(u, UnitField::strength);
  // The counter sheet has a column for each strength and rows by nation and core: strength 7 is
  // read from x = 16 * 7 - 16 = 96, and tile_id 6 with core 1 from y = 12 * 7 = 84.
  const int counter_row = (known ? NationRecord.tile_id(nation) : 0) + unit_table(u, UnitField::core);
  BitBlt(image, x + kCounterLeft, y + kCounterTop, kCounterWidth, kCounterHeight, counters_dc,
         kCounterWidth * strength - kCounterWidth, kCounterHeight * counter_row, SRCCOPY);
  if (icons.second > 0) {
    IconCell(icons.second, sx, sy);
    BitBlt(image, x + kSecondIconLeft, y, icon_width, icon_height, icons_dc, sx, sy, SRCCOPY);
  }
  if (icons.small > 0) {
    IconCell(icons.small, sx, sy);
    // MERGEPAINT combines the inverted source with the picture by OR: black mask pixels turn white
    // and white ones leave the picture as it is. The icon starts 30 pixels left of the list's
    // frame.
    StretchBlt(image, x + kSmallIconLeft, y + kSmallIconTop, kSmallIconWidth, kSmallIconHeight, icons_mask_dc, sx, sy,
               icon_width, icon_height, MERGEPAINT);
  }
  const int medal_row = known ? NationRecord.medal_value(nation) : 0;
  // One height for each medal, drawn 8 pixels apart, so the third starts at x + 136. A height
  // below 12 shows just the upper part of the medal.
  const std::vector<int> heights = MedalHeights(unit_table(u, UnitField::exp));
  for (size_t m = 0; m < heights.size(); ++m)
    BitBlt(image, x + kMedalsLeft + kMedalWidth * static_cast<int>(m), y + kMedalsTop, kMedalWidth, heights[m], medals_dc,
           0, kMedalHeight * medal_row, SRCCOPY);
}

// With first_row 5 and rows of 50 pixels, y = 120 gives 5 + 2 = 7. The result can lie past the end
// of a short list, so callers check it against row_count.
int ReviewWindow::RowAt(float y) const { return first_row + static_cast<int>(y) / RowHeight(); }

void ReviewWindow::Label5_MouseMove(int, int, float, float y) {
  const int r = RowAt(y);
  if (r < 1 || r > row_count) return;
  const int16_t u = unit_rows[static_cast<size_t>(r - 1)];
  if (!IsUnit(u)) return;  // the game changed under the open window
  const int nation = unit_table(u, UnitField::nation);
  Label17->SetCaption(nation >= 0 && nation <= NationRecord.name.Upper() ? NationRecord.name(nation) : std::string());
  Label9->SetCaption(ReadEquipmentName(unit_table(u, UnitField::uRec)));
  const std::array<std::string, 18> texts = UnitStatisticsTexts(u);
  // Element 9 is passed over and keeps the caption given at construction.
  for (int k = 0; k < kPanelRows; ++k)
    if (k != 9) Label3[k]->SetCaption(texts[static_cast<size_t>(k)]);
}

void ReviewWindow::Label5_MouseDown(int, int, float, float y) {
  const int r = RowAt(y);
  if (r < 1 || r > row_count) return;
  const int16_t u = unit_rows[static_cast<size_t>(r - 1)];
  if (!IsUnit(u)) return;
  picked_unit = u;
  Label3[0]->SetCaption(ReadUnitName(u));
  // A carried unit (status -1) takes over its carrier's hex. This writes to the unit table itself,
  // and the centring below then reads the right place.
  const int carrier = unit_table(u, UnitField::carrier);
  if (unit_table(u, UnitField::status) == -1 && IsUnit(carrier)) {
    unit_table(u, UnitField::mapx) = unit_table(carrier, UnitField::mapx);
    unit_table(u, UnitField::mapy) = unit_table(carrier, UnitField::mapy);
  }
  if (scenario_type == 2 && unit_table(u, UnitField::status) == -2)
    RecentreWorldWindow(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
  // Comes after the recentring, so that the command reflects the unit's status as that call leaves
  // it.
  ShowJumpCommand();
  if (!Form1.Loaded()) return;
  Form1->Center_Hex(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
  // cur_unit is borrowed so that the marking works on the picked unit, and is given back at the
  // end: looking at a unit does not make it the active one. It is set a second time after the
  // redraw, so the marking does not depend on what the redraw left there.
  const int16_t previous = cur_unit;
  cur_unit = u;
  // The chain is marked on the redrawn map, so that the marks stay to be seen.
  Form1->RedrawBuffers();
  cur_unit = u;
  HighlightCommandChain();
  cur_unit = previous;
}

void ReviewWindow::ShowJumpCommand() {
  const std::string reason = picked_unit != 0 && IsUnit(picked_unit) ? NotOnTheMapReason(picked_unit) : "";
  // The colour also serves as state: the hover handler compares it with kGreen. With nothing
  // picked the reason is empty and the command stays green, but Label4_Click returns at once.
  Label4->SetForeColor(reason.empty() ? kGreen : kDimGrey);
  Label4->SetToolTipText(reason);
}

void ReviewWindow::Label4_Click() {
  // A unit not on the map has no hex to centre on nor to be moved from.
  if (picked_unit == 0 || !IsUnit(picked_unit) || !NotOnTheMapReason(picked_unit).empty()) return;
  // Here cur_unit keeps the new unit after the window closes. It and the layer are set before
  // PickUpStuff runs; -1 is the Visual Basic value for True.
  cur_unit = picked_unit;
  cur_layer_air = unit_table(cur_unit, UnitField::surface_or_air) != 0 ? int16_t{-1} : int16_t{0};
  if (Form1.Loaded()) {
    Form1->Center_Hex(unit_table(cur_unit, UnitField::mapx), unit_table(cur_unit, UnitField::mapy));
    Form1->PickUpStuff();
  }
  Unload();
}

void ReviewWindow::Label8_Click() {
  // Set before Show, so that the mode is in place when the window opens. Being modeless, it leaves
  // this one open.
  dialog_kind = kObjectiveReportMode;
  Form17->Show(vbModeless);
}

void ReviewWindow::Label11_Click() { Unload(); }
