// Writes an equipment pair the way the equipment editor writes it, for the game's suite to read with the
// game's own reader: the two programs agree on the file only if the game reads back what the editor
// meant to write. Beside the pair it writes "expected.txt", a listing of those intended records
// (one a line: file|record|name|field 0,...,field 75), taken from what the writer asked for and not from
// reading the files back.
//
// Usage: editor_exchange_writer <folder>  (the folder becomes the editor's program folder)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "equipeditor/efile_open.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/nations_file.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/draw/surface.h"
#include "platform/forms/application.h"
#include "platform/forms/list_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/exchange/editor_program_folder.h"

namespace {

struct Intended {
  std::string name;  // the 20-character slot the game should read
  EquipmentRecord record;
};

std::string Slot(const std::string& name) { return (name + std::string(kNameLength, ' ')).substr(0, kNameLength); }

// A record whose every field differs from the others and from the same field of other records.
EquipmentRecord Distinct(int seed) {
  EquipmentRecord record{};
  for (int k = 0; k < EquipmentRecord::kFieldCount; ++k) record.Field(k) = static_cast<int16_t>(seed * 100 + k - 40);
  return record;
}

void Append(const std::string& name, const EquipmentRecord& record) {
  eqp_record = record;
  eqp_record_name = name;
  ++last_record;
  Form1->write_record(last_record);
}

void List(std::ofstream& out, const char* file, const std::vector<Intended>& records) {
  for (size_t n = 0; n < records.size(); ++n) {
    out << file << '|' << n << '|' << records[n].name << '|';
    for (int k = 0; k < EquipmentRecord::kFieldCount; ++k) out << (k ? "," : "") << records[n].record.Field(k);
    out << '\n';
  }
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "editor_exchange_writer: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: editor_exchange_writer <folder>");
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(argv[1]);
  const std::string made = MakeEditorProgramFolder(
      folder, "4\r\nAlvora,5\r\nBelmark,7\r\nCorvenia,9\r\nDrusia,11\r\n", {"Infantry", "Tank"});
  if (!made.empty()) return Fail(made);

  StartHeadlessApplication(argc, argv);
  SetProgramFolder(folder.string());
  // The icon picker beside the main window shows the default sheet: two cells will do.
  if (!Surface(120, 50).SaveBmp((folder / "default/equipment/icons.bmp").string())) return Fail("no icon sheet");

  // The pair is created by opening it, as the editor does with a name that does not exist yet.
  OpenEquipmentFileWithNations((folder / "default/equipment/dvteqp.eqp").string());
  if (last_record != -1) return Fail("the new pair is not empty");

  std::vector<Intended> records;
  EquipmentRecord extremes{};
  for (int k = 0; k < EquipmentRecord::kFieldCount; ++k) extremes.Field(k) = static_cast<int16_t>(k % 2 ? 32767 : -32768);
  // Field 0 is never shown and written back as read; here it holds the bytes "BM", a bitmap's head, which
  // does not keep the editor from opening the pair again below.
  EquipmentRecord first = Distinct(1);
  first.reserved00 = 0x4D42;
  records.push_back({Slot("Ridge Rifles"), first});
  records.push_back({Slot("Twenty letters long!"), extremes});
  records.push_back({Slot("Marsh Tank"), Distinct(3)});
  // Fielded by nation 2 with no origin: the list fill gives it origin 2.
  EquipmentRecord fielded = Distinct(4);
  fielded.N1 = 2;
  fielded.N2 = 0;
  records.push_back({Slot("Belmark Sappers"), fielded});
  // Written padded with NULs, as older tools did: the list fill blank-fills the slot.
  records.push_back({Slot("Old Gun"), Distinct(5)});
  records.push_back({Slot("Retired Car"), Distinct(6)});
  for (const Intended& intended : records) Append(intended.name, intended.record);
  eqp_record = records[4].record;
  eqp_record_name = "Old Gun" + std::string(13, '\0');
  Form1->write_record(4);

  // Record 2 rewritten in place.
  records[2].record = Distinct(7);
  records[2].name = Slot("Marsh Tank II");
  eqp_record = records[2].record;
  eqp_record_name = records[2].name;
  Form1->write_record(2);

  // Opening again fills the unit list with its repairs.
  Form1->open_eqp();
  records[3].record.N2 = 2;
  Form1->Show();
  PickMenu(*Form1->mListUnits);

  // Record 2 edited in the window as a person does: shown from the unit list, a box and the name
  // retyped, an engineer box ticked, a nation picked (written at once), then F5 in a box.
  SelectListItem(*Form4->List1, 2);
  Form1->Text1[0]->SetText("Marsh Tank III");
  Form1->Text1[17]->SetText("");
  TypeText(*Form1->Text1[17], "-12");
  ClickControl(*Form1->Check1[1]);
  SelectListItem(*Form1->List1, 3);  // the fourth row: "Corvenia( 3)", the nations being in name order
  SendKey(*Form1->Text1[20], vbKeyF5);
  records[2].name = Slot("Marsh Tank III");
  records[2].record.move_rate = -12;
  records[2].record.eng_v = 2;
  records[2].record.N1 = 3;
  records[2].record.N2 = 3;

  // Record 0's values copied and pasted over record 3, added as a new record 6: the name and fields
  // 1..43 come from record 0, but the engineer value from record 3's check boxes (ticked anew, since
  // its stored value is not one they can show), the nations from its lists, fields 46..75 from its
  // boxes and field 0 from its buffer.
  SelectListItem(*Form4->List1, 0);
  PickMenu(*Form1->Edit_Copy);
  SelectListItem(*Form4->List1, 3);
  PickMenu(*Form1->Edit_Paste);
  ClickControl(*Form1->Check1[2]);
  ClickControl(*Form1->Command7);
  Intended added = records[3];
  added.name = records[0].name;
  for (int k = 1; k <= 43; ++k) added.record.Field(k) = records[0].record.Field(k);
  added.record.eng_v = 4;
  records.push_back(added);

  // Record 5 is marked deleted from the window; its values are ones the window shows as they stand.
  records[5].record.eng_v = 5;
  records[5].record.N1 = 3;
  records[5].record.N2 = 3;
  eqp_record = records[5].record;
  eqp_record_name = records[5].name;
  Form1->write_record(5);
  SelectListItem(*Form4->List1, 5);
  ClickControl(*Form1->Command11);
  records[5].name = Slot("Delete");

  Form1->PackFile();
  std::vector<Intended> packed;
  for (size_t n = 0; n < records.size(); ++n) {
    if (n != 5) packed.push_back(records[n]);
  }

  std::ofstream listing(folder / "expected.txt", std::ios::binary);
  List(listing, "dvteqp", records);
  List(listing, "new", packed);
  listing.close();
  if (!listing) return Fail((folder / "expected.txt").string() + ": could not be written");

  // The only box expected is the pack's report.
  const auto& boxes = ShownBoxes();
  if (boxes.size() != 1 || boxes[0].prompt.find(" created.") == std::string::npos) {
    return Fail("unexpected messages, the first: " + (boxes.empty() ? std::string("none") : boxes[0].prompt));
  }
  return 0;
}
