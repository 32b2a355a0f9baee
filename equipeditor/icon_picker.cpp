// The record editor window's side of the icon sheet: the picker shown and closed, a sheet loaded for
// an e-file, and the preview of the shown record's icon copied from the picker's sheet.

#include "equipeditor/icon_picker.h"

#include "equipeditor/editor_reference_files.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/icon_picker_window.h"
#include "equipeditor/icon_sheet.h"
#include "equipeditor/record_editor_window.h"
#include "platform/draw/blit.h"
#include "platform/runtime/numbers.h"

void ShowIconPicker() { Form3->Show(); }

void UnloadIconPicker() { Form3.Unload(); }

void LoadIconSheet(std::string& path, const std::string& names_folder) {
  Form3->LoadNewBmp(path, names_folder);
  // The record shown was drawn from the sheet before; it is drawn again from the one just loaded.
  if (Form1.Loaded()) Form1->displayicon();
}

void RecordEditorWindow::ShowIconCell(long long n) {
  // Cleared first: a cell outside the sheet shows as nothing rather than as the icon shown before.
  Picture1->Cls();
  const IconCellOrigin at = IconCellOriginOf(n, eqp_icons_per_row, eqp_icon_width, eqp_icon_height);
  BitBlt(Picture1->Image(), 0, 0, eqp_icon_width, eqp_icon_height, Form3->Picture2->Image(), at.x, at.y, SRCCOPY);
  Picture1->Refresh();
}

void RecordEditorWindow::displayicon() {
  ShowIconCell(eqp_record.img1);
  Label22->SetCaption(PlainNumber(eqp_record.img1));
}

void RecordEditorWindow::ShowSplitIconNumber(const std::string& text) {
  const int16_t n = ClampToInt16(RoundHalfEven(Val(text)));
  const SplitIcon split = SplitIconNumber(n);
  Text1[23]->SetText(Str(split.low));
  Text1[24]->SetText(Str(split.high));
  ShowIconCell(n);
  Label22->SetCaption(text);
}
