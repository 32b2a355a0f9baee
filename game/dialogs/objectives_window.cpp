#include "game/dialogs/objectives_window.h"

#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/nations_file.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/dialogs/objective_report.h"
#include "game/dialogs/peace_window.h"
#include "game/movement/hex_queries.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

namespace {

// Design size of the window in twips (the note keeps it; the report sizes its inner area to 720 x 520).
constexpr int kDesignWidthTwips = 10800;
constexpr int kDesignHeightTwips = 7800;
constexpr int kReportWidth = 720;
constexpr int kReportHeight = 520;
// The detail list stops this far short of the window's right edge.
constexpr int kDetailRightMargin = 12;
// The size of the lines' fixed-pitch font, in points.
constexpr double kDetailFontSize = 7;
constexpr int32_t kYellow = 0x0000FFFF;
constexpr int32_t kGreen = 0x0000FF00;
constexpr int32_t kDarkYellow = 0x0000C0C0;
constexpr int32_t kBlack = 0;
constexpr int kFlagWidth = 21;
constexpr int kFlagHeight = 14;
constexpr int kWorldMap = 2;

// The panel's captions, Label5(0) to Label5(9).
const char* const kPanelCaptions[] = {"Objectives",    "Primary Start",     "Primary Current", "Secondary Start",
                                      "Secondary Current", "Current Prod Value", "Fuel Reserves",   "Ammo Reserves",
                                      "Oil Resources", "Oil Resource Current"};
// For value label Label6(k): its top in twips; its caption is Label5(k + 1).
const int kPanelTops[] = {2040, 3000, 2280, 3240, 3840, 4080, 4320, 2520, 3480};
// The budget lines Label2(0..4): design captions and tops in twips.
const char* const kBudgetCaptions[] = {"Naval Budget", "Air Budget", "Reserves", "Current Production", "R/D"};
const int kBudgetTops[] = {5160, 5520, 5880, 4800, 6240};

// The note for new players, one line each.
const char* const kHelpNote[] = {
    "Auerstadt would be the best scenario to start.",
    " (It is the only one I have ready ! (At the time this was written.)",
    "The default AI settings - Human(You) will play France.",
    "The AI will control every body else. Just click 'done' on the AI screen. Welcome, and good hunting!",
    "The game is still growing: new rules, windows and scenarios are added as they are finished.",
    " By the time you read this there will probably be a new and improved version.",
    "The help texts in the game folder explain the rules and the keys in full.",
    "Click the help (top left) button after the game starts for key info.",
};

int Px(int twips) { return TwipsToPixels(twips); }
bool IsNation(int n) { return n >= 1 && n <= nation_count && !NationRecord.name.empty(); }

// A value of the panel in signed-space form, fractions with their decimals.
std::string SignedValue(float value) {
  return value >= 0 ? " " + OptionRealText(value) : OptionRealText(value);
}

}  // namespace

ObjectivesWindow::ObjectivesWindow() {
  SetCaption("Objectives");
  SetBackColor(kBlack);
  SetAutoRedraw(true);
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, kDesignWidthTwips, kDesignHeightTwips);
  Label1 = Add<Label>("Label1", Px(480), Px(480), 600, 20);
  Label1->SetCaption("Help");
  Label1->SetForeColor(kYellow);
  Label1->SetBackStyle(0);
  Label1->SetAutoSize(true);
  Label7 = Add<Label>("Label7", Px(3960), Px(240), 200, 16);
  Label7->SetCaption("Nation");
  Label7->SetForeColor(kGreen);
  Label7->SetFontBold(true);
  Label7->SetBackStyle(0);
  Label4 = Add<Label>("Label4", Px(3000), Px(480), kFlagWidth + 4, kFlagHeight + 4);
  Label4->SetBorderStyle(1);
  Label4->SetBackStyle(0);
  Label4->SetCaption("");
  Text1 = Add<TextBox>("Text1", Px(3360), Px(480), 180, 21);
  List2 = Add<ListBox>("List2", Px(3360), Px(840), Px(3855), Px(1035));
  for (int k = 0; k < 2; ++k) {
    Label* label = Add(Label9, "Label9", k, Px(k == 0 ? 6360 : 7080), Px(480), 60, 16);
    label->SetCaption(k == 0 ? "Detail" : "Summary");
    label->SetForeColor(kDarkYellow);
    label->SetBackStyle(0);
    label->Click = [this, k] { Label9_Click(k); };
  }
  // The detail lines name the owner, its side and the home nation: the list reaches almost to the
  // window's right edge so that they read whole.
  List1 = Add<ListBox>("List1", Px(3360), Px(2040), kReportWidth - Px(3360) - kDetailRightMargin, Px(5130));
  // The detail lines pad their numbers with blanks into columns: they line up only where every
  // character takes the same width. Such a font is wider: a point smaller, the lines still read whole.
  List1->SetFixedPitchFont();
  List1->SetFontSize(kDetailFontSize);
  Label* heading = Add(Label5, "Label5", 0, 16, Px(1800), 180, 16);
  heading->SetCaption(kPanelCaptions[0]);
  heading->SetForeColor(kGreen);
  heading->SetFontBold(true);
  heading->SetBackStyle(0);
  for (int k = 0; k <= 8; ++k) {
    Label* value = Add(Label6, "Label6", k, 16, Px(kPanelTops[k]), 56, 16);
    value->SetCaption("number");
    value->SetForeColor(kGreen);
    value->SetBackStyle(0);
    Label* caption = Add(Label5, "Label5", k + 1, 76, Px(kPanelTops[k]), 130, 16);
    caption->SetCaption(kPanelCaptions[k + 1]);
    caption->SetForeColor(kGreen);
    caption->SetBackStyle(0);
  }
  for (int k = 0; k <= 4; ++k) {
    Label* budget = Add(Label2, "Label2", k, Px(360), Px(kBudgetTops[k]), 190, 16);
    budget->SetCaption(kBudgetCaptions[k]);
    budget->SetForeColor(kYellow);
    budget->SetBackStyle(0);
  }
  // Beside the nation list, not over it.
  Label10 = Add<Label>("Label10", Px(3360) + Px(3855) + 8, Px(1200), 120, 20);
  Label10->SetCaption("Sue for Peace");
  Label10->SetForeColor(kYellow);
  Label10->SetFontBold(true);
  Label10->SetBackStyle(0);
  Label10->SetVisible(false);
  Label10->Click = [this] { Label10_Click(); };
  List1->Click = [this] { List1_Click(); };
  List2->Click = [this] { List2_Click(); };
}

void ObjectivesWindow::Form_Load() {
  mode_ = dialog_kind;
  SetKeyPreview(true);
  if (mode_ == kNewPlayerHelpMode) {
    for (Control* control : Controls()) control->SetVisible(control == Label1);
    SetCaption("Help");
    std::string note;
    for (const char* line : kHelpNote) note += (note.empty() ? "" : "\r") + std::string(line);
    Label1->SetCaption(note);
    return;
  }
  if (mode_ != kObjectiveReportMode) return;
  Label1->SetVisible(false);
  SetCaption("Objective Screen");
  // The inner area exactly the picture's.
  SetInnerSize(kReportWidth, kReportHeight);
  LoadBackgroundPicture(*this, GamePath("\\graphics\\720x520.gif"));
  if (Form1.Loaded()) Form1->SetCaption("Objective Reports");
  report_nation = current_nation;
  Text1->SetText(IsNation(report_nation) ? NationRecord.name(report_nation) : std::string());
  Label4->SetVisible(false);
  DrawNationFlag();
  ShowProductionSummary();
  ShowIncomeSummary();
  nation_rows = FillNationList(*List2);
  ShowSueForPeace();
}

void ObjectivesWindow::Form_KeyDown(int& keycode, int shift) {
  (void)shift;
  if (mode_ == kNewPlayerHelpMode && keycode == vbKeyEscape) {
    keycode = 0;
    Unload();
  }
}

void ObjectivesWindow::Form_Unload(int& cancel) {
  (void)cancel;
  // The report is opened with dialog_kind 1 and left open; a kind left behind would silence every
  // later game message.
  if (mode_ != 0 && dialog_kind == mode_) dialog_kind = 0;
}

void ObjectivesWindow::DrawNationFlag() {
  const int n = report_nation;
  Label7->SetCaption(IsNation(n) ? NationRecord.name(n) : std::string());
  if (n >= 0 && !flag_strip_dc.Empty())
    BitBlt(Image(), Label4->Left() + 2, Label4->Top() + 2, kFlagWidth, kFlagHeight, flag_strip_dc, kFlagWidth * n, 0,
           SRCCOPY);
  Refresh();
}

void ObjectivesWindow::ShowProductionSummary() {
  const int n = report_nation;
  const ObjectiveCounts counts = CountNationObjectives(static_cast<int16_t>(n));
  Label6[0]->SetCaption(PlainNumber(counts.primary_start));
  Label6[1]->SetCaption(PlainNumber(counts.primary_current));
  Label6[2]->SetCaption(PlainNumber(counts.secondary_start));
  Label6[3]->SetCaption(PlainNumber(counts.secondary_current));
  Label6[7]->SetCaption(PlainNumber(counts.oil_start));
  Label6[8]->SetCaption(PlainNumber(counts.oil_current));
  if (!IsNation(n)) return;
  const int side = NationRecord.side(n);
  float production = static_cast<float>(NationRecord.production(n));
  if (side <= side_count && !SideRecord.computer.empty() && SideRecord.computer(side) > 0) production *= AI_Setting;
  Label6[4]->SetCaption(SignedValue(production));
  Label5[5]->SetCaption("Production Value");
  // Battles keep their stocks by side, the other games by nation.
  const int stock = Prestige_Production == 0 ? side : n;
  if ((Prestige_Production == 0 || Prestige_Production == 1) && stock <= NationRecord.fuel_stock.Upper(1) &&
      stock <= NationRecord.ammo_stock.Upper(1)) {
    Label6[5]->SetCaption(PlainNumber(NationRecord.fuel_stock(stock)));
    Label6[6]->SetCaption(PlainNumber(NationRecord.ammo_stock(stock)));
  }
  if (Prestige_Production == 0) {
    for (int k = 0; k <= 2; ++k) Label2[k]->SetVisible(false);
    return;
  }
  Label2[0]->SetCaption("Naval Budget: " + Str(NationRecord.naval_budget(n)));
  Label2[1]->SetCaption("Air Budget: " + Str(NationRecord.air_budget(n)));
  Label2[2]->SetCaption("Reserves: " + Str(NationRecord.reserve_budget(n)));
  Label2[3]->SetCaption("Production: " + Str(NationRecord.production_points(n)));
  Label2[4]->SetCaption("R/D: " + Str(NationRecord.rd_level(n)));
}

void ObjectivesWindow::ShowObjectiveDetails() {
  List1->Clear();
  const int16_t n = report_nation;
  const std::vector<std::string> lines = ObjectiveDetailLines(n);
  for (size_t row = 0; row < lines.size(); ++row) {
    List1->AddItem(lines[row]);
    // Each line keeps its objective, so that a click shows the hex of the line clicked.
    List1->SetItemData(List1->NewIndex(), ObjectiveOfDetailRow(n, static_cast<int>(row)));
  }
  shows_detail_ = true;
}

void ObjectivesWindow::ShowIncomeSummary() {
  List1->Clear();
  for (const std::string& line : IncomeSummaryLines(report_nation)) List1->AddItem(line);
  shows_detail_ = false;
}

void ObjectivesWindow::Label9_Click(int index) {
  list_mode = static_cast<int16_t>(index);
  Label9[0]->SetFontBold(index == 0);
  Label9[1]->SetFontBold(index == 1);
  if (index == 0)
    ShowObjectiveDetails();
  else
    ShowIncomeSummary();
  ShowProductionSummary();
}

void ObjectivesWindow::List1_Click() {
  // Only a Detail line names an objective; a Summary line (whatever the mode says) shows nothing.
  if (list_mode == 1 || !shows_detail_) return;
  const int row = List1->ListIndex();
  if (row < 0 || !Form1.Loaded()) return;
  int a = List1->ItemData(row);
  if (scenario_type == kWorldMap) {
    if (a < 1 || a > world_objective_count || a > world_objective_xy.Upper(1)) return;
    const int16_t column = world_objective_xy(a, 0), world_row = world_objective_xy(a, 1);
    RecentreWorldWindow(column, world_row);
    a = FindObjectiveAt(static_cast<int16_t>(WindowColumnOfWorldColumn(column)),
                        static_cast<int16_t>(world_row - sector_row * sector_height));
  }
  // An objective that the tables no longer hold shows nothing.
  if (a < 1 || a > objective_count || a > objectives.Upper(1)) return;
  const int16_t x = objectives(a, ObjectiveField::x), y = objectives(a, ObjectiveField::y);
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return;
  Form1->Center_Hex(x, y);
  Form1->RedrawBuffers();
  Form1->BlueHex(x, y);
}

void ObjectivesWindow::List2_Click() {
  const int16_t picked = NationOfRow(nation_rows, List2->ListIndex());
  if (picked == 0) return;
  report_nation = picked;
  Text1->SetText(IsNation(report_nation) ? NationRecord.name(report_nation) : std::string());
  DrawNationFlag();
  ShowProductionSummary();
  if (list_mode == 1)
    ShowIncomeSummary();
  else
    ShowObjectiveDetails();
  ShowSueForPeace();
}

void ObjectivesWindow::ShowSueForPeace() {
  const int acting = current_nation, reported = report_nation;
  const bool nations = IsNation(acting) && IsNation(reported) && acting != reported && acting <= war_matrix.Upper(1) &&
                       reported <= war_matrix.Upper(2);
  const bool person_side = current_side >= 1 && current_side <= SideRecord.computer.Upper(1) &&
                           SideRecord.computer(current_side) == 0;
  Label10->SetVisible(mode_ == kObjectiveReportMode && nations && person_side && war_matrix(acting, reported) != 0);
}

void ObjectivesWindow::Label10_Click() {
  if (!Label10->Visible()) return;
  peace_suer = current_nation;
  peace_victor = report_nation;
  Form9->Show(vbModal);
  ShowSueForPeace();
}
