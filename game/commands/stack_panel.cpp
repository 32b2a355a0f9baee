#include "game/commands/stack_panel.h"

#include <algorithm>

#include "game/data/carrier_lists.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/picture_cache.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "platform/draw/blit.h"
#include "platform/draw/colour.h"
#include "platform/forms/area_refresh.h"
#include "platform/runtime/numbers.h"

int16_t stack_hex_x = 0;
int16_t stack_hex_y = 0;
VbTable<int16_t> stack_slot_units;

namespace {

// The lower band of a slot, with the unit type's large picture, starts at this row whatever the hex
// height.
constexpr int kLowerBandTop = 49;
// A strength counter cell of the counter sheet.
constexpr int kCounterWidth = 16;
constexpr int kCounterHeight = 12;
// Where the counter sits on a unit icon.
constexpr int kCounterLeft = 22;
constexpr int kStackCounterTop = 34;
constexpr int kPassengerCounterTop = 37;
// Equipment words of the unit's own copy read here.
constexpr int kCounterRowWord = 0;
constexpr int kIconWord = 23;
constexpr int kBigIconWord = 40;
// Columns of the marker sheet.
constexpr int kPinnedMark = 0;
constexpr int kMayFireMark = 1;
constexpr int kCannotFireMark = 2;
constexpr int kMayMoveMark = 3;
constexpr int kHasMovedMark = 4;
constexpr int kSelectionFrame = 5;
// A medal cell of the medal sheet, and the medals in a row.
constexpr int kMedalWidth = 8;
constexpr int kMedalHeight = 12;
constexpr int kMedals = 5;

// A rectangle of a window's inner area in pixels, its right and bottom edges excluded, grown to hold
// what is added to it.
struct PixelArea {
  int left = 0, top = 0, right = 0, bottom = 0;
  void Add(int x, int y, int width, int height) {
    left = std::min(left, x), top = std::min(top, y);
    right = std::max(right, x + width), bottom = std::max(bottom, y + height);
  }
};
// The flight deck's grid: cells of 9 pixels every 10, five to a row, five rows at most.
constexpr int kDeckCell = 9;
constexpr int kDeckPitch = 10;
constexpr int kDeckColumns = 5;
constexpr int kDeckCells = 25;

int16_t Field(int unit, int field) { return unit_table(unit, field); }


// Walks a chain from its head to its end.
template <class Visit>
void WalkChain(int head, Visit&& visit) {
  AnyUnitInChain(head, [&](int u) {
    visit(u);
    return false;
  });
}

// The source of unit u's icon on the icon sheet.
void IconCell(int u, int& sx, int& sy) {
  const int img = unit_equipment(kIconWord, u);
  const int per_row = std::max(1, icons_per_row);
  sx = img % per_row * icon_width;
  sy = img / per_row * icon_height;
}

// The source of unit u's strength counter: column strength - 1, row of its nation plus one for a core
// unit, both kept on the sheet so that a strength of 0 or one beyond the sheet shows its nearest cell.
void CounterCell(int u, int& sx, int& sy) {
  const int columns = std::max(1, counters_dc.Width() / kCounterWidth);
  const int rows = std::max(1, counters_dc.Height() / kCounterHeight);
  const int column = std::clamp(Field(u, UnitField::strength) - 1, 0, columns - 1);
  const int row = std::clamp(unit_equipment(kCounterRowWord, u) + Field(u, UnitField::core), 0, rows - 1);
  sx = column * kCounterWidth;
  sy = row * kCounterHeight;
}

// The size symbol's column on the symbol sheet by the unit's full strength.
int SizeSymbolColumn(int full_strength) {
  if (full_strength <= 2) return 0;
  if (full_strength == 3) return 60;
  if (full_strength <= 9) return 120;
  return 180;
}

// One marker column masked onto a surface.
void DrawMark(Surface& target, int x, int column) {
  BitBlt(target, x, 0, hex_width, hex_height, fx_mask_dc, column * hex_width, 0, SRCAND);
  BitBlt(target, x, 0, hex_width, hex_height, fx_dc, column * hex_width, 0, SRCPAINT);
}

void FillBlack(Surface& target, int x, int y, int width, int height) {
  BitBlt(target, x, y, width, height, Surface(), 0, 0, BLACKNESS);
}

}  // namespace

void StackPanel::Show_Stack(int16_t x, int16_t y) {
  stack_hex_x = x;
  stack_hex_y = y;
  c_.Picture4->Cls();
  const int h = ground_stack(x, y);
  if (cur_unit > unit_count) cur_unit = static_cast<int16_t>(h);

  int16_t p = static_cast<int16_t>(h);
  if (h > 0 && IsUnit(cur_unit) && Field(cur_unit, UnitField::surface_or_air) == 0 &&
      Field(cur_unit, UnitField::mapx) == x && Field(cur_unit, UnitField::mapy) == y &&
      Field(cur_unit, UnitField::strength) > 0) {
    p = 0;
    WalkChain(h, [&](int u) {
      if (u == cur_unit) p = cur_unit;
    });
  }
  Show_Passengers(p);

  int n = 0;
  WalkChain(h, [&](int) { ++n; });
  WalkChain(air_stack(x, y), [&](int) { ++n; });

  // Every slot is filled before the strip is sized: the scroll bar's change, which sizing may cause,
  // draws the slots it brings into view from them.
  stack_slot_units.Redim(n);
  int slot = 1;
  for (int head : {h, int{air_stack(x, y)}})
    WalkChain(head, [&](int u) {
      if (slot > n) return;
      stack_slot_units(slot++) = static_cast<int16_t>(u);
      stack_slot_units(0) = static_cast<int16_t>(stack_slot_units(0) + 1);
    });

  // The strip's width is a 16-bit number of pixels: a hex of more units than it holds shows the first.
  const int strip_width = ClampToInt16(static_cast<long long>(n) * stack_slot_width);
  c_.Picture4->SetWidth(strip_width);
  c_.HScroll2->SetMax(strip_width - c_.Picture3->Width());
  c_.HScroll2->SetSmallChange(static_cast<int>(Int(hex_width / 2.0)));
  c_.HScroll2->SetLargeChange(hex_width);
  DrawSlotsInView();
}

void StackPanel::DrawSlotsInView() {
  const int shown = stack_slot_units.Dimensions() == 1 ? std::min<int>(stack_slot_units(0), stack_slot_units.Upper()) : 0;
  if (shown < 1 || hex_width < 1 || stack_slot_width < 1) {
    c_.Picture4->Refresh();
    return;
  }
  // A slot is in view when its upper band (hex_width a slot) or its lower band (stack_slot_width a slot)
  // reaches into the viewport, which shows the strip from its scroll position on.
  const int left = std::max(0, -c_.Picture4->Left());
  const int right = left + std::max(1, c_.Picture3->Width()) - 1;
  const int first = std::min(left / hex_width, left / stack_slot_width) + 1;
  const int last = std::min(shown, std::max(right / hex_width, right / stack_slot_width) + 1);
  for (int k = first; k <= last; ++k) {
    int16_t unit = stack_slot_units(k), slot = static_cast<int16_t>(k);
    if (IsUnit(unit)) BltPic4(unit, slot);
  }
  c_.Picture4->Refresh();
}

void StackPanel::BltPic4(int16_t& unit, int16_t& slot) {
  const int u = unit;
  const int c = slot - 1;
  Surface& strip = c_.Picture4->Image();
  const int big_left = c * stack_slot_width;
  const int left = c * hex_width;

  const Surface& big = BigIconPicture(unit_equipment(kBigIconWord, u));
  BitBlt(strip, big_left, kLowerBandTop, big.Width(), big.Height(), big, 0, 0, SRCCOPY);
  BitBlt(strip, big_left, kLowerBandTop, icon_width, icon_height, size_symbols_mask_dc,
         SizeSymbolColumn(Field(u, UnitField::full_strength)), 0, SRCAND);

  int sx = 0, sy = 0;
  IconCell(u, sx, sy);
  BitBlt(strip, left, 0, icon_width, icon_height, icons_dc, sx, sy, SRCCOPY);
  CounterCell(u, sx, sy);
  BitBlt(strip, left + kCounterLeft, kStackCounterTop, kCounterWidth, kCounterHeight, counters_dc, sx, sy, SRCCOPY);
  slot = static_cast<int16_t>(slot + 1);

  if (u == cur_unit) DrawMark(strip, left, kSelectionFrame);
  if (Field(u, UnitField::morale_state) == 1) DrawMark(strip, left, kPinnedMark);
  DrawMark(strip, left, Field(u, UnitField::moved) == 0 ? kMayMoveMark : kHasMovedMark);
  DrawMark(strip, left,
           Field(u, UnitField::ammo) <= 0 || Field(u, UnitField::fired) != 0 ? kCannotFireMark : kMayFireMark);

  unit = Field(u, UnitField::next_unit);
}

void StackPanel::Show_Passengers(int16_t u) {
  const int visible = static_cast<int>(RoundHalfEven(static_cast<double>(c_.Label6->Width()) / hex_width));
  const int first = c_.HScroll3->Value();
  Surface& surface = c_.window->Image();
  const int x = c_.Label6->Left(), y = c_.Label6->Top();
  if (!IsUnit(u)) {
    FillBlack(surface, x, y, c_.Label6->Width(), c_.Label6->Height());
    c_.Label6->SetCaption("");
    c_.window->Refresh();
    return;
  }
  c_.HScroll3->SetMax(Field(u, UnitField::strength));
  if (Field(u, UnitField::clss) == 14) {
    Show_FlightDeck(u);
    return;
  }
  c_.Label6->SetToolTipText("");
  FillBlack(surface, x, y, c_.Label6->Width(), c_.Label6->Height());
  if (Field(u, UnitField::trans2) < 1) {
    c_.Label6->SetCaption(Field(u, UnitField::clss) == 15 ? "Empty" : "");
  } else {
    c_.Label6->SetCaption("Passengers/Riders");
    int i = 0, offset = 0;
    WalkChain(Field(u, UnitField::trans2), [&](int rider) {
      ++i;
      if (i < first || i > first + visible - 1) return;
      int sx = 0, sy = 0;
      IconCell(rider, sx, sy);
      BitBlt(surface, x + offset, y, icon_width, icon_height, icons_dc, sx, sy, SRCCOPY);
      CounterCell(rider, sx, sy);
      BitBlt(surface, x + offset + kCounterLeft, y + kPassengerCounterTop, kCounterWidth, kCounterHeight, counters_dc,
             sx, sy, SRCCOPY);
      offset += icon_width;
    });
  }
  c_.window->Refresh();
}

void StackPanel::Show_FlightDeck(int16_t u) {
  c_.Label6->SetToolTipText("Click for Hanger Deck Details");
  // The aircraft of the grid comes from the kept picture: the deck is drawn at every hover.
  const Surface& plane = CachedPicture("\\bmp\\plane.bmp");
  c_.Label6->SetCaption("");
  Surface& surface = c_.window->Image();
  const int x0 = c_.Label6->Left() + 6, y0 = c_.Label6->Top() + 5;
  FillBlack(surface, x0, y0, 60, 50);

  const int rows = hangar_table.Dimensions() == 2 ? hangar_table(0, 0) : 0;
  bool has_row = false;
  for (int row = 1; row <= rows && row <= hangar_table.Upper(1); ++row)
    if (hangar_table(row, 0) == u) has_row = true;
  if (!has_row) {
    c_.Picture4->Refresh();
    return;
  }
  int16_t capacity = 0, used = 0, free = 0;
  GetFlightDeckLoad(u, capacity, used, free);
  c_.Label8->SetCaption(Str(used) + "/" + Str(capacity));
  c_.Label8->Refresh();

  Surface white(kDeckCell, kDeckCell);
  white.Clear(RGB(255, 255, 255));
  for (int n = 0; n < kDeckCells; ++n) {
    const int cx = x0 + n % kDeckColumns * kDeckPitch, cy = y0 + n / kDeckColumns * kDeckPitch;
    if (n < used)
      BitBlt(surface, cx, cy, kDeckCell, kDeckCell, plane, 0, 0, SRCCOPY);
    else
      BitBlt(surface, cx, cy, kDeckCell, kDeckCell, white, 0, 0, SRCCOPY);
    if (n + 1 == capacity) break;
  }
  c_.window->Refresh();
}

void StackPanel::bltMedals(int16_t& w) {
  // The row stands at the right end of the label's last line, clear of the equipment's name that
  // line begins with.
  const int x0 = c_.Label4->Left() + c_.Label4->Width() - kMedals * kMedalWidth;
  const int top = c_.Label4->Top() + c_.Label4->Height() - kMedalHeight;
  // Only the row and the experience label change: they alone are shown again, at once, not the whole
  // window with the map under it (the upkeep describes every unit it digs in).
  PixelArea changed{x0, top, x0 + kMedals * kMedalWidth, top + kMedalHeight};
  if (c_.Label15->Visible()) changed.Add(c_.Label15->Left(), c_.Label15->Top(), c_.Label15->Width(), c_.Label15->Height());
  const auto show_changed = [&] {
    if (c_.Label15->Visible()) changed.Add(c_.Label15->Left(), c_.Label15->Top(), c_.Label15->Width(), c_.Label15->Height());
    RefreshFormArea(*c_.window, changed.left, changed.top, changed.right - changed.left, changed.bottom - changed.top);
  };
  c_.Label15->SetVisible(false);
  Surface& surface = c_.window->Image();
  for (int i = 1; i <= kMedals; ++i)
    BitBlt(surface, x0 + kMedalWidth * (i - 1), top, kMedalWidth, kMedalHeight, medals_dc, 0, 0, SRCCOPY);
  if (!IsUnit(w)) {
    show_changed();
    return;
  }
  const int nation = Field(w, UnitField::nation);
  const int medal = nation >= 0 && nation <= NationRecord.medal_value.Upper() ? NationRecord.medal_value(nation) : 0;
  const int row = medal * kMedalHeight;
  const int experience = Field(w, UnitField::exp);
  const int full = std::min(experience / 100, kMedals);
  const int rest = experience % 100;
  for (int i = 1; i <= kMedals; ++i) {
    const int height = i <= full ? kMedalHeight : std::min(static_cast<int>(RoundHalfEven(12.0 * rest / 100)), 9);
    if (height <= 0) continue;
    BitBlt(surface, x0 + kMedalWidth * (i - 1), top, kMedalWidth, height, medals_dc, 0, row, SRCCOPY);
    if (height < kMedalHeight) break;
  }
  if (experience < 0) {
    // The value stands in the row's place, ending where the label ends.
    c_.Label15->SetCaption(PlainNumber(experience));
    const int width = std::max(kMedals * kMedalWidth, c_.Label15->MeasureText(c_.Label15->Caption()).width +
                                                          c_.Label15->Width() - c_.Label15->TextRoom().width);
    c_.Label15->Move(x0 + kMedals * kMedalWidth - width, top, width, c_.Label15->Height());
    c_.Label15->SetAlignment(vbRightJustify);
    c_.Label15->SetVisible(true);
  }
  show_changed();
}

void StackPanel::HScroll2_change() {
  c_.Picture4->SetLeft(-c_.HScroll2->Value());
  DrawSlotsInView();
}

void StackPanel::HScroll3_Change() { Show_Passengers(cur_unit); }

void StackPanel::Label6_MouseDown(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)y;
  PassengerReadOut("Unit # ", x);
}

void StackPanel::Label6_MouseMove(int button, int shift, float x, float y) {
  (void)button, (void)shift, (void)y;
  PassengerReadOut("Unit# ", x);
}

void StackPanel::PassengerReadOut(const char* prefix, float x) {
  if (!IsUnit(cur_unit)) return;
  const int wanted = c_.HScroll3->Value() + (x <= hex_width ? 0 : 1);
  int i = 0;
  WalkChain(Field(cur_unit, UnitField::trans2), [&](int rider) {
    if (++i != wanted) return;
    c_.CmbtInfoLabel->SetCaption(prefix + PlainNumber(rider) + " " + ReadUnitName(static_cast<int16_t>(rider)));
  });
}
