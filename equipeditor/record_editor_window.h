#pragma once
// The record editor window `Form1`, the equipment editor's main window: one record of the open e-file
// in 76 boxes with their labels, the class, move-mode and nation lists, the engineer check boxes, the
// record buttons, function keys and menus.
//
// Its code is spread by concern: the controls, display and save here (record_editor_window.cpp); the
// store's procedures (record_editor_store.cpp); the commands of the buttons, keys and menus
// (record_editor_commands.cpp); and the commands of each later part of the editor in that part's own
// file, named beside each group below.

#include <cstdint>
#include <optional>
#include <string>

#include "equipeditor/record_boxes.h"
#include "platform/forms/check_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"

class RecordEditorWindow : public Form {
 public:
  RecordEditorWindow();

  // Controls of the record.
  ControlArray<TextBox> Text1;   // box 0 the name, box k (1..75) field k; 35, 44 and 45 read-only
  ControlArray<Label> BoxLabel;  // the caption beside each box, with its tool tip
  TextBox* Text33;               // the record number, between "Prev" and "Next"
  Label* ClassLabel;             // "Class (1)" over the class list
  ListBox* List3;                // the class list: row c = class c; a pick puts c into box 1
  Label* MoveModeLabel;          // "Move Mode (16)" over the move-mode list
  ListBox* List2;                // the move-mode list: row m = move mode m; a pick puts m into box 16
  Label* Label9;                 // whether the move mode uses fuel
  Label* NationUsedLabel;        // "Nation used by (44)"
  ListBox* List1;                // the nations for field 44: "Any", then the nations by name
  Label* NationOriginLabel;      // "Nation of Origin(45)"
  ListBox* List4;                // the nations for field 45, the same rows as List1
  ControlArray<CheckBox> Check1;  // the engineer flags: "Construction Eng", "Combat Eng", "Assault Boats"
  Label* SurfaceAirLabel;        // "Field 15:" before the two labels that set it
  Label* Label5;                 // "Surface": puts 0 into box 15
  Label* Label6;                 // "Air": puts 1 into box 15
  Label* Label21;                // the message label
  Label* Label2;                 // the class filter label
  PictureBox* Picture1;          // the icon preview, 60 by 50 pixels
  Label* Label22;                // the icon number under the preview

  // Buttons.
  CommandButton* Command1;   // "Next"
  CommandButton* Command2;   // "Prev"
  CommandButton* Command5;   // "Read"
  CommandButton* Command3;   // "Write (F5)"
  CommandButton* Command4;   // "Clear"
  CommandButton* Command7;   // "Add"
  CommandButton* Command11;  // "Delete": marks the shown record as deleted
  CommandButton* Command6;   // "Set Filters"
  CommandButton* Command9;   // "Show All Classes"
  CommandButton* Command8;   // "Change Icon"
  CommandButton* Command13;  // "Export Icon"
  CommandButton* Command10;  // "Write Record to  Export File"
  CommandButton* Command12;  // "Append All to Export File"
  Frame* Frame1;             // "Extra Stuff", an empty frame

  // Menus.
  Menu* mFile;             // "File"
  Menu* OpenFile;          // "Open Equipment File"
  Menu* SaveText;          // "Create Text File"
  Menu* MakeCSV;           // "Create .csv File"
  Menu* CreateEqp;         // "Create .eqp from .csv "
  Menu* IconList;          // "Create Icon List"
  Menu* mBGT_Import;       // "Import BGT .csv"
  Menu* mText;             // "Read Text File"
  Menu* file_exit;         // "Exit"
  Menu* mEdit;             // "Edit"
  Menu* Edit_Copy;         // "Copy Unit Values"
  Menu* Edit_Paste;        // "Paste Copied Values"
  Menu* mOptions;          // "Options"
  Menu* mSounds;           // "Assign Default Sounds"
  Menu* mCheckStuff;       // "Check Stuff"
  Menu* mCreateEQS;        // "Create Country EQS files"
  Menu* mFilter;           // "Filter Units by Class"
  Menu* mPack;             // "Pack File"
  Menu* mNationUpdate;     // "Update Nation fields from EQS files"
  Menu* mAverageFactors;   // "Figure Unit Cost"
  Menu* mSwapNations;      // "Swap Nation Numbers"
  Menu* mListUnits;        // "Units", a menu without items: shows the unit list
  Menu* mHelp;             // "Help"
  Menu* mVnum;             // "Version Number"

  // Start-up: the buffers, key preview, caption, reference files, lists and tool tips, the record
  // buttons disabled until a file is open, and the weapons window.
  void Form_Load() override;

  // Record display and save.
  // Shows record n: its name and fields in the boxes, its engineer ticks, its rows in the lists, the
  // two plausibility warnings, the unit list's selection and its icon; it becomes the buffer's record.
  void read_unit(int16_t n);
  // Saves the shown values as record n, then shows it. A box beyond 16 bits or an engineer value the
  // check boxes cannot show refuses the save with a message and writes nothing; false then.
  bool write_unit(int16_t n);
  // Selects the rows of the two nation lists from fields 44 and 45 of the buffer (not as a pick).
  void UpdateNationsBoxes();
  // Reads the move-mode file into the move-mode list and the uses-fuel flags.
  void LoadList2();
  // The number of the record whose values the buffer and the window hold; -1 before any is shown.
  int16_t ShownRecord() const { return shown_record_; }
  // True when the shown record is one of the open file's records (not beyond its end).
  bool ShownRecordExists() const;

  // Reactions of the lists, labels and check boxes.
  void List1_Click();   // a pick of the nation that fields it: both nations, written at once
  void List4_Click();   // a pick of the nation of origin: box 45
  void List2_Click();   // a pick of a move mode: box 16 and the fuel label
  void List3_Click();   // a pick of a class: box 1
  void Check1_Click(int index);  // a tick changed: box 35
  void Label5_Click();  // "Surface": box 15 := 0
  void Label6_Click();  // "Air": box 15 := 1
  void Label5_MouseMove(int button, int shift, float x, float y);  // "Surface" drawn bold
  void Label6_MouseMove(int button, int shift, float x, float y);  // "Air" drawn bold
  void Form_MouseMove(int button, int shift, float x, float y) override;  // the labels drawn normal

  // The store's procedures (record_editor_store.cpp).
  // Opens the pair named by efile_path, fills the unit list, shows record 0 and enables the record
  // buttons; the caption names the file. A file that does not open leaves the pair that was open open,
  // shown as it was; with none open before, the caption names none. True when it opened.
  bool open_eqp();
  // The caption while no e-file is open: the editor and its version.
  static std::string CaptionWithoutFile();
  // Reads name slot n and record n into the buffer, with the nation clamp; nothing is written or shown.
  // Callers that read other records than the shown one show it again when they are done.
  void Just_Read(int16_t n);
  // Writes the buffer's name and fields as record n (refused beyond last_record + 1); true when written.
  bool write_record(int16_t n);
  // Refills the unit list from the names file, writing back the fill's two repairs.
  void load_List1();
  // Writes the records not marked deleted, renumbered, to "new.eqp" and "new.txt" in the program
  // folder, asking first when they exist; the open file is not changed.
  void PackFile();
  // "Delete": the Name box becomes "Delete" and the shown record is saved under its number.
  void Command11_Click();
  // "Pack File".
  void mPack_Click();

  // The commands of the buttons, keys and menus (record_editor_commands.cpp).
  void Command1_Click();    // "Next": the next record of the filtered class, round the file
  void Command2_Click();    // "Prev": the previous record of the filtered class, round the file
  void Command5_Click();    // "Read": the record whose number is in the record-number box
  void Command3_Click();    // "Write (F5)": saves the shown values under the number in the box
  void Command4_Click();    // "Clear": empties boxes 0..30
  void Command7_Click();    // "Add": appends the shown values as a new record
  void Command9_Click();    // "Show All Classes": clears the class filter
  void Command6_Click();    // "Set Filters": the class filter dialog, modal
  void Command8_Click();    // "Change Icon": arms the icon picker and shows it
  void Edit_Copy_Click();   // "Copy Unit Values": the buffer's name and fields 1..45 to eqprec.tmp
  void Edit_Paste_Click();  // "Paste Copied Values": the copy into the Name box and boxes 1..43
  void mVnum_Click();       // "Version Number"
  void OpenFile_Click();    // "Open Equipment File": the File Open dialog for ".eqp"
  void mFilter_Click();     // "Filter Units by Class": the class filter dialog, modal
  void mListUnits_Click();  // "Units": shows the unit list in its normal state
  // "Exit": once typed values are saved or let go, closes the files and ends, keeping eqprec.tmp.
  void file_exit_Click();
  // F1 "Prev", F2 "Next", F5 "Write (F5)", F10 a new icon number, F12 the old-format scan.
  void Form_KeyDown(int& keycode, int shift) override;
  // The close box: stays open when the person keeps typed values not yet saved (Cancel).
  void Form_QueryUnload(int& cancel, int unload_mode) override;
  // Closing: eqprec.tmp goes, the other windows close, the program ends.
  void Form_Unload(int& cancel) override;

  // CSV export and imports (csv_exchange.cpp).
  void MakeCSV_Click();      // "Create .csv File"
  void CreateEqp_Click();    // "Create .eqp from .csv "
  void mBGT_Import_Click();  // "Import BGT .csv"
  // Country equipment lists (country_lists.cpp).
  void mCreateEQS_Click();    // "Create Country EQS files"
  void mNationUpdate_Click();  // "Update Nation fields from EQS files"
  // Foreign-layout files (foreign_layouts.cpp).
  void SaveText_Click();   // "Create Text File"
  void mText_Click();      // "Read Text File"
  void Command10_Click();  // "Write Record to  Export File"
  void Command12_Click();  // "Append All to Export File"
  // Converters of the older layout, which no control invokes: the extension file of an older e-file
  // (the open pair read at 92-byte spacing), an older extension file widened to 15 values a record, and
  // the older default sounds for the empty sound fields of the buffer, shown in boxes 31 to 34.
  void CreateExtra(const std::string& extension_path);
  void BiggerExtra(const std::string& extension_path);
  void xDefaults();
  // Unit cost (unit_cost.cpp).
  void mAverageFactors_Click();  // "Figure Unit Cost"
  // Batch passes (batch_passes.cpp).
  void mSounds_Click();       // "Assign Default Sounds"
  void mCheckStuff_Click();   // "Check Stuff"
  void mSwapNations_Click();  // "Swap Nation Numbers"
  // Shows the record shown before a pass again, with what the pass stored in it.
  void ShowPassResult();
  // Icons (icon_picker.cpp, icon_export.cpp).
  void displayicon();       // draws the buffer's icon (field 23) into the preview
  // Splits a combined icon number (text) into boxes 23 and 24 and shows that cell; nothing invokes it.
  void ShowSplitIconNumber(const std::string& text);
  void Command13_Click();   // "Export Icon"
  void IconList_Click();    // "Create Icon List"
  void NewIconNumber();     // key F10

 private:
  // Copies cell n of the picker's sheet into the preview (nothing shows for a cell off the sheet).
  void ShowIconCell(long long n);
  // The export file to append to: the one chosen before while it exists, else one the person picks;
  // false when there is none.
  bool ChooseExportFile();
  // What "Open Equipment File" does: the File Open dialog for ".eqp", beside the main window.
  void ShowOpenEqpDialog();
  // Enables or disables the six record buttons.
  void EnableRecordButtons(bool enabled);
  // What the window shows, as a save reads it.
  ShownValues CollectShownValues() const;
  // Shows whether move mode m uses fuel.
  void ShowFuelUse(int m);
  // Fills the class list from the class names.
  void FillClassList();
  // Gives the labels of boxes 0..30 their tool tips from the tool-tip file.
  void LoadLabelToolTips();
  // Reads the icon cell size from the hex geometry file.
  void LoadIconCellSize();
  // The nation of the picked row of a nation list; nothing when no row is picked.
  static std::optional<int16_t> PickedNation(const ListBox& list);
  // Selects the row of nation `nation` in a nation list ("Any" for 0 and for numbers it does not hold).
  static void SelectNationRow(ListBox& list, int16_t nation);
  // Steps through the records by `step` (+1 or -1) to the next of the filtered class.
  void StepToFilteredClass(int step);
  // True when the boxes hold values the shown record's stored form does not.
  bool ShownValuesUnsaved() const;
  // Asks "Save the changes to record n of <file> ?" when the boxes hold unsaved values: Yes saves them
  // (as "Write (F5)" does, or as "Add" for a record the file does not hold yet), No lets them go,
  // Cancel keeps them. True when nothing unsaved is left to lose.
  bool UnsavedValuesMayGo();

  int16_t shown_record_ = -1;       // the record the buffer and boxes hold
  bool engineer_ticks_changed_ = false;  // the person changed a tick since the record was shown
};

// The record editor window's one instance.
inline FormHandle<RecordEditorWindow> Form1;
