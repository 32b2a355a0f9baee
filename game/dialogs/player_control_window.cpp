#include "game/dialogs/player_control_window.h"

#include "game/computer/computer_sides.h"
#include "game/data/game_state.h"
#include "game/data/save_window.h"
#include "game/data/tables.h"
#include "game/dialogs/dialog_colours.h"
#include "game/dialogs/player_control.h"
#include "platform/draw/colour.h"
#include "platform/forms/constants.h"
#include "platform/runtime/paths.h"

namespace {

constexpr int32_t kDarkRed = RGB(128, 0, 0);
// The settings frame's dark grey, in the nearest shade on which its option buttons' circles can be
// seen (on the darker grey of the design they could not).
constexpr int32_t kDarkGrey = RGB(88, 88, 88);

int Pixels(int twips) { return twips / kTwipsPerPixel; }

// The coalition list is wider than the country list: the row of a side whose own nation joined another
// coalition reads "Corvenia ( Corvenian Mountain Army )", about 3500 twips of text. The country list and
// the choices under it stand that much further right, and the settings frame (with the help line and
// "Done" under it) moves into the margin beside it, so that every row reads whole.
constexpr int kCoalitionListWidth = 3750;
constexpr int kCountryShift = (240 + kCoalitionListWidth + 120) - 3360;
constexpr int kFrameShift = 285;

// A clickable text of the window: yellow on the picture, sized to its caption.
Label* StyleChoice(Label* label, const std::string& caption, const std::string& tip = "") {
  label->SetAutoSize(true);
  label->SetBackStyle(0);
  label->SetForeColor(vbYellow);
  label->SetFontSize(10);
  label->SetCaption(caption);
  label->SetToolTipText(tip);
  return label;
}

// Chooses the option button of a value; a value with no button (a damaged table) chooses none.
void ChooseOption(const ControlArray<OptionButton>& group, int value) {
  if (group.Exists(value)) group[value]->SetValue(true);
}

}  // namespace

PlayerControlWindow::PlayerControlWindow() {
  SetCaption("A I Options");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(vbBlack);
  Move(0, 0, 10800, 7800);

  StyleChoice(Add(Label1, "Label1", 0, Pixels(720), Pixels(240), 120, 20), "Coalitions");
  StyleChoice(Add(Label1, "Label1", 1, Pixels(4200 + kCountryShift), Pixels(240), 120, 20), "Countries");
  List1 = Add<ListBox>("List1", Pixels(240), Pixels(600), Pixels(kCoalitionListWidth), Pixels(4350));
  List1->SetForeColor(vbGreen);
  List1->SetBackColor(kDarkRed);
  List2 = Add<ListBox>("List2", Pixels(3360 + kCountryShift), Pixels(600), Pixels(2895), Pixels(4350));
  List2->SetForeColor(kReadableOlive);
  List2->SetBackColor(kDarkRed);

  StyleChoice(Add(Label2, "Label2", 0, Pixels(720), Pixels(5040), 60, 20), "Human", "Click to watch units move.");
  StyleChoice(Add(Label2, "Label2", 1, Pixels(2040), Pixels(5040), 60, 20), "AI",
              "Click to hide this Side's moves.");
  StyleChoice(Add(Label3, "Label3", 0, Pixels(3840 + kCountryShift), Pixels(5040), 60, 20), " Human ",
              "Click for Human to control this Country.");
  StyleChoice(Add(Label3, "Label3", 1, Pixels(5160 + kCountryShift), Pixels(5040), 60, 20), "AI",
              "Click for Computer to control this Country.");
  StyleChoice(Add(Label3, "Label3", 2, Pixels(4920 + kCountryShift), Pixels(5400), 60, 20), "All AI",
              "Click for Computer to control this Country.");

  Frame1 = Add<Frame>("Frame1", Pixels(6840 + kFrameShift), Pixels(600), Pixels(3255), Pixels(5055));
  Frame1->SetCaption("Setting Values for selected Country");
  Frame1->SetBackColor(kDarkGrey);
  Frame1->SetForeColor(vbYellow);
  struct Group {
    const char* title;
    const char* line;
    int top, height;
    ControlArray<OptionButton>* options;
    const char* option_name;
    std::vector<const char*> captions;
  };
  const Group groups[] = {
      {"Political Leader", "(Declarations of War, Allicance, etc.)", 240, 1350, &Option1, "Option1",
       {"Human", "AI"}},
      {"Strategic Commander", "(Budget Allocations, Unit Construction)", 1680, 1440, &Option2, "Option2",
       {"Human", "AI"}},
      {"Tactical Command", "(Unit Movement, and Combat)", 3240, 1700, &Option3, "Option3",
       {"Human control all", "AI control all", "Core-Human Aux-AI"}},
  };
  const int frame_width = Pixels(3255) - 16;
  for (int g = 0; g < 3; ++g) {
    const Group& group = groups[g];
    Frame* frame = Add(Frame3, "Frame3", g, 8, Pixels(group.top), frame_width, Pixels(group.height), Frame1);
    frame->SetCaption(group.title);
    // The line may take two rows of its small print.
    Label* line = Add(Frame3Line, "Frame3Line", g, 6, 16, frame_width - 12, 26, frame);
    line->SetFontSize(7);
    line->SetCaption(group.line);
    line->SetBackStyle(0);
    for (int i = 0; i < static_cast<int>(group.captions.size()); ++i) {
      OptionButton* option = Add(*group.options, group.option_name, i, 16, 42 + 18 * i, frame_width - 32, 18, frame);
      option->SetCaption(group.captions[i]);
    }
  }
  Option3[2]->SetToolTipText("Human move Core units. AI move AUX units.");

  Label5 = StyleChoice(Add<Label>("Label5", Pixels(480), Pixels(6240), 100, 20), " Play by Email ");
  Label6 = StyleChoice(Add<Label>("Label6", Pixels(2280), Pixels(6240), 100, 20), " History File ");
  Label5->SetBorderStyle(1);
  Label6->SetBorderStyle(1);
  StyleChoice(Add(Label7, "Label7", 0, Pixels(7920 + kFrameShift), Pixels(5880), 120, 20), "Click me for Help");
  Label4 = StyleChoice(Add<Label>("Label4", Pixels(8880 + kFrameShift), Pixels(7200), 60, 20), "Done");

  List1->Click = [this] { List1_Click(); };
  List2->Click = [this] { List2_Click(); };
  for (int i = 0; i <= 1; ++i) Label2[i]->Click = [this, i] { Label2_Click(i); };
  for (int i = 0; i <= 2; ++i) Label3[i]->Click = [this, i] { Label3_Click(i); };
  for (int i = 0; i <= 1; ++i) Option1[i]->Click = [this, i] { Option1_Click(i); };
  for (int i = 0; i <= 1; ++i) Option2[i]->Click = [this, i] { Option2_Click(i); };
  for (int i = 0; i <= 2; ++i) Option3[i]->Click = [this, i] { Option3_Click(i); };
  Label4->Click = [this] { Label4_Click(); };
  Label5->Click = [this] { Label5_Click(); };
  Label6->Click = [this] { Label6_Click(); };
  hover_bold_.Add({Label2[0], Label2[1], Label3[0], Label3[1], Label3[2], Label4});
}

void PlayerControlWindow::Form_Load() {
  country_rows.Redim(nation_count);
  // At the start of a game the nations' leaders follow whoever plays their sides.
  if (turn == 0) CopySideControlToNations();
  LoadPicture(GamePath("\\graphics\\720x520.gif"));
  LoadLists();
  Label5->SetVisible(turn == 0);
  Label6->SetVisible(turn == 0);
  for (const auto& [g, frame] : Frame3) {
    frame->SetBackColor(Frame1->BackColor());
    frame->SetForeColor(Frame1->ForeColor());
    Frame3Line[g]->SetForeColor(Frame1->ForeColor());
  }
  for (const ControlArray<OptionButton>* group : {&Option1, &Option2, &Option3})
    for (const auto& [i, option] : *group) {
      (void)i;
      option->SetBackColor(Frame1->BackColor());
      option->SetForeColor(Frame1->ForeColor());
    }
  // The side to move is chosen at once; at the end of a turn played wholly by the computer the side
  // lies beyond the last and nothing is chosen.
  if (current_nation >= 1 && current_nation <= nation_count && current_side >= 1 &&
      current_side <= List1->ListCount())
    List1->SetListIndex(current_side - 1);
}

void PlayerControlWindow::Form_Unload(int&) {
  ResetAiPostures();
  selected_side = 0;
  selected_nation = 0;
  country_rows.Erase();
}

void PlayerControlWindow::Form_MouseMove(int, int, float x, float y) {
  if (ControlAt(x, y)) return;
  hover_bold_.Off();
}

void PlayerControlWindow::LoadLists() {
  FillCoalitionList();
  List2->Clear();
  int rows = 0;
  for (int n = 1; n <= NationsInTables(); ++n) {
    if (NationRecord.side(n) == 0) continue;
    List2->AddItem(CountryRowText(n));
    country_rows(++rows) = static_cast<int16_t>(n);
  }
}

void PlayerControlWindow::FillCoalitionList() {
  List1->Clear();
  for (int side = 1; side <= SidesInTables(); ++side) List1->AddItem(CoalitionRowText(side));
}

void PlayerControlWindow::FillSideCountryList(int side) {
  List2->Clear();
  // The nations standing aside are no one's to choose: with no coalition chosen no country is listed.
  if (side < 1) {
    country_rows(0) = 0;
    return;
  }
  int rows = 0;
  for (int n = 1; n <= NationsInTables(); ++n) {
    if (NationRecord.side(n) != side) continue;
    List2->AddItem(CountryRowText(n));
    country_rows(++rows) = static_cast<int16_t>(n);
    selected_nation = static_cast<int16_t>(n);
  }
  country_rows(0) = static_cast<int16_t>(rows);
  if (rows > 1) List2->SetListIndex(0);
  uFrame1(selected_nation);
}

void PlayerControlWindow::uFrame1(int16_t) {
  const int nation = selected_nation;
  if (nation < 1 || nation > NationsInTables()) return;
  Frame1->SetCaption(NationRecord.name(nation));
  if (NationRecord.strategic_commander(nation) > 1) NationRecord.strategic_commander(nation) = 1;
  // Choosing a button runs its group's rule when the choice changes, as a click would.
  ChooseOption(Option1, NationRecord.political_leader(nation));
  ChooseOption(Option2, NationRecord.strategic_commander(nation));
  ChooseOption(Option3, NationRecord.tactical_command(nation));
}

int PlayerControlWindow::CountryRowOf(int nation) const {
  for (int row = 0; row < List2->ListCount(); ++row)
    if (row + 1 <= country_rows.Upper() && country_rows(row + 1) == nation) return row;
  return -1;
}

void PlayerControlWindow::BoldChoice(Label* chosen, Label* other) {
  hover_bold_.Choose(chosen, true);
  hover_bold_.Choose(other, false);
}

void PlayerControlWindow::List1_Click() {
  const int16_t previous = selected_side;
  selected_side = static_cast<int16_t>(List1->ListIndex() + 1);
  int nation = 0;
  if (nation_count < side_count) {
    nation = nation_count + selected_side - side_count;
    // The side's own nation has joined another coalition: that coalition is chosen instead. The choice
    // made there is not redirected again, or two sides whose nations joined each other's coalitions
    // would send the choice back and forth for ever.
    if (nation > 0 && nation <= NationsInTables() && NationRecord.side(nation) != selected_side &&
        !redirecting_) {
      selected_side = NationRecord.side(nation);
      redirecting_ = true;
      List1->SetListIndex(selected_side - 1);
      redirecting_ = false;
    }
  }
  const bool computer =
      selected_side <= SidesInTables() && SideRecord.computer(selected_side) != 0;
  BoldChoice(Label2[computer ? 1 : 0], Label2[computer ? 0 : 1]);
  if (selected_side != previous) {
    if (selected_side > 0) FillSideCountryList(selected_side);
    const int row = nation > 0 ? CountryRowOf(nation) : -1;
    if (row >= 0) List2->SetListIndex(row);
  }
  if (selected_side == 0) List2->Clear();
}

void PlayerControlWindow::List2_Click() {
  const int16_t remembered = selected_side;
  const int row = List2->ListIndex();
  if (row < 0 || row + 1 > country_rows.Upper()) return;
  selected_nation = country_rows(row + 1);
  if (selected_nation > NationsInTables()) return;
  const int side = NationRecord.side(selected_nation);
  if (side <= SidesInTables() && SideRecord.computer(side) != 0) {
    // A country of a computer side can only be handed to the computer as a whole.
    Label3[0]->SetVisible(false);
    Label3[1]->SetVisible(false);
  } else {
    Label3[0]->SetVisible(true);
    Label3[1]->SetVisible(true);
    const bool computer = NationRecord.ai_posture(selected_nation) > 0;
    BoldChoice(Label3[computer ? 1 : 0], Label3[computer ? 0 : 1]);
  }
  if (side != remembered) List1->SetListIndex(side - 1);
  uFrame1(selected_nation);
}

void PlayerControlWindow::Label2_Click(int index) {
  const int row = List1->ListIndex();
  SetSideController(selected_side, static_cast<int16_t>(index));
  BoldChoice(Label2[index], Label2[1 - index]);
  // The row shows the new mark; the bracket of a joined nation is not kept.
  if (row >= 0 && selected_side <= SidesInTables())
    List1->SetList(row, SideRecord.name(selected_side) + ControlMark(index != 0));
  FillSideCountryList(selected_side);
  uFrame1(selected_nation);
}

void PlayerControlWindow::Label3_Click(int index) {
  // The country choices act on the nation the window shows; with none shown (nothing chosen yet) they
  // would take the nations standing aside and bring one of them up.
  if (selected_nation < 1 || selected_nation > NationsInTables()) return;
  const int row = List2->ListIndex();
  if (index == 2) {
    SetAllNationsOfSideToComputer(selected_nation);
    hover_bold_.Choose(Label3[0], false);
    hover_bold_.Choose(Label3[1], false);
  } else {
    SetNationController(selected_nation, static_cast<int16_t>(index));
    BoldChoice(Label3[index], Label3[1 - index]);
  }
  FillSideCountryList(NationRecord.side(selected_nation));
  uFrame1(selected_nation);
  List2->SetListIndex(row);
}

void PlayerControlWindow::Option1_Click(int index) {
  SetNationFlag(selected_nation, NationFlag::political_leader, static_cast<uint8_t>(index));
}

void PlayerControlWindow::Option2_Click(int index) {
  SetNationFlag(selected_nation, NationFlag::strategic_commander, static_cast<uint8_t>(index));
}

void PlayerControlWindow::Option3_Click(int index) {
  SetNationFlag(selected_nation, NationFlag::tactical_command, static_cast<uint8_t>(index));
}

void PlayerControlWindow::Label4_Click() { Unload(); }

void PlayerControlWindow::Label5_Click() {
  pbem_mode = -1;
  Unload();
}

void PlayerControlWindow::Label6_Click() {
  // The save window's history mode is chosen for it alone: kept afterwards, the mode would silence
  // every game message of the game about to start.
  const int16_t kind = dialog_kind;
  dialog_kind = 3;
  Form8->Show(vbModal);
  dialog_kind = kind;
}
