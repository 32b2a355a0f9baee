#pragma once
// The record editor window `Form1`, the equipment editor's main window: one record of the open e-file
// in 76 boxes, the nation lists, the record buttons, and the store's procedures that open the pair,
// read and write records, fill the unit list, mark a record deleted and pack the file. The rest of the
// window (its labels and lists of classes and move modes, its commands and menus) comes with its own
// work; what stands here is what the store needs.

#include <cstdint>
#include <string>

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"

class RecordEditorWindow : public Form {
 public:
  RecordEditorWindow();

  // Controls.
  ControlArray<TextBox> Text1;   // box 0 the name, box k (1..75) field k of the record
  ControlArray<Label> BoxLabel;  // the caption beside each box
  TextBox* Text33;               // the record number, between "Prev" and "Next"
  CommandButton* Command1;       // "Next"
  CommandButton* Command2;       // "Prev"
  CommandButton* Command3;       // "Write (F5)"
  CommandButton* Command4;       // "Clear"
  CommandButton* Command5;       // "Read"
  CommandButton* Command7;       // "Add"
  CommandButton* Command11;      // "Delete": marks the shown record as deleted
  Label* Label21;                // the message label
  Label* NationUsedLabel;        // "Nation used by (44)"
  ListBox* List1;                // the nations for field 44: "Any", then the nations by name
  Label* NationOriginLabel;      // "Nation of Origin(45)"
  ListBox* List4;                // the nations for field 45, the same rows as List1
  Menu* mOptions;                // menu "Options"
  Menu* mPack;                   // "Pack File": writes the packed copy

  // Start-up: an empty buffer, the caption, the record buttons disabled until a file is open, and the
  // weapons table with its window.
  void Form_Load() override;

  // Opens the pair named by efile_path, fills the unit list, shows record 0 and enables the record
  // buttons.
  void open_eqp();
  // Reads name slot n and record n into the buffer, with the nation clamp; nothing is written or shown.
  // Callers that read other records than the shown one show current_record again when they are done.
  void Just_Read(int16_t n);
  // Writes the buffer's name and fields as record n (refused beyond last_record + 1); true when written.
  bool write_record(int16_t n);
  // Refills the unit list from the names file, writing back the fill's two repairs.
  void load_List1();
  // Writes the records not marked deleted, renumbered, to "new.eqp" and "new.txt" in the program
  // folder, asking first when they exist; the open file is not changed.
  void PackFile();
  // Shows record n in the boxes and makes it the buffer's record.
  void read_unit(int16_t n);
  // Saves the shown values as record n, then shows it.
  void write_unit(int16_t n);

  // "Delete": the Name box becomes "Delete" and the record is saved under its number.
  void Command11_Click();
  // "Pack File".
  void mPack_Click();

 private:
  // Enables or disables the six record buttons.
  void EnableRecordButtons(bool enabled);
};

// The record editor window's one instance.
inline FormHandle<RecordEditorWindow> Form1;
