// Writes what the equipment editor makes for the game's purchases, the way a person makes it from the
// editor's menus, for the game's suite to read with the game's own readers: a set's equipment file
// whose costs "Figure Unit Cost" figured, the country equipment lists of "Create Country EQS files",
// and the same file after a round trip through "Create .csv File" and "Create .eqp from .csv ". Beside
// them it writes "expected.txt", what it meant the game to find, taken from the records it wrote and not
// from reading the files back:
//   list|<file>|<class>|<record>,<record>,...   one line a class of a list
//   record|<n>|<class>|<N1>|<name>              one line a record of the e-file
//
// Usage: editor_lists_writer <folder>  (the folder becomes the editor's program folder)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "equipeditor/efile_open.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/record_editor_window.h"
#include "platform/draw/surface.h"
#include "platform/forms/command_button.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/message_box.h"
#include "platform/forms/text_box.h"
#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/exchange/editor_program_folder.h"

namespace {

int Fail(const std::string& what) {
  std::fprintf(stderr, "editor_lists_writer: %s\n", what.c_str());
  return 1;
}

struct Written {
  std::string name;
  int class_ = 0;
  int n1 = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: editor_lists_writer <folder>");
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(argv[1]);
  const std::vector<std::string> classes = {"Infantry", "Tank", "88mm Guns"};
  // The fourth nation's name holds a character barred from file names: its list is "Vel_Arn.eqs".
  const std::string made =
      MakeEditorProgramFolder(folder, "4\r\nBelmark,5\r\nAlvora,7\r\nCorvenia,9\r\nVel:Arn,11\r\n", classes);
  if (!made.empty()) return Fail(made);

  StartHeadlessApplication(argc, argv);
  SetProgramFolder(folder.string());
  // The icon picker beside the main window shows the default sheet: two cells will do.
  if (!Surface(120, 50).SaveBmp((folder / "default/equipment/icons.bmp").string())) return Fail("no icon sheet");
  OpenEquipmentFileWithNations((folder / "default/equipment/dvteqp.eqp").string());

  // Record 0 is the averages record; the others are of every class, generic and of each nation. All
  // are offered from September 1939 to 1945, so that the game's purchase list takes them then.
  const std::vector<Written> records = {
      {"Averages", 0, 0},        {"Militia", 0, 0},      {"Belmark Rifles", 0, 1}, {"Tankette", 1, 0},
      {"Alvoran Tank", 1, 2},    {"Flak, Heavy", 2, 0},  {"Corvenian Guns", 2, 3}, {"Levy", 0, 0},
      {"Alvoran Scouts", 0, 2},  {"Belmark Tank", 1, 1}, {"Velarni Guard", 0, 4},
  };
  for (size_t n = 0; n < records.size(); ++n) {
    eqp_record = EquipmentRecord{};
    eqp_record.class_ = static_cast<int16_t>(records[n].class_);
    eqp_record.soft_attack = static_cast<int16_t>(n);
    eqp_record.N1 = eqp_record.N2 = static_cast<int16_t>(records[n].n1);
    eqp_record.rel_Month = 9;
    eqp_record.rel_Year = 1939;
    eqp_record.last_Year = 1945;
    eqp_record_name = records[n].name;
    ++last_record;
    if (!Form1->write_record(last_record)) return Fail("record " + std::to_string(n) + " was not written");
  }
  Form1->open_eqp();
  ScriptMsgBoxAnswers({vbYes});  // the costs the records were written with give way to the figured ones
  PickMenu(*Form1->mAverageFactors);
  PickMenu(*Form1->mCreateEQS);

  // The same file through the comma-separated exchange, the import's file picked in "File Open": the
  // imported copy opens in the game too.
  PickMenu(*Form1->MakeCSV);
  PickMenu(*Form1->CreateEqp);
  Form5->Dir1->SetPath(folder.string());
  Form5->Text1->SetText("dvteqp.csv");
  ClickControl(*Form5->Command1);

  std::ofstream listing(folder / "expected.txt", std::ios::binary);
  // The nations in name order are Alvora (2), Belmark (1), Corvenia (3), Vel:Arn (4): every nation has
  // records.
  const struct {
    const char* file;
    int nation;
  } lists[] = {{"basic.eqs", 0}, {"Alvora.eqs", 2}, {"Belmark.eqs", 1}, {"Corvenia.eqs", 3}, {"Vel_Arn.eqs", 4}};
  for (const auto& list : lists) {
    for (size_t c = 0; c < classes.size(); ++c) {
      std::vector<size_t> own, generic;
      for (size_t n = 1; n < records.size(); ++n) {
        if (records[n].class_ != static_cast<int>(c)) continue;
        if (records[n].n1 == list.nation) own.push_back(n);
        if (records[n].n1 == 0) generic.push_back(n);
      }
      listing << "list|" << list.file << '|' << c << '|';
      const std::vector<size_t>& listed = own.empty() ? generic : own;
      for (size_t i = 0; i < listed.size(); ++i) listing << (i ? "," : "") << listed[i];
      listing << '\n';
    }
  }
  for (size_t n = 0; n < records.size(); ++n) {
    listing << "record|" << n << '|' << records[n].class_ << '|' << records[n].n1 << '|' << records[n].name << '\n';
  }
  listing.close();
  if (!listing) return Fail((folder / "expected.txt").string() + ": could not be written");

  // The boxes expected: the cost pass's, the export's and the import's reports (the cost pass's question
  // answered above aside).
  std::vector<std::string> prompts;
  for (const ShownBox& box : ShownBoxes()) {
    if ((box.buttons & 7) != vbYesNo) prompts.push_back(box.prompt);
  }
  const std::vector<std::string> expected = {"new unit cost applied.", "file saved as " + GamePath("\\dvteqp.csv"),
                                             "new file created as " + GamePath("\\temp\\dvteqp.eqp")};
  if (prompts != expected) return Fail("unexpected messages, the first: " + (prompts.empty() ? "none" : prompts[0]));
  return 0;
}
