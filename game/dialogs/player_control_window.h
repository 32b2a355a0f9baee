#pragma once
// The player control window "A I Options": for each side (coalition) and nation (country) of the
// loaded game, whether a person at this computer or the computer plays it, and for each nation who is
// its political leader, strategic commander and tactical commander. At the start of a game it also
// offers play by e-mail and a history log. Always shown modally.

#include <cstdint>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/frame.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"
#include "platform/runtime/vb_table.h"

class PlayerControlWindow : public Form {
 public:
  PlayerControlWindow();

  // Controls.
  ControlArray<Label> Label1;         // the titles "Coalitions" and "Countries"
  ListBox* List1;                     // the coalitions: one row a side, with its mark
  ListBox* List2;                     // the countries of the chosen coalition, with their marks
  ControlArray<Label> Label2;         // under the coalitions: "Human" (0), "AI" (1)
  ControlArray<Label> Label3;         // under the countries: " Human " (0), "AI" (1), "All AI" (2)
  Frame* Frame1;                      // the settings of the shown country; captioned with its name
  ControlArray<Frame> Frame3;         // political leader (0), strategic commander (1), tactical command (2)
  ControlArray<Label> Frame3Line;     // the line saying what each of the three decides
  ControlArray<OptionButton> Option1; // political leader: "Human" (0), "AI" (1)
  ControlArray<OptionButton> Option2; // strategic commander: "Human" (0), "AI" (1)
  ControlArray<OptionButton> Option3; // tactical command: all human (0), all computer (1), core human (2)
  Label* Label5;                      // " Play by Email " (only before the first turn)
  Label* Label6;                      // " History File " (only before the first turn)
  ControlArray<Label> Label7;         // "Click me for Help" (no action)
  Label* Label4;                      // "Done"

  // The side chosen in the coalition list; 0 none.
  int16_t selected_side = 0;
  // The nation whose values the settings frame shows.
  int16_t selected_nation = 0;
  // Element k (from 1): the nation of country row k; element 0: the row count of a side's list.
  VbTable<int16_t> country_rows;

  // At the start of a game hands each nation's flags to whoever plays its side, fills both lists and
  // chooses the side to move.
  void Form_Load() override;
  // Normalises the computer's postures for the new choices.
  void Form_Unload(int& cancel) override;
  // The pointer over the background makes the choices and "Done" normal again, the current choices too.
  void Form_MouseMove(int button, int shift, float x, float y) override;

  // Fills the coalition list, and the country list with every nation in play.
  void LoadLists();
  // Shows the values of selected_nation in the settings frame (the argument is not used).
  void uFrame1(int16_t nx);
  // One row a side: its name and mark, or the coalition its nation joined.
  void FillCoalitionList();
  // The nations of a side in the country list; the first is chosen when there are several.
  void FillSideCountryList(int side);

  // A coalition chosen: its countries are listed (a side whose nation joined another coalition leads
  // to that coalition).
  void List1_Click();
  // A country chosen: its settings are shown, and its coalition is chosen when it is another.
  void List2_Click();
  // "Human" or "AI" for the chosen coalition and all its countries.
  void Label2_Click(int index);
  // " Human ", "AI" or "All AI" for the shown country.
  void Label3_Click(int index);
  // Political leader of the shown country.
  void Option1_Click(int index);
  // Strategic commander of the shown country.
  void Option2_Click(int index);
  // Tactical command of the shown country.
  void Option3_Click(int index);
  // "Done": closes the window.
  void Label4_Click();
  // " Play by Email ": the game's saves become e-mail turns; closes the window.
  void Label5_Click();
  // " History File ": the save window names and creates the game's history log.
  void Label6_Click();

 private:
  // Bolds the first label as the current choice and unbolds the second.
  void BoldChoice(Label* chosen, Label* other);
  // The list row holding a nation in the country list, -1 for none.
  int CountryRowOf(int nation) const;
  // A redirection of the coalition choice is running: it is not redirected again.
  bool redirecting_ = false;
  // The choices and "Done", bold while the pointer is over them; a choice's bold also marks the current
  // one, kept while the pointer passes over the others.
  HoverBold hover_bold_;
};

// The player control window's one instance.
inline FormHandle<PlayerControlWindow> Form2;
