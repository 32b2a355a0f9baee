/*
 * Shows the raw table fields of one unit as text boxes and writes edited ones back. ShowFields
 * fills the boxes and remembers each text in shown_; WriteChangedFields compares against those
 * texts to find what was edited. LoadText wraps ShowFields and brings the map to the unit, and
 * Label2_Click steps through the units or starts a write. The editor keeps its own unit number, so
 * browsing does not change cur_unit.
 */
#include "game/dialogs/unit_editor_window.h"

#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/dialogs/debug_tools.h"
#include "game/mapview/map_view.h"
#include "game/movement/route_field.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int32_t kRed = 0x000000FF;
constexpr int32_t kBlue = 0x00FF0000;
constexpr int32_t kBlackText = 0;
constexpr int32_t kWhiteWindow = 0x00FFFFFF;
constexpr int kRowsPerColumn = 23;
constexpr int kRowHeight = 21;
constexpr int kColumnWidth = 225;
constexpr int kFieldsTop = 36;

// The index is the field number in the unit table. The captions also name the field in the message
// for a number that does not fit.
const char* const kFieldCaptions[kUnitEditorBoxes] = {
    "0: Under me", "1: X", "2: Y", "3: Strength", "4: Side", "5: Moved ?", "6: Fired ?", "7: Nation", "8: Spotted ?",
    "9: Eqp #", "10: Experience", "11: Entry Turn", "12: Entrench", "13: Mounted ?", "14: Moves used", "15: Max Str",
    "16: Att d1", "17: Att d2", "18: Att d3", "19: Att d4", "20: Att d5", "21: Att d6", "22: LT Suppressed",
    "23: stack sel", "24: Fuel now", "25: Ammo now", "26: Aux/Core", "27: various", "28: Facing", "29: Orders",
    "30: Trans type", "31: U Class", "32: orig icon", "33: unit status", "34: x-dest", "35: y-dest", "36: Group",
    "37: hold nation", "38: Close Def", "39: Target Type", "40: Bomb rate", "41: LTS enable", "42: Initiative",
    "43: Wpn Range", "44: Recon", "45: Surface/Air", "46: Move Mode", "47: Move Rate", "48: Max Fuel", "49: Max Ammo",
    "50: ai use", "51:last target", "52:Acq Tagt", "53: Facing", "54Mission", "55: Trans2 type", "56: trans3 id",
    "57: ", "58: ", "59: ", "60:", "61:", "62: unused", "63: Supply state", "64: ", "65:", "66: "};

const char* const kCommands[] = {"Prev", " Next ", " Get ", " Write ", " Exit "};

// The fields that decide whether and where a unit lies in a hex stack: a change of any of them puts
// the stacks out of step with the unit table until they are rebuilt.
bool PlacesTheUnit(int field) {
  switch (field) {
    case UnitField::next_unit:
    case UnitField::mapx:
    case UnitField::mapy:
    case UnitField::strength:
    case UnitField::EnterTurn:
    case UnitField::full_strength:
    case UnitField::status:
    case UnitField::surface_or_air:
    case UnitField::move_mode:
      return true;
    default:
      return false;
  }
}

}  // namespace

UnitEditorWindow::UnitEditorWindow() {
  SetCaption("Unit Editor");
  SetBackColor(kWhiteWindow);
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, 10350, 8900);
  Text2 = Add<TextBox>("Text2", 8, 8, 60, 21);
  Label3 = Add<Label>("Label3", 76, 11, 200, 16);
  Label3->SetCaption("Unit Name");
  Label3->SetBackStyle(0);
  for (int f = 0; f < kUnitEditorBoxes; ++f) {
    // Boxes run down a column and then to the next: field 50 falls in column 2, row 4, at 8 + 450
    // = 458 across and 36 + 84 = 120 down.
    const int left = 8 + (f / kRowsPerColumn) * kColumnWidth;
    const int top = kFieldsTop + (f % kRowsPerColumn) * kRowHeight;
    Label* caption = Add(Label1, "Label1", f, left, top + 2, 140, 16);
    caption->SetCaption(kFieldCaptions[f]);
    caption->SetBackStyle(0);
    const bool red = f == 0 || f == 1 || f == 2 || f == 13 || f == 27 || f == 45 || f == 55 || f == 56;
    caption->SetForeColor(red ? kRed : f == 11 ? kBlue : kBlackText);
    Add(Text1, "Text1", f, left + 144, top, 72, 20);
  }
  Label1[41]->SetToolTipText("Does this unit cause Turn long suppression ?");
  Label1[22]->SetToolTipText(" How many factores suppressed for Turn !");
  for (int k = 0; k < 5; ++k) {
    Label* command = Add(Label2, "Label2", k, 8 + k * 90, kFieldsTop + kRowsPerColumn * kRowHeight + 8, 80, 18);
    command->SetCaption(kCommands[k]);
    command->SetBackStyle(0);
    command->SetForeColor(kBlue);
    command->Click = [this, k] { Label2_Click(k); };
    hover_bold_.Add(command);
  }
}

void UnitEditorWindow::Form_Load() {
  // cur_unit may be 0 or out of date; ShowFields replaces a number outside 1 to unit_count with 1.
  unit = cur_unit;
  LoadText();
}

void UnitEditorWindow::Form_MouseMove(int, int, float, float) { hover_bold_.Off(); }

void UnitEditorWindow::ShowFields() {
  if (unit < 1 || unit > unit_count) unit = 1;
  if (!IsUnit(unit)) return;  // no unit table at all
  Text2->SetText(Str(unit));
  // Emptied first, so that boxes beyond the table's fields compare with an empty text and not with
  // that of an earlier unit.
  shown_.fill("");
  // Three limits apply: the known fields, the boxes and the table's real width. The last box
  // stands for no field. WriteChangedFields must use the same limits.
  for (int f = 0; f <= unit_field_max && f < kUnitEditorBoxes - 1 && f <= unit_table.Upper(2); ++f) {
    shown_[static_cast<size_t>(f)] = Str(unit_table(unit, f));
    Text1[f]->SetText(shown_[static_cast<size_t>(f)]);
  }
  Label3->SetCaption(ReadUnitName(unit));
  const int x = unit_table(unit, UnitField::mapx), y = unit_table(unit, UnitField::mapy);
  // The fields are already shown by now; a unit off the map leaves the range view alone, as its
  // coordinates would index maze out of bounds.
  if (x < 0 || x > map_max_x || y < 0 || y > map_max_y) return;
  // The range view shows the unit's hex alone lit; the route solvers are told that their field is gone.
  StartRouteField(MazeKind::none);
  maze(x, y) = 1;
  range_limit = 1;
  show_range_buffer = -1;
}

void UnitEditorWindow::LoadText() {
  // Goes first: it may correct the unit number, and it lights the hex that the redraw below then
  // shows.
  ShowFields();
  if (!IsUnit(unit) || !Form1.Loaded()) return;
  const int x = unit_table(unit, UnitField::mapx), y = unit_table(unit, UnitField::mapy);
  if (x < 0 || x > map_max_x || y < 0 || y > map_max_y) return;
  Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
  Form1->RedrawBuffers();
}

bool UnitEditorWindow::WriteChangedFields() {
  if (!IsUnit(unit)) return false;
  // Edits are collected before the table is touched, so one number that does not fit leaves all
  // fields as they were.
  std::vector<std::pair<int, int16_t>> changes;
  for (int f = 0; f <= unit_field_max && f < kUnitEditorBoxes - 1 && f <= unit_table.Upper(2); ++f) {
    const std::string text = Text1[f]->Text();
    // Compares texts, not table values: a box left alone is not written, even if the game has
    // changed that field since it was shown.
    if (text == shown_[static_cast<size_t>(f)]) continue;
    const TypedNumber typed = ReadTypedNumber(text, 16);
    // Checked before the cast to int16_t, which would turn 40000 into -25536.
    if (!typed.fits) {
      MsgBox(OutOfRangeMessage(kFieldCaptions[f], text, 16));
      return false;
    }
    changes.emplace_back(f, static_cast<int16_t>(typed.value));
  }
  bool placing = false;
  for (const auto& [f, value] : changes) {
    // The old value must be compared before the next line overwrites it. The same number typed in
    // another form is written but does not ask for a rebuild.
    if (unit_table(unit, f) != value && PlacesTheUnit(f)) placing = true;
    unit_table(unit, f) = value;
    shown_[static_cast<size_t>(f)] = Text1[f]->Text();
  }
  // A unit moved, raised, sunk or relinked by hand: the stacks are built again from the unit table.
  if (placing) ReDeploy();
  return true;
}

void UnitEditorWindow::Label2_Click(int index) {
  switch (index) {
    case 0:
      --unit;
      // Stepping wraps round at both ends. Moving to another unit refills the boxes, so edits not
      // yet written are lost.
      if (unit <= 0) unit = unit_count;
      LoadText();
      break;
    case 1:
      ++unit;
      if (unit > unit_count) unit = 1;
      LoadText();
      break;
    case 2: {
      const TypedNumber typed = ReadTypedNumber(Text2->Text(), 16);
      // A number too large for 16 bits still leads somewhere: -99999 goes to unit 1 and 99999 to
      // the last unit. With 250 units, 300 gives 250. The clamping is done in long long, before
      // the narrowing cast.
      long long wanted = typed.fits ? typed.value : (Val(Text2->Text()) < 0 ? 1 : unit_count);
      if (wanted < 1) wanted = 1;
      if (wanted > unit_count) wanted = unit_count;
      unit = static_cast<int16_t>(wanted);
      LoadText();
      break;
    }
    case 3:
      // The result is not needed: a number that does not fit has already been reported, and the
      // window stays open for correcting it.
      WriteChangedFields();
      break;
    case 4:
      // Closes without writing; edits must be saved with the Write command first.
      Unload();
      break;
    default:
      break;
  }
}
