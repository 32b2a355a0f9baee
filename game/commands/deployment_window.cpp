#include "game/commands/deployment_window.h"

#include <algorithm>
#include <string>

#include "game/commands/deployment.h"
#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/pictures.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/runtime/twips.h"

namespace {

// The list area and the window, in pixels.
constexpr int kListLeft = 40;
constexpr int kListTop = 16;
constexpr int kListWidth = 440;
constexpr int kRows = 3;
constexpr int kScrollWidth = 17;
constexpr int kWindowWidth = kListLeft + kListWidth + kScrollWidth + 16;
// A click picks its row by 50-pixel steps down the list.
constexpr int kRowPitch = 50;
// Where the parts of a row lie from its top-left corner.
constexpr int kSecondIconLeft = 60;
constexpr int kCounterLeft = 22;
constexpr int kCounterTop = 37;
constexpr int kCounterWidth = 16;
constexpr int kCounterHeight = 12;
constexpr int kSmallIconLeft = -30;
constexpr int kSmallIconTop = 10;
constexpr int kSmallIconWidth = 36;
constexpr int kSmallIconHeight = 30;
constexpr int kMedalsLeft = 128;
constexpr int kMedalsTop = 20;
constexpr int kMedalWidth = 8;
constexpr int kMedalHeight = 12;
constexpr int kMedals = 5;
constexpr int kNameTop = 40;
constexpr int kNameHeight = 16;
// A name line of two lines keeps this far below the medals.
constexpr int kNameGap = 2;
// The name line keeps this much clear of the list's right edge.
constexpr int kNameRightMargin = 4;
// The "Finished" command sits against the list's right edge.
constexpr int kFinishedWidth = 90;
// The selection frame's column in the marker sheet.
constexpr int kSelectionFrame = 5;
constexpr int kIconWord = 23;

constexpr int16_t kWaiting = -2;
constexpr int16_t kCarried = -1;

int16_t F(int u, int field) { return unit_table(u, field); }

// The cell of icon number `icon` in the icon sheet.
void IconCellOf(int icon, int& sx, int& sy) {
  const int per_row = std::max(icons_per_row, 1);
  sx = icon % per_row * icon_width;
  sy = icon / per_row * icon_height;
}

// Draws unit u's strength counter at (x, y): its nation's counter row, one lower for a core unit.
void DrawCounter(Surface& surface, int u, int x, int y) {
  const int strength = F(u, UnitField::strength);
  if (strength < 1) return;
  const int nation = F(u, UnitField::nation);
  const int row = (nation >= 0 && nation <= NationRecord.tile_id.Upper() ? NationRecord.tile_id(nation) : 0) + F(u, UnitField::core);
  BitBlt(surface, x, y, kCounterWidth, kCounterHeight, counters_dc, (strength - 1) * kCounterWidth, row * kCounterHeight,
         SRCCOPY);
}

// Five empty medal cells, then a full medal of the unit's nation for every 100 experience (five at
// most) and a part of one for the rest.
void DrawMedals(Surface& surface, int u, int x, int y) {
  for (int i = 0; i < kMedals; ++i) BitBlt(surface, x + kMedalWidth * i, y, kMedalWidth, kMedalHeight, medals_dc, 0, 0, SRCCOPY);
  const int nation = F(u, UnitField::nation);
  const int medal = nation >= 0 && nation <= NationRecord.medal_value.Upper() ? NationRecord.medal_value(nation) : 0;
  const int experience = std::max<int>(F(u, UnitField::exp), 0);
  const int full = std::min(experience / 100, kMedals);
  const int rest = experience % 100;
  for (int i = 0; i < kMedals; ++i) {
    const int height = i < full ? kMedalHeight : std::min(static_cast<int>(RoundHalfEven(12.0 * rest / 100)), 9);
    if (height <= 0) break;
    BitBlt(surface, x + kMedalWidth * i, y, kMedalWidth, height, medals_dc, 0, medal * kMedalHeight, SRCCOPY);
    if (height < kMedalHeight) break;
  }
}

std::string TrimmedName(int u) {
  std::string name = ReadUnitName(static_cast<int16_t>(u));
  return TrimTrailingNullsAndSpaces(name);
}

// The name line of unit u's row in its two parts: its number and name, with " (Deployed)" once it stands
// on the map (or always, with `as_deployed`); and "assigned to unit # " with its commander's number and
// name, "" when it has none.
struct RowText {
  std::string unit;
  std::string commander;
};

RowText RowCaption(int16_t u, bool as_deployed) {
  RowText text{"Unit # " + Str(u) + ": " + TrimmedName(u), ""};
  if (as_deployed || F(u, UnitField::status) == 0) text.unit += " (Deployed)";
  const int commander = F(u, UnitField::cmdr);
  if (commander > 0) text.commander = "assigned to unit # " + PlainNumber(commander) + " " + TrimmedName(commander);
  return text;
}

// The caption of a name line `width` pixels wide: on one line where it reads whole there, else with the
// commander on a second line, so that the window keeps to the room the map window leaves it.
std::string FittedCaption(const Label& name, const RowText& text, int width) {
  if (text.commander.empty()) return text.unit;
  const std::string one_line = text.unit + " " + text.commander;
  if (name.MeasureText(one_line).width <= width) return one_line;
  return text.unit + "\r" + text.commander;
}

}  // namespace

DeploymentWindow::DeploymentWindow() {
  SetCaption("Deployment");
  SetBackColor(vbBlack);
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetAutoRedraw(true);
  // Placed where the main map window leaves the game's windows room when it shows.
  Move(0, 0, PixelsToTwips(kWindowWidth), PixelsToTwips(kListTop + kRows * 50 + 64));
  Label2 = Add<Label>("Label2", kListLeft, kListTop, kListWidth, kRows * 50);
  Label2->SetBackStyle(0);
  Label2->SetBorderStyle(1);
  Label2->SetCaption("");
  VScroll1 = Add<VScrollBar>("VScroll1", kListLeft + kListWidth, kListTop, kScrollWidth, kRows * 50);
  for (int k = 0; k < kRows; ++k) {
    Label* name = Add<Label>(Label3, "Label3", k, kListLeft + 120, kListTop + 40 + 50 * k,
                             kListWidth - 120 - kNameRightMargin, kNameHeight);
    name->SetCaption("unit name");
    name->SetBackStyle(0);
    name->SetForeColor(vbWhite);
    name->SetVisible(false);
    // The name lies over its row: a click on it is a click on the row.
    name->MouseDown = [this, name](int b, int shift, float x, float y) {
      Label2_MouseDown(b, shift, x + static_cast<float>(name->Left() - Label2->Left()), y + static_cast<float>(name->Top() - Label2->Top()));
    };
  }
  Label1 = Add<Label>("Label1", kListLeft, kListTop + kRows * 50 + 16, 130, 20);
  Label1->SetCaption(" Upgrade Unit ");
  Label4 = Add<Label>("Label4", kListLeft + kListWidth - kFinishedWidth, kListTop + kRows * 50 + 16, kFinishedWidth, 20);
  Label4->SetCaption("Finished");
  for (Label* command : {Label1, Label4}) {
    command->SetBackStyle(0);
    command->SetForeColor(vbYellow);
    command->SetFontSize(10);
  }
  Label1->Click = [this] { Label1_Click(); };
  Label4->Click = [this] { Label4_Click(); };
  hover_bold_.Add({Label1, Label4});
  Label2->MouseDown = [this](int b, int shift, float x, float y) { Label2_MouseDown(b, shift, x, y); };
  VScroll1->Change = [this] { VScroll1_Change(); };
}

void DeploymentWindow::BuildMyTroops() {
  const int16_t side = current_side;
  MarkDeployableHexes(side);
  range_limit = 2;
  show_range_buffer = -1;
  if (Form1.Loaded()) Form1->RedrawBuffers();
  ListDeployableUnits(side, deploy_list);
  FitListToNames();
  VScroll1->SetMin(1);
  VScroll1->SetMax(deploy_list(0) - Label2->Height() / std::max<int>(icon_height, 1) + 1);
  // A new list starts at its first unit.
  VScroll1->SetValue(1);
}

void DeploymentWindow::deploy(int16_t& which, int16_t& DeployCore) {
  if (DeployCore == -1) {
    PrepareDeploymentView(which);
    range_limit = 1;
    show_range_buffer = -1;
    if (Form1.Loaded()) Form1->RedrawBuffers();
    BuildMyTroops();
  } else if (DeployCore == 0) {
    PlaceRemainingUnits(which);
  }
}

void DeploymentWindow::Blit2() {
  Cls();
  for (int k = 0; k < kRows; ++k) Label3[k]->SetVisible(false);
  const int n = deploy_list.Dimensions() == 1 ? deploy_list(0) : 0;
  const int first = std::max(VScroll1->Value(), 1);
  for (int k = 0; k < kRows && first + k <= n; ++k) {
    const int16_t u = deploy_list(first + k);
    if (IsUnit(u)) DrawRow(k, u, Label2->Left(), Label2->Top() + k * icon_height);
  }
  Refresh();
}

void DeploymentWindow::DrawRow(int k, int16_t u, int x, int y) {
  Surface& surface = Image();
  const int clss = F(u, UnitField::clss);
  const int own_icon = unit_equipment(kIconWord, u);
  const int load = F(u, UnitField::trans2);
  int main_icon = -1, second_icon = -1, second_unit = 0, small_icon = -1;
  switch (clss) {
    case 15:
      second_icon = own_icon;
      second_unit = u;
      break;
    case 16:
      LoadEquipmentRecord(F(u, UnitField::uRec));
      main_icon = equipment_record(kIconWord);
      small_icon = own_icon;
      break;
    case 17:
      main_icon = IsUnit(load) ? unit_equipment(kIconWord, load) : own_icon;
      if (IsUnit(load)) small_icon = own_icon;
      break;
    default:
      main_icon = own_icon;
      if (IsUnit(load)) {
        second_icon = unit_equipment(kIconWord, load);
        second_unit = load;
      }
      if (F(u, UnitField::status) == kCarried && IsUnit(F(u, UnitField::carrier)))
        small_icon = unit_equipment(kIconWord, F(u, UnitField::carrier));
      break;
  }
  int sx = 0, sy = 0;
  if (main_icon >= 0) {
    IconCellOf(main_icon, sx, sy);
    BitBlt(surface, x, y, icon_width, icon_height, icons_dc, sx, sy, SRCCOPY);
    DrawCounter(surface, u, x + kCounterLeft, y + kCounterTop);
  }
  if (u == cur_unit)
    BitBlt(surface, x, y, hex_width, hex_height, fx_dc, kSelectionFrame * hex_width, 0, SRCPAINT);
  if (second_icon >= 0) {
    IconCellOf(second_icon, sx, sy);
    BitBlt(surface, x + kSecondIconLeft, y, icon_width, icon_height, icons_dc, sx, sy, SRCCOPY);
    DrawCounter(surface, second_unit, x + kSecondIconLeft + kCounterLeft, y + kCounterTop);
  }
  if (small_icon >= 0) {
    IconCellOf(small_icon, sx, sy);
    StretchBlt(surface, x + kSmallIconLeft, y + kSmallIconTop, kSmallIconWidth, kSmallIconHeight, icons_mask_dc, sx, sy,
               icon_width, icon_height, MERGEPAINT);
  }
  DrawMedals(surface, u, x + kMedalsLeft, y + kMedalsTop);

  Label* name = Label3[k];
  const std::string caption = FittedCaption(*name, RowCaption(u, false), DesignNameWidth());
  // A name line of two lines starts just under the medals, and ends above the next row's.
  const bool two_lines = caption.find('\r') != std::string::npos;
  name->Move(x + 2 * icon_width, y + (two_lines ? kMedalsTop + kMedalHeight + kNameGap : kNameTop),
             Label2->Left() + Label2->Width() - kNameRightMargin - (x + 2 * icon_width),
             two_lines ? name->MeasureText(caption).height : kNameHeight);
  name->SetCaption(caption);
  name->SetVisible(true);
}

int DeploymentWindow::DesignNameWidth() const { return kListWidth - 2 * icon_width - kNameRightMargin; }

void DeploymentWindow::FitListToNames() {
  // The name line of a row reads whole, its commander on a second line where one line is too long for
  // the design's list: the list widens (never narrows below its design width) to the side's longest
  // line, counted as it reads once its unit is deployed, so that the window keeps its width while the
  // side deploys.
  int widest = 0;
  const int n = deploy_list.Dimensions() == 1 ? deploy_list(0) : 0;
  for (int p = 1; p <= n; ++p) {
    const int16_t u = deploy_list(p);
    if (!IsUnit(u)) continue;
    const std::string caption = FittedCaption(*Label3[0], RowCaption(u, true), DesignNameWidth());
    widest = std::max(widest, Label3[0]->MeasureText(caption).width);
  }
  const int list_width = std::max(kListWidth, 2 * icon_width + widest + kNameRightMargin);
  Label2->SetWidth(list_width);
  VScroll1->SetLeft(Label2->Left() + list_width);
  Label4->SetLeft(Label2->Left() + list_width - kFinishedWidth);
  SetWidth(PixelsToTwips(Width() / kTwipsPerPixel - ScaleWidth() + VScroll1->Left() + VScroll1->Width() + 16));
  // A wider window still stands wholly on the screen.
  if (Left() + Width() > ScreenWidthTwips()) SetLeft(std::max(0, ScreenWidthTwips() - Width()));
}

void DeploymentWindow::SetVbar(int16_t u) {
  const int n = deploy_list.Dimensions() == 1 ? deploy_list(0) : 0;
  for (int p = 1; p <= n; ++p) {
    if (deploy_list(p) != u) continue;
    VScroll1->SetValue(p > VScroll1->Max() ? VScroll1->Max() : p);
    return;
  }
}

void DeploymentWindow::BlitUnit() {}

void DeploymentWindow::Form_Load() {
  deployment_pending = -1;
  BuildMyTroops();
  VScroll1->Move(Label2->Left() + Label2->Width(), Label2->Top(), VScroll1->Width(), Label2->Height());
  VScroll1->SetMin(1);
  VScroll1->SetSmallChange(1);
  VScroll1->SetLargeChange(std::max(1, Label2->Height() / std::max<int>(icon_height, 1)));
  Label1->SetFontBold(false);
  cur_unit = 0;
  Blit2();
}

void DeploymentWindow::Form_QueryUnload(int& cancel, int unload_mode) {
  if (unload_mode != vbFormControlMenu) return;
  // Closed by a person, it is done with as "Finished" is: this side's remaining units are placed, and the
  // window stays for the next side to deploy, or closes by "Finished" itself.
  cancel = 1;
  Label4_Click();
}

void DeploymentWindow::Form_Unload(int&) { EndDeployment(); }

void DeploymentWindow::Form_MouseMove(int, int, float, float) { hover_bold_.Off(); }

void DeploymentWindow::Label1_Click() {
  Form1->UpgradeUnit();
  Blit2();
}

void DeploymentWindow::Label4_Click() {
  int16_t side = current_side, place = 0;
  deploy(side, place);
  int16_t next = 0;
  for (int s = current_side + 1; s <= side_count && s <= SideRecord.computer.Upper(); ++s)
    if (SideRecord.computer(s) == 0) {
      next = static_cast<int16_t>(s);
      break;
    }
  if (next == 0) {
    Unload();
    // The game goes on at once: the map is left neither with the deployment's marks nor waiting for the
    // pointer to move before turn 1 begins.
    if (Form1.Loaded()) Form1->StartFirstTurn();
    return;
  }
  current_side = next;
  BuildMyTroops();
  Blit2();
}

void DeploymentWindow::Label2_MouseDown(int, int, float, float y) {
  const int n = deploy_list.Dimensions() == 1 ? deploy_list(0) : 0;
  const int position = std::max(VScroll1->Value(), 1) + static_cast<int>(y) / kRowPitch;
  // Below the last listed unit there is no unit to choose: the click changes nothing.
  if (y < 0 || position < 1 || position > n) return;
  const int16_t u = deploy_list(position);
  if (!IsUnit(u)) return;
  if (F(u, UnitField::status) == kWaiting) {
    cur_unit = u;
    Blit2();
  } else {
    ShowHexOnMaps(F(u, UnitField::mapx), F(u, UnitField::mapy));
    cur_unit = 0;
  }
}

void DeploymentWindow::VScroll1_Change() { Blit2(); }
