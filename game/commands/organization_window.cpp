/*
 * Draws the unattached units and the groups grid on the window's own image and turns clicks there
 * into a selection for the command buttons. Loading fits the layout to the screen, builds the two
 * lists and draws both panels. A click is turned back into a list entry or grid cell with the same
 * scroll values the drawing used, so the two calculations must stay in step. The selected unit is
 * the game-wide cur_unit, while the selected group belongs to this window. Commands that change
 * groups edit the unit table first, then rebuild the lists, redraw and drop the unit.
 */
#include "game/commands/organization_window.h"

#include <algorithm>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/organization.h"
#include "game/commands/show_hex.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_view_window.h"
#include "platform/draw/blit.h"
#include "platform/draw/shapes.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/window_frame.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/twips.h"

namespace {

// Layout in pixels; the panels' heights follow the icon cell.
constexpr int kRows = 8;
constexpr int kGridColumnsShown = 10;
// Where the window opens, in twips: right of the map window's left button column, low on the screen.
constexpr int kOpeningLeft = 855, kOpeningTop = 5430;
constexpr int kColumnWidth = 170;
constexpr int kBarWidth = 17;
constexpr int kPanelTop = 24;
constexpr int kGap = 8;
// Drawing within a row.
constexpr int kCounterLeft = 22;
constexpr int kCounterTop = 37;
constexpr int kCounterWidth = 16;
constexpr int kCounterHeight = 12;
constexpr int kMedalLeft = 120;
constexpr int kMedalTop = 20;
constexpr int kMedalWidth = 8;
constexpr int kMedalHeight = 12;
constexpr int kMostMedals = 5;
constexpr int kSelectionCell = 5;  // the marker sheet's selection frame
// Index in unit_equipment of the value BlitIcon uses as the unit's icon cell.
constexpr int kIconWord = 23;
// The grid array has columns 0 to 30, but Blit2 fills no further than kLastMemberColumn: the
// leader in 0 and members from 1 to 19.
constexpr int kLastGridColumn = 30;
constexpr int kLastMemberColumn = 19;
// The strategic map's unit marks for the units of one commander.
constexpr int16_t kOneCommanderFilter = 600;
// Colours are stored with red in the lowest byte, then green and blue, so full red and green make
// yellow.
constexpr int32_t kYellow = 0x0000FFFF;

int16_t F(int u, int field) { return unit_table(u, field); }
// At least 1, because click positions and the room for columns are divided by the icon size.
int IconWidth() { return std::max<int>(icon_width, 1); }
int IconHeight() { return std::max<int>(icon_height, 1); }
std::string Trimmed(std::string text) { return TrimTrailingNullsAndSpaces(text); }
// A cell index kept within the cells a sheet holds (0 for an empty sheet).
int Clamped(int index, int sheet_size, int cell_size) { return std::clamp(index, 0, std::max(sheet_size / cell_size - 1, 0)); }
int NationValue(const VbTable<int16_t>& table, int n) { return n >= 0 && n <= table.Upper(1) ? table(n) : 0; }

void BlitIcon(Surface& image, int u, int x, int y) {
  if (!IsUnit(u) || u > unit_equipment.Upper(2)) return;
  const int icon = unit_equipment(kIconWord, u);
  // Cells run left to right, then down: with 10 icons a row, icon 23 is at column 3, row 2. The
  // lower bound of 1 keeps the division and remainder defined while icons_per_row is 0.
  const int per_row = std::max(icons_per_row, 1);
  BitBlt(image, x, y, IconWidth(), IconHeight(), icons_dc, icon % per_row * IconWidth(), icon / per_row * IconHeight(), SRCCOPY);
}

}  // namespace

OrganizationWindow::OrganizationWindow() {
  SetCaption("Organization");
  SetBackColor(vbBlack);
  SetMinButton(false);
  SetMaxButton(false);
  // The tops and panel sizes given here are provisional, as Form_Load sets them once the icon size
  // is known. The left positions of the text boxes and buttons below are real, and Form_Load only
  // shifts them.
  VScroll1 = Add<VScrollBar>("VScroll1", 4, kPanelTop, kBarWidth, 400);
  Label1 = Add<Label>("Label1", 4 + kBarWidth, kPanelTop, kColumnWidth, 400);
  Label1->SetCaption("Unattached");
  Label2 = Add<Label>("Label2", 200, kPanelTop, 600, 400);
  Label2->SetCaption("Div Display");
  for (Label* panel : {Label1, Label2}) {
    // Style 0 is transparent: the units are painted on the window behind the two panels and must
    // show through.
    panel->SetBackStyle(0);
    panel->SetForeColor(kYellow);
  }
  VScroll2 = Add<VScrollBar>("VScroll2", 802, kPanelTop, kBarWidth, 400);
  HScroll1 = Add<HScrollBar>("HScroll1", 200, kPanelTop + 400, 600, kBarWidth);
  Label4 = Add<Label>("Label4", 4, 0, 400, 18);
  Label4->SetCaption("Selected Unit");
  Label5 = Add<Label>("Label5", 4, 0, 400, 18);
  Label5->SetCaption("Div ID");
  Label6 = Add<Label>("Label6", 4, 0, 400, 18);
  Label6->SetCaption("Unit from Div");
  Label3 = Add<Label>("Label3", 420, 0, 76, 18);
  Label3->SetCaption("Group Exp");
  for (Label* label : {Label4, Label5, Label6, Label3}) {
    label->SetBackStyle(0);
    label->SetForeColor(vbWhite);
  }
  Text1 = Add<TextBox>("Text1", 420, 0, 180, 21);
  Text2 = Add<TextBox>("Text2", 500, 0, 100, 21);
  Command1 = Add<CommandButton>("Command1", 610, 0, 190, 24);
  Command1->SetCaption("Rename Div");
  Command5 = Add<CommandButton>("Command5", 610, 0, 190, 24);
  Command5->SetCaption("Set Exp");
  Command2 = Add<CommandButton>("Command2", 4, 0, 190, 26);
  Command2->SetCaption("Detach from Group");
  Command3 = Add<CommandButton>("Command3", 204, 0, 190, 26);
  Command3->SetCaption("Create New Group");
  Command4 = Add<CommandButton>("Command4", 404, 0, 196, 26);
  Command4->SetCaption("Attach to Seclected Group");

  Label1->MouseDown = [this](int b, int shift, float x, float y) { Label1_MouseDown(b, shift, x, y); };
  Label1->Click = [this] { Label1_Click(); };
  Label2->MouseDown = [this](int b, int shift, float x, float y) { Label2_MouseDown(b, shift, x, y); };
  VScroll1->Change = [this] { VScroll1_Change(); };
  VScroll2->Change = [this] { VScroll2_Change(); };
  HScroll1->Change = [this] { HScroll1_Change(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Command5->Click = [this] { Command5_Click(); };
}

int OrganizationWindow::Rows() const { return kRows; }

void OrganizationWindow::Form_Load() {
  SetKeyPreview(true);
  // Drawing goes to a lasting image of the window, so it survives being covered; Refresh brings it
  // to the screen.
  SetAutoRedraw(true);
  // The panels hold eight rows of icons and the grid ten columns of them.
  const int panel_height = kRows * IconHeight();
  // Ten columns of the grid, or as many as the room between its opening place and the map window's right
  // button column (or the screen's edge) leaves beside the unattached column, counting the frame the
  // desktop puts round the window: ten took it past an 800-pixel screen and over the buttons there.
  const WindowFrame frame = FrameOf(*this);
  const int screen_width = ScreenWidthTwips() / kTwipsPerPixel, screen_height = ScreenHeightTwips() / kTwipsPerPixel;
  int right_edge = screen_width;
  if (Form1.Loaded()) right_edge = std::min(right_edge, Form1->Left() / kTwipsPerPixel + Form1->Label5[14]->Left());
  // Everything across the window except the grid: left margin, bar, unattached column, gap, second
  // bar and right margin, 220 pixels in all.
  const int beside = 4 + kBarWidth + kColumnWidth + kGap + kBarWidth + 4;
  const int outer_left = kOpeningLeft / kTwipsPerPixel;
  // With a right edge of 800, 15 twips to a pixel, frame sides of 4 and icons 60 wide, this is
  // (800 - 57 - 8 - 220) / 60 = 8 columns. The clamp below keeps at least one column even when the
  // room comes out negative.
  const int room = (right_edge - outer_left - frame.left - frame.right - beside) / std::max(1, IconWidth());
  columns_shown_ = std::clamp(room, 1, kGridColumnsShown);
  const int grid_width = columns_shown_ * IconWidth();
  // Each control is placed from the position of one moved before it, so the order of these moves
  // matters.
  VScroll1->Move(4, kPanelTop, kBarWidth, panel_height);
  Label1->Move(VScroll1->Left() + VScroll1->Width(), kPanelTop, kColumnWidth, panel_height);
  Label2->Move(Label1->Left() + Label1->Width() + kGap, kPanelTop, grid_width, panel_height);
  VScroll2->Move(Label2->Left() + grid_width, kPanelTop, kBarWidth, panel_height);
  HScroll1->Move(Label2->Left(), kPanelTop + panel_height, grid_width, kBarWidth);
  const int y0 = HScroll1->Top() + kBarWidth + kGap;
  Label4->SetTop(y0);
  Label5->SetTop(y0 + 20);
  Label6->SetTop(y0 + 40);
  Text1->SetTop(y0);
  Command1->SetTop(y0);
  Label3->SetTop(y0 + 32);
  Text2->SetTop(y0 + 30);
  Command5->SetTop(y0 + 30);
  for (CommandButton* button : {Command2, Command3, Command4}) button->SetTop(y0 + 64);
  // The lowest buttons start at y0 + 64 and are 26 high, so a height of y0 + 100 leaves 10 pixels
  // under them.
  const int inner_width = VScroll2->Left() + kBarWidth + 4, inner_height = y0 + 100;
  // In a window narrowed for the screen the boxes and commands on the right move in by what it lost, and
  // the lines on the left end before them.
  const int shift = std::max(0, Command1->Left() + Command1->Width() + 4 - inner_width);
  // With eight columns of 60-pixel icons the inner width is 700, while Command1 needs 804, so
  // these controls move left by 104. Text1 then starts at 316 and the lines on the left are cut
  // from 400 to 308 wide.
  for (Control* control : std::initializer_list<Control*>{Label3, Text1, Text2, Command1, Command5})
    control->SetLeft(control->Left() - shift);
  for (Label* line : {Label4, Label5, Label6}) line->SetWidth(std::min(line->Width(), Text1->Left() - 4 - line->Left()));
  // Low on the screen, but with its bottom edge (the command buttons' row) and its title bar on it.
  const int outer_height = inner_height + frame.top + frame.bottom;
  // The outer max comes last so that the title bar wins: in a window taller than the screen the
  // top is 0 and the bottom runs off.
  const int top = std::max(0, std::min(kOpeningTop / kTwipsPerPixel, screen_height - outer_height));
  Move(kOpeningLeft, PixelsToTwips(top), PixelsToTwips(inner_width), PixelsToTwips(inner_height));
  SetInnerSize(inner_width, inner_height);

  first_entry_ = 1;
  selected_group_ = 0;
  // Setting the bars up moves their values; that is no scrolling by the player, so the active unit stays.
  blit_moves_scroll_ = true;
  // The lists come first because they set the vertical bars' maximum and visibility, which the
  // drawing below relies on.
  build_mDiv();
  build_mTroops();
  VScroll1->SetMin(1);
  // A page moves seven of the eight rows, so one row stays in view as a guide.
  VScroll1->SetLargeChange(7);
  VScroll2->SetMin(1);
  VScroll2->SetLargeChange(7);
  HScroll1->SetMin(0);
  // Ten columns past the first, or as many more as the columns the window has no room for, so that the
  // last column of members can always be scrolled into view.
  HScroll1->SetMax(kLastMemberColumn + 1 - columns_shown_);
  HScroll1->SetLargeChange(1);
  blit_moves_scroll_ = false;
  Blit2();
  Blit1();
}

void OrganizationWindow::build_mDiv() {
  const std::vector<int16_t> leaders = GroupLeaders(current_nation);
  // Entry 0 holds the count, so leaders start at index 1 and match the bar's values; the count is
  // capped at what an int16_t can hold.
  mDiv.assign(1, static_cast<int16_t>(std::min<size_t>(leaders.size(), 32767)));
  mDiv.insert(mDiv.end(), leaders.begin(), leaders.end());
  const int count = static_cast<int>(leaders.size());
  // At the maximum the last group sits in the bottom row: 12 groups give 5, which shows groups 5
  // to 12.
  VScroll2->SetMax(std::max(count - 7, 1));
  // A bar with one place to go has nothing to scroll: it shows only with more than eight rows.
  VScroll2->SetVisible(count > kRows);
}

void OrganizationWindow::build_mTroops() {
  const std::vector<int16_t> units = UnattachedUnits(current_nation);
  mTroops.assign(1, static_cast<int16_t>(std::min<size_t>(units.size(), 32767)));
  mTroops.insert(mTroops.end(), units.begin(), units.end());
  const int count = static_cast<int>(units.size());
  VScroll1->SetMax(std::max(count - 7, 1));
  VScroll1->SetVisible(count > kRows);
  // With the bar hidden the player could not scroll back, so a shortened list has to start at its
  // first entry again.
  if (!VScroll1->Visible()) first_entry_ = 1;
}

// Only paints into the image; the caller has to Refresh. With with_partner set, the partner's icon
// goes one icon width to the right, and nothing is drawn there if the unit neither carries nor is
// carried.
void OrganizationWindow::DrawUnit(int16_t u, int x, int y, bool with_partner, bool with_medals) {
  Surface& image = Image();
  BlitIcon(image, u, x, y);
  if (with_partner) {
    // A partner only where one really carries the other: `mounted_on` alone is also the mark of every
    // bought vehicle.
    int16_t partner = 0;
    // trans2 is tried before trans1, and a link counts only when the carried unit's carrier is u
    // in return.
    for (const int16_t carried : {F(u, UnitField::trans2), F(u, UnitField::trans1)})
      if (partner == 0 && IsUnit(carried) && CarrierOfUnit(carried) == u) partner = carried;
    if (partner == 0) partner = CarrierOfUnit(u);
    BlitIcon(image, partner, x + IconWidth(), y);
  }
  const int nation = F(u, UnitField::nation);
  if (!counters_dc.Empty()) {
    // Columns follow strength from 1: strength 10 takes column 9, and strength 0 is held at column
    // 0.
    const int column = Clamped(F(u, UnitField::strength) - 1, counters_dc.Width(), kCounterWidth);
    const int row = Clamped(NationValue(NationRecord.tile_id, nation) + F(u, UnitField::core), counters_dc.Height(), kCounterHeight);
    BitBlt(image, x + kCounterLeft, y + kCounterTop, kCounterWidth, kCounterHeight, counters_dc, column * kCounterWidth,
           row * kCounterHeight, SRCCOPY);
  }
  if (!with_medals || medals_dc.Empty()) return;
  // Already a pixel offset into the sheet, unlike the row number in the counter block above.
  const int row = Clamped(NationValue(NationRecord.medal_value, nation), medals_dc.Height(), kMedalHeight) * kMedalHeight;
  const int exp = F(u, UnitField::exp);
  const int full = std::clamp(exp / 100, 0, kMostMedals);
  for (int m = 0; m < full; ++m)
    BitBlt(image, x + kMedalLeft + kMedalWidth * m, y + kMedalTop, kMedalWidth, kMedalHeight, medals_dc, 0, row, SRCCOPY);
  // One full medal stands for 100 experience and the rest is a strip of the next, cut from the
  // top: 250 gives two medals and 12 * 50 / 100 = 6 pixels. A remainder of 16 or less comes to at
  // most one pixel and is not drawn, and neither is a negative one.
  const int part = kMedalHeight * (exp % 100) / 100;
  if (part > 1)
    BitBlt(image, x + kMedalLeft + kMedalWidth * full, y + kMedalTop, kMedalWidth, part, medals_dc, 0, row, SRCCOPY);
}

void OrganizationWindow::DrawMark(int x, int y) {
  const int sx = kSelectionCell * std::max<int>(hex_width, 1);
  // The mask must go first: AND blacks out the frame's shape in the picture, then OR lays the
  // frame's colours into it. The mark becomes part of the image, so only redrawing the panel takes
  // it off.
  BitBlt(Image(), x, y, IconWidth(), IconHeight(), fx_mask_dc, sx, 0, SRCAND);
  BitBlt(Image(), x, y, IconWidth(), IconHeight(), fx_dc, sx, 0, SRCPAINT);
}

void OrganizationWindow::Blit1() {
  const int count = mTroops.empty() ? 0 : mTroops[0];
  FillRect(Image(), Label1->Left(), Label1->Top(), Label1->Width(), Label1->Height(), vbBlack);
  // A selected unattached unit is scrolled to the top, without the bar's change dropping the selection.
  for (int e = 1; e <= count && VScroll1->Visible(); ++e) {
    if (mTroops[static_cast<size_t>(e)] != cur_unit || cur_unit == 0) continue;
    blit_moves_scroll_ = true;
    // Near the end of the list the clamp stops the unit short of the top: with 20 entries the
    // maximum is 13, so entry 17 shows in the fifth row. That is why first_entry_ is read back
    // from the bar.
    VScroll1->SetValue(std::clamp(e, VScroll1->Min(), VScroll1->Max()));
    blit_moves_scroll_ = false;
    first_entry_ = VScroll1->Value();
    break;
  }
  for (int row = 0; row < kRows; ++row) {
    const int e = first_entry_ + row;
    if (e < 1 || e > count) break;
    DrawUnit(mTroops[static_cast<size_t>(e)], Label1->Left(), Label1->Top() + row * IconHeight(), true, true);
  }
  Refresh();
}

void OrganizationWindow::Blit2() {
  FillRect(Image(), Label2->Left(), Label2->Top(), Label2->Width(), Label2->Height(), vbBlack);
  // Label2_MouseDown looks up the clicked unit in this table, so a cell left from an earlier
  // drawing would select a unit no longer shown there.
  for (auto& row : grid) std::fill(std::begin(row), std::end(row), int16_t{0});
  const int count = mDiv.empty() ? 0 : mDiv[0];
  // A hidden bar may still hold an old value, so the rows then start at 1.
  const int first = std::max(VScroll2->Visible() ? VScroll2->Value() : 1, 1);
  const int first_column = std::max(HScroll1->Value(), 0);
  for (int r = 0; r < kRows; ++r) {
    const int g = first + r;
    if (g > count) break;
    const int16_t leader = mDiv[static_cast<size_t>(g)];
    // A leader that no longer qualifies leaves its cell empty but keeps its row, so rows still
    // match the entries of mDiv.
    if (IsUnit(leader) && F(leader, UnitField::nation) == current_nation && F(leader, UnitField::strength) >= 1) grid[r][0] = leader;
    int column = 1;
    for (int16_t member : GroupMembers(leader, current_nation)) {
      // Members past the nineteenth all land in column 19, where the last one written stays.
      grid[r][std::min(column, kLastMemberColumn)] = member;
      ++column;
    }
    // The table holds absolute columns whatever the scrolling; only x is shifted. Scrolled to 3,
    // column 3 is drawn at the panel's left edge.
    for (int c = first_column; c <= kLastGridColumn; ++c) {
      const int x = Label2->Left() + (c - first_column) * IconWidth(), y = Label2->Top() + r * IconHeight();
      if (x + IconWidth() > Label2->Left() + Label2->Width()) break;
      if (grid[r][c] == 0) continue;
      DrawUnit(grid[r][c], x, y, false, false);
      if (c == 0 && grid[r][c] == selected_group_) DrawMark(x, y);
    }
  }
  Refresh();
}

void OrganizationWindow::Form_MouseDown(int button, int, float, float) {
  if (button == vbRightButton) cur_unit = 0;
}

void OrganizationWindow::Label1_MouseDown(int button, int, float, float y) {
  // Drawing the column again takes the previous mark off.
  const int16_t kept = cur_unit;
  // With no unit selected Blit1 also leaves the scroll position alone; otherwise it could move the
  // rows under the mouse before the click is worked out.
  cur_unit = 0;
  Blit1();
  cur_unit = kept;
  const int count = mTroops.empty() ? 0 : mTroops[0];
  // Int rounds down, so a position above the panel gives a negative row, which is refused below,
  // and not row 0.
  const int row = static_cast<int>(Int(y / IconHeight()));
  const int e = row + first_entry_;
  if (button == vbLeftButton && row >= 0 && row < kRows && e >= 1 && e <= count) {
    cur_unit = mTroops[static_cast<size_t>(e)];
    DrawMark(Label1->Left(), Label1->Top() + row * IconHeight());
    Label4->SetCaption("Unit # " + PlainNumber(cur_unit) + ": " + ReadUnitName(cur_unit));
    Label4->SetVisible(true);
    ShowHexOnMaps(F(cur_unit, UnitField::mapx), F(cur_unit, UnitField::mapy));
    // Only the line for the panel last used is shown: Label2_MouseDown hides Label4 in the same
    // way.
    Label6->SetVisible(false);
  } else {
    // Below the last entry, or another button: nothing is selected.
    cur_unit = 0;
    Label4->SetCaption("");
  }
  // Blit1 refreshed before the mark was drawn, so the mark needs a refresh of its own.
  Refresh();
  Show();
  if (Form18.Loaded()) Form18->Blit18();
  if (cur_unit != 0 && Form1.Loaded()) {
    // A local copy, so the call cannot change cur_unit through its argument.
    int16_t u = cur_unit;
    Form1->uLabel4(u);
  }
}

void OrganizationWindow::HoldInRange(ScrollBar& bar) { bar.SetValue(std::clamp(bar.Value(), bar.Min(), bar.Max())); }

void OrganizationWindow::Label2_MouseDown(int button, int, float x, float y) {
  // Blit2 and the calculations below read both bars again, so the values must be in range before
  // either.
  HoldInRange(*VScroll2);
  HoldInRange(*HScroll1);
  // Takes off the previous mark and fills the cell table that the click is looked up in.
  Blit2();
  if (button == vbLeftButton) {
    const int count = mDiv.empty() ? 0 : mDiv[0];
    const int row = static_cast<int>(Int(y / IconHeight()));
    // Must be the same first row as in Blit2, hidden bar included, or the click would name another
    // group than the one drawn.
    const int g = row + std::max(VScroll2->Visible() ? VScroll2->Value() : 1, 1);
    const bool on_row = row >= 0 && row < kRows;
    if (!on_row || g < 1 || g > count) {
      Label5->SetCaption("");
    } else {
      const int16_t leader = mDiv[static_cast<size_t>(g)];
      const std::string name = ReadUnitName(leader);
      Label5->SetCaption("Group # " + PlainNumber(g) + " Name: " + name);
      Text1->SetText(Trimmed(name));
      // A click in the unattached column leaves this alone, so the player can pick a group, then a
      // unit, and attach the one to the other.
      selected_group_ = leader;
    }
    // The scroll value is added to get the table's column: x = 130 with 60-pixel icons and a
    // scroll of 3 gives 2 + 3 = 5. Drawing the mark below takes it off again.
    const int column = static_cast<int>(Int(x / IconWidth())) + std::max(HScroll1->Value(), 0);
    const int16_t u = on_row && column >= 0 && column <= kLastGridColumn ? grid[row][column] : int16_t{0};
    if (IsUnit(u)) {
      Label6->SetCaption("Unit # " + PlainNumber(u) + ": " + ReadUnitName(u));
      Label6->SetVisible(true);
      ShowHexOnMaps(F(u, UnitField::mapx), F(u, UnitField::mapy));
      // Offers the unit's present experience as the starting text for Command5.
      Text2->SetText(PlainNumber(F(u, UnitField::exp)));
      Label4->SetVisible(false);
      DrawMark(Label2->Left() + (column - std::max(HScroll1->Value(), 0)) * IconWidth(), Label2->Top() + row * IconHeight());
      cur_unit = u;
    } else {
      // An empty cell: nothing is selected.
      Label6->SetCaption("");
      cur_unit = 0;
    }
  } else {
    cur_unit = 0;
  }
  if (Form1.Loaded()) HighlightCommandChain();
  // Set only while the two maps are redrawn: it has to precede ZoomMap and the strategic view's
  // Show, and goes back to 0 after them.
  display_filter = kOneCommanderFilter;
  if (Form1.Loaded()) Form1->ZoomMap();
  if (Form18.Loaded()) {
    StrategicViewWindow& view = *Form18;
    // A hidden bar is left alone; a visible one is moved to follow the main map's view position,
    // held within its range.
    if (view.HScroll1->Visible())
      view.HScroll1->SetValue(std::clamp(view_left + view_columns - view.ScaleWidth() / 2, view.HScroll1->Min(), view.HScroll1->Max()));
    if (view.VScroll1->Visible())
      view.VScroll1->SetValue(std::clamp(view_top + view_rows - view.ScaleHeight() / 2, view.VScroll1->Min(), view.VScroll1->Max()));
  }
  Refresh();
  if (Form1.Loaded()) {
    // Open like every other showing of the view, so that the main map's redraws keep it up to date.
    strategic_view_open = -1;
    Form18->Show();
  }
  display_filter = 0;
  if (cur_unit != 0 && Form1.Loaded()) {
    int16_t shown = cur_unit;
    Form1->uLabel4(shown);
  }
}

void OrganizationWindow::VScroll1_Change() {
  // Comes before the flag test, so that the first entry follows the bar even when the code itself
  // moves it.
  first_entry_ = std::max(VScroll1->Value(), 1);
  if (blit_moves_scroll_) return;
  // Cleared before drawing, because Blit1 would otherwise scroll straight back to a selected
  // unattached unit.
  cur_unit = 0;
  Blit1();
}

void OrganizationWindow::VScroll2_Change() {
  // While Form_Load sets the bars up, each change of value would otherwise redraw a grid that is
  // not ready.
  if (!blit_moves_scroll_) Blit2();
}

void OrganizationWindow::HScroll1_Change() {
  if (!blit_moves_scroll_) Blit2();
}

void OrganizationWindow::AfterGroupChange() {
  build_mDiv();
  build_mTroops();
  Blit1();
  Blit2();
  // Cleared last: Blit1 still needs cur_unit to scroll a unit that has just been detached into
  // view.
  cur_unit = 0;
}

void OrganizationWindow::Command1_Click() {
  // Works on the selected group, not on cur_unit, so a group can be renamed with no unit selected.
  if (!IsUnit(selected_group_)) return;
  RenameGroup(selected_group_, Text1->Text());
  AfterGroupChange();
}

void OrganizationWindow::Command2_Click() {
  if (!IsUnit(cur_unit)) return;
  DetachFromGroup(cur_unit);
  AfterGroupChange();
}

void OrganizationWindow::Command3_Click() {
  if (!IsUnit(cur_unit)) return;
  CreateNewGroup(cur_unit);
  AfterGroupChange();
}

void OrganizationWindow::Command4_Click() {
  // Needs both selections: the unit to move and the leader of the group it joins.
  if (!IsUnit(cur_unit) || !IsUnit(selected_group_)) return;
  AttachToGroup(cur_unit, selected_group_);
  AfterGroupChange();
}

void OrganizationWindow::Command5_Click() {
  if (!IsUnit(cur_unit)) return;
  int16_t experience = 0;
  if (!ParseExperience(Text2->Text(), experience)) {
    MsgBox(kExperienceRefused, vbExclamation);
    return;
  }
  // Group membership does not change, so the lists and the selection stay and another value can be
  // set at once.
  SetGroupExperience(cur_unit, experience);
}
