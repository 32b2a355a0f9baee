#include "equipeditor/country_lists.h"

#include <map>

#include "editorcommon/name_helpers.h"
#include "equipeditor/editor_reference_files.h"
#include "equipeditor/efile_open.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

constexpr const char* kGenericListName = "basic.eqs";

// The editor's temp folder, where the lists are written.
std::string TempFolder() { return GamePath("\\temp"); }

bool BarredFromFileNames(unsigned char c) {
  return c < 0x20 || c == 0x7F || std::string("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string::npos;
}

// The record the window showed before a whole-file command, shown again once the command is done so
// that the boxes and the buffer hold the same record.
void ShowRecordAgain(int16_t shown) {
  if (shown < 0 || shown > last_record) return;
  current_record = shown;
  Form1->read_unit(shown);
}

}  // namespace

std::string CountryListFileName(int16_t nation, const std::string& nation_name) {
  if (nation == 0) return kGenericListName;
  std::string name = nation_name;
  for (char& c : name) {
    if (BarredFromFileNames(static_cast<unsigned char>(c))) c = '_';
  }
  return name + ".eqs";
}

std::string CountryListTitle(int row) {
  if (row == 0) return "Any";
  return NationRowText(eqp_nation_order(row));
}

std::vector<CountryList> BuildCountryLists(const std::vector<EquipmentRecord>& records,
                                           const std::vector<std::string>& class_names) {
  // Each class's records of cost above 0, ascending, grouped by the nation that fields them: one pass
  // over the records serves every list.
  std::vector<std::map<int16_t, std::vector<int>>> by_class(class_names.size());
  for (size_t n = 1; n < records.size(); ++n) {
    EquipmentRecord record = records[n];
    ClampNations(record, eqp_nation_count);
    if (record.cost <= 0 || record.class_ < 0 || static_cast<size_t>(record.class_) >= class_names.size()) continue;
    by_class[static_cast<size_t>(record.class_)][record.N1].push_back(static_cast<int>(n));
  }

  std::vector<CountryList> lists;
  for (int row = 0; row <= eqp_nation_count; ++row) {
    CountryList list;
    list.nation = row == 0 ? int16_t{0} : eqp_nation_order(row);
    list.file_name = CountryListFileName(list.nation, eqp_nation_names(list.nation));
    list.text = CountryListTitle(row) + "\r\n";
    for (size_t c = 0; c < class_names.size(); ++c) {
      list.text += class_names[c] + "\r\n";
      const auto& nations = by_class[c];
      auto listed = nations.find(list.nation);
      if (listed != nations.end()) {
        list.holds_own = true;
      } else {
        listed = nations.find(0);  // no own record of the class: the generic ones
      }
      if (listed != nations.end()) {
        for (int n : listed->second) list.text += std::to_string(n) + "\r\n";
      }
      list.text += "-1\r\n";
    }
    if (list.nation == 0) list.holds_own = true;
    lists.push_back(std::move(list));
  }
  return lists;
}

void WriteCountryEquipmentLists(const std::vector<std::string>& class_names) {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  // The records are read from the file, not through the buffer, so the window keeps showing its record.
  std::vector<EquipmentRecord> records;
  for (StoredRecord& stored : ReadAllStoredRecords()) records.push_back(stored.record);
  const std::vector<CountryList> lists = BuildCountryLists(records, class_names);
  try {
    if (!FolderExists(TempFolder())) CreateFolder(TempFolder());
    for (const CountryList& list : lists) {
      const std::string path = GamePath("\\temp\\" + list.file_name);
      Form1->Label21->SetCaption("creating " + path);
      Form1->Label21->Refresh();
      // The earlier list goes first (a nation without records of its own keeps none); the new one is
      // written whole under a temporary name and renamed into place, so no half-written list is left.
      if (FileExists(path)) DeleteFile(path);
      if (list.holds_own) ReplaceFileAtomically(path, list.text);
    }
  } catch (const DataFileError& error) {
    MsgBox(error.what());
  }
  Form1->Label21->SetCaption(" ");
}

ListedRecordNumbers ReadListedRecordNumbers(const std::string& path) {
  ItemReader file(path);
  ListedRecordNumbers listed;
  if (file.AtEnd()) return listed;
  listed.title = file.ReadText();
  while (!file.AtEnd()) {
    const std::string cell = file.ReadText();
    if (!IsNumberText(cell)) continue;  // a class name, even one that begins with digits
    const int64_t number = RoundHalfEven(Val(cell));
    if (number >= 1) listed.entries.push_back({number, file.LineOfLastItem()});
  }
  return listed;
}

int16_t NationOfListTitle(const std::string& title) {
  const std::string wanted = UCase(title);
  for (int k = 1; k <= eqp_nation_count; ++k) {
    if (UCase(eqp_nation_names(k)) == wanted) return static_cast<int16_t>(k);
  }
  return 0;
}

namespace {

// Stamps `nation` into record r as a list of that nation names it; false when a write was refused.
bool StampNation(int16_t r, int16_t nation) {
  StoredRecord stored = ReadStoredRecord(r);
  EquipmentRecord read = stored.record;  // as the editor reads it: nations beyond the file's are "any"
  ClampNations(read, eqp_nation_count);
  int16_t n1 = read.N1;
  if (read.N1 == 0) {
    n1 = nation;
  } else if (read.N1 != nation) {
    // Another nation fields it: the person decides, looking at the record.
    current_record = r;
    Form1->read_unit(r);
    std::string name = stored.name;
    const std::string prompt = TrimTrailingNullsAndSpaces(name) + "\r" + "Currently assigned to " +
                               eqp_nation_names(read.N1) + "\r" + "change to " + eqp_nation_names(nation) + "\r" +
                               "Cancel = Change to any nation (0)";
    const int answer = MsgBox(prompt, vbYesNoCancel + vbDefaultButton3);
    if (answer == vbYes) n1 = nation;
    else if (answer != vbNo) n1 = 0;  // Cancel (or the close box): the record becomes any nation's
  }
  if (read.N1 == n1 && read.N2 == n1) return true;  // nothing to write for a record that already matches
  stored.record.N1 = n1;
  stored.record.N2 = n1;
  return WriteStoredFields(r, stored.record);
}

}  // namespace

void UpdateNationFieldsFromEqs() {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  const int16_t shown = Form1->ShownRecord();
  const std::string folder = PathInAnyCase(game_root + "equipment");
  for (const std::string& file_name : ListFiles(folder, "*.eqs")) {
    const std::string path = folder + "/" + file_name;
    ListedRecordNumbers listed;
    try {
      listed = ReadListedRecordNumbers(path);
    } catch (const DataFileError& error) {
      MsgBox(error.what());
      continue;
    }
    const int16_t nation = NationOfListTitle(listed.title);
    if (nation == 0) continue;  // the generic list, or a title that names no nation
    int beyond = 0;
    std::string first_beyond;
    bool written = true;
    for (const ListedRecordNumbers::Entry& entry : listed.entries) {
      if (entry.number > last_record) {
        // A number past the file's end is neither read nor written.
        if (beyond++ == 0) first_beyond = "line " + std::to_string(entry.line) + " names record " + PlainNumber(entry.number);
        continue;
      }
      written = StampNation(static_cast<int16_t>(entry.number), nation);
      if (!written) break;
    }
    if (beyond > 0) {
      MsgBox(path + ": " + first_beyond + (beyond > 1 ? " (and " + std::to_string(beyond - 1) + " more lines)" : "") +
             ", beyond the last record" + Str(last_record) + " of " + efile_path + "; passed over.");
    }
    if (!written) break;
  }
  ShowRecordAgain(shown);
}

void CreateCountryEquipmentLists() {
  // Without class names every list would hold its title alone, and replace a good one.
  if (eqp_last_class_index < 0) {
    MsgBox(ClassNamesPath() + ": no class names are loaded, so no equipment list was written.");
    return;
  }
  std::vector<std::string> class_names;
  for (int c = 0; c <= eqp_last_class_index; ++c) class_names.push_back(eqp_class_names(c));
  WriteCountryEquipmentLists(class_names);
}

void RecordEditorWindow::mCreateEQS_Click() { CreateCountryEquipmentLists(); }

void RecordEditorWindow::mNationUpdate_Click() { UpdateNationFieldsFromEqs(); }
