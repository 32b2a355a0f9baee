/*
 * Shows the icon sheet as a picture moved about inside a clipping viewport, and turns mouse points
 * on it into cell numbers. Form_Load and LoadNewBmp both go through ShowSheet, which loads the
 * picture, fits the scroll bars and sets the shared eqp_icons_per_row that CellUnder counts with.
 * A left click passes the cell to PickIcon, which fills the record editor's controls and has
 * write_unit store it; a right click goes to icon_names instead.
 */
#include "equipeditor/icon_picker_window.h"

#include <algorithm>
#include <cmath>

#include "equipeditor/companion_places.h"
#include "equipeditor/editor_reference_files.h"
#include "equipeditor/editor_state.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/icon_names.h"
#include "equipeditor/icon_sheet.h"
#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {
constexpr int kScrollBarThickness = 17;
}  // namespace

std::string DefaultIconSheetPath() { return GamePath("\\default\\equipment\\icons.bmp"); }

IconPickerWindow::IconPickerWindow() {
  // Named for what it shows until the pointer over the sheet names an icon.
  SetCaption("Icons");
  // Beside the record editor, or in front of it on a screen too small for both.
  MoveTo(*this, CompanionPlacesOnScreen().picker);
  Picture1 = Add<PictureBox>("Picture1", 0, 0, 600, 400);
  Picture1->SetBorderStyle(0);
  Picture1->SetBackColor(vbBlack);
  // A child of the viewport, so scrolling only changes its Left and Top. Mouse points count from
  // the sheet's own corner, which is why CellUnder adds no scroll offset.
  Picture2 = Add<PictureBox>("Picture2", 0, 0, 1, 1, Picture1);
  Picture2->SetBorderStyle(0);
  Picture2->SetAutoSize(true);
  Picture2->SetAutoRedraw(true);
  Picture2->MouseMove = [this](int button, int shift, float x, float y) { Picture2_MouseMove(button, shift, x, y); };
  Picture2->MouseDown = [this](int button, int shift, float x, float y) { Picture2_MouseDown(button, shift, x, y); };
  VScroll1 = Add<VScrollBar>("VScroll1", 600, 0, kScrollBarThickness, 400);
  VScroll1->Change = [this] { VScroll1_Change(); };
  HScroll1 = Add<HScrollBar>("HScroll1", 0, 400, 600, kScrollBarThickness);
  HScroll1->Change = [this] { HScroll1_Change(); };
}

void IconPickerWindow::Form_Load() {
  // A picker closed and shown again shows the open set's sheet, which the preview and the icon list
  // count on.
  ShowSheet(eqp_icon_sheet_path.empty() ? DefaultIconSheetPath() : eqp_icon_sheet_path);
}

void IconPickerWindow::ShowSheet(const std::string& path) {
  // A failed load does not return early: the scroll ranges and the cells per row must still be
  // worked out again, or they would describe the sheet shown before.
  if (!Picture2->LoadPicture(path)) {
    Picture2->ClearPicture();
    Picture2->Move(0, 0, 1, 1);
    MsgBox(path + ": the icon sheet cannot be read, so no icons are shown or picked.");
  }
  Picture2->Move(0, 0, Picture2->Width(), Picture2->Height());
  // Back to the top left before LayOut sets the new ranges, so no old position is left beyond the
  // end of a smaller sheet.
  HScroll1->SetValue(0);
  VScroll1->SetValue(0);
  LayOut();
  eqp_icons_per_row = ClampToInt16(IconsPerRow(Picture2->PictureWidth(), eqp_icon_width));
}

void IconPickerWindow::LayOut() {
  // The viewport is placed first because the bars sit on its edges and their ranges depend on its
  // size. At least 1 pixel is kept when the window is smaller than the bars.
  Picture1->Move(0, 0, std::max(1, ScaleWidth() - VScroll1->Width()), std::max(1, ScaleHeight() - HScroll1->Height()));
  VScroll1->Move(Picture1->Width(), 0, VScroll1->Width(), Picture1->Height());
  HScroll1->Move(0, Picture1->Height(), Picture1->Width(), HScroll1->Height());
  VScroll1->SetMin(0);
  // The range is the part of the sheet that does not fit: a sheet 1000 high in a viewport 400 high
  // scrolls to 600, where both bottom edges meet. A sheet that fits gets 0.
  VScroll1->SetMax(ClampToInt16(std::max(0, Picture2->PictureHeight() - Picture1->Height())));
  HScroll1->SetMin(0);
  HScroll1->SetMax(ClampToInt16(std::max(0, Picture2->PictureWidth() - Picture1->Width())));
  // One cell a step, the cell size the sheet is counted in.
  VScroll1->SetSmallChange(std::max<int>(1, eqp_icon_height));
  VScroll1->SetLargeChange(std::max<int>(1, eqp_icon_height));
  HScroll1->SetSmallChange(std::max<int>(1, eqp_icon_width));
  HScroll1->SetLargeChange(std::max<int>(1, eqp_icon_width));
}

void IconPickerWindow::Form_Resize() {
  if (WindowState() == vbMinimized) return;
  LayOut();
}

// Scrolling right moves the sheet left: a value of 120 puts its left edge at -120.
void IconPickerWindow::HScroll1_Change() { Picture2->SetLeft(-HScroll1->Value()); }

void IconPickerWindow::VScroll1_Change() { Picture2->SetTop(-VScroll1->Value()); }

long long IconPickerWindow::CellUnder(float x, float y) const {
  // Points are rounded to whole pixels before they are divided, so with cells 60 wide x = 59.5
  // becomes 60 and falls in column 1.
  return IconCellAt(static_cast<int>(RoundHalfEven(x)), static_cast<int>(RoundHalfEven(y)), eqp_icons_per_row,
                    eqp_icon_width, eqp_icon_height);
}

void IconPickerWindow::Picture2_MouseMove(int, int, float x, float y) {
  if (!Picture2->HasPicture()) return;
  SetCaption("Icon number " + Str(CellUnder(x, y)) + "(" + PlainWhole(RoundHalfEven(x)) + "," +
             PlainWhole(RoundHalfEven(y)) + ") " + icon_names.Name(CellUnder(x, y)));
}

void IconPickerWindow::Picture2_MouseDown(int button, int, float x, float y) {
  if (!Picture2->HasPicture()) return;
  const long long n = CellUnder(x, y);
  if (button == vbLeftButton) {
    if (change_icon_on != 1) return;
    // Disarmed before the pick is tried, so one arming allows one click even when PickIcon refuses
    // it.
    change_icon_on = 0;
    PickIcon(n);
  } else if (button == vbRightButton) {
    if (!icon_names.IsOpen()) {
      MsgBox("No icon names file is open: cells are named once an equipment file has been opened.");
      return;
    }
    const std::string answer = InputBox(icon_names.Name(n));
    if (answer.empty()) return;
    icon_names.Rename(n, answer);
  }
}

void IconPickerWindow::PickIcon(long long n) {
  RecordEditorWindow& editor = *Form1;
  // The pick is saved with the shown record; with none of a file shown there is nothing to save it in.
  if (!editor.ShownRecordExists()) {
    MsgBox(EquipmentPairOpen() ? efile_path + ": no record of the file is shown, so no icon is stored."
                               : "No equipment file is open, so no icon is stored.");
    return;
  }
  editor.Label22->SetCaption(Str(n));
  editor.Text1[23]->SetText(PlainWhole(n));
  // The number has to be in the controls before write_unit runs. displayicon draws from
  // eqp_record.img1, not from the controls, so it is called only after write_unit returns true.
  if (editor.write_unit(editor.ShownRecord())) editor.displayicon();
  editor.Show();
}

void IconPickerWindow::LoadNewBmp(std::string& path, const std::string& names_folder) {
  if (!FileExists(path)) {
    path = DefaultIconSheetPath();
    MsgBox("Using " + path + " icon file.");
  }
  // The names come from names_folder even when the default sheet stands in. The result is not
  // tested, since the sheet can be shown without names.
  icon_names.Open(PathInAnyCase(names_folder + "/icons.str"));
  // Remembered before loading, so Form_Load asks for this same sheet when the picker is opened
  // again.
  eqp_icon_sheet_path = path;
  ShowSheet(path);
}
