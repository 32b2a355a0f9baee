#include "game/purchase/equipment_page_window.h"

#include <algorithm>

#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/runtime/twips.h"

namespace {

// The purchase-list word holding a row's icon number.
constexpr int kIconWord = 23;
// The cells and the names under them, in pixels.
constexpr int kCellColumnStep = 105;
constexpr int kCellWidth = 96, kNameWidth = 100;
// Every name is shown whole and may take two rows under its cell: a cell is as high as an icon, so that
// both rows fit above the next cell (and above NEXT under the last row).
constexpr int kUnitCellsTop = 26, kUnitRowStep = 86, kUnitCellHeight = 50;
constexpr int kTransportHeadingTop = 306, kTransportCellsTop = 324, kTransportRowStep = 84, kTransportCellHeight = 50;
constexpr int kUnitNextTop = 282, kTransportNextTop = 490, kNextWidth = 60;
constexpr int kHeadingWidth = 200;

}  // namespace

EquipmentPageWindow::EquipmentPageWindow(const std::string& caption, const EquipmentPageLayout& layout) {
  SetCaption(caption);
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(vbBlack);
  SetAutoRedraw(true);
  // Centred in the room the main map window leaves the windows it opens, clear of its button columns:
  // centred on the screen, it stood over the right column of a main window narrower than a wide screen.
  Move(0, 0, PixelsToTwips(layout.width), PixelsToTwips(layout.height));
  Centre();

  const int left = layout.cells_left;
  StyleCaption(Add<Label>(Label2, "Label2", 1, left, 8, kHeadingWidth, kRowHeight), layout.unit_heading);
  AddCells(Label18, "Label18", Label14, "Label14", kUnitCells, left, kUnitCellsTop, kUnitRowStep, kUnitCellHeight, 2,
           [this](int k) { Label18_Click(k); });
  Label12 = StyleCaption(Add<Label>("Label12", left, kUnitNextTop, kNextWidth, kRowHeight + 2), "NEXT");
  StyleCaption(Add<Label>(Label2, "Label2", 2, left, kTransportHeadingTop, kHeadingWidth, kRowHeight), "TRANSPORT");
  AddCells(Label19, "Label19", Label15, "Label15", kTransportCells, left, kTransportCellsTop, kTransportRowStep,
           kTransportCellHeight, 2, [this](int k) { Label19_Click(k); });
  Label13 = StyleCaption(Add<Label>("Label13", left, kTransportNextTop, kNextWidth, kRowHeight + 2), "NEXT");

  // The rows are stacked under the headings when the window opens.
  for (int i = 0; i < kStatRows; ++i) {
    StyleCaption(Add<Label>(Label3, "Label3", i, layout.stats_left, 8 + i * kRowHeight, layout.unit_stats_width, kRowHeight), "",
            kPageTextColour);
    StyleCaption(Add<Label>(Label20, "Label20", i, layout.stats_left, kTransportHeadingTop + i * kRowHeight,
                       layout.transport_stats_width, kRowHeight),
            "", kPageTextColour);
  }
}

void EquipmentPageWindow::AddCells(ControlArray<Label>& cells, const char* cell_name, ControlArray<Label>& names,
                                   const char* name_name, int count, int left, int top, int row_step, int height,
                                   int name_rows, const std::function<void(int)>& click) {
  for (int k = 0; k < count; ++k) {
    const int x = left + (k % 2) * kCellColumnStep, y = top + (k / 2) * row_step;
    Label* cell = Add<Label>(cells, cell_name, k, x, y, kCellWidth, height);
    cell->SetBackStyle(0);
    cell->Click = [click, k] { click(k); };
    StyleCaption(Add<Label>(names, name_name, k, x, y + height + 2, kNameWidth, name_rows * kRowHeight), "", kPageTextColour);
  }
}

Label* EquipmentPageWindow::StyleCaption(Label* label, const std::string& text, int32_t colour) {
  label->SetCaption(text);
  label->SetBackStyle(0);
  label->SetForeColor(colour);
  return label;
}

void EquipmentPageWindow::StackStatRows() {
  Label3[0]->SetTop(Label2[1]->Top());
  Label20[0]->SetTop(Label2[2]->Top());
  Label20[0]->SetCaption("");
  for (int i = 1; i < kStatRows; ++i) {
    Label3[i]->SetTop(Label3[i - 1]->Top() + Label3[i - 1]->Height());
    Label20[i]->SetTop(Label20[i - 1]->Top() + Label20[i - 1]->Height());
  }
}

void EquipmentPageWindow::ShowStatRows(ControlArray<Label>& rows, const StatTexts& texts) {
  for (int i = 0; i < kStatRows; ++i) rows[i]->SetCaption(texts[static_cast<size_t>(i)]);
}

void EquipmentPageWindow::DrawEquipmentIcon(const Label& cell, int icon) {
  const int per_row = std::max(1, icons_per_row);
  BitBlt(Image(), cell.Left(), cell.Top(), icon_width, icon_height, icons_dc, (icon % per_row) * icon_width,
         (icon / per_row) * icon_height, SRCCOPY);
}

void EquipmentPageWindow::ClearCellIcon(const Label& cell) {
  Box(static_cast<float>(cell.Left()), static_cast<float>(cell.Top()), static_cast<float>(cell.Left() + icon_width - 1),
      static_cast<float>(cell.Top() + icon_height - 1), vbBlack, true);
}

int EquipmentPageWindow::ShowEquipmentPage(ControlArray<Label>& cells, ControlArray<Label>& names, int cell_count,
                                           const VbTable<int16_t>& rows, const VbTable<std::string>& row_names, int page,
                                           bool clear_empty_cells) {
  const int c = RowCount(row_names);
  for (int k = 0; k < cell_count; ++k) {
    const int p = page + k;
    if (p <= c) {
      DrawEquipmentIcon(*cells[k], RowWord(rows, kIconWord, p));
      names[k]->SetCaption(row_names(p));
      names[k]->SetVisible(true);
    } else {
      // A cell past the list is left empty: the sheet's first icon there looked like one more
      // transport to choose, with no name and nothing behind a click.
      if (clear_empty_cells) ClearCellIcon(*cells[k]);
      names[k]->SetVisible(false);
    }
  }
  return c;
}

int EquipmentPageWindow::Word(const VbTable<int16_t>& table, int word) {
  return table.Dimensions() == 1 && word >= 0 && word <= table.Upper() ? table(word) : 0;
}

int EquipmentPageWindow::RowWord(const VbTable<int16_t>& rows, int word, int row) {
  return rows.Dimensions() == 2 && word >= 0 && word <= rows.Upper(1) && row >= 0 && row <= rows.Upper(2) ? rows(word, row) : 0;
}

int EquipmentPageWindow::RowCount(const VbTable<std::string>& names) { return names.Dimensions() == 1 ? names.Upper() : 0; }
