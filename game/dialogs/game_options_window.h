#pragma once
// The Game Options window "Game Options": the options as rows of clickable choices and four number
// boxes. A click changes its option at once; " Save to Options File " writes them all to the options
// file; closing the window during a game converts the naval transports when their rule changed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/line_control.h"
#include "platform/forms/text_box.h"

class GameOptionsWindow : public Form {
 public:
  GameOptionsWindow();

  // Controls, row by row from the top; index 0 of a labelled row is its title.
  ControlArray<Label> Label1;   // "Show Unspotted Units ?": " No ", " Yes "
  ControlArray<Label> Label11;  // " AutoSave OFF ", " Auto Save ON "
  Label* Label4;                // "Supply Rules"
  ControlArray<Label> Label5;   // supply: " None ", "Standard"
  ControlArray<Label> Label8;   // production: "choice 1", "choice 2", "Choice 3"
  Label* Label12;               // "Naval/Air Transport"
  Label* Label13;               // naval transport " Standard"
  Label* Label14;               // naval transport " Stay on Map "
  ControlArray<Label> Label7;   // "Leader Cmd Control": "NO", "YES"
  Label* Label15;               // "Weather Rules"
  ControlArray<Label> Label16;  // weather: " No ", " Yes "
  ControlArray<Label> Label31;  // "Partisans ?": " No ", " Yes "
  ControlArray<Label> Label32;  // new unit training: " No ", " Yes "
  ControlArray<Label> Label17;  // "Over Runs"
  ControlArray<Label> Label18;  // overruns: " No ", " Yes "
  ControlArray<Label> Label34;  // research: "No ", "Yes"
  ControlArray<Label> Label35;  // the spare switch: "No", "Yes"
  ControlArray<Label> Label19;  // "Dis-Banding Units": " Recover Full Value ", " Recover Half with Delay "
  ControlArray<Label> Label21;  // computer wars: " No ", " Yes "
  ControlArray<Label> Label22;  // naval and air rules: " Standard", " Optional "
  Label* Label6;                // "unused": title of the naval speed box
  TextBox* Text2;               // the naval speed multiplier (shown only)
  ControlArray<Label> Label24;  // "Sound Effects": " OFF ", " ON "
  Label* Label20;               // title of the fuel percentage box
  TextBox* Text1;               // the fuel percentage of production
  ControlArray<Label> Label23;  // "AI Bonus": "Hit/Kill", "Experience Bonus"
  TextBox* Text3;               // the computer's factor
  TextBox* Text4;               // the computer's experience bonus
  Label* Label26;               // title of the allied equipment row
  ControlArray<Label> Label25;  // allied equipment: " None ", " Limited ", " Full "
  Label* Label3;                // title of the lend lease row (a click hides unspotted units)
  ControlArray<Label> Label33;  // lend lease: " No ", " Yes "
  ControlArray<Label> Label9;   // replacements: " Standard ", " Incremental "
  ControlArray<Label> Label10;  // combat system: "choice 1", "choice 2", "choice 3"
  ControlArray<Label> Label28;  // new unit placement: "Yes", "No "
  ControlArray<Label> Label29;  // rail movement: "Yes", "No"
  Label* Label27;               // " Save to Options File "
  Label* Label2;                // the message line (a click shows unspotted units)
  Label* Label30;               // "Settings Saved"
  ControlArray<LineControl> Line1;  // the eighteen lines between the rows

  // Shows the current options, fills the boxes and remembers the rules that closing compares.
  void Form_Load() override;
  // Converts the naval transports, or rebuilds the naval tables, when their rules changed.
  void Form_Unload(int& cancel) override;
  // The pointer over the background makes the save label normal again.
  void Form_MouseMove(int button, int shift, float x, float y) override;

  // Writes the options file from the option globals; when the weather rules were switched to the
  // per-hex weather grid since the window was opened, rebuilds that grid for the loaded map. A write
  // that fails is told to the player and gives false.
  bool SaveSettings();
  // Shows the current choice of each row yellow and bold and the others green, and places the choices.
  void ShowOptionChoices();

  // " Save to Options File ": saves and, when the file was written, says so for a second.
  void Label27_Click();
  // The fuel percentage box.
  void Text1_Change();
  // The computer's factor box.
  void Text3_Change();
  // The computer's experience bonus box.
  void Text4_Change();

  // The weather rules when the window was last opened (0 while it has not been opened in this run).
  static inline int16_t weather_rules_at_open = 0;
  // The naval transport rule when the window was last opened.
  static inline int16_t naval_transport_at_open = 0;
  // The naval and air rules when the window was last opened.
  static inline int16_t naval_air_rules_at_open = 0;

 private:
  // One row of choices: its labels, the value each stores and the option they set.
  struct ChoiceRow {
    std::vector<Label*> choices;
    std::vector<int> values;
    std::function<int()> get;
    std::function<void(int)> set;
    bool unmatched_fades = false;  // a value no choice stores shows every choice green
    bool placed_in_line = true;    // each choice starts just right of the one before
  };
  // Adds a row and wires its choices' clicks; `after` runs after the option was set.
  void AddRow(ChoiceRow row, std::function<void(int)> after = nullptr);
  // Starts each control of a line of the window clear of the one before it (one pixel right of its
  // right edge) wherever its place would put it over that control.
  void KeepLinesClear();
  // A box's typed number as a 16-bit whole number, or nothing when it is out of range (the box gets
  // its last accepted text back and the player is told).
  bool WholeNumberOf(TextBox* box, std::string& accepted, int16_t& value);

  std::vector<ChoiceRow> rows_;
  // One line of the window, left to right: its controls and the left each is placed at.
  struct LinePlace {
    Control* control;
    int left;
  };
  std::vector<std::vector<LinePlace>> lines_;
  std::string text1_accepted_, text3_accepted_, text4_accepted_;  // each box's last accepted text
  bool filling_ = false;  // the window itself is filling the boxes
};

// The Game Options window's one instance.
inline FormHandle<GameOptionsWindow> Form14;
