#include "game/data/start_window.h"

#include <exception>

#include "game/commands/deployment.h"
#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/computer/city_lists.h"
#include "game/computer/purchase_weights.h"
#include "game/data/carrier_lists.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/nations_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_start.h"
#include "game/data/start_files.h"
#include "game/data/tables.h"
#include "game/dialogs/credits_window.h"
#include "game/dialogs/game_options_window.h"
#include "game/dialogs/load_options.h"
#include "game/dialogs/objectives_window.h"
#include "game/data/options_file.h"
#include "game/dialogs/player_control_window.h"
#include "game/fire/battle_markers.h"
#include "game/mapview/map_view.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/zones_of_control.h"
#include "game/turns/airfield_lists.h"
#include "game/turns/turn_cycle.h"
#include "game/turns/turn_banner.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/application.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

std::string start_list_kind;
std::string start_list_file;

namespace {

// The window's inner size in pixels, the size of its background picture: no larger than its commands,
// list and description need, so that with its frame and title it opens whole on an 800 x 600 screen.
constexpr int kWindowWidth = 780;
constexpr int kWindowHeight = 556;
constexpr int kCommandLeft = 40;
constexpr int kListLeft = 250;

// A command label: yellow text without a border on the picture, bold under the pointer.
Label* StyleCommand(Label* label, const std::string& caption) {
  label->SetCaption(caption);
  label->SetForeColor(vbYellow);
  label->SetBackStyle(0);
  label->SetFontSize(12);
  label->SetMousePointer(vbArrow);
  return label;
}

}  // namespace

StartWindow::StartWindow() {
  SetCaption("Start");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(vbBlack);
  Move(0, 0, kWindowWidth * kTwipsPerPixel, kWindowHeight * kTwipsPerPixel);

  Label2 = Add<Label>("Label2", 24, 16, 300, 24);
  Label2->SetForeColor(vbYellow);
  Label2->SetBackStyle(0);
  Label2->SetFontSize(14);
  Label2->SetFontBold(true);

  Label5 = StyleCommand(Add<Label>("Label5", kCommandLeft, 120, 180, 24), "Battles");
  Label6 = StyleCommand(Add<Label>("Label6", kCommandLeft, 150, 180, 24), "Campaigns");
  Label7 = StyleCommand(Add<Label>("Label7", kCommandLeft, 180, 180, 24), " Saved");
  Label11 = StyleCommand(Add<Label>("Label11", kCommandLeft, 210, 180, 24), " Email Moves");
  Label1 = StyleCommand(Add<Label>("Label1", kCommandLeft, 270, 180, 24), "Optional Rules");
  Label12 = StyleCommand(Add<Label>("Label12", kCommandLeft, 300, 180, 24), "New Player-Help");
  Label10 = StyleCommand(Add<Label>("Label10", kCommandLeft, 330, 180, 24), " Credits ");
  Label8 = StyleCommand(Add<Label>("Label8", kCommandLeft, 400, 180, 24), " Open ");
  Label9 = StyleCommand(Add<Label>("Label9", kCommandLeft, 430, 180, 24), " Quit ");

  List1 = Add<ListBox>("List1", kListLeft, 120, 280, 220);
  List1->SetSorted(true);
  List1->SetBackColor(vbBlack);
  List1->SetForeColor(vbWhite);

  Label3 = Add<Label>("Label3", kListLeft, 350, 500, 22);
  Label3->SetCaption(" Messages");
  Label3->SetForeColor(vbYellow);
  Label3->SetBackStyle(0);
  for (int line = 0; line < 6; ++line) {
    Label* label = Add(Label4, "Label4", line, kListLeft, 390 + 24 * line, 530, 22);
    label->SetForeColor(vbWhite);
    label->SetBackStyle(0);
  }

  Label1->Click = [this] { Label1_Click(); };
  Label5->Click = [this] { Label5_Click(); };
  Label6->Click = [this] { Label6_Click(); };
  Label7->Click = [this] { Label7_Click(); };
  Label8->Click = [this] { Label8_Click(); };
  Label9->Click = [this] { Label9_Click(); };
  Label10->Click = [this] { Label10_Click(); };
  Label11->Click = [this] { Label11_Click(); };
  Label12->Click = [this] { Label12_Click(); };
  List1->Click = [this] { List1_Click(); };
  hover_bold_.Add({Label1, Label5, Label6, Label7, Label8, Label9, Label10, Label11});
  // The help command is never bold, but the pointer on it is off every other command.
  Label12->MouseMove = [this](int, int, float, float) { hover_bold_.Over(nullptr); };
}

void StartWindow::Form_Load() {
  results_window_top = -1;
  results_window_left = -1;
  save_version = 7;
  view_frame_colour = 0xFFFFFF;
  // AutoSave is an option like the others: it keeps the value the player gave it, from the options
  // file or a saved game, when the start window comes back for another game.

  // Without its picture the window stays black, which still shows every command.
  LoadBackgroundPicture(*this, GamePath("\\graphics\\dravex.jpg"));
  Label2->SetCaption("Dravex: v" + PlainNumber(save_version));

  const std::string hex_fault = ReadHexInfoFile();
  if (!hex_fault.empty()) MsgBox(hex_fault, vbOKOnly);

  Label3->SetVisible(false);
  Label8->SetVisible(false);
  HideLabels();

  unit_field_max = 65;
  depot_fuel_max = 24;
  equipment_record.Redim(45);
  stack_limit = 30;
  scenario_folder = "\\scenario\\";

  // The reference data and the options are read once per run: the pictures mark the first start.
  if (!InterfaceBitmapsLoaded()) {
    LoadInterfaceBitmaps();
    try {
      BasicArrays();
    } catch (const std::exception& error) {
      // Without its reference tables no game can be opened: say which file is at fault and end.
      MsgBox(error.what(), vbOKOnly);
      DeleteInterfaceBitmaps();
      Unload();
      EndProgram(1);
      return;
    }
    LoadOptions();
    LoadColorsFile();
    show_los_blocking = 0;
    show_hex_names = -1;
    start_list_kind = "scn";
    ListFiles();
    if (List1->ListCount() == 1) List1->SetListIndex(0);
  }

  if (campaign_flag == -1) {
    Weather_Rules = 2;
    Prestige_Production = 0;
  } else {
    scenario_type = 1;
  }

  PlaySoundFile(GamePath("\\sounds\\2072.wav"), 0);
  PauseMilliseconds(5000);
}

void StartWindow::Form_MouseMove(int, int, float x, float y) {
  // Only the background counts: a move over a label is that label's, whoever reports it.
  if (ControlAt(x, y)) return;
  hover_bold_.Off();
}

void StartWindow::ShowMessageLine(const std::string& text) {
  Label3->SetCaption(text);
  Label3->SetVisible(true);
}

void StartWindow::HideLabels() {
  Label3->SetCaption("");
  for (const auto& [index, label] : Label4) {
    (void)index;
    label->SetVisible(false);
  }
}

void StartWindow::ListFiles() {
  List1->Clear();
  // A new listing forgets the last choice: Open must never start a file of another kind or folder.
  start_list_file.clear();
  Label8->SetVisible(false);
  for (const auto& [index, label] : Label4) {
    (void)index;
    label->SetVisible(false);
  }
  for (const std::string& name : ListStartFiles(start_list_kind)) List1->AddItem(name);
}

void StartWindow::Label1_Click() {
  HideLabels();
  Form14->Show();
}

void StartWindow::Label5_Click() {
  scenario_folder = "\\scenario\\";
  Label3->SetCaption("");
  start_list_kind = "scn";
  ListFiles();
  if (List1->ListCount() == 1) List1->SetListIndex(0);
}

void StartWindow::Label6_Click() {
  scenario_folder = "\\scenario\\dvqx\\";
  HideLabels();
  start_list_kind = "cam";
  ListFiles();
  if (List1->ListCount() == 0) {
    ShowMessageLine("No Campaign files installed.");
    Label8->SetVisible(false);
  }
}

void StartWindow::Label7_Click() {
  HideLabels();
  scenario_folder = "\\scenario\\";
  start_list_kind = "sav";
  ListFiles();
  if (List1->ListCount() == 0) {
    ShowMessageLine("No saved games found.");
    Label8->SetVisible(false);
  }
}

void StartWindow::Label11_Click() {
  HideLabels();
  start_list_kind = "eml";
  ListFiles();
  if (List1->ListCount() == 0) {
    ShowMessageLine("No email files found.");
    Label8->SetVisible(false);
  }
}

void StartWindow::Label10_Click() { Form23->Show(vbModal); }

void StartWindow::Label12_Click() {
  HideLabels();
  dialog_kind = 2;
  Form17->Show(vbModal);
  dialog_kind = 0;
}

void StartWindow::List1_Click() {
  if (List1->ListIndex() < 0) return;
  Label8->SetVisible(true);
  start_list_file = List1->Text();
  for (const auto& [index, label] : Label4) {
    (void)index;
    label->SetCaption("");
    label->SetVisible(false);
  }
  const FileDescription description = ReadFileDescription(start_list_kind, start_list_file);
  if (!description.fault.empty()) MsgBox(description.fault, vbOKOnly);
  if (!description.found) return;
  scenario_title = description.title;
  for (size_t line = 0; line < description.lines.size(); ++line) {
    Label4[static_cast<int>(line)]->SetCaption(description.lines[line]);
    Label4[static_cast<int>(line)]->SetVisible(true);
  }
}

void StartWindow::Label8_Click() {
  if (start_list_file.empty()) return;
  SetScreenMousePointer(vbHourglass);
  bool opened = false;
  try {
    if (start_list_kind == "eml") opened = OpenEmailTurn();
    else if (start_list_kind == "scn") opened = OpenScenario();
    else if (start_list_kind == "sav") opened = OpenSavedGame();
  } catch (const std::exception& error) {
    // A file that cannot be opened is reported, and the player is back on the start window.
    MsgBox(error.what(), vbOKOnly);
    AbandonOpening();
    opened = false;
  }
  if (!opened) {
    SetScreenMousePointer(vbDefault);
    return;
  }
  if (SidePlayedByPerson(current_side)) unit_checked.Redim(unit_count);
  if (scenario_type != 2) PurgeNations();
  FinishOpening();
}

bool StartWindow::OpenEmailTurn() {
  pbem_mode = -1;
  pbem_file = CheckedGamePath("\\sav\\" + start_list_file, "the start window's list");
  LoadSavedGame(pbem_file);
  EndTheOpenedTurn();
  return true;
}

void StartWindow::EndTheOpenedTurn() {
  ListFriendlyCarriers();
  ListSideAirfields();
  Form1->EndTurn();
  // A game that ended in that turn has closed its map window: nothing is drawn into a new one.
  if (!Form1.Loaded()) return;
  Form1->RedrawBuffers();
  Form1->BlitPic1();
}

bool StartWindow::OpenScenario() {
  const bool world = start_list_file == "world.scn";
  if (world) {
    const std::string world_file = GamePath("\\world\\world.dat");
    if (!FileExists(world_file)) {
      MsgBox(world_file + " not found.", vbOKOnly);
      SetScreenMousePointer(vbDefault);
      // No other window is open, so closing this one ends the program.
      Unload();
      return false;
    }
  }
  const int16_t previous_campaign_flag = campaign_flag;
  campaign_flag = -1;
  if (!Start_Scenario(start_list_file)) {
    // The message has been shown; the start window stays, ready for another choice.
    campaign_flag = previous_campaign_flag;
    return false;
  }
  dialog_kind = 0;
  Form2->Show(vbModal);
  ShowMapWindowInPlace();
  if (!world) PlaceWaitingUnits(1);
  if (scenario_type == 0) AssignTransportsOnOpen();
  cur_unit = 0;
  current_side = 0;
  Form1->CheckObjectives();
  Unload();
  campaign_flag = -1;
  current_side = side_count;
  bool person_deploys = false;
  for (int side = 1; side <= side_count; ++side) {
    if (side <= SideRecord.computer.Upper() && SideRecord.computer(side) <= 0) {
      current_side = static_cast<int16_t>(side);
      person_deploys = true;
      break;
    }
  }
  // With every side played by the computer nobody deploys: the units stand at their scenario hexes and
  // the first move over the map starts the computer's first turn.
  if (!person_deploys) {
    EndDeployment();
    return true;
  }
  Form6->Show();
  return true;
}

bool StartWindow::OpenSavedGame() {
  ShowMessageLine("Loading Saved Game");
  Label3->Refresh();
  LoadSavedGame(CheckedGamePath("\\sav\\" + start_list_file, "the start window's list"));
  if (current_side > side_count || (current_side < 1 && turn >= 1)) {
    // A save made while no side was to move: the numbered one made between two turns, when every side
    // had moved (a game the computer plays alone), or the neutral side's own, made as turn 1 began. The
    // game goes on from there as the turn loop went on when it was written, to the next side's turn;
    // left waiting, no command of the map would answer.
    Label3->SetVisible(false);
    EndTheOpenedTurn();
    return true;
  }
  current_nation = FirstNationOfSide(current_side);
  ListFriendlyCarriers();
  ListSideAirfields();
  Label3->SetVisible(false);
  CheckLinesOfSight(1);
  if (current_side >= 0 && current_side <= SideRecord.computer.Upper() && SideRecord.computer(current_side) > 0)
    CheckLinesOfSight(0);
  MarkSpottedUnitsSeen();
  current_nation = FirstNationOfSide(current_side);
  BuildZoneOfControlMap();
  BuildAiCityLists();
  RefreshAirfieldOwners();
  Form1->RedrawBuffers();
  Form1->BlitPic1();
  StartTurnBanner();
  return true;
}

void StartWindow::AbandonOpening() {
  // The map window's closing closes the game's other windows, its files and its tables.
  if (Form1.Loaded()) Form1.Unload();
  // This window, hidden for the map window, or a new one where the opening had closed it.
  Form4->Show();
}

void StartWindow::ShowMapWindowInPlace() {
  Hide();
  Form1->Show();
}

void StartWindow::FinishOpening() {
  SetScreenMousePointer(vbDefault);
  Unload();
}

void StartWindow::Label9_Click() {
  DeleteInterfaceBitmaps();
  DeleteBackBuffers();
  EraseAllGameTables();
  FreeReferenceTables();
  // The lists the other parts of the game keep beside the tables go too.
  for (VbTable<int16_t>* list : {&own_objectives, &hostile_objectives, &side_airfields, &equipment_record,
                                 &equipment_extension, &purchase_weights, &map_markers})
    list->Erase();
  Unload();
  EndProgram();
}

void StartWindow::LoadOptions() { ::LoadOptions(); }

void StartWindow::BuildAirNavTranArrays() { ::BuildAirNavTranArrays(); }
