/*
 * Builds the debug window in code and moves values between its boxes and the game's global state.
 * Form_Load picks the nation to show and nxData fills the boxes from its entries, or from its
 * side's entries in a battle. SaveStuff writes them back by the same choice, so the two methods
 * must change together. The points, stocks and date wait for a save, while the turn, the purchase
 * mode and the free-purchase switch change the running game at once. The other commands hand over
 * to the game's own functions, and some of them close the window afterwards.
 */
#include "game/dialogs/debug_window.h"

#include "game/commands/main_map_window.h"
#include "game/commands/orders_menu.h"
#include "game/data/game_state.h"
#include "game/data/nations_file.h"
#include "game/data/options_file.h"
#include "game/data/scenario_export.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/dialogs/debug_tools.h"
#include "game/dialogs/unit_editor_window.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/game_date.h"
#include "game/turns/turn_banner.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/twips.h"

namespace {

// Colours hold blue, green and red from the high byte down, so 0x0000FFFF is full green plus full
// red, which gives yellow.
constexpr int32_t kGreen = 0x0000FF00;
constexpr int32_t kYellow = 0x0000FFFF;
constexpr int32_t kWhite = 0x00FFFFFF;
// Stands in dialog_kind only while Command5_Click reads the map again.
constexpr int16_t kLoadingMapKind = 13;
constexpr const char* kCr = "\r";

// The labels of the boxes, as the refusals name them.
constexpr const char* kPointsBox = "Production now";
constexpr const char* kFuelBox = "Current Fuel Res";
constexpr const char* kAmmoBox = "Current Ammo Res";
constexpr const char* kMonthBox = "Month (1-12)";
constexpr const char* kDayBox = "Day";
constexpr const char* kYearBox = "Year";
constexpr const char* kTurnBox = "Turn";
constexpr const char* kModeBox = "AI ";

// The nation list down the left is wide enough for a nation and its side; the read-outs and commands
// stand right of it. The hex and objective read-outs stand side by side, each tall enough for all its
// lines.
constexpr int kListWidth = 240;
// From here to the right edge the window needs 270 + 190 + 10 + 280 + 10 = 760 pixels, the sum the
// constructor passes to Move.
constexpr int kRight = 270;
constexpr int kReadOutTop = 8;
// Fourteen lines of 16 pixels make 224, so the read-outs end at 232 and stay clear of the
// objective row that starts at 258.
constexpr int kReadOutHeight = 16 * 14;
constexpr int kHexReadOutWidth = 190;
constexpr int kObjectiveReadOutWidth = 280;

// Returns the label it was given, so that a control can be created, styled and stored in its
// member in one expression. Back style 0 is transparent and lets the black form show through.
Label* Captioned(Label* label, const std::string& caption, int32_t colour = kGreen) {
  label->SetCaption(caption);
  label->SetForeColor(colour);
  label->SetBackStyle(0);
  return label;
}

// A nation outside the table counts as side 0. The callers test the result only against the upper
// bound of the array they index, so the table must not hold a negative side.
int SideOfNation(int n) { return n >= 0 && n <= NationRecord.side.Upper() ? NationRecord.side(n) : 0; }

}  // namespace

DebugWindow::DebugWindow() {
  SetCaption("Debug Testing Etc");
  SetBackColor(vbBlack);
  SetMinButton(false);
  SetMaxButton(false);
  // Only the width is converted from pixels; the height of 8400 is already in twips.
  Move(0, 0, PixelsToTwips(kRight + kHexReadOutWidth + 10 + kObjectiveReadOutWidth + 10), 8400);

  // The nation and its values, down the left side.
  Label10 = Captioned(Add<Label>("Label10", 8, 8, 200, 16), "Country", kYellow);
  List1 = Add<ListBox>("List1", 8, 26, kListWidth, 110);
  Text7 = Add<TextBox>("Text7", 8, 140, 200, 21);
  Label22 = Captioned(Add<Label>("Label22", 8, 168, 30, 16), "AI ");
  Text12 = Add<TextBox>("Text12", 40, 166, 50, 21);
  Command3 = Add<CommandButton>("Command3", 96, 165, 60, 23);
  Command3->SetCaption("Save");
  // Each row carries the addresses of the two members to fill, so the loop both creates the
  // controls and sets the pointers the rest of the class uses. A member left out of the table
  // would stay unset.
  struct Row { Label** label; TextBox** box; const char* name; const char* text_name; const char* caption; };
  // The captions shared with SaveStuff and Text5_Change come from the constants, so a refusal
  // names a box just as the user sees it.
  const Row rows[] = {{&Label1, &Text1, "Label1", "Text1", kPointsBox},   {&Label19, &Text10, "Label19", "Text10", "Production per Turn"},
                      {&Label16, &Text8, "Label16", "Text8", kFuelBox},   {&Label17, &Text9, "Label17", "Text9", kAmmoBox},
                      {&Label4, &Text2, "Label4", "Text2", kMonthBox},    {&Label5, &Text3, "Label5", "Text3", kDayBox},
                      {&Label6, &Text4, "Label6", "Text4", kYearBox},     {&Label7, &Text5, "Label7", "Text5", kTurnBox}};
  // Eight rows 26 pixels apart start at 196, so the loop leaves top at 404 for the Free Setup Mode
  // row below them.
  int top = 196;
  for (const Row& row : rows) {
    *row.label = Captioned(Add<Label>(row.name, 8, top + 3, 120, 16), row.caption);
    *row.box = Add<TextBox>(row.text_name, 132, top, 84, 21);
    top += 26;
  }
  Label8 = Captioned(Add<Label>("Label8", 8, top + 3, 120, 16), "Free Setup Mode");
  Command1 = Add<CommandButton>("Command1", 132, top, 84, 23);
  Command1->SetCaption("OFF");

  // The read-out and the commands, on the right.
  Label3 = Captioned(Add<Label>("Label3", kRight, kReadOutTop, kHexReadOutWidth, kReadOutHeight), "Label3");
  Label12 = Captioned(Add<Label>("Label12", kRight + kHexReadOutWidth + 10, kReadOutTop, kObjectiveReadOutWidth,
                                 kReadOutHeight),
                      "Objective info");
  Label14 = Captioned(Add<Label>("Label14", kRight, 262, 110, 16), "objective number");
  Text11 = Add<TextBox>("Text11", kRight + 114, 259, 70, 21);
  Text11->SetText("objective");
  Command2 = Add<CommandButton>("Command2", kRight + 190, 258, 60, 23);
  Command2->SetCaption("Find");
  struct Button { CommandButton** button; const char* name; const char* caption; };
  const Button buttons[] = {{&Command4, "Command4", "Reset Movement/Combat"},
                            {&Command5, "Command5", "Load Map Data from Map File"},
                            {&Command6, "Command6", "Assign Commanders"},
                            {&Command7, "Command7", "Clear Groups"},
                            {&Command8, "Command8", "Sort OOB"}};
  // The five buttons run from 290 in steps of 27, which puts the last one at 398.
  top = 290;
  for (const Button& b : buttons) {
    *b.button = Add<CommandButton>(b.name, kRight, top, 200, 23);
    (*b.button)->SetCaption(b.caption);
    top += 27;
  }
  Label20 = Captioned(Add<Label>("Label20", kRight + 220, 290, 170, 16), " Save as New Scenario ", kYellow);
  Label11 = Captioned(Add<Label>("Label11", kRight + 220, 312, 170, 16), "New Scenario Name");
  Text6 = Add<TextBox>("Text6", kRight + 220, 330, 170, 21);
  Text6->SetText("newscen");
  // The array index is also the argument given to Label21_Click: 0 saves and 1 cancels.
  Captioned(Add(Label21, "Label21", 0, kRight + 220, 356, 60, 16), " save ", kYellow);
  Captioned(Add(Label21, "Label21", 1, kRight + 290, 356, 60, 16), " cancel ", kYellow);
  Label18 = Captioned(Add<Label>("Label18", kRight + 220, 390, 170, 16), " Save Changes ", kYellow);
  Label9 = Captioned(Add<Label>("Label9", kRight + 220, 412, 170, 16), " Unit Editor ! ", kYellow);
  Label13 = Captioned(Add<Label>("Label13", kRight + 220, 434, 170, 16), " Ceate New Supply City ! ", kYellow);
  Label15 = Captioned(Add<Label>("Label15", kRight + 220, 456, 170, 16), " Verify Unit Data ", kYellow);
  Label2 = Captioned(Add<Label>("Label2", kRight + 220, 500, 170, 16), " Save and Close ", kWhite);

  // The handlers capture a bare this, so the window must stay at the same address for as long as
  // its controls can raise events.
  List1->Click = [this] { List1_Click(); };
  Text5->Change = [this] { Text5_Change(); };
  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Command5->Click = [this] { Command5_Click(); };
  Command6->Click = [this] { Command6_Click(); };
  Command7->Click = [this] { Command7_Click(); };
  Command8->Click = [this] { Command8_Click(); };
  Label2->Click = [this] { Label2_Click(); };
  Label9->Click = [this] { Label9_Click(); };
  Label13->Click = [this] { Label13_Click(); };
  Label15->Click = [this] { Label15_Click(); };
  Label18->Click = [this] { Label18_Click(); };
  Label20->Click = [this] { Label20_Click(); };
  Label21[0]->Click = [this] { Label21_Click(0); };
  Label21[1]->Click = [this] { Label21_Click(1); };
  // The labels are handed over as pointers, so this has to come after all eight have been created.
  hover_bold_.Add({Label2, Label9, Label13, Label15, Label18, Label20, Label21[0], Label21[1]});
}

void DebugWindow::Form_Load() {
  // This corrects the global itself, not just the window's copy, so the rest of the game sees
  // nation 0 from here on too.
  if (current_nation > nation_count) current_nation = 0;
  nation = current_nation;
  Label10->SetCaption(nation >= 0 && nation <= NationRecord.name.Upper() ? NationRecord.name(nation) : std::string());
  Text12->SetText(nation >= 0 && nation <= NationRecord.ai_posture.Upper() ? PlainNumber(NationRecord.ai_posture(nation)) : "0");
  // Reads the member nation, which therefore has to be set before this call.
  nxData();
  Text2->SetText(Str(month));
  Text3->SetText(Str(day));
  Text4->SetText(Str(year));
  Text5->SetText(Str(turn));
  Command1->SetCaption(free_purchase != 0 ? "True" : "False");
  nation_rows = FillNationList(*List1);
  ShowNameBox(false);
}

void DebugWindow::Form_Unload(int& cancel) {
  (void)cancel;
  // Every way of closing the window ends here, whether by a command that calls Unload or by the
  // user.
  debug_mode = 0;
}

void DebugWindow::Form_MouseMove(int, int, float, float) { hover_bold_.Off(); }

// Fills the name, points and stock boxes for the member nation and changes no game data. With
// Prestige_Production 1 the arrays are indexed by nation, with 0 by side; any other setting, or a
// nation outside the table, empties the three number boxes.
void DebugWindow::nxData() {
  const int n = nation;
  Text7->SetText(n >= 0 && n <= NationRecord.name.Upper() ? NationRecord.name(n) : std::string());
  if (Prestige_Production == 1 && n >= 0 && n <= NationRecord.production_points.Upper()) {
    Text1->SetText(Str(NationRecord.production_points(n)));
    Text8->SetText(Str(NationRecord.fuel_stock(n)));
    Text9->SetText(Str(NationRecord.ammo_stock(n)));
  } else if (Prestige_Production == 0) {
    // Battles keep the points and the stocks by side.
    const int side = SideOfNation(n);
    // The arrays may have different lengths, so each one is tested by itself and a side beyond its
    // end shows an empty box.
    Text1->SetText(side <= SideRecord.points.Upper() ? Str(SideRecord.points(side)) : "");
    Text8->SetText(side <= NationRecord.fuel_stock.Upper() ? Str(NationRecord.fuel_stock(side)) : "");
    Text9->SetText(side <= NationRecord.ammo_stock.Upper() ? Str(NationRecord.ammo_stock(side)) : "");
  } else {
    for (TextBox* box : {Text1, Text8, Text9}) box->SetText("");
  }
}

// Works in two passes: all six boxes are read and checked first, and only then is anything stored.
// A number that does not fit in the last box thus leaves the values of the first five untouched as
// well.
bool DebugWindow::SaveStuff() {
  struct Typed { TextBox* box; const char* name; int bits; TypedNumber number; };
  // The order matters, because the code below picks the numbers by position: 0 to 2 are points,
  // fuel and ammunition, 3 to 5 are month, day and year.
  Typed typed[] = {{Text1, kPointsBox, 32, {}}, {Text8, kFuelBox, 32, {}}, {Text9, kAmmoBox, 32, {}},
                   {Text2, kMonthBox, 16, {}},  {Text3, kDayBox, 16, {}},  {Text4, kYearBox, 16, {}}};
  for (Typed& t : typed) {
    t.number = ReadTypedNumber(t.box->Text(), t.bits);
    if (!t.number.fits) {
      MsgBox(OutOfRangeMessage(t.name, t.box->Text(), t.bits));
      return false;
    }
  }
  // The narrowing loses nothing, since these three entries have passed the check for 32 bits.
  const auto value32 = [&](int k) { return static_cast<int32_t>(typed[k].number.value); };
  // The boxes are stored where they were read from: the nation's values, or in a battle its side's.
  const int n = nation;
  if (Prestige_Production == 1 && n >= 0 && n <= NationRecord.production_points.Upper()) {
    NationRecord.production_points(n) = value32(0);
    NationRecord.fuel_stock(n) = value32(1);
    NationRecord.ammo_stock(n) = value32(2);
  } else if (Prestige_Production == 0) {
    const int side = SideOfNation(n);
    if (side <= SideRecord.points.Upper()) SideRecord.points(side) = value32(0);
    if (side <= NationRecord.fuel_stock.Upper()) NationRecord.fuel_stock(side) = value32(1);
    if (side <= NationRecord.ammo_stock.Upper()) NationRecord.ammo_stock(side) = value32(2);
  }
  const long long typed_month = typed[3].number.value, typed_day = typed[4].number.value, typed_year = typed[5].number.value;
  // Month and year go in before the day because the day's limit is counted from them: with month 2
  // and year 1940 typed, 29 is taken and 30 is passed over without a message.
  if (typed_month >= 1 && typed_month <= 12) month = static_cast<int16_t>(typed_month);
  if (typed_year > 0) year = static_cast<int16_t>(typed_year);
  // Any day of the month and year the date now has.
  if (typed_day >= 1 && typed_day <= DaysInMonth(month, year)) day = static_cast<int16_t>(typed_day);
  ChangeDate();
  return true;
}

// The leading :: reaches the game's free function; without it the method would call itself without
// end. The same holds for ReDeploy and CreateScn.
void DebugWindow::ValidateUnits() { ::ValidateUnits(); }

void DebugWindow::ReDeploy() { ::ReDeploy(); }

void DebugWindow::ChangeDate() {
  if (Form1.Loaded()) ShowDateBanner(TurnBannerText());
  // The cap only ever rises here: setting an earlier year leaves it where it was.
  if (year_cap < year) year_cap = year;
}

void DebugWindow::CreateScn(const std::string& name) { ::CreateScn(name); }

void DebugWindow::List1_Click() {
  const int16_t picked = NationOfRow(nation_rows, List1->ListIndex());
  // Row lookups that give 0 name no nation, so the window keeps showing the one it had.
  if (picked == 0) return;
  nation = picked;
  nxData();
  Text12->SetText(nation >= 0 && nation <= NationRecord.ai_posture.Upper() ? PlainNumber(NationRecord.ai_posture(nation)) : "0");
}

void DebugWindow::Text5_Change() {
  const std::string text = Text5->Text();
  // The two checks answer differently: 40000 is beyond 16 bits and brings a message, while 0 or an
  // empty box fits and is dropped silently by TypedTurn, so that a number can be typed digit by
  // digit.
  if (!ReadTypedNumber(text, 16).fits) {
    MsgBox(OutOfRangeMessage(kTurnBox, text, 16));
    return;
  }
  // Only a turn of the game is taken: a cleared or half-typed box leaves the turn as it is.
  if (const std::optional<int16_t> typed = TypedTurn(text)) turn = *typed;
}

void DebugWindow::Command1_Click() {
  const bool was_on = free_purchase == -1;
  // The switch holds 0 or -1, and the bitwise complement turns each into the other: ~0 is -1 and
  // ~-1 is 0.
  free_purchase = static_cast<int16_t>(~free_purchase);
  Command1->SetCaption(was_on ? "OFF" : "ON");
}

void DebugWindow::Command2_Click() {
  const TypedNumber typed = ReadTypedNumber(Text11->Text(), 16);
  // The number is held against both the objective count and the real size of the table, so the
  // read below cannot run past its end.
  if (!typed.fits || typed.value < 1 || typed.value > objective_count || typed.value > objectives.Upper(1)) return;
  if (!Form1.Loaded()) return;
  const int k = static_cast<int>(typed.value);
  Form1->Center_Hex(objectives(k, ObjectiveField::x), objectives(k, ObjectiveField::y));
  Form1->RedrawBuffers();
}

void DebugWindow::Command3_Click() {
  const TypedNumber typed = ReadTypedNumber(Text12->Text(), 16);
  if (!typed.fits) {
    MsgBox(OutOfRangeMessage(kModeBox, Text12->Text(), 16));
    return;
  }
  // Only modes 1 to 9 are stored, and at once, without waiting for SaveStuff. An empty box reads
  // as 0 and so brings up the list of modes.
  if (typed.value >= 1 && typed.value <= 9) {
    if (nation >= 0 && nation <= NationRecord.ai_posture.Upper()) NationRecord.ai_posture(nation) = static_cast<int16_t>(typed.value);
    return;
  }
  MsgBox(std::string("Sorry try one of these.") + kCr + "1 - Buy Cheap" + kCr + "2 - buy random" + kCr + "3 - buy elite" +
         kCr + "4 - variable deployment" + kCr + "5 - buy tanks" + kCr + "6 - " + kCr + "7 - defensive" + kCr +
         "8 - objective based" + kCr + "9 - buy divisions (alt div movement)");
}

void DebugWindow::Command4_Click() { ResetMovementAndCombat(); }

void DebugWindow::Command5_Click() {
  // The reload closes and reopens the hex-name files itself, only once the map set has been read; a
  // map set that cannot be read leaves the map and its files as they were.
  const int16_t kind = dialog_kind;
  dialog_kind = kLoadingMapKind;
  try {
    StartWindow::load_map();
    // The map just read may have another number of objectives, so the status array is sized from
    // the new count, after the load.
    obj_status.Redim(objective_count);
  } catch (const DataFileError& error) {
    // The old kind must come back on this path too, and before the message, or the game would go
    // on as if a map were still being read.
    dialog_kind = kind;
    MsgBox(error.what());
    return;
  }
  // The game's messages are silent only while the map is read.
  dialog_kind = kind;
}

void DebugWindow::Command6_Click() {
  AssignCommanders();
  MsgBox("finished");
  Unload();
}

void DebugWindow::Command7_Click() { ClearGroups(); }

void DebugWindow::Command8_Click() { WriteOrderOfBattleFile(); }

void DebugWindow::Label2_Click() {
  // A refused number keeps the window open with the typed text still in its box.
  if (SaveStuff()) Unload();
}

void DebugWindow::Label9_Click() {
  Unload();
  Form16->Show(vbModeless);
}

void DebugWindow::Label13_Click() {
  // No city is made here; the handler only sets the click mode and closes the window to leave the
  // map free.
  map_click_mode = 1;
  Unload();
}

void DebugWindow::Label15_Click() { ValidateUnits(); }

void DebugWindow::Label18_Click() { SaveStuff(); }

void DebugWindow::Label20_Click() { ShowNameBox(true); }

void DebugWindow::Label21_Click(int index) {
  if (index == 0) {
    const std::string name = Text6->Text();
    // The question looks where the export writes.
    const bool go = !ExportedScenarioExists(name) ||
                    MsgBox(std::string("There is already a file with this name.") + kCr + "Over write the old file ?",
                           vbYesNo + vbDefaultButton2) == vbYes;
    if (go) CreateScn(name);
  }
  // The name box closes after a save, a cancel and a declined overwrite alike.
  ShowNameBox(false);
}

void DebugWindow::ShowNameBox(bool shown) {
  Label11->SetVisible(shown);
  Text6->SetVisible(shown);
  Label21[0]->SetVisible(shown);
  Label21[1]->SetVisible(shown);
}
