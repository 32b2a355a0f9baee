#pragma once
// The per-country equipment lists (.eqs) that the game offers for purchase: written from the open
// e-file into the editor's "temp" folder, and read back from a game folder's "equipment" folder to stamp
// the nation fields of the records they name.
//
// A list is one cell a line, each line ended by CR LF: its title, then for every class from 0 to the
// last a line with the class name, the listed record numbers in ascending order, and "-1".

#include <cstdint>
#include <string>
#include <vector>

#include "equipeditor/equipment_record.h"
#include "platform/runtime/vb_table.h"

// One list as the editor writes it.
struct CountryList {
  int16_t nation = 0;      // the nation it serves, 0 the generic list
  std::string file_name;   // its file name in the temp folder
  std::string text;        // its bytes
  bool holds_own = false;  // it names records of the nation's own (the generic list always does)
};

// The file name of nation k's list: "basic.eqs" for 0, else the nation's name and ".eqs", case and
// blanks kept, with every character that would lead out of the folder or is barred from file names
// (\ / : * ? " < > | and control characters) made "_".
std::string CountryListFileName(int16_t nation, const std::string& nation_name);
// The title of the list of the nation at row `row` of the nation lists: "Any" for row 0, else the row's
// text, such as "Corvenia( 3)".
std::string CountryListTitle(int row);
// The lists of the generic row and of every nation, in the order of the nation lists, built from the
// records in memory (`records` indexed by record number; record 0, the averages record, is never
// listed). A class lists, among the records of cost above 0, those the nation fields (field 44) if it
// fields any of that class, else the generic ones (field 44 = 0). Nation fields are read as the editor
// reads them: a number above the loaded nations is 0.
std::vector<CountryList> BuildCountryLists(const std::vector<EquipmentRecord>& records,
                                           const std::vector<std::string>& class_names);
// "Create Country EQS files": writes the lists of the open e-file for the given class names into the
// temp folder (created when missing), replacing lists of the same name; a nation without own records
// gets no list, and its earlier one is deleted. Progress shows in the main window's message label.
void WriteCountryEquipmentLists(const std::vector<std::string>& class_names);
// The menu command: the lists for the class names the record editor window loaded.
void CreateCountryEquipmentLists();

// What the nation update reads of a list: its title, and each cell that is a record number with the
// line it stands on. Only a cell that is a number and nothing else counts ("88mm Guns" is a class name);
// values below 1 ("-1", record 0) are passed over.
struct ListedRecordNumbers {
  std::string title;  // the first cell
  struct Entry {
    int64_t number;   // the record number the cell holds
    int line;         // its line, from 1
  };
  std::vector<Entry> entries;  // in file order
};
// Reads a list for the nation update; a missing file throws DataFileError.
ListedRecordNumbers ReadListedRecordNumbers(const std::string& path);
// The nation whose name equals `title` whatever its letter case (the first from 1 upwards); 0 for none.
int16_t NationOfListTitle(const std::string& title);
// "Update Nation fields from EQS files": for every list in the game folder's "equipment" folder whose
// title names a nation, stamps that nation into fields 44 and 45 of each record it names, asking before
// it takes a record from another nation. Numbers beyond the last record are passed over and reported.
void UpdateNationFieldsFromEqs();
