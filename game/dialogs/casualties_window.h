#pragma once
// The casualties window `Form3` ("Casualties"): the strength factors and units lost by the first two
// sides in each of 18 unit categories, the factors lost by one chosen nation beside its name and flag,
// and the units the side to move lost while the others moved (from its loss log); a click on a lost
// unit shows the hex where it fell. It is shown modally and changes no game data.

#include <cstdint>
#include <vector>

#include "game/dialogs/casualty_report.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"

class CasualtiesWindow : public Form {
 public:
  CasualtiesWindow();

  ControlArray<Label> Label1;  // the row captions: the 18 categories, then "Totals"
  ControlArray<Label> Label2;  // side 1: its name (0), the categories (1..18), the totals (19)
  ControlArray<Label> Label3;  // side 2, laid out as Label2
  Label* Label5;               // "Factors  (Units)" under the side columns
  ControlArray<Label> Label8;  // the chosen nation's factors lost: the categories (0..17), the total (18)
  Label* Label7;               // the chosen nation's name
  Label* Label4;               // the frame of its flag
  ListBox* List2;              // the nations in play: chooses the nation
  std::vector<int16_t> nation_rows;  // List2 row -> nation
  ListBox* List1;              // the side to move's units lost while the others moved

  // The nation whose losses the panel shows.
  int16_t nation = 0;
  // Per loss-list line (from 1) the hex where the unit fell.
  std::vector<LossLine> loss_hexes;

  // Sums the side columns, chooses the nation, and reads the side to move's loss log.
  void Form_Load() override;
  // A nation chosen: its name, flag and losses.
  void List2_Click();
  // A lost unit clicked: its hex is shown on the maps.
  void List1_Click();
  // Fills the nation column with `n`'s factors lost per category and their sum.
  void ShowNationLosses(int16_t n);
  // The chosen nation's name and flag.
  void ShowNationFlag();

 private:
  // Fills one side column from the side tables.
  void ShowSideColumn(ControlArray<Label>& column, int side);
};

// The casualties window's one instance.
inline FormHandle<CasualtiesWindow> Form3;
