/*
 * Lays out the game options screen and ties its choices to the game's global options. A click
 * stores its value in the option at once, runs the row's follow-up if there is one, then has
 * ShowOptionChoices repaint and place the labels again. Typed numbers go through the Change
 * handlers, which store what fits and put back the last accepted text otherwise. Form_Load fills
 * the boxes and records three options as they stood. SaveSettings compares the weather rule with
 * that record and Form_Unload the two naval ones, so the costly rebuilding is done when a value
 * really differs. Saving writes the options file; closing without saving still leaves the changes
 * in memory.
 */
#include "game/dialogs/game_options_window.h"

#include <algorithm>
#include <limits>

#include "game/data/carrier_lists.h"
#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/dialogs/dialog_colours.h"
#include "game/dialogs/naval_transport_rule.h"
#include "game/turns/weather_phase.h"
#include "platform/draw/colour.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// The form's font: the standard sans-serif at 8.25 points.
constexpr double kFontSize = 8.25;

// The result is a whole number, so a part of a pixel is dropped rather than rounded.
int Pixels(int twips) { return twips / kTwipsPerPixel; }

// A row title: green, or olive where the row's rule is not named.
Label* Title(Label* label, const std::string& caption) {
  // Returns the label it was given, so that a call can wrap the one that adds the control and
  // still yield the pointer to keep.
  label->SetAutoSize(true);
  label->SetBackStyle(0);
  label->SetFontSize(kFontSize);
  label->SetFontBold(false);
  // The colour is chosen here once from the exact caption, in either of two spellings. Changing
  // the caption later does not change the colour.
  label->SetForeColor(caption == "Unused" || caption == "unused" ? kReadableOlive : vbGreen);
  label->SetCaption(caption);
  return label;
}

// A choice: a boxed yellow label in the form's bold font, sized to its caption.
Label* Choice(Label* label, const std::string& caption, const std::string& tip = "") {
  // Each choice starts out looking like the current one. ShowOptionChoices later turns the others
  // green, so a row it skips on opening keeps all its choices yellow and bold.
  label->SetAutoSize(true);
  label->SetBackStyle(0);
  label->SetBorderStyle(1);
  label->SetFontSize(kFontSize);
  label->SetFontBold(true);
  label->SetForeColor(vbYellow);
  label->SetCaption(caption);
  label->SetToolTipText(tip);
  return label;
}

// Shows a choice as the current one (yellow and bold) or as another one (green, not bold).
void Highlight(Label* label, bool current) {
  // The bold font changes the label's width, which is why ShowOptionChoices has to place the
  // labels again after calling this.
  label->SetForeColor(current ? vbYellow : vbGreen);
  label->SetFontBold(current);
}

// Reads and writes an option of either width through the window's rows.
template <class T>
std::function<int()> Get(T& option) {
  // The capture refers to the option itself and not to a copy, so the window reads its value at
  // the moment of the call. The option must outlive the window, as the global ones do.
  return [&option] { return static_cast<int>(option); };
}
template <class T>
std::function<void(int)> Set(T& option) {
  // The value is narrowed to the option's own type. The rows pass 0, 1 or 2 here, which fit in
  // either width.
  return [&option](int value) { option = static_cast<T>(value); };
}

}  // namespace

GameOptionsWindow::GameOptionsWindow() {
  SetCaption("Game Options");
  SetBorderStyle(vbFixedSingle);
  SetBackColor(vbBlack);
  SetFontSize(kFontSize);
  SetFontBold(true);
  Move(0, 0, 10800, 7800);

  // Places a control at its left and top in twips; its size follows its caption.
  auto at = [](int left, int top) { return std::pair{Pixels(left), Pixels(top)}; };
  // The 40 by 16 pixels are a starting size for labels, which grow or shrink with their caption.
  // The text boxes made by `box` keep their 56 by 18.
  auto label = [this, &at](ControlArray<Label>& array, const char* name, int index, int left, int top) {
    const auto [x, y] = at(left, top);
    return Add(array, name, index, x, y, 40, 16);
  };
  auto single = [this, &at](const char* name, int left, int top) {
    const auto [x, y] = at(left, top);
    return Add<Label>(name, x, y, 40, 16);
  };
  auto box = [this, &at](const char* name, int left, int top) {
    const auto [x, y] = at(left, top);
    TextBox* text = Add<TextBox>(name, x, y, 56, 18);
    text->SetFontSize(kFontSize);
    return text;
  };

  // In most of these arrays index 0 is the title and the choices start at 1, but Label5, Label11,
  // Label16, Label18, Label25 and Label33 start with a choice. The index is therefore not the
  // option's value; the rows added further down pair each choice with the value it stores.
  Title(label(Label1, "Label1", 0, 600, 300), "Show Unspotted Units ?");
  Choice(label(Label1, "Label1", 1, 2400, 300), " No ");
  Choice(label(Label1, "Label1", 2, 2880, 300), " Yes ");
  Choice(label(Label11, "Label11", 0, 5880, 300), " AutoSave OFF ");
  Choice(label(Label11, "Label11", 1, 4425, 300), " Auto Save ON ");
  Label4 = Title(single("Label4", 600, 675), "Supply Rules");
  Choice(label(Label5, "Label5", 0, 2280, 675), " None ");
  Choice(label(Label5, "Label5", 1, 3000, 675), "Standard");
  Title(label(Label8, "Label8", 0, 600, 1035), "Unused");
  Choice(label(Label8, "Label8", 1, 2280, 1035), "choice 1");
  Choice(label(Label8, "Label8", 2, 3240, 1035), "choice 2");
  Choice(label(Label8, "Label8", 3, 4440, 1035), "Choice 3");
  Label12 = Title(single("Label12", 600, 1440), "Naval/Air Transport");
  Label13 = Choice(single("Label13", 2280, 1440), " Standard");
  Label14 = Choice(single("Label14", 3480, 1440), " Stay on Map ");
  Title(label(Label7, "Label7", 0, 600, 1800), "Leader Cmd Control");
  Choice(label(Label7, "Label7", 1, 2280, 1800), "NO");
  Choice(label(Label7, "Label7", 2, 3360, 1800), "YES");
  Label15 = Title(single("Label15", 600, 2175), "Weather Rules");
  Choice(label(Label16, "Label16", 0, 2280, 2175), " No ");
  Choice(label(Label16, "Label16", 1, 2760, 2175), " Yes ");
  Title(label(Label31, "Label31", 0, 3825, 2175), "Partisans ?");
  Choice(label(Label31, "Label31", 1, 4845, 2175), " No ");
  Choice(label(Label31, "Label31", 2, 5280, 2175), " Yes ");
  Title(label(Label32, "Label32", 0, 6675, 2175), "Unused");
  Choice(label(Label32, "Label32", 1, 7845, 2175), " No ");
  Choice(label(Label32, "Label32", 2, 8370, 2175), " Yes ");
  Title(label(Label17, "Label17", 0, 600, 2550), "Over Runs");
  Choice(label(Label18, "Label18", 0, 2280, 2550), " No ");
  Choice(label(Label18, "Label18", 1, 2760, 2550), " Yes ");
  Title(label(Label34, "Label34", 0, 3840, 2520), "Unused");
  Choice(label(Label34, "Label34", 1, 4800, 2520), "No ");
  Choice(label(Label34, "Label34", 2, 5280, 2520), "Yes");
  Title(label(Label35, "Label35", 0, 6120, 2520), "Unused");
  Choice(label(Label35, "Label35", 1, 7440, 2520), "No");
  Choice(label(Label35, "Label35", 2, 7920, 2520), "Yes");
  Title(label(Label19, "Label19", 0, 600, 2925), "Dis-Banding Units");
  Choice(label(Label19, "Label19", 1, 2265, 2925), " Recover Full Value ");
  Choice(label(Label19, "Label19", 2, 4260, 2925), " Recover Half with Delay ");
  Title(label(Label21, "Label21", 0, 600, 3300), "Unused");
  Choice(label(Label21, "Label21", 1, 4230, 3300), " No ");
  Choice(label(Label21, "Label21", 2, 4830, 3300), " Yes ");
  Title(label(Label22, "Label22", 0, 600, 3675), "Unused");
  Choice(label(Label22, "Label22", 1, 2400, 3675), " Standard");
  Choice(label(Label22, "Label22", 2, 3360, 3675), " Optional ", "New Experimental Rules");
  Label6 = Title(single("Label6", 5040, 3675), "unused");
  Text2 = box("Text2", 6840, 3675);
  Title(label(Label24, "Label24", 0, 600, 4050), "Sound Effects");
  Choice(label(Label24, "Label24", 1, 1800, 4050), " OFF ");
  Choice(label(Label24, "Label24", 2, 2520, 4050), " ON ");
  Label20 = Title(single("Label20", 600, 4425), "Unused");
  Text1 = box("Text1", 3720, 4425);
  Title(label(Label23, "Label23", 0, 600, 4800), "AI Bonus");
  Choice(label(Label23, "Label23", 1, 1800, 4800), "Hit/Kill", "Nothing Fancy !");
  Text3 = box("Text3", 2760, 4800);
  Choice(label(Label23, "Label23", 2, 3840, 4800), "Experience Bonus", "Takes longer for AI to do it's turn.");
  Text4 = box("Text4", 5280, 4800);
  Label26 = Title(single("Label26", 600, 5175), "Unused");
  Choice(label(Label25, "Label25", 0, 2895, 5175), " None ");
  Choice(label(Label25, "Label25", 1, 3840, 5175), " Limited ");
  Choice(label(Label25, "Label25", 2, 4800, 5175), " Full ");
  Label3 = Title(single("Label3", 5610, 5175), "Unused");
  Choice(label(Label33, "Label33", 0, 7875, 5175), " No ");
  Choice(label(Label33, "Label33", 1, 8385, 5175), " Yes ");
  Title(label(Label9, "Label9", 0, 600, 5550), "Unused");
  Choice(label(Label9, "Label9", 1, 2880, 5550), " Standard ");
  Choice(label(Label9, "Label9", 2, 3915, 5550), " Incremental ", "1 point replacements and 1 turn fuel per click.");
  Title(label(Label10, "Label10", 0, 600, 5925), "Unused");
  Choice(label(Label10, "Label10", 1, 2880, 5925), "choice 1");
  Choice(label(Label10, "Label10", 2, 4080, 5925), "choice 2");
  Choice(label(Label10, "Label10", 3, 5280, 5925), "choice 3");
  Title(label(Label28, "Label28", 0, 600, 6300), "Unused");
  Choice(label(Label28, "Label28", 1, 2880, 6300), "Yes");
  Choice(label(Label28, "Label28", 2, 4080, 6300), "No ");
  Title(label(Label29, "Label29", 0, 600, 6675), "Unused");
  Choice(label(Label29, "Label29", 1, 2880, 6675), "Yes");
  Choice(label(Label29, "Label29", 2, 4080, 6675), "No");
  Label27 = Choice(single("Label27", 600, 7050), " Save to Options File ");
  Label2 = Title(single("Label2", 3045, 7050), "Messages");
  // Title has just made it green; yellow sets the message text apart from the row titles.
  Label2->SetForeColor(vbYellow);
  Label30 = Choice(single("Label30", 8175, 7050), "Settings Saved");
  // Takes off the box that Choice drew, since this is a notice and not something to click.
  Label30->SetBorderStyle(0);
  // Eighteen rules separate the nineteen lines of controls: the first is at 600 twips, under the
  // line at 300, and the last at 600 + 375 * 17 = 6975, above the line at 7050. They are one pixel
  // long until Form_Load gives them their real ends.
  for (int i = 0; i <= 17; ++i) {
    LineControl* line = Add(Line1, "Line1", i, 0, 0, 1, 1);
    line->SetBorderColor(vbYellow);
    const int y = Pixels(600 + 375 * i);
    line->SetEnds(0, y, 1, y);
  }

  // The lines of the window, each left to right as the form places them. The places suit a narrow
  // font: in a wider one a title or choice ran under the control beside it, so each line keeps its
  // controls clear of one another.
  const std::vector<std::vector<Control*>> lines = {
      {Label1[0], Label1[1], Label1[2], Label11[0], Label11[1]},
      {Label4, Label5[0], Label5[1]},
      {Label8[0], Label8[1], Label8[2], Label8[3]},
      {Label12, Label13, Label14},
      {Label7[0], Label7[1], Label7[2]},
      {Label15, Label16[0], Label16[1], Label31[0], Label31[1], Label31[2], Label32[0], Label32[1], Label32[2]},
      {Label17[0], Label18[0], Label18[1], Label34[0], Label34[1], Label34[2], Label35[0], Label35[1], Label35[2]},
      {Label19[0], Label19[1], Label19[2]},
      {Label21[0], Label21[1], Label21[2]},
      {Label22[0], Label22[1], Label22[2], Label6, Text2},
      {Label24[0], Label24[1], Label24[2]},
      {Label20, Text1},
      {Label23[0], Label23[1], Text3, Label23[2], Text4},
      {Label26, Label25[0], Label25[1], Label25[2], Label3, Label33[0], Label33[1]},
      {Label9[0], Label9[1], Label9[2]},
      {Label10[0], Label10[1], Label10[2], Label10[3]},
      {Label28[0], Label28[1], Label28[2]},
      {Label29[0], Label29[1], Label29[2]},
      {Label27, Label2, Label30}};
  // The left edges are recorded before anything has been moved. ShowOptionChoices starts from them
  // each time, so repeated clicks cannot make the labels drift to the right.
  for (const std::vector<Control*>& line : lines) {
    std::vector<LinePlace> places;
    for (Control* control : line) places.push_back({control, control->Left()});
    lines_.push_back(std::move(places));
  }

  // The rows, each with the value its choices store, in the order the form lists them.
  AddRow({{Label1[1], Label1[2]}, {0, 1}, Get(Show_unspotted), Set(Show_unspotted)});
  AddRow({{Label11[0], Label11[1]}, {0, 1}, Get(AutoSave), Set(AutoSave)});
  AddRow({{Label5[0], Label5[1]}, {0, 1}, Get(Supply_Rules), Set(Supply_Rules), false, false},
         [this](int value) {
           // The fuel share of production only matters where there are supply rules.
           Label20->SetEnabled(value != 0);
           Text1->SetEnabled(value != 0);
         });
  AddRow({{Label8[1], Label8[2], Label8[3]}, {0, 1, 2}, Get(Prestige_Production), Set(Prestige_Production), true});
  AddRow({{Label13, Label14}, {0, 1}, Get(Naval_Transport), Set(Naval_Transport)});
  AddRow({{Label7[1], Label7[2]}, {0, 1}, Get(Leader_Command_Control), Set(Leader_Command_Control)});
  AddRow({{Label16[0], Label16[1]}, {0, 1}, Get(Weather_Rules), Set(Weather_Rules), true});
  AddRow({{Label31[1], Label31[2]}, {0, 1}, Get(Partisans), Set(Partisans)});
  AddRow({{Label32[1], Label32[2]}, {0, 1}, Get(New_Unit_Training), Set(New_Unit_Training)});
  AddRow({{Label18[0], Label18[1]}, {0, 1}, Get(Combat_Overruns), Set(Combat_Overruns)});
  AddRow({{Label34[1], Label34[2]}, {0, 1}, Get(RD_Opt), Set(RD_Opt)});
  AddRow({{Label35[1], Label35[2]}, {0, 1}, Get(unused_option), Set(unused_option), false, false});
  // The choices store 1 and 2 here, not 0 and 1: a click on the second one sets Disband_Option to
  // 2.
  AddRow({{Label19[1], Label19[2]}, {1, 2}, Get(Disband_Option), Set(Disband_Option)});
  AddRow({{Label21[1], Label21[2]}, {0, 1}, Get(aiWar), Set(aiWar)});
  // A click on either choice also writes the multiplier into Text2 again, replacing whatever was
  // typed there.
  AddRow({{Label22[1], Label22[2]}, {0, 1}, Get(Naval_Air_Rules), Set(Naval_Air_Rules)},
         [this](int) { Text2->SetText(PlainNumber(Naval_Speed_Multiplier)); });
  AddRow({{Label24[1], Label24[2]}, {0, 1}, Get(Sound_Effects), Set(Sound_Effects)});
  AddRow({{Label25[0], Label25[1], Label25[2]}, {0, 1, 2}, Get(Allied_Equipment_Purchase),
          Set(Allied_Equipment_Purchase), true});
  AddRow({{Label33[0], Label33[1]}, {0, 1}, Get(Lend_Lease), Set(Lend_Lease)});
  AddRow({{Label9[1], Label9[2]}, {0, 1}, Get(Replacement_Rule), Set(Replacement_Rule)});
  AddRow({{Label10[1], Label10[2], Label10[3]}, {0, 1, 2}, Get(Combat_System), Set(Combat_System), true});
  // In this row and the next "Yes" stores 0 and "No" stores 1, because the values follow the order
  // of the labels and not their wording.
  AddRow({{Label28[1], Label28[2]}, {0, 1}, Get(New_Unit_Placement), Set(New_Unit_Placement)});
  AddRow({{Label29[1], Label29[2]}, {0, 1}, Get(Rail_Movement_Rule), Set(Rail_Movement_Rule)});

  // Two texts of the window switch the display of units not spotted.
  Label2->Click = [this] {
    Show_unspotted = 1;
    ShowOptionChoices();
  };
  // These two clicks do not go through AddRow, so they set the option themselves and must call
  // ShowOptionChoices for the first row to show it.
  Label3->Click = [this] {
    Show_unspotted = 0;
    ShowOptionChoices();
  };
  Label27->Click = [this] { Label27_Click(); };
  // Turns bold while the pointer is over it; Form_MouseMove takes the bold off again once the
  // pointer is on the bare form.
  Label27->MouseMove = [this](int, int, float, float) { Label27->SetFontBold(true); };
  Text1->Change = [this] { Text1_Change(); };
  Text3->Change = [this] { Text3_Change(); };
  Text4->Change = [this] { Text4_Change(); };
}

// Adds a row and gives its choices their click handlers. `after` may be empty; it runs on a click
// alone, not when the window opens, and sees the option already changed. The row needs at least as
// many values as choices, since both are read with the same index.
void GameOptionsWindow::AddRow(ChoiceRow row, std::function<void(int)> after) {
  const size_t index = rows_.size();
  for (size_t k = 0; k < row.choices.size(); ++k) {
    // The handler keeps the row's index and not a reference, because rows_ may move its elements
    // as it grows. The index is the size before the row is added, so the row has to be appended by
    // this same call.
    row.choices[k]->Click = [this, index, k, after] {
      const int value = rows_[index].values[k];
      rows_[index].set(value);
      if (after) after(value);
      ShowOptionChoices();
    };
  }
  // The row is moved only after the loop, which still needs its list of choices.
  rows_.push_back(std::move(row));
}

void GameOptionsWindow::Form_Load() {
  LoadPicture(GamePath("\\graphics\\720x520.gif"));
  // Done before Text2 is filled, so the box shows a multiplier of at least 1.
  if (Naval_Speed_Multiplier <= 0) Naval_Speed_Multiplier = 1;
  ShowOptionChoices();
  // Filling a box can set off its Change handler just as typing does. The flag keeps the handlers
  // from showing a message about a stored value that is out of range.
  filling_ = true;
  Text1->SetText(PlainNumber(Fuel_Percentage));
  Text2->SetText(PlainNumber(Naval_Speed_Multiplier));
  Text3->SetText(OptionRealText(AI_Setting));
  Text4->SetText(PlainNumber(ai_experience_bonus));
  filling_ = false;
  if (Naval_Air_Rules == 0) {
    Label6->SetVisible(false);
    Text2->SetVisible(false);
  }
  // These are the values to compare with later. An option switched there and back again counts as
  // unchanged.
  naval_transport_at_open = Naval_Transport;
  naval_air_rules_at_open = Naval_Air_Rules;
  weather_rules_at_open = Weather_Rules;
  // A battle has no production, per-hex weather or wars of its own choosing.
  if (scenario_type == 0) {
    for (int i = 0; i <= 2; ++i) Label8[i]->SetEnabled(false);
    // Only " Yes " is shut off, so a battle can still be set to have no weather rules. In the
    // loops around this line the title is disabled together with its choices.
    Label16[1]->SetEnabled(false);
    for (int i = 0; i <= 2; ++i) Label21[i]->SetEnabled(false);
  }
  Label30->SetVisible(false);
  for (const auto& [i, line] : Line1) {
    (void)i;
    // On a background 720 pixels wide this leaves a margin of 7 pixels at both ends.
    line->SetX1(7);
    line->SetX2(713);
  }
}

// Brings the window in line with the options: first the colours and bold, then the positions. It
// has to run after any change to an option that a row shows, as nothing else repaints the choices.
void GameOptionsWindow::ShowOptionChoices() {
  for (const ChoiceRow& row : rows_) {
    const int value = row.get();
    bool matched = false;
    for (int stored : row.values) matched = matched || stored == value;
    // A value that no choice stores leaves the choices as they were shown, except in the rows where
    // it has a meaning of its own (advanced supply aside, the campaign's weather and the like).
    if (!matched && !row.unmatched_fades) continue;
    // With unmatched_fades set, a value that is not listed turns the whole row green: 5 against
    // the values 0, 1 and 2 equals none of them.
    for (size_t k = 0; k < row.choices.size(); ++k) Highlight(row.choices[k], row.values[k] == value);
  }
  // A value other than 0 or 1 leaves the box and its title as visible as they were.
  if (Naval_Air_Rules == 1) {
    Label6->SetVisible(true);
    Text2->SetVisible(true);
  } else if (Naval_Air_Rules == 0) {
    Label6->SetVisible(false);
    Text2->SetVisible(false);
  }
  // These two labels belong to no row, so their look is fixed here and does not depend on an
  // option. The boxes beside them hold the actual settings.
  Highlight(Label23[1], true);
  Highlight(Label23[2], false);
  // Bold text is wider: each choice is placed again just right of the one before it.
  for (const std::vector<LinePlace>& line : lines_)
    for (const LinePlace& place : line) place.control->SetLeft(place.left);
  // The first choice keeps its recorded place and the rest are chained to it. The order matters,
  // since each position is worked out from the label before it after that one has been moved: one
  // at 150 and 30 wide puts the next at 181.
  for (const ChoiceRow& row : rows_) {
    if (!row.placed_in_line) continue;
    for (size_t k = 1; k < row.choices.size(); ++k) {
      const Label* before = row.choices[k - 1];
      row.choices[k]->SetLeft(before->Left() + before->Width() + 1);
    }
  }
  // Must come last: the chaining above looks at one row at a time and can push a choice into the
  // title of the next row on the same line.
  KeepLinesClear();
}

// Goes along each line from left to right, so a control that is pushed also pushes those after it.
// Hidden controls count too, as visibility is not looked at.
void GameOptionsWindow::KeepLinesClear() {
  for (const std::vector<LinePlace>& line : lines_)
    for (size_t k = 1; k < line.size(); ++k) {
      const Control& before = *line[k - 1].control;
      Control& control = *line[k].control;
      // Moves a control to the right or not at all. After one at 100 that is 50 wide, a control at
      // 140 goes to 151, while one at 200 stays.
      control.SetLeft(std::max(control.Left(), before.Left() + before.Width() + 1));
    }
}

// Reads a whole number from a box. On success it stores the value, remembers the text and returns
// true; otherwise `value` is untouched and the caller must leave its option alone. An empty box
// counts as 0, which is accepted.
bool GameOptionsWindow::WholeNumberOf(TextBox* box, std::string& accepted, int16_t& value) {
  const std::string typed = box->Text();
  const double number = Val(typed);
  // The typed number is checked before it is made a 16-bit value, which would cut it to another one.
  if (number > -32769 && number < 32768) {
    // Rounding can still leave the range, hence the second check: 32767.4 becomes 32767 and is
    // taken, while 32767.5 passes the first check, rounds to the even 32768 and is refused. A half
    // goes to the even number, so 2.5 gives 2.
    const long long rounded = RoundHalfEven(number);
    if (rounded >= -32768 && rounded <= 32767) {
      // Keeps the text and not the number, so a later refusal brings back exactly what the player
      // had typed.
      accepted = typed;
      value = static_cast<int16_t>(rounded);
      return true;
    }
  }
  // While the window fills its boxes, the text is taken as the one to go back to, but false tells
  // the caller not to store a value.
  if (filling_) {
    accepted = typed;
    return false;
  }
  MsgBox("\"" + typed + "\" cannot be taken: this box takes numbers from -32768 to 32767.", vbOKOnly);
  box->SetText(accepted);
  return false;
}

void GameOptionsWindow::Text1_Change() {
  int16_t value = 0;
  if (!WholeNumberOf(Text1, text1_accepted_, value)) return;
  // A negative number is stored as 1, while 0 is kept as 0. The box is not rewritten, so it still
  // shows -5 when the option holds 1.
  Fuel_Percentage = value < 0 ? int16_t{1} : value;
}

void GameOptionsWindow::Text3_Change() {
  const std::string typed = Text3->Text();
  const double number = Val(typed);
  // The computer's factor multiplies production and experience: the options file and the saved games
  // hold it from 0 up, and refuse a negative one.
  if (number >= 0 && number <= std::numeric_limits<float>::max()) {
    // Unlike the other boxes this one keeps fractions. The upper limit tested above makes sure the
    // number fits a float before it is converted.
    text3_accepted_ = typed;
    AI_Setting = static_cast<float>(number);
    return;
  }
  // While filling, a stored factor outside the range is left as it is, and the text to go back to
  // is not changed either.
  if (filling_) return;
  MsgBox("\"" + typed + "\" cannot be taken: " +
             (number < 0 ? "the factor is never below 0." : "the number is too large for this box."),
         vbOKOnly);
  Text3->SetText(text3_accepted_);
}

void GameOptionsWindow::Text4_Change() {
  int16_t value = 0;
  // Negative numbers are stored as typed here, unlike in Text1_Change.
  if (WholeNumberOf(Text4, text4_accepted_, value)) ai_experience_bonus = value;
}

void GameOptionsWindow::Label27_Click() {
  // On failure SaveSettings has already told the player, so the "Settings Saved" notice is
  // skipped.
  if (!SaveSettings()) return;
  Label30->SetVisible(true);
  // The notice has to be drawn now, because the pause of one second that follows holds up normal
  // painting.
  Label30->Refresh();
  PauseMilliseconds(1000);
  Label30->SetVisible(false);
}

void GameOptionsWindow::Form_MouseMove(int, int, float x, float y) {
  // Over a control nothing changes; otherwise the save label could lose its bold while the pointer
  // is still on it.
  if (ControlAt(x, y)) return;
  Label27->SetFontBold(false);
}

// Carries out what the changed naval options need, whether or not the settings were saved to the
// file. The parameter is left alone, so closing is not cancelled here.
void GameOptionsWindow::Form_Unload(int&) {
  auto tell = [this](const std::string& text) {
    Label2->SetCaption(text);
    Label2->SetVisible(true);
    // Draws the message before the long work starts, which would otherwise keep it off the screen
    // until the end.
    Label2->Refresh();
  };
  // Before the first turn the naval tables are built when the game starts; only a game under way
  // needs them rebuilt for the new naval and air rules.
  if (turn > 0 && Naval_Air_Rules != naval_air_rules_at_open) {
    tell("Re-Loading Naval Transport units from File. Please wait.");
    RefreshNavalMoveValues();
  }
  // Unlike the step above, this one does not ask whether a game is under way. From 1 to 0 the
  // transports go back to their pools; from 0 to 1 their counts are cleared; other changes need
  // nothing.
  if (Naval_Transport != naval_transport_at_open) {
    if (naval_transport_at_open == 1 && Naval_Transport == 0) {
      tell("Changing Naval Naval Transport units. Please wait.");
      ReturnNavalTransportsToPools();
    } else if (naval_transport_at_open == 0 && Naval_Transport == 1) {
      ClearNavalTransportCounts();
    }
  }
  // The same lower limit as in Form_Load, applied again after the tables may have been rebuilt, so
  // the game goes on with a multiplier of at least 1.
  if (Naval_Speed_Multiplier <= 0) Naval_Speed_Multiplier = 1;
}

// Writes the options file and, if weather has been switched on since the window opened, builds the
// weather at once. Returns whether the file was written; the weather step has no part in the
// result.
bool GameOptionsWindow::SaveSettings() {
  // A failed write keeps the values in memory and tells the player; the old file stays as it was.
  const std::string failure = WriteOptionsFile();
  if (!failure.empty()) MsgBox(failure, vbOKOnly);
  // Without a loaded map there is no grid to rebuild: the weather phase fills it when a game starts.
  const bool map_loaded = !terrain_map.empty();
  // This runs even if the write failed, because the new rule is in force in memory either way.
  // Switching weather off leaves the grid alone.
  if (Weather_Rules != weather_rules_at_open && Weather_Rules == 1 && map_loaded) {
    // The grid must have the size of the current map before the weather phase fills it.
    weather_map.Redim(map_max_x, map_max_y);
    RunWeatherPhase();
  }
  return failure.empty();
}
