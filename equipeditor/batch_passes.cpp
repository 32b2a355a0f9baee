// The window's side of the passes over the whole e-file: the menu entries and keys that start them,
// the questions of "Swap Nation Numbers", and the shown record brought up to date afterwards.

#include "equipeditor/batch_passes.h"

#include <optional>

#include "equipeditor/equipment_store.h"
#include "equipeditor/old_layout.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/record_passes.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace {

// Asks for a nation number; nothing when the person gives no answer or one that is not a whole number
// (which is told, so that no record is changed on a guess).
std::optional<int16_t> AskNationNumber(const std::string& prompt) {
  const std::string answer = InputBox(prompt);
  if (answer.empty()) return std::nullopt;
  const std::optional<int16_t> number = NationNumberOfAnswer(answer);
  if (!number) MsgBox("\"" + answer + "\" is not a nation number, so no record was changed.", vbExclamation);
  return number;
}

}  // namespace

void RecordEditorWindow::ShowPassResult() {
  if (ShownRecordExists()) read_unit(ShownRecord());
}

void AssignDefaultSounds(const ChangesMayGo& may_go) {
  AssignDefaultSoundsToFile(may_go);
  Form1->ShowPassResult();
}

void RunCheckStuffFixes(const ChangesMayGo& may_go) {
  SetCavalryIconsInFile(may_go);
  Form1->ShowPassResult();
}

std::string ReplacedValuesText(const std::string& pass, const std::string& what, int records) {
  const std::string held = records == 0   ? "no record holds another value now"
                           : records == 1 ? "1 record holds another value now, which is lost"
                                          : PlainNumber(records) + " records hold other values now, which are lost";
  return pass + " sets " + what + "; " + held + ".";
}

bool AskToContinue(const std::string& text) {
  return MsgBox(text + " Continue ?", vbYesNo + vbQuestion + vbDefaultButton2) == vbYes;
}

ChangesMayGo AskBeforeReplacing(const std::string& pass, const std::string& what) {
  return [pass, what](int records) { return AskToContinue(ReplacedValuesText(pass, what, records)); };
}

void ScanOldFormatRecords() {
  if (!EquipmentPairOpen()) return;
  // The scan reads every record at the older spacing and changes nothing: the buffer goes back to the
  // shown record afterwards, so that a later save takes none of the fields read at the wrong spacing.
  const EquipmentRecord shown = eqp_record;
  const std::string shown_name = eqp_record_name;
  for (int n = 1; n <= last_record; ++n) ReadOldFormatRecord(static_cast<int16_t>(n));
  eqp_record = shown;
  eqp_record_name = shown_name;
}

void RecordEditorWindow::mSounds_Click() {
  AssignDefaultSounds(AskBeforeReplacing("Assign Default Sounds",
                                         "the sounds (fields 31 to 34) of every record from its class and move mode"));
}

void RecordEditorWindow::mCheckStuff_Click() {
  RunCheckStuffFixes(
      AskBeforeReplacing("Check Stuff", "the cavalry icon (field 41) of every class 0 record from its nation"));
}

void RecordEditorWindow::mSwapNations_Click() {
  if (!EquipmentPairOpen()) {
    MsgBox("No equipment file is open.");
    return;
  }
  const std::optional<int16_t> old_nation = AskNationNumber("Current Nation Number");
  if (!old_nation) return;
  const std::optional<int16_t> new_nation = AskNationNumber("New Nation Number");
  if (!new_nation || *new_nation == 0) return;
  SwapNationNumbersInFile(*old_nation, *new_nation);
  ShowPassResult();
}
