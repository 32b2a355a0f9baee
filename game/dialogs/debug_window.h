#pragma once
// The debug and scenario-editing window `Form11` ("Debug Testing Etc"): a nation's points and stocks,
// its computer purchase mode, the date and turn, the free-purchase switch; finding an objective,
// resetting movement and fire, reloading the map, building and clearing the command groups, the
// order-of-battle listing, the check of the unit data, the export as a new scenario, a new supply city
// and the unit editor. While it is loaded the main map's mouse moves write their hex read-out into it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

class DebugWindow : public Form {
 public:
  DebugWindow();

  // ---- Controls ----
  Label* Label10;          // "Country": the name of the nation shown
  ListBox* List1;          // the nations in play
  std::vector<int16_t> nation_rows;  // List1 row -> nation
  TextBox* Text7;          // the shown nation's name
  Label* Label22;          // "AI "
  TextBox* Text12;         // the nation's computer purchase mode
  CommandButton* Command3; // "Save": stores the purchase mode
  Label* Label1;           // "Production now"
  TextBox* Text1;          // the nation's (or side's) points
  Label* Label19;          // "Production per Turn"
  TextBox* Text10;         // shown only
  Label* Label16;          // "Current Fuel Res"
  TextBox* Text8;          // fuel stock
  Label* Label17;          // "Current Ammo Res"
  TextBox* Text9;          // ammunition stock
  Label* Label4;           // "Month (1-12)"
  TextBox* Text2;          // month
  Label* Label5;           // "Day"
  TextBox* Text3;          // day
  Label* Label6;           // "Year"
  TextBox* Text4;          // year
  Label* Label7;           // "Turn"
  TextBox* Text5;          // turn: a whole number from 1 to the last turn is taken at once
  Label* Label8;           // "Free Setup Mode"
  CommandButton* Command1; // the free-purchase switch
  Label* Label3;           // the hex under the mouse: links, route value, supply, land mass, sight and zones
  Label* Label12;          // the objective of the hex under the mouse
  Label* Label14;          // "objective number"
  TextBox* Text11;         // the objective to find
  CommandButton* Command2; // "Find"
  CommandButton* Command4; // "Reset Movement/Combat"
  CommandButton* Command5; // "Load Map Data from Map File"
  CommandButton* Command6; // "Assign Commanders"
  CommandButton* Command7; // "Clear Groups"
  CommandButton* Command8; // "Sort OOB"
  Label* Label20;          // " Save as New Scenario ": shows the name box
  Label* Label11;          // "New Scenario Name"
  TextBox* Text6;          // the new scenario's name
  ControlArray<Label> Label21;  // " save " (0) and " cancel " (1) of the name box
  Label* Label18;          // " Save Changes "
  Label* Label9;           // " Unit Editor ! "
  Label* Label13;          // " Ceate New Supply City ! "
  Label* Label15;          // " Verify Unit Data "
  Label* Label2;           // " Save and Close "

  // The nation whose values the window shows and edits.
  int16_t nation = 0;

  // ---- Public procedures ----
  // Stores the typed points, stocks and date; a number too large for its value refuses the whole
  // storing with a message naming the box. True when the values were stored.
  bool SaveStuff();
  // Checks and repairs the units against the hex stacks (the game's unit check).
  void ValidateUnits();
  // Shows the values of `nation`.
  void nxData();
  // Rebuilds both hex stacks from the unit table.
  void ReDeploy();
  // Rewrites the main window's date line; the last year moves up to the date's year.
  void ChangeDate();
  // Exports the running game as the scenario `name`.
  void CreateScn(const std::string& name);

  // ---- Events ----
  void Form_Load() override;
  void Form_Unload(int& cancel) override;  // the debug mode ends
  void Form_MouseMove(int button, int shift, float x, float y) override;  // command labels normal weight
  void List1_Click();    // a nation chosen
  void Text5_Change();   // the turn box
  void Command1_Click(); // free purchase on or off
  void Command2_Click(); // Find
  void Command3_Click(); // the purchase mode
  void Command4_Click(); // Reset Movement/Combat
  void Command5_Click(); // Load Map Data from Map File
  void Command6_Click(); // Assign Commanders
  void Command7_Click(); // Clear Groups
  void Command8_Click(); // Sort OOB
  void Label2_Click();   // Save and Close
  void Label9_Click();   // Unit Editor
  void Label13_Click();  // Create New Supply City
  void Label15_Click();  // Verify Unit Data
  void Label18_Click();  // Save Changes
  void Label20_Click();  // Save as New Scenario: the name box
  void Label21_Click(int index);  // save (0) or cancel (1) of the name box

 private:
  void ShowNameBox(bool shown);
  HoverBold hover_bold_;  // the command labels, bold while the pointer is over them
};

// The debug window's one instance.
inline FormHandle<DebugWindow> Form11;
