#pragma once
// The objectives window `Form17`. With dialog_kind 1 when it loads it is the objectives and income
// report of one nation at a time: its flag and name, a panel of objective counts, production, stocks
// and budgets, and a list of either its objectives (Detail) or who holds its home objectives and what
// its holdings yield (Summary); a click on a Detail line shows that objective's hex on the map, and
// "Sue for Peace" offers peace to a reported nation at war with the acting one. With
// dialog_kind 2 it is the short note for new players that the start window's "New Player-Help" opens.

#include <cstdint>
#include <vector>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/text_box.h"

// The modes of the window, chosen by dialog_kind at its load.
inline constexpr int16_t kObjectiveReportMode = 1;
inline constexpr int16_t kNewPlayerHelpMode = 2;

class ObjectivesWindow : public Form {
 public:
  ObjectivesWindow();

  Label* Label1;                // help mode only: the note for new players (yellow)
  Label* Label7;                // the reported nation's name (green, bold)
  Label* Label4;                // where the flag is drawn; hidden after the load
  TextBox* Text1;               // the reported nation's name
  ListBox* List2;               // the nations in play: picks the reported nation
  std::vector<int16_t> nation_rows;  // List2 row -> nation
  ControlArray<Label> Label9;   // "Detail" (0) and "Summary" (1): the list's mode, the chosen one bold
  ListBox* List1;               // the Detail or Summary lines
  ControlArray<Label> Label5;   // the panel's captions (0 its heading)
  ControlArray<Label> Label6;   // the panel's values
  ControlArray<Label> Label2;   // the budget lines: "Naval Budget", "Air Budget", "Reserves", production, "R/D"
  Label* Label10;               // "Sue for Peace": shown while the reported nation is at war with the acting one

  // The nation reported on: current_nation at each load in report mode, then the nation list's choice.
  inline static int16_t report_nation = 0;
  // 0 Detail, 1 Summary: set only by the Detail and Summary labels, kept across loads.
  inline static int16_t list_mode = 0;

  // Lays the window out as the report (dialog_kind 1) or as the note for new players (2).
  void Form_Load() override;
  // In the note for new players, Escape closes the window.
  void Form_KeyDown(int& keycode, int shift) override;
  // Gives dialog_kind back so that later game messages show again.
  void Form_Unload(int& cancel) override;
  // The reported nation's name, and its flag drawn by the flag box.
  void DrawNationFlag();
  // Fills the panel: objective counts, production, stocks, and the budgets under the production rules.
  void ShowProductionSummary();
  // Fills List1 with the reported nation's objectives, one a line.
  void ShowObjectiveDetails();
  // Fills List1 with who holds the reported nation's home objectives and the income of its holdings.
  void ShowIncomeSummary();
  // Detail (0) or Summary (1) chosen: the list and the panel are filled again.
  void Label9_Click(int index);
  // A Detail line clicked: the main map shows that objective's hex.
  void List1_Click();
  // A nation chosen: it becomes the reported nation.
  void List2_Click();
  // Shows "Sue for Peace" while the reported nation is at war with current_nation and a person plays
  // current_side; hides it otherwise.
  void ShowSueForPeace();
  // "Sue for Peace": the acting nation sues the reported one in the peace negotiations window (modal).
  void Label10_Click();

  // The mode the window was loaded in.
  int16_t Mode() const { return mode_; }
  // True while List1 holds Detail lines.
  bool ShowsDetail() const { return shows_detail_; }

 private:
  int16_t mode_ = 0;
  bool shows_detail_ = false;
};

// The objectives window's one instance.
inline FormHandle<ObjectivesWindow> Form17;
