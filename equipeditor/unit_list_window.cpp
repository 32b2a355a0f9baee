/*
 * Shows the records as a list in which the row index is the record number. A click, a find or the
 * opening of the window picks a row, and List1_Click makes it the current record and has the main
 * window show it. The find itself is a plain function over the row texts.
 */
#include "equipeditor/unit_list_window.h"

#include <algorithm>

#include "equipeditor/companion_places.h"
#include "equipeditor/editor_state.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/record_editor_window.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/runtime/twips.h"

namespace {
// What the list keeps free under it, and between it and the find box.
constexpr int kListBottomMarginTwips = 200;
constexpr int kListGapTwips = 10;
}  // namespace

int FindUnitListRow(const std::vector<std::string>& rows, int selected, const std::string& text) {
  const std::string wanted = UCase(text);
  const int last = static_cast<int>(rows.size()) - 1;
  auto begins = [&](int row) { return UCase(FirstCharacters(rows[static_cast<size_t>(row)], static_cast<long long>(wanted.size()))) == wanted; };
  auto holds = [&](int row) { return UCase(rows[static_cast<size_t>(row)]).find(wanted) != std::string::npos; };
  auto search = [&](int from, int to, auto matches) {
    // The cap matters on the wrapped search: with the last row selected, `to` is one past the end.
    for (int row = from; row <= std::min(to, last); ++row) {
      if (matches(row)) return row;
    }
    return -1;
  };
  // With five rows and row 2 selected, rows 3 to 4 are searched first, then rows 1 to 3. With
  // nothing selected (-1) the first range starts at row 0 and the second is empty.
  for (const auto& [from, to] : {std::pair{selected + 1, last}, std::pair{1, selected + 1}}) {
    // Within a range, a row that begins with the text wins over a nearer one that only holds it.
    // Empty text begins every row, so it selects the next one.
    if (int row = search(from, to, begins); row >= 0) return row;
    if (int row = search(from, to, holds); row >= 0) return row;
  }
  return -1;
}

UnitListWindow::UnitListWindow() {
  SetCaption("Unit List");
  // Beside the record editor, or in front of it on a screen too small for both.
  MoveTo(*this, CompanionPlacesOnScreen().units);
  Label1 = Add<Label>("Label1", 4, 6, 120, 18);
  Label1->SetCaption("Find...(enter key)");
  Text1 = Add<TextBox>("Text1", 126, 4, 130, 22);
  List1 = Add<ListBox>("List1", 4, 40, 252, 260);
  List1->SetFontName("DejaVu Sans Mono");
  List1->Click = [this] { List1_Click(); };
  Text1->KeyDown = [this](int& keycode, int shift) { Text1_KeyDown(keycode, shift); };
}

void UnitListWindow::Form_Load() {
  List1->SetTop(Text1->Top() + Text1->Height() + TwipsToPixels(kListGapTwips));
  if (efile_path.empty()) return;
  // The rows must be there before one can be picked.
  Form1->load_List1();
  // Picking the row shows its record, as a click does.
  List1->SetListIndex(current_record);
}

void UnitListWindow::Form_Resize() {
  // Only the normal window state resizes the list; otherwise it keeps its height.
  if (WindowState() != vbNormal) return;
  List1->SetHeight(std::max(0, ScaleHeight() - List1->Top() - TwipsToPixels(kListBottomMarginTwips)));
}

void UnitListWindow::List1_Click() {
  // The guard keeps a selection set by the main window from reading the record again; a negative
  // index means no row is picked.
  if (list_sync_guard == 1 || List1->ListIndex() < 0) return;
  current_record = static_cast<int16_t>(List1->ListIndex());
  Form1->Text33->SetText(Str(current_record));
  Form1->read_unit(current_record);
}

void UnitListWindow::Text1_KeyDown(int& keycode, int) {
  if (keycode != vbKeyReturn) return;
  std::vector<std::string> rows;
  for (int row = 0; row < List1->ListCount(); ++row) rows.push_back(List1->List(row));
  const int found = FindUnitListRow(rows, List1->ListIndex(), Text1->Text());
  // Without a match the selection stays where it is.
  if (found >= 0) List1->SetListIndex(found);
}
