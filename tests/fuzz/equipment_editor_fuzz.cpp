// The equipment editor's passes over a whole equipment set under any bytes (the target's name picks
// which file), on the demo set opened as the File Open dialog opens it: the e-file and its names file
// each as an input of its own, listed, shown and packed; an e-file put through "Figure Unit Cost", the
// batch passes ("Assign Default Sounds", "Check Stuff", "Swap Nation Numbers", the old-spacing scan) and
// "Create Country EQS files"; and a country list read by "Update Nation fields from EQS files". No pass
// crashes, hangs, or reads or writes past the e-file's records.

#include <string>

#include "equipeditor/batch_passes.h"
#include "equipeditor/country_lists.h"
#include "equipeditor/efile_open.h"
#include "equipeditor/equipment_store.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_cost.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "tests/fuzz/fuzz_demo_folder.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

constexpr const char* kEfile = "default/equipment/dvteqp.eqp";
constexpr const char* kNames = "default/equipment/dvteqp.txt";

// The pair the passes write to starts as the demo's for every input.
void RestoreDemoPair() {
  WriteInputFile(kEfile, reinterpret_cast<const uint8_t*>(DemoFileBytes(kEfile).data()), DemoFileBytes(kEfile).size());
  WriteInputFile(kNames, reinterpret_cast<const uint8_t*>(DemoFileBytes(kNames).data()), DemoFileBytes(kNames).size());
}

// Opens the set's pair as the File Open dialog does; false when it did not open.
bool OpenDemoSet() {
  OpenEquipmentFileWithNations(FuzzFolder() + "/" + kEfile);
  if (!EquipmentPairOpen()) return false;
  if (FileLength(FuzzFolder() + "/" + kEfile) / 152 != last_record + 1) StopFuzzing("The open pair's record count is not the file's.");
  return true;
}

void Passes() {
  FigureUnitCosts();
  AssignDefaultSounds();
  RunCheckStuffFixes();
  ScriptInputBoxAnswers({"3", "5"});
  Form1->mSwapNations_Click();
  ScanOldFormatRecords();
  CreateCountryEquipmentLists();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseDemoGameFolder();
  ForgetShownMessages();
  RestoreDemoPair();
  const std::string target = DRAVEX_FUZZ_TARGET;
  if (target == "editor_efile" || target == "editor_names") {
    WriteInputFile(target == "editor_efile" ? kEfile : kNames, data, size);
    if (OpenDemoSet()) {
      for (int16_t n = 0; n <= last_record && n < 200; ++n) Form1->read_unit(n);
      Form1->mPack_Click();
    }
  } else if (target == "editor_passes") {
    WriteInputFile(kEfile, data, size);
    if (OpenDemoSet()) Passes();
  } else if (target == "editor_nation_update") {
    WriteInputFile("default/equipment/fuzzed.eqs", data, size);
    if (OpenDemoSet()) {
      ScriptMsgBoxAnswers({vbYes, vbNo, vbCancel, vbYes});
      UpdateNationFieldsFromEqs();
    }
  } else {
    StopFuzzing("No pass of the equipment editor is fuzzed by " + target + ".");
  }
  // The passes tell their results and the record window its consistency findings in boxes of their own,
  // which name no file; a damaged file is told by the readers, which the other targets hold to naming it.
  return 0;
}
