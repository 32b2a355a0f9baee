#pragma once
// The equipment page the purchase window `Form5` and the upgrade window `Upgrade` share: a fixed window
// the size of its background picture, the unit cells (two columns by three rows, the name under each,
// NEXT below) under their heading, the transport cells (two by two, NEXT below) under "TRANSPORT", the
// two columns of eighteen statistic rows stacked under those headings, and the drawing of the cells'
// pictures from the icon sheet.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/runtime/vb_table.h"

// Yellow: the colour of the headings and of the label buttons that can be used.
inline constexpr int32_t kPageCaptionColour = 0x0000FFFF;
// Light grey: the colour of names and values.
inline constexpr int32_t kPageTextColour = 0x00E0E0E0;

// Where a window puts the shared page, in pixels.
struct EquipmentPageLayout {
  int width = 0;               // the window's inner width: its background picture's
  int height = 0;              // the window's inner height
  int cells_left = 0;          // the left edge of the unit and transport cells
  const char* unit_heading = "";  // the caption over the unit cells
  int stats_left = 0;          // the left edge of both columns of statistic rows
  int unit_stats_width = 0;    // the width of the unit's statistic rows
  int transport_stats_width = 0;  // the width of the transport's statistic rows
};

class EquipmentPageWindow : public Form {
 public:
  ControlArray<Label> Label2;   // 1 the unit cells' heading, 2 "TRANSPORT"
  ControlArray<Label> Label18;  // 0..5 the unit cells, two columns by three rows
  ControlArray<Label> Label14;  // 0..5 the name under each unit cell
  Label* Label12;               // "NEXT": the next unit page
  ControlArray<Label> Label19;  // 0..3 the transport cells, two by two
  ControlArray<Label> Label15;  // 0..3 the name under each transport cell
  Label* Label13;               // "NEXT": the next transport page
  ControlArray<Label> Label3;   // 0..17 the statistics of the unit chosen, one a row
  ControlArray<Label> Label20;  // 0..17 the statistics of the transport chosen

  // A click on unit cell k, and on transport cell k.
  virtual void Label18_Click(int k) = 0;
  virtual void Label19_Click(int k) = 0;

  // The number of unit cells, transport cells and statistic rows.
  static constexpr int kUnitCells = 6;
  static constexpr int kTransportCells = 4;
  static constexpr int kStatRows = 18;
  // The height of a row of text.
  static constexpr int kRowHeight = 14;
  // The texts of a column of statistic rows, row 0 first.
  using StatTexts = std::array<std::string, kStatRows>;

 protected:
  // Sets the window up by `layout`: caption, fixed border, centred (in the main map window's room), black,
  // and the page's controls with their clicks.
  EquipmentPageWindow(const std::string& caption, const EquipmentPageLayout& layout);

  // Gives a label `text` in `colour` on a transparent background; returns it.
  static Label* StyleCaption(Label* label, const std::string& text, int32_t colour = kPageCaptionColour);
  // Puts the first statistic row of each column at its heading's height and stacks the others under it.
  void StackStatRows();
  // Writes `texts` into a column of statistic rows (Label3 or Label20).
  static void ShowStatRows(ControlArray<Label>& rows, const StatTexts& texts);
  // Draws equipment icon `icon` of the sheet at the top left corner of `cell`.
  void DrawEquipmentIcon(const Label& cell, int icon);
  // Blackens the icon of `cell`: no picture.
  void ClearCellIcon(const Label& cell);
  // Shows the rows from list position `page` on in the cells: each cell's icon and, below it, the row's
  // whole name, wrapped in two rows where it needs them. A cell past the last row has its name hidden and,
  // with `clear_empty_cells` (for a page drawn over the one before), its icon cleared. Returns the number
  // of rows.
  int ShowEquipmentPage(ControlArray<Label>& cells, ControlArray<Label>& names, int cell_count, const VbTable<int16_t>& rows,
                        const VbTable<std::string>& row_names, int page, bool clear_empty_cells);

  // Word `word` of a one-row table, 0 outside it.
  static int Word(const VbTable<int16_t>& table, int word);
  // Word `word` of row `row` of a table of rows, 0 outside it.
  static int RowWord(const VbTable<int16_t>& rows, int word, int row);
  // The number of rows whose names a table holds (rows from 1).
  static int RowCount(const VbTable<std::string>& names);

 private:
  // Adds `count` cells named `cell_name`, two a row from (left, top) with rows `row_step` apart, each
  // `height` high with a name label of `name_rows` rows of text below it; a click on cell k runs `click`(k).
  void AddCells(ControlArray<Label>& cells, const char* cell_name, ControlArray<Label>& names, const char* name_name, int count,
                int left, int top, int row_step, int height, int name_rows, const std::function<void(int)>& click);
};
