/*
 * Builds the record editor window and moves one equipment record between the store, the shared
 * buffer eqp_record and the controls. The constructor creates and wires the controls; Form_Load
 * then fills the lists from the reference files and leaves the record buttons disabled. read_unit
 * copies a stored record into the buffer and from there into boxes, ticks, lists and icon, while
 * write_unit goes the other way and ends by calling read_unit again. Handlers run for selections
 * made by code as well as by the person, so most of them ask SelectionByCode before they treat a
 * change as a pick. shown_record_ tells which record the buffer belongs to.
 */
#include "equipeditor/record_editor_window.h"

#include "equipeditor/companion_places.h"
#include "equipeditor/copy_buffer.h"
#include "equipeditor/editor_reference_files.h"
#include "equipeditor/editor_state.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/icon_picker.h"
#include "equipeditor/missing_file_warning.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_table.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"

namespace {

// The boxes of fields 1..75 stand in four columns of this many rows, labels on their left.
constexpr int kRowsPerColumn = 19;
// A label of 150, a gap of 2 and a box of 56 take 208 pixels, which leaves 6 before the next
// column. A wider label or box needs a wider column too.
constexpr int kColumnWidth = 214;
constexpr int kLabelWidth = 150;
constexpr int kBoxWidth = 56;
constexpr int kRowHeight = 24;
constexpr int kFieldsTop = 64;
// 64 + 19 * 24 = 520, the lower edge of a full column; the button rows are placed from here.
constexpr int kFieldsBottom = kFieldsTop + kRowsPerColumn * kRowHeight;
// The lists and check boxes stand right of the fields, in two columns.
constexpr int kListsLeft = 8 + 4 * kColumnWidth;
// The lists of the first column are 160 wide, so the step of 170 leaves a gap of 10 between the
// two columns.
constexpr int kNationsLeft = kListsLeft + 170;
constexpr int kListWidth = 160;

// Move mode of the air units, which a unit with field 15 = 1 is expected to have.
constexpr int16_t kAirMoveMode = 5;
// Class of the carriers, which are expected to carry aircraft (field 41).
constexpr int16_t kCarrierClass = 14;

// Fixed tool tips of the labels that the tool-tip file does not cover.
struct FixedToolTip {
  // Index into BoxLabel; it must name a box that the constructor's field loop has already made,
  // since the tip is set through that label.
  int box;
  const char* tip;
};
constexpr FixedToolTip kFixedToolTips[] = {
    {35, "Total Eng Flags"},
    {36, "Construction, Ignore Entrenchments"},
    {37, "Value subtractred from Grojnd Transport speed"},
    {39, "Which row of Factors.bmp to use for strength tile. (0=Nation Normal.)"},
};

// The engineer check boxes: caption and tool tip, in the order of their weights 1, 2, 4.
struct EngineerBox {
  const char* caption;
  const char* tip;
};
// The position in this table is also the index in Check1 and in EngineerTicks, so reordering the
// rows would attach captions to the wrong flags. A row left out would give its box a null caption
// and tip.
constexpr EngineerBox kEngineerBoxes[kEngineerBoxCount] = {
    {"Construction Eng", "Build Airfields, Rail, Bridges."},
    {"Combat Eng", "Ignores Entrenchment."},
    {"Assault Boats", "Treated as Bridge."},
};

}  // namespace

RecordEditorWindow::RecordEditorWindow() {
  // The window gets its place before any control is made, because the message label further down
  // takes its width from ScaleWidth().
  MoveTo(*this, kRecordEditorPlace);

  // The name, the record number with its buttons, and the class filter.
  Add(BoxLabel, "BoxLabel", 0, 8, 10, 40, 18)->SetCaption("Name");
  // Box 0 holds the name and is made apart from the others; the field loop below therefore starts
  // at 1.
  Add(Text1, "Text1", 0, 50, 8, 176, 22);
  Command2 = Add<CommandButton>("Command2", 238, 6, 60, 26);
  Command2->SetCaption("Prev");
  Command2->SetToolTipText("Get previous record.");
  Text33 = Add<TextBox>("Text33", 302, 8, 64, 22);
  Command1 = Add<CommandButton>("Command1", 370, 6, 60, 26);
  Command1->SetCaption("Next");
  Command1->SetToolTipText("Get next record.");
  Command5 = Add<CommandButton>("Command5", 302, 34, 64, 24);
  Command5->SetCaption("Read");
  Command5->SetToolTipText("Read record number in box above.");
  Label2 = Add<Label>("Label2", 450, 10, 210, 18);
  Label2->SetCaption("Filtered Class");
  Command6 = Add<CommandButton>("Command6", 664, 6, 96, 26);
  Command6->SetCaption("Set Filters");
  Command9 = Add<CommandButton>("Command9", 764, 6, 130, 26);
  Command9->SetCaption("Show All Classes");

  // The fields, each box with its label.
  for (int k = 1; k < EquipmentRecord::kFieldCount; ++k) {
    // Fields run down a column before the next one starts. Field 19 is the last row of the first
    // column; field 20 gives (20 - 1) / 19 = 1 and 19 % 19 = 0, so it stands at left 222, top 64.
    // Field 75 lands in the fourth column at left 650, top 472.
    const int left = 8 + ((k - 1) / kRowsPerColumn) * kColumnWidth;
    const int top = kFieldsTop + ((k - 1) % kRowsPerColumn) * kRowHeight;
    Add(BoxLabel, "BoxLabel", k, left, top + 3, kLabelWidth, 18)->SetCaption(kEquipmentFields[static_cast<size_t>(k)].label);
    Add(Text1, "Text1", k, left + kLabelWidth + 2, top, kBoxWidth, 22);
  }
  // These boxes are filled by code alone: 35 from the engineer ticks, 44 and 45 from the nation
  // lists. Typing in them would put the text at odds with the control it mirrors.
  for (int k : {35, 44, 45}) Text1[k]->SetLocked(true);
  // Must come after the field loop, which creates the labels.
  for (const FixedToolTip& fixed : kFixedToolTips) BoxLabel[fixed.box]->SetToolTipText(fixed.tip);

  // The class and move-mode lists, field 15's two labels and the engineer check boxes.
  ClassLabel = Add<Label>("ClassLabel", kListsLeft, kFieldsTop, kListWidth, 18);
  ClassLabel->SetCaption("Class (1)");
  List3 = Add<ListBox>("List3", kListsLeft, kFieldsTop + 20, kListWidth, 150);
  MoveModeLabel = Add<Label>("MoveModeLabel", kListsLeft, kFieldsTop + 178, kListWidth, 18);
  MoveModeLabel->SetCaption("Move Mode (16)");
  List2 = Add<ListBox>("List2", kListsLeft, kFieldsTop + 198, kListWidth, 132);
  Label9 = Add<Label>("Label9", kListsLeft, kFieldsTop + 334, kListWidth, 18);
  Label9->SetCaption("uses fuel");
  SurfaceAirLabel = Add<Label>("SurfaceAirLabel", kListsLeft, kFieldsTop + 360, 70, 18);
  SurfaceAirLabel->SetCaption("Field 15:");
  // Wide enough for their captions in bold, which the pointer over them gives.
  Label5 = Add<Label>("Label5", kListsLeft + 72, kFieldsTop + 360, 56, 18);
  Label5->SetCaption("Surface");
  Label6 = Add<Label>("Label6", kListsLeft + 130, kFieldsTop + 360, 30, 18);
  Label6->SetCaption("Air");
  for (int i = 0; i < kEngineerBoxCount; ++i) {
    CheckBox* box = Add(Check1, "Check1", i, kListsLeft, kFieldsTop + 386 + 22 * i, kListWidth, 20);
    box->SetCaption(kEngineerBoxes[i].caption);
    box->SetToolTipText(kEngineerBoxes[i].tip);
  }

  // The two nation lists and the icon preview.
  NationUsedLabel = Add<Label>("NationUsedLabel", kNationsLeft, kFieldsTop, 170, 18);
  NationUsedLabel->SetCaption("Nation used by (44)");
  List1 = Add<ListBox>("List1", kNationsLeft, kFieldsTop + 20, 170, 150);
  NationOriginLabel = Add<Label>("NationOriginLabel", kNationsLeft, kFieldsTop + 178, 170, 18);
  NationOriginLabel->SetCaption("Nation of Origin(45)");
  List4 = Add<ListBox>("List4", kNationsLeft, kFieldsTop + 198, 170, 150);
  Picture1 = Add<PictureBox>("Picture1", kNationsLeft, kFieldsTop + 360, 62, 52);
  Picture1->SetBackColor(vbBlack);
  Label22 = Add<Label>("Label22", kNationsLeft + 70, kFieldsTop + 378, 100, 18);
  Label22->SetCaption("icon number");

  // The record buttons, the icon and export buttons and the message label.
  const int buttons_top = kFieldsBottom + 10;
  // The companions standing in front of the window on a small screen leave these rows to the buttons.
  static_assert(34 + 24 <= kRecordEditorFreeTop && kFieldsBottom + 10 >= kRecordEditorFreeBottom);
  Command3 = Add<CommandButton>("Command3", 8, buttons_top, 100, 28);
  Command3->SetCaption("Write (F5)");
  Command3->SetToolTipText("Save changes to this record.");
  Command4 = Add<CommandButton>("Command4", 114, buttons_top, 70, 28);
  Command4->SetCaption("Clear");
  Command4->SetToolTipText("Clear all boxes.");
  Command7 = Add<CommandButton>("Command7", 190, buttons_top, 70, 28);
  Command7->SetCaption("Add");
  Command7->SetToolTipText("Add this record as new to end of file.");
  Command11 = Add<CommandButton>("Command11", 266, buttons_top, 70, 28);
  Command11->SetCaption("Delete");
  Command8 = Add<CommandButton>("Command8", 356, buttons_top, 100, 28);
  Command8->SetCaption("Change Icon");
  Command13 = Add<CommandButton>("Command13", 462, buttons_top, 100, 28);
  Command13->SetCaption("Export Icon");
  // The message label has a row of its own under the buttons, across the window: a progress message
  // names a whole file path.
  Label21 = Add<Label>("Label21", 8, buttons_top + 66, ScaleWidth() - 16, 18);
  Label21->SetCaption("messages progress");
  Command10 = Add<CommandButton>("Command10", 8, buttons_top + 34, 210, 28);
  Command10->SetCaption("Write Record to  Export File");
  Command12 = Add<CommandButton>("Command12", 224, buttons_top + 34, 180, 28);
  Command12->SetCaption("Append All to Export File");
  Frame1 = Add<Frame>("Frame1", kListsLeft, buttons_top - 2, 340, 64);
  Frame1->SetCaption("Extra Stuff");

  // Menus.
  mFile = AddMenu("mFile", "File");
  OpenFile = AddMenu("OpenFile", "Open Equipment File", mFile);
  SaveText = AddMenu("SaveText", "Create Text File", mFile);
  MakeCSV = AddMenu("MakeCSV", "Create .csv File", mFile);
  CreateEqp = AddMenu("CreateEqp", "Create .eqp from .csv ", mFile);
  IconList = AddMenu("IconList", "Create Icon List", mFile);
  mBGT_Import = AddMenu("mBGT_Import", "Import BGT .csv", mFile);
  mText = AddMenu("mText", "Read Text File", mFile);
  file_exit = AddMenu("file_exit", "Exit", mFile);
  mEdit = AddMenu("mEdit", "Edit");
  Edit_Copy = AddMenu("Edit_Copy", "Copy Unit Values", mEdit);
  Edit_Paste = AddMenu("Edit_Paste", "Paste Copied Values", mEdit);
  mOptions = AddMenu("mOptions", "Options");
  mSounds = AddMenu("mSounds", "Assign Default Sounds", mOptions);
  mCheckStuff = AddMenu("mCheckStuff", "Check Stuff", mOptions);
  mCreateEQS = AddMenu("mCreateEQS", "Create Country EQS files", mOptions);
  mFilter = AddMenu("mFilter", "Filter Units by Class", mOptions);
  mPack = AddMenu("mPack", "Pack File", mOptions);
  mNationUpdate = AddMenu("mNationUpdate", "Update Nation fields from EQS files", mOptions);
  mAverageFactors = AddMenu("mAverageFactors", "Figure Unit Cost", mOptions);
  mSwapNations = AddMenu("mSwapNations", "Swap Nation Numbers", mOptions);
  mListUnits = AddMenu("mListUnits", "Units");
  mHelp = AddMenu("mHelp", "Help");
  mVnum = AddMenu("mVnum", "Version Number", mHelp);

  // Wiring: each control and menu entry to its handler.
  List1->Click = [this] { List1_Click(); };
  List4->Click = [this] { List4_Click(); };
  List2->Click = [this] { List2_Click(); };
  List3->Click = [this] { List3_Click(); };
  // The index is captured by value, so each box keeps its own number after the loop has ended.
  for (int i = 0; i < kEngineerBoxCount; ++i) Check1[i]->Click = [this, i] { Check1_Click(i); };
  Label5->Click = [this] { Label5_Click(); };
  Label6->Click = [this] { Label6_Click(); };
  Label5->MouseMove = [this](int button, int shift, float x, float y) { Label5_MouseMove(button, shift, x, y); };
  Label6->MouseMove = [this](int button, int shift, float x, float y) { Label6_MouseMove(button, shift, x, y); };
  const std::pair<CommandButton*, void (RecordEditorWindow::*)()> buttons[] = {
      {Command1, &RecordEditorWindow::Command1_Click},   {Command2, &RecordEditorWindow::Command2_Click},
      {Command3, &RecordEditorWindow::Command3_Click},   {Command4, &RecordEditorWindow::Command4_Click},
      {Command5, &RecordEditorWindow::Command5_Click},   {Command6, &RecordEditorWindow::Command6_Click},
      {Command7, &RecordEditorWindow::Command7_Click},   {Command8, &RecordEditorWindow::Command8_Click},
      {Command9, &RecordEditorWindow::Command9_Click},   {Command10, &RecordEditorWindow::Command10_Click},
      {Command11, &RecordEditorWindow::Command11_Click}, {Command12, &RecordEditorWindow::Command12_Click},
      {Command13, &RecordEditorWindow::Command13_Click},
  };
  // The member pointer is copied into a local and captured by value. The table lives only until
  // the constructor returns, so a handler that kept a reference to its row would dangle at the
  // first click.
  for (const auto& wiring : buttons) {
    const auto handler = wiring.second;
    wiring.first->Click = [this, handler] { (this->*handler)(); };
  }
  // The parents mFile, mEdit, mOptions and mHelp are missing here because they only open their
  // items. mListUnits has no items and so carries a handler of its own.
  const std::pair<Menu*, void (RecordEditorWindow::*)()> entries[] = {
      {OpenFile, &RecordEditorWindow::OpenFile_Click},
      {SaveText, &RecordEditorWindow::SaveText_Click},
      {MakeCSV, &RecordEditorWindow::MakeCSV_Click},
      {CreateEqp, &RecordEditorWindow::CreateEqp_Click},
      {IconList, &RecordEditorWindow::IconList_Click},
      {mBGT_Import, &RecordEditorWindow::mBGT_Import_Click},
      {mText, &RecordEditorWindow::mText_Click},
      {file_exit, &RecordEditorWindow::file_exit_Click},
      {Edit_Copy, &RecordEditorWindow::Edit_Copy_Click},
      {Edit_Paste, &RecordEditorWindow::Edit_Paste_Click},
      {mSounds, &RecordEditorWindow::mSounds_Click},
      {mCheckStuff, &RecordEditorWindow::mCheckStuff_Click},
      {mCreateEQS, &RecordEditorWindow::mCreateEQS_Click},
      {mFilter, &RecordEditorWindow::mFilter_Click},
      {mPack, &RecordEditorWindow::mPack_Click},
      {mNationUpdate, &RecordEditorWindow::mNationUpdate_Click},
      {mAverageFactors, &RecordEditorWindow::mAverageFactors_Click},
      {mSwapNations, &RecordEditorWindow::mSwapNations_Click},
      {mListUnits, &RecordEditorWindow::mListUnits_Click},
      {mVnum, &RecordEditorWindow::mVnum_Click},
  };
  for (const auto& wiring : entries) {
    const auto handler = wiring.second;
    wiring.first->Click = [this, handler] { (this->*handler)(); };
  }
}

// Reads editor_version at the time of the call, so that must be set first; Form_Load does so just
// before it asks for this caption.
std::string RecordEditorWindow::CaptionWithoutFile() { return "New DVT e-file editor v" + PlainNumber(editor_version); }

// Sets up the state that the rest of the editor shares before a file is open. The order matters in
// places: the version precedes the caption built from it, and the icon cell size is read before
// the icon picker is shown.
void RecordEditorWindow::Form_Load() {
  eqp_record = EquipmentRecord{};
  copy_record = EquipmentRecord{};
  copy_name.clear();
  // With key preview the form receives keys before the focused control does, so the function keys
  // work while the cursor is in a box.
  SetKeyPreview(true);
  editor_version = 3;
  SetCaption(CaptionWithoutFile());
  LoadIconCellSize();
  FillClassList();
  LoadLabelToolTips();
  LoadList2();
  EnableRecordButtons(false);
  LoadWeaponsOrdnanceTable();
  wanted_file_kind = ".eqp";
  // Class numbers are list rows counted from 0, so -1 matches none of them.
  class_filter = -1;
  // The icon picker stands beside the window from the start, showing the default sheet.
  ShowIconPicker();
}

// The defaults of IconCellSize are stored first and replaced only after the whole file has been
// read. A missing file keeps them silently, and a faulty one keeps them with a message, so width
// and height never come from different sources.
void RecordEditorWindow::LoadIconCellSize() {
  const IconCellSize fallback;
  eqp_icon_width = fallback.width;
  eqp_icon_height = fallback.height;
  if (!FileExists(HexInfoPath())) return;
  try {
    const IconCellSize size = ReadIconCellSize(HexInfoPath());
    eqp_icon_width = size.width;
    eqp_icon_height = size.height;
  } catch (const DataFileError& error) {
    MsgBox(std::string(error.what()) + "\r(icons are taken as 60 by 50 pixels)");
  }
}

// Keeps List3 and eqp_class_names in step: row c and entry c are both class c, which List3_Click
// and read_unit rely on. A missing file is passed over silently and a faulty one gives a message;
// in both cases the list stays empty.
void RecordEditorWindow::FillClassList() {
  List3->Clear();
  std::vector<std::string> names;
  if (FileExists(ClassNamesPath())) {
    try {
      names = ReadClassNames(ClassNamesPath());
    } catch (const DataFileError& error) {
      MsgBox(error.what());
    }
  }
  // The highest class number, not the count: 20 names give 19, and no names give -1, with which
  // the loop below does not run.
  eqp_last_class_index = static_cast<int16_t>(names.size()) - 1;
  eqp_class_names.Redim(eqp_last_class_index);
  for (int c = 0; c <= eqp_last_class_index; ++c) {
    eqp_class_names(c) = names[static_cast<size_t>(c)];
    List3->AddItem(names[static_cast<size_t>(c)]);
  }
}

// A missing file is reported and then skipped. A file that is read only in part still gives the
// tips it has, and its fault is shown afterwards.
void RecordEditorWindow::LoadLabelToolTips() {
  const std::string path = LabelToolTipsPath();
  WarnMissingInputFile(path);
  if (FileExists(path)) {
    try {
      const LabelToolTips read = ReadLabelToolTips(path);
      for (size_t i = 0; i < read.tips.size(); ++i) BoxLabel[static_cast<int>(i)]->SetToolTipText(read.tips[i]);
      if (!read.fault.empty()) MsgBox(read.fault);
    } catch (const DataFileError& error) {
      MsgBox(error.what());
    }
  }
  // Runs whether or not the tips were read, so these boxes start with a single blank either way.
  for (int i = 0; i < kLabelToolTipCount; ++i) Text1[i]->SetText(" ");
}

// The list and the fuel flags are emptied together before anything can fail, so an early return
// leaves both empty instead of keeping entries from an earlier load. Afterwards row m and flag m
// describe the same move mode.
void RecordEditorWindow::LoadList2() {
  List2->Clear();
  eqp_move_mode_uses_fuel.Erase();
  const std::string path = MoveModesPath();
  // Without its move modes the window still edits records; it says which file is missing.
  WarnMissingInputFile(path);
  if (!FileExists(path)) return;
  MoveModes modes;
  try {
    modes = ReadMoveModes(path);
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;
  }
  // Redim takes the last index, hence the count less one: 11 modes give indexes 0 to 10.
  eqp_move_mode_uses_fuel.Redim(static_cast<int>(modes.names.size()) - 1);
  for (size_t m = 0; m < modes.names.size(); ++m) {
    List2->AddItem(modes.names[m]);
    eqp_move_mode_uses_fuel(static_cast<int>(m)) = modes.uses_fuel[m];
  }
  // The window goes on with the modes listed; the person learns, as the game's start would say, that
  // the file is short of the modes the rules move units of.
  const std::string short_of = MoveModesShortOfRules(path, static_cast<int>(modes.names.size()));
  if (!short_of.empty()) MsgBox(short_of);
}

// Switches Next, Prev, Write, Clear, Read and Add together; the other buttons are not touched.
void RecordEditorWindow::EnableRecordButtons(bool enabled) {
  for (CommandButton* button : {Command1, Command2, Command3, Command4, Command5, Command7}) button->SetEnabled(enabled);
}

// last_record is the number of the last record, not a count: with last_record 9, records 0 to 9
// pass and 10 does not. The initial shown_record_ of -1 fails the test as well.
bool RecordEditorWindow::ShownRecordExists() const {
  return EquipmentPairOpen() && shown_record_ >= 0 && shown_record_ <= last_record;
}

// read_unit passes the stored mode even when the list has no row for it, so m can lie beyond the
// modes that were loaded.
void RecordEditorWindow::ShowFuelUse(int m) { Label9->SetCaption(MoveModeUsesFuel(m) != 0 ? "Uses Fuel" : "Does not use Fuel."); }

// Fills the buffer and shown_record_ before the controls, since the nation lists, the warnings and
// the icon are all taken from the buffer. Whatever stood in the boxes is overwritten without a
// question, so a caller that wants to keep typed values must deal with them first.
void RecordEditorWindow::read_unit(int16_t n) {
  Text33->SetText(Str(n));
  const StoredRecord stored = ReadStoredRecord(n);
  eqp_record_name = stored.name;
  Text1[0]->SetText(eqp_record_name);
  eqp_record = stored.record;
  shown_record_ = n;
  for (int k = 1; k < EquipmentRecord::kFieldCount; ++k) Text1[k]->SetText(Str(eqp_record.Field(k)));

  const EngineerTicks ticks = TicksOfEngineerValue(eqp_record.eng_v);
  // All boxes are cleared before any is ticked, so no tick of the previous record can mix with
  // those of this one.
  for (int i = 0; i < kEngineerBoxCount; ++i) Check1[i]->SetValue(vbUnchecked);
  for (int i = 0; i < kEngineerBoxCount; ++i) {
    if (ticks[static_cast<size_t>(i)]) Check1[i]->SetValue(vbChecked);
  }
  // Replaces the text that the field loop put in box 35 with the value the ticks stand for. The
  // buffer keeps the stored eng_v, even where the two differ.
  Text1[35]->SetText(PlainNumber(EngineerValueOfTicks(ticks)));
  // Reset only after the ticks are set, so that a record just shown counts as untouched by the
  // person.
  engineer_ticks_changed_ = false;

  UpdateNationsBoxes();
  // This check and the carrier check below only inform: the record stays shown as stored, and
  // nothing is corrected.
  if (eqp_record.surface_or_air == 1 && eqp_record.move_mode != kAirMoveMode) {
    MsgBox("Record number " + Str(n) + "\r" + "Air Unit with non-Air movemode ?");
  }
  const int mode = eqp_record.move_mode;
  // A mode without a row selects nothing: with 11 rows, mode 10 selects the last one and mode 11
  // gives -1, while box 16 still shows 11. The class list below works the same way.
  List2->SetListIndex(mode < List2->ListCount() ? mode : -1);
  ShowFuelUse(mode);
  if (eqp_record.class_ == kCarrierClass && eqp_record.cap == 0) MsgBox("CV with Zero aircraft capacity ?");
  const int unit_class = eqp_record.class_;
  List3->SetListIndex(unit_class < List3->ListCount() ? unit_class : -1);

  // The unit list follows the record shown, unless the person has it minimised or maximised. A list
  // that is not loaded has no selection to move, so it is not loaded for this.
  if (Form4.Loaded()) {
    ListBox& rows = *Form4->List1;
    // Row n stands for record n. A list without a selection is left without one, and a number
    // beyond its rows is ignored.
    if (Form4->WindowState() == vbNormal && rows.ListIndex() >= 0 && n >= 0 && n < rows.ListCount()) {
      // The guard is 1 only while the row is being set, so code that tests it can tell this
      // selection from a pick by the person.
      list_sync_guard = 1;
      rows.SetListIndex(n);
      list_sync_guard = 0;
    }
  }
  displayicon();
}

// Gathers the boxes as raw text; turning it into numbers and refusing bad values is left to
// RecordFromShownValues. Entry 0 of the boxes is not filled, because the name travels in its own
// member.
ShownValues RecordEditorWindow::CollectShownValues() const {
  ShownValues shown;
  shown.name = Text1[0]->Text();
  for (int k = 1; k < EquipmentRecord::kFieldCount; ++k) shown.boxes[static_cast<size_t>(k)] = Text1[k]->Text();
  for (int i = 0; i < kEngineerBoxCount; ++i) shown.engineer_ticks[static_cast<size_t>(i)] = Check1[i]->Value() == vbChecked;
  shown.engineer_ticks_changed = engineer_ticks_changed_;
  // The nations come from the selected rows, not from the text of boxes 44 and 45. They are empty
  // when no row is picked.
  shown.used_by = PickedNation(*List1);
  shown.origin = PickedNation(*List4);
  return shown;
}

// n may differ from shown_record_, since the shown values can be saved under another number. On a
// refusal or a failed write it returns false without calling read_unit, so the boxes keep what was
// typed and can be corrected.
bool RecordEditorWindow::write_unit(int16_t n) {
  // The values are checked as a whole before the first write, so a refused box cannot leave a
  // half-saved record. The buffer and its record number go along with the shown values.
  const RecordToSave made = RecordFromShownValues(CollectShownValues(), eqp_record, shown_record_);
  if (!made.refusal.empty()) {
    MsgBox(made.refusal, vbExclamation);
    return false;
  }
  // An empty Name box leaves the name slot and the unit list's row as they are.
  const std::string name_text = Text1[0]->Text();
  if (name_text.empty()) {
    if (!WriteStoredFields(n, made.record)) return false;
  } else {
    const std::string name = TrimmedNameSlot(name_text);
    if (!WriteStoredRecord(n, name, made.record)) return false;
    // The row is changed only if the list already has it; a record appended at the end has none
    // yet, and none is added here.
    if (Form4->List1->ListCount() > n) Form4->List1->SetList(n, name);
  }
  Label21->SetCaption("Record Saved");
  // Reading the record back makes n the shown record, refreshes the buffer from the file and
  // clears the changed-ticks flag.
  read_unit(n);
  return true;
}

// Translates a row into a nation number through eqp_nation_order. Rows follow the list's order and
// not the numbers, so the row itself must not be stored as a nation. No selection (-1) or a row
// beyond the table gives nothing, and callers then leave the record alone.
std::optional<int16_t> RecordEditorWindow::PickedNation(const ListBox& list) {
  const int row = list.ListIndex();
  if (row < 0 || row > eqp_nation_order.Upper()) return std::nullopt;
  return eqp_nation_order(row);
}

// The reverse of PickedNation: it searches the order table for the nation's row. If entry 3 holds
// nation 12, nation 12 selects row 3. Row 0 is the starting value, so nation 0 and a number that
// is not found both end there.
void RecordEditorWindow::SelectNationRow(ListBox& list, int16_t nation) {
  int row = 0;
  for (int i = 1; i <= eqp_nation_count && nation != 0; ++i) {
    if (eqp_nation_order(i) == nation) {
      row = i;
      break;
    }
  }
  list.SetListIndex(row);
}

void RecordEditorWindow::UpdateNationsBoxes() {
  // A nation beyond the loaded nations file shows as "Any"; the buffer keeps its number.
  const int16_t used = eqp_record.N1 > eqp_nation_count ? int16_t{0} : eqp_record.N1;
  const int16_t origin = eqp_record.N2 > eqp_nation_count ? int16_t{0} : eqp_record.N2;
  // The lists need a row for "Any" besides the nations, so 30 nations take at least 31 rows. While
  // List1 has fewer, its rows cannot match the order table, and both selections are left as they
  // are.
  if (List1->ListCount() <= eqp_nation_count) return;
  SelectNationRow(*List1, used);
  SelectNationRow(*List4, origin);
}

// A pick here sets both nations and is saved through write_record, which writes the buffer and not
// the boxes. Values typed in other boxes are therefore not saved by it and stay in their boxes.
void RecordEditorWindow::List1_Click() {
  // Essential here: read_unit selects a row for each record it shows, and without this return
  // merely showing a record would overwrite its country of origin and write to the file.
  if (List1->SelectionByCode()) return;
  const std::optional<int16_t> nation = PickedNation(*List1);
  if (!nation) return;
  eqp_record.N1 = *nation;
  Text1[44]->SetText(PlainNumber(*nation));
  // This selection is made by code, so List4_Click returns early; the origin field and box 45 have
  // to be set here as well.
  List4->SetListIndex(List1->ListIndex());
  eqp_record.N2 = *nation;
  Text1[45]->SetText(PlainNumber(*nation));
  // Written at once, but only over the record the buffer holds: a record not in the file (an empty
  // file's record 0) gets its nations with the next save.
  if (ShownRecordExists()) write_record(shown_record_);
}

// Changes the origin in the buffer and in box 45 only. Unlike a pick in List1, nothing is written
// until the next save.
void RecordEditorWindow::List4_Click() {
  if (List4->SelectionByCode()) return;
  const std::optional<int16_t> nation = PickedNation(*List4);
  if (!nation) return;
  eqp_record.N2 = *nation;
  Text1[45]->SetText(PlainNumber(*nation));
}

// The row number is the mode number. Only box 16 and the fuel label change; the buffer keeps the
// old mode until the record is saved.
void RecordEditorWindow::List2_Click() {
  if (List2->SelectionByCode()) return;
  Text1[16]->SetText(Str(List2->ListIndex()));
  ShowFuelUse(List2->ListIndex());
}

void RecordEditorWindow::List3_Click() {
  if (List3->SelectionByCode()) return;
  Text1[1]->SetText(Str(List3->ListIndex()));
}

// Recomputes box 35 from all the boxes, whoever caused the change, but only a change by the person
// marks the ticks as changed. With the weights 1, 2 and 4, ticking the first and third box gives
// 5.
void RecordEditorWindow::Check1_Click(int index) {
  if (!Check1[index]->SelectionByCode()) engineer_ticks_changed_ = true;
  EngineerTicks ticks{};
  for (int i = 0; i < kEngineerBoxCount; ++i) ticks[static_cast<size_t>(i)] = Check1[i]->Value() == vbChecked;
  Text1[35]->SetText(PlainNumber(EngineerValueOfTicks(ticks)));
}

// Only the text of box 15 is set; the buffer's surface_or_air follows when the record is saved.
void RecordEditorWindow::Label5_Click() { Text1[15]->SetText(Str(0)); }
void RecordEditorWindow::Label6_Click() { Text1[15]->SetText(Str(1)); }

// Bold stays on until Form_MouseMove clears it, because a label does not report here that the
// pointer has left it.
void RecordEditorWindow::Label5_MouseMove(int, int, float, float) { Label5->SetFontBold(true); }
void RecordEditorWindow::Label6_MouseMove(int, int, float, float) { Label6->SetFontBold(true); }

// Runs when the pointer is over the form itself, and so ends the highlight once it has left a
// label.
void RecordEditorWindow::Form_MouseMove(int, int, float, float) {
  for (Label* label : {Label5, Label6, Label2}) label->SetFontBold(false);
}
