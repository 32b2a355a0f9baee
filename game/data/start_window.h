#pragma once
// The start window "Start": the game's first window. Its first load reads the hex geometry, the
// interface pictures, the reference tables and the options; it lists scenarios, campaign scenarios,
// saved games and e-mail turns, shows the chosen file's description, and opens it.

#include <string>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

// Kind of file listed: "scn", "sav" or "eml" ("cam" only while a campaign list is being built).
extern std::string start_list_kind;
// Name of the file chosen in the start window's list ("" while none is chosen).
extern std::string start_list_file;

class StartWindow : public Form {
 public:
  StartWindow();

  // Controls.
  ListBox* List1;      // the sorted list of file names
  Label* Label1;       // "Optional Rules": the game options window
  Label* Label2;       // the version caption
  Label* Label3;       // " Messages": the message line
  ControlArray<Label> Label4;  // the six lines of the chosen file's description
  Label* Label5;       // "Battles": lists the battle scenarios
  Label* Label6;       // "Campaigns": lists the scenarios of the campaign folder
  Label* Label7;       // " Saved": lists the saved games
  Label* Label8;       // " Open ": opens the chosen file
  Label* Label9;       // " Quit ": ends the program
  Label* Label10;      // " Credits ": the credits window
  Label* Label11;      // " Email Moves": lists the e-mail turns
  Label* Label12;      // "New Player-Help": the objectives window in its help mode

  // The start-up sequence.
  void Form_Load() override;
  // The pointer over the background makes the command labels' text normal again.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // "Optional Rules": shows the game options window.
  void Label1_Click();
  // "Battles": lists the battle scenarios.
  void Label5_Click();
  // "Campaigns": lists the scenarios of the campaign folder.
  void Label6_Click();
  // " Saved": lists the saved games.
  void Label7_Click();
  // " Open ": opens the chosen file and leads to its first turn.
  void Label8_Click();
  // " Quit ": frees every drawing surface and table and ends the program.
  void Label9_Click();
  // " Credits ": shows the credits window until a key or a click closes it.
  void Label10_Click();
  // " Email Moves": lists the e-mail turns.
  void Label11_Click();
  // "New Player-Help": shows the objectives window in its help mode.
  void Label12_Click();
  // A pick in the list: chooses the file and shows its description.
  void List1_Click();
  // Clears the message line and hides the description lines.
  void HideLabels();
  // Fills the list with the files of start_list_kind.
  void ListFiles();

  // Reads the reference tables of the game folder at the first start.
  void BasicArrays();
  // Builds the equipment file of the current set from the foreign equipment file.
  void Create_New_Efile();
  // Reads the options file once per run (defaults when it is missing) and reports a damaged one.
  void LoadOptions();
  // Re-creates the equipment buffer (words 0..45) and the sides' two transport records, all zero.
  void BuildAirNavTranArrays();
  // Starts the scenario file of scenario_folder (or of the campaign folder): its nations, map set, order
  // of battle, relations and objectives. Every file is read and checked before any table changes; a
  // missing scenario ("File Not found") or a damaged file is shown and gives false.
  bool Start_Scenario(const std::string& file_name);
  // Relations, wars and alliances between the nations, from the scenario's relations file or its sides.
  void load_nMod();
  // Puts the nations in name order after a game is opened.
  void PurgeNations();
  // Makes "\bomb.dat" anew, empty, and keeps it open as file 15 for the game.
  void BombFile();
  // Makes "\weather.dat" anew with a zero byte for every hex and keeps it open as file 13.
  void BuildWeatherFile();
  // Reads the map set of map_file into the map tables; a fault throws DataFileError and changes nothing.
  // It needs nothing of the window, so the debug window reloads the map without opening the start window.
  static void load_map();
  // Completes the objective and airfield tables and turns production figures into factors per objective.
  void ObjectiveTable();
  // Reads the order of battle oob_file into the side, nation and unit tables; a fault throws
  // DataFileError and changes nothing.
  void load_ob();
  // Reads a saved game or e-mail turn into the game tables.
  void LoadSavedGame(const std::string& path);
  // Ends the scenario: judges each side by the objectives held (in a world game the whole world's, not the
  // loaded window's) and shows its result (": Major victory", ": Minor Victory" or ": Loss") in the
  // message window, one side after the other. It needs nothing
  // of the window, so the turn loop calls it without loading the start window again.
  static void VictoryStep();

 private:
  // Shows a text in the message line.
  void ShowMessageLine(const std::string& text);
  // Opens the chosen e-mail turn and ends its turn at once, so that the next side plays.
  bool OpenEmailTurn();
  // Starts the chosen scenario up to its deployment (ended at once when the computer plays every side);
  // false when it stopped (a world without its file, a scenario that could not be read).
  bool OpenScenario();
  // Opens the chosen saved game where it was left; a save made while no side was to move (between two
  // turns, or the neutral side's as turn 1 began) goes on to the next side's turn.
  bool OpenSavedGame();
  // Ends the turn of the game just read at once, and play goes on with the next side.
  void EndTheOpenedTurn();
  // After an opening failed: whatever of the game it had opened is closed (the map window with the game's
  // other windows, files and tables), and the start window shows again.
  void AbandonOpening();
  // Gives the pointer back and closes the start window, the last step of every opening.
  void FinishOpening();
  // Shows the main map window in this window's place: this one steps aside first, so that the map is not
  // opened behind it while the opening goes on (it closes once the opening is done).
  void ShowMapWindowInPlace();

  // The commands, bold while the pointer is over them (the help command is not).
  HoverBold hover_bold_;
};

// The start window's one instance.
inline FormHandle<StartWindow> Form4;
