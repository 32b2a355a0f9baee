/*
 * Shows a five-option menu whose captions and states depend on a menu kind and the active unit,
 * and carries out the option clicked. OrdersMenuFor works out the layout as plain data, and
 * Form_Load copies it onto the labels. The kind travels in dialog_kind, which must be set before
 * the window loads; the window keeps its own copy in kind_ for later clicks. A click writes to the
 * unit table, starts a building job or leaves an answer in a shared variable, and then closes the
 * menu.
 */
#include "game/commands/orders_menu.h"

#include "game/commands/engineering_builds.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/purchase/engineer_abilities.h"
#include "platform/forms/constants.h"
#include "platform/forms/pump.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

// The unit that receives the order chosen in a fire-mission menu; cur_unit plays no part in that
// choice.
int16_t battery_unit = 0;
int16_t map_click_mode = 0;

namespace {

// The panel picture's size in pixels, and where the options lie on it.
constexpr int kPanelWidth = 312;
constexpr int kPanelHeight = 213;
constexpr int kOptionLeft = 24;
constexpr int kOptionTop = 24;
// Option n starts at 24 + (n - 1) * 30, so the fifth covers y 144 to 168, inside the 213-pixel
// panel.
constexpr int kOptionPitch = 30;
constexpr int kOptionWidth = 264;
constexpr int kOptionHeight = 24;
// The window lies this far right of and below the map picture's top-left corner.
constexpr int kOffsetTwips = 100;

constexpr int kSeaTerrain = 0;
constexpr int kClearTerrain = 1;
// Orders a fire-mission menu gives its battery.
constexpr int16_t kFireForEffect = 41;
constexpr int16_t kAreaFire = 42;
constexpr int16_t kSmoke = 43;

int16_t F(int u, int field) { return unit_table(u, field); }
bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }

// The design: captions and states before a menu is built.
OrdersMenuLayout Design() {
  OrdersMenuLayout layout;
  layout.caption = "Opt Menu";
  const char* captions[] = {"", "Blow up Bridges", "Build Bridge", "Build Air Field", "Road Block", "Lay or Clear Mines"};
  for (int n = 1; n <= 5; ++n) {
    layout.options[n].caption = captions[n];
    layout.options[n].enabled = n <= 2;
  }
  return layout;
}

void EngineerMenu(OrdersMenuLayout& m, int16_t u) {
  m.caption = "Engineer";
  m.options[4].caption = "Build RR";
  if (!IsUnit(u)) return;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  // Off the map the terrain is -1, which can't equal clear terrain, so the airfield option stays
  // disabled there.
  const int terrain = OnMap(x, y) ? terrain_map(x, y, 0) : -1;
  const bool linked = HexHasAnyLink(x, y);
  const bool river = IsRiverTerrain(terrain);
  if (river) {
    m.options[1].enabled = linked;
    m.options[2].enabled = IsConstructionEngineer(u);
  } else {
    // ReadBombDamage must run first, as bomb_damage is shared and would otherwise still describe
    // an earlier hex. With damage above 0 option 1 turns into the repair; with none it keeps its
    // bridge caption, disabled.
    if (OnMap(x, y)) ReadBombDamage(x, y);
    const bool damaged = OnMap(x, y) && bomb_damage > 0;
    if (damaged) m.options[1].caption = "Repair Damage";
    m.options[1].enabled = damaged;
    m.options[2].enabled = false;
  }
  m.options[3].enabled = terrain == kClearTerrain;
  // Off a river this is always offered; on a river hex it needs an existing link or a bridge
  // object.
  m.options[4].enabled = !river || linked || HexHasBridgeObject(x, y);
  const bool ammunition = F(u, UnitField::ammo) != 0;
  m.options[5].caption = ammunition ? "Lay Mines" : "Create Obstacle";
  m.options[5].enabled = true;
  // This block has to come last, because it overrides the terrain decisions above. A unit without
  // ammunition is left with option 5 alone, as "Create Obstacle".
  if (!ammunition) {
    m.options[1].caption = "No Explosives";
    for (int n = 2; n <= 4; ++n) m.options[n].caption = "No Supply";
    for (int n = 1; n <= 4; ++n) m.options[n].enabled = false;
  }
}

void MissionMenu(OrdersMenuLayout& m, int16_t u) {
  m.caption = "Mission";
  const char* captions[] = {"", "High Level", "Medium Level", "Low Level", "Night Mission", "Lay Mines"};
  for (int n = 1; n <= 5; ++n) {
    m.options[n].caption = captions[n];
    m.options[n].enabled = true;
  }
  if (!IsUnit(u)) return;
  const int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy);
  // Mines need a sea hex under the unit and at least 5 ammunition.
  m.options[5].enabled = OnMap(x, y) && terrain_map(x, y, 0) == kSeaTerrain && F(u, UnitField::ammo) >= 5;
  // The codes run against the option order: mission 3 is option 1 (High Level) and mission 1 is
  // option 3 (Low Level). The missions array in OptionClick is the inverse and must change
  // together with this switch.
  switch (F(u, UnitField::mission)) {
    case 1: m.options[3].bold = true; break;
    case 2: m.options[2].bold = true; break;
    case 3: m.options[1].bold = true; break;
    case 4: m.options[4].bold = true; break;
    default: break;
  }
}

}  // namespace

OrdersMenuLayout OrdersMenuFor(int16_t kind, int16_t u) {
  OrdersMenuLayout m = Design();
  switch (kind) {
    case OrdersMenuKind::engineer: EngineerMenu(m, u); break;
    case OrdersMenuKind::embark:
      m.caption = "Embark";
      m.options[1] = {"Air Transport", true, true, false};
      m.options[2] = {"Naval Transport", true, true, false};
      for (int n = 3; n <= 5; ++n) m.options[n].visible = false;
      break;
    case OrdersMenuKind::mission: MissionMenu(m, u); break;
    case OrdersMenuKind::mines:
      m.caption = "Mines";
      m.options[1] = {"Lay Mines", true, true, false};
      for (int n = 2; n <= 5; ++n) m.options[n].visible = false;
      break;
    case OrdersMenuKind::fire_mission:
      m.caption = "Artillery Fire Missions";
      m.options[1] = {"FFE Fire For Effect", true, true, false};
      // Only the caption changes here; the enabled state comes from Design.
      m.options[2].caption = "Harassing/Area Fire";
      m.options[3] = {"Smoke/WP", true, true, false};
      break;
    case OrdersMenuKind::battery_orders:
      m.caption = "Battery Orders";
      m.options[1] = {"Cancel Fire Mission", true, true, false};
      break;
    default: break;
  }
  return m;
}

OrdersMenu::OrdersMenu() {
  SetCaption("Opt Menu");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetBackColor(vbBlack);
  // Key preview hands key presses to the window first, which Form_KeyDown relies on to pass them
  // to the map.
  SetKeyPreview(true);
  SetAutoRedraw(true);
  Move(0, 0, PixelsToTwips(kPanelWidth), PixelsToTwips(kPanelHeight));
  auto option = [this](int n) {
    Label* label = Add<Label>("Label" + std::to_string(n), kOptionLeft, kOptionTop + (n - 1) * kOptionPitch, kOptionWidth,
                              kOptionHeight);
    label->SetBackStyle(0);
    label->SetForeColor(vbGreen);
    label->SetFontSize(11);
    // n is captured by value, since the handler runs long after this lambda has returned.
    label->MouseMove = [this, n](int, int, float, float) { HighlightOption(static_cast<int16_t>(n)); };
    return label;
  };
  Label1 = option(1);
  Label2 = option(2);
  Label3 = option(3);
  Label4 = option(4);
  Label5 = option(5);
  Label1->Click = [this] { Label1_Click(); };
  Label2->Click = [this] { Label2_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  Label4->Click = [this] { Label4_Click(); };
  Label5->Click = [this] { Label5_Click(); };
}

Label* OrdersMenu::Option(int n) const {
  switch (n) {
    case 1: return Label1;
    case 2: return Label2;
    case 3: return Label3;
    case 4: return Label4;
    default: return Label5;
  }
}

void OrdersMenu::Form_Load() {
  if (equipment_set.empty()) equipment_set = "default";
  // The copy is needed because ShowOrdersMenu puts the former dialog_kind back as soon as Show
  // returns, while clicks arrive later.
  kind_ = dialog_kind;
  // A missing panel picture leaves the black window; the options still work.
  LoadPicture(GamePath("\\graphics\\312x213.gif"));
  const int inner_width = ScaleWidth(), inner_height = ScaleHeight();
  // Widens the window by what its frame takes, so that the whole panel picture fits: an inner
  // width of 306 adds 6 pixels.
  if (inner_width > 0 && inner_height > 0)
    Move(Left(), Top(), Width() + PixelsToTwips(kPanelWidth - inner_width), Height() + PixelsToTwips(kPanelHeight - inner_height));
  if (Form1.Loaded()) {
    MainMapWindow& map = *Form1;
    // The form's position is in twips and the picture's in pixels, hence the conversion before
    // adding.
    SetLeft(map.Left() + map.Picture1->Left() * TwipsPerPixelX() + kOffsetTwips);
    SetTop(map.Top() + map.Picture1->Top() * TwipsPerPixelY() + kOffsetTwips);
  }
  const OrdersMenuLayout layout = OrdersMenuFor(kind_, cur_unit);
  SetCaption(layout.caption);
  for (int n = 1; n <= 5; ++n) {
    const OrdersMenuOption& option = layout.options[n];
    Label* label = Option(n);
    label->SetCaption(option.caption);
    label->SetEnabled(option.enabled);
    label->SetVisible(option.visible);
    label->SetFontBold(option.bold);
  }
}

void OrdersMenu::Form_Unload(int&) {
  // Clears dialog_kind only while it still holds this menu's kind, so a value set by another
  // dialog survives the closing.
  if (kind_ != 0 && dialog_kind == kind_) dialog_kind = 0;
}

void OrdersMenu::Form_KeyDown(int& keycode, int shift) {
  int key = keycode;
  // The main map window handles the key as if it had been pressed there, and then the menu closes.
  // Passing a copy leaves the caller's keycode unchanged.
  PassKeyDown(*Form1, key, shift);
  Unload();
}

void OrdersMenu::Label1_Click() { OptionClick(1); }
void OrdersMenu::Label2_Click() { OptionClick(2); }
void OrdersMenu::Label3_Click() { OptionClick(3); }
void OrdersMenu::Label4_Click() { OptionClick(4); }
void OrdersMenu::Label5_Click() { OptionClick(5); }

// Bold and yellow move to the option under the mouse and leave the other four, including the bold
// mark Form_Load gave the current mission.
void OrdersMenu::HighlightOption(int16_t n) {
  for (int k = 1; k <= 5; ++k) {
    Option(k)->SetFontBold(k == n);
    Option(k)->SetForeColor(k == n ? vbYellow : vbGreen);
  }
}

void OrdersMenu::Build(int16_t kind) { BuildEngineeringObject(kind); }

void OrdersMenu::OptionClick(int n) {
  // Held in a local so that the moved and fired marks below go to the unit that was active at the
  // click.
  const int16_t u = cur_unit;
  switch (kind_) {
    case OrdersMenuKind::engineer:
      switch (n) {
        case 1:
          // The caption decides the action, so these strings must match those set in Design and
          // EngineerMenu exactly.
          if (Label1->Caption() == "Repair Damage") RepairDamageAt(u);
          else if (Label1->Caption() == "Blow up Bridges") BlowUpBridgesAt(u);
          if (IsUnit(u)) {
            // Either job uses up the unit's turn: it counts as moved and fired, and no unit stays
            // active.
            unit_table(u, UnitField::moved) = 1;
            unit_table(u, UnitField::fired) = 1;
          }
          cur_unit = 0;
          break;
        case 2:
          // Off a river the option is never offered, and a bridge needs a river.
          if (IsUnit(u) && IsRiverTerrain(OnMap(F(u, UnitField::mapx), F(u, UnitField::mapy))
                                               ? terrain_map(F(u, UnitField::mapx), F(u, UnitField::mapy), 0)
                                               : -1))
            Build(BuildKind::bridge);
          break;
        case 3: BuildAirfieldHere(); break;
        case 4:
          map_click_mode = 2;
          Form1->H_Adj();
          break;
        case 5:
          // The same ammunition test as in EngineerMenu, so the object built agrees with the
          // caption shown.
          if (IsUnit(u)) Build(F(u, UnitField::ammo) != 0 ? BuildKind::engineer_mines : BuildKind::obstacle);
          break;
        default: break;
      }
      break;
    case OrdersMenuKind::embark:
      // The choice is only recorded, 1 for air and 2 for naval transport; nothing is embarked
      // here.
      if (n == 1 || n == 2) dialog_answer = static_cast<int16_t>(n);
      break;
    case OrdersMenuKind::mission: {
      const int16_t missions[] = {0, 3, 2, 1, 4};
      if (n >= 1 && n <= 4 && IsUnit(u)) unit_table(u, UnitField::mission) = missions[n];
      if (n == 5) Build(BuildKind::sea_mines);
      break;
    }
    case OrdersMenuKind::mines:
      if (n == 1 || n == 5) Build(BuildKind::sea_mines);
      break;
    case OrdersMenuKind::fire_mission: {
      // Index 0 is a filler so that option numbers index directly: option 2 gives order 42.
      // Options 4 and 5 change nothing.
      const int16_t orders[] = {0, kFireForEffect, kAreaFire, kSmoke};
      if (n >= 1 && n <= 3 && IsUnit(battery_unit)) unit_table(battery_unit, UnitField::order) = orders[n];
      break;
    }
    default: break;
  }
  // Reached from every case, so a click closes the menu even when it had no effect.
  Unload();
}

// ---- Opening and closing the menu from the map ----------------------------------------------------------

void ShowOrdersMenu(int16_t kind) {
  // Each menu starts from the design: an open one is closed first.
  UnloadOrdersMenu();
  const int16_t kept = dialog_kind;
  // Set before Show, because Form_Load reads it while the window loads.
  dialog_kind = kind;
  Form20->Show();
  // The menu stays open beside the map; the kind was only its choice of menu.
  if (dialog_kind == kind) dialog_kind = kept;
}

void UnloadOrdersMenu() {
  // Without an open menu this does nothing, so ShowOrdersMenu can call it unconditionally.
  if (Form20.Loaded()) Form20->Unload();
}
