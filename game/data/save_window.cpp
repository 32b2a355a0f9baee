/*
 * Runs one dialog for four tasks, chosen by dialog_kind, which must be set before the form loads
 * because Form_Load arranges the controls and proposes a name by it. The name lives in file_name_,
 * which follows the text box; the Yes button reveals the box, and in mode 2 goes straight on to
 * write the e-mail turn. Saves pass through SaveRunningGame, which returns false after showing a
 * failure, and only a success sets dialog_answer to 1. Results reach the caller through global
 * variables, not through the window.
 */
#include "game/data/save_window.h"

#include <exception>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/save_names.h"
#include "game/data/saved_game.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/data/world_map.h"
#include "game/turns/game_date.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

// Between two turns current_side may be one past the last side; the name is then empty instead of
// being read past the table's end.
std::string SideToMoveName() {
  return current_side >= 0 && current_side <= SideRecord.name.Upper() ? SideRecord.name(current_side) : std::string();
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::string ThreeDigits(int number) {
  const std::string text = "000" + std::to_string(number);
  return text.substr(text.size() - 3);
}

std::string DefaultSaveName() {
  return scenario_file.substr(0, 1) + "_" + SideToMoveName() + ThreeDigits(turn);
}

std::string DefaultEmailName() { return pbem_mode == -1 ? SideToMoveName() + ThreeDigits(turn) : std::string(); }

std::string DefaultHistoryName() {
  // Drops the last four characters, the length of ".scn", so "world.scn" proposes "world000"
  // first; a shorter name leaves only the counter.
  const std::string base = scenario_file.size() >= 4 ? scenario_file.substr(0, scenario_file.size() - 4) : "";
  for (int counter = 0; counter < 1000; ++counter) {
    const std::string name = base + ThreeDigits(counter);
    // A name that is not plain is returned without looking for its file, because HistoryLogPath
    // would throw here. CreateHistoryLog refuses it later with a message.
    if (!IsPlainFileName(name) || !FileExists(HistoryLogPath(name))) return name;
  }
  // With all thousand names taken, the last is proposed, and CreateHistoryLog asks before
  // replacing that log.
  return base + ThreeDigits(999);
}

void WriteSavedGameDescription(const std::string& save_path) {
  // A shorter path would make the unsigned subtraction below wrap round.
  if (save_path.size() < 3) return;
  const std::string date = FormatDate(DateFromNumbers(year, month, day), "mmmm d, yyyy");
  const std::string text = Quoted(scenario_title) + "," + Quoted("Turn " + std::to_string(turn)) + "," +
                           Quoted(date) + "\r\n" + Quoted(SideToMoveName() + " to move") + "\r\n";
  // Only the three letters of the extension are replaced, so "a.sav" and "a.eml" share the
  // description "a.txt".
  WriteWholeFile(save_path.substr(0, save_path.size() - 3) + "txt", text);
}

SaveWindow::SaveWindow() {
  SetCaption("Save Game");
  SetBorderStyle(0);
  SetBackColor(vbBlack);
  Move(0, 0, 312 * kTwipsPerPixel, 213 * kTwipsPerPixel);
  Label5 = Add<Label>("Label5", 24, 24, 264, 20);
  Label5->SetCaption("Save Current Game ?");
  Label5->SetForeColor(vbGreen);
  Label6 = Add<Label>("Label6", 24, 72, 80, 20);
  Label6->SetCaption("Filename");
  Text1 = Add<TextBox>("Text1", 104, 70, 184, 22);
  Text1->SetText("Text1");
  Label1 = Add<Label>("Label1", 24, 160, 76, 24);
  Label1->SetCaption(" Cancel ");
  Label2 = Add<Label>("Label2", 118, 160, 76, 24);
  Label2->SetCaption(" NO ");
  Label3 = Add<Label>("Label3", 212, 160, 76, 24);
  Label3->SetCaption(" YES ");
  Label4 = Add<Label>("Label4", 212, 110, 76, 24);
  Label4->SetCaption(" Save ");
  for (Label* label : {Label5, Label6, Label1, Label2, Label3, Label4}) label->SetBackStyle(0);
  for (Label* label : {Label6, Label1, Label2, Label3, Label4}) label->SetForeColor(vbYellow);
  Label1->Click = [this] { Label1_Click(); };
  Label2->Click = [this] { Label2_Click(); };
  Label3->Click = [this] { Label3_Click(); };
  Label4->Click = [this] { Label4_Click(); };
  for (Label* label : {Label1, Label2, Label3, Label4})
    label->MouseMove = [this, label](int, int, float, float) { Highlight(label); };
  Text1->Change = [this] { Text1_Change(); };
}

void SaveWindow::Form_Load() {
  LoadPicture(GamePath("\\graphics\\312x213.gif"));
  dragging_ = drag_dx_ = drag_dy_ = 0;
  switch (dialog_kind) {
    case 0:
      for (Control* control : std::initializer_list<Control*>{Text1, Label4, Label6, Label2}) control->SetVisible(false);
      break;
    case 1:
      Label2->SetVisible(true);
      Label3->SetCaption("Yes");
      for (Control* control : std::initializer_list<Control*>{Text1, Label4, Label6}) control->SetVisible(false);
      break;
    case 2:
      Text1->SetVisible(true);
      Label5->SetCaption("Email Save File Name");
      Label3->SetCaption("OK");
      Label2->SetVisible(false);
      Label4->SetVisible(false);
      break;
    default:
      Label5->SetCaption("Log History File ?");
      Label1->SetVisible(false);
      Label2->SetVisible(true);
      Label3->SetCaption("Yes");
      for (Control* control : std::initializer_list<Control*>{Text1, Label4, Label6}) control->SetVisible(false);
      break;
  }
  if (dialog_kind != 2) Label4->SetCaption("Save");
  file_name_ = dialog_kind == 2 ? DefaultEmailName() : dialog_kind == 3 ? DefaultHistoryName() : DefaultSaveName();
  Text1->SetText(file_name_);
}

void SaveWindow::Text1_Change() { file_name_ = Text1->Text(); }

void SaveWindow::Label1_Click() { Unload(); }

void SaveWindow::Label2_Click() {
  if (dialog_kind == 3) dialog_answer = 0;
  else return_to_start = -1;
  Unload();
}

void SaveWindow::Label3_Click() {
  Text1->SetText(file_name_);
  for (Control* control : std::initializer_list<Control*>{Text1, Label4, Label6}) control->SetVisible(true);
  // A false result keeps the window open with the name box showing, so that another name can be
  // typed. In the other modes the work waits for Label4.
  if (dialog_kind == 2 && SaveEmailTurn()) Unload();
}

bool SaveWindow::SaveEmailTurn() {
  std::string path;
  try {
    path = SavedGamePath(file_name_, ".eml", "the e-mail turn's name");
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
    return false;
  }
  // Asked before pbem_file changes, so answering No leaves the caller's state as it was.
  if (FileExists(path) && MsgBox("Overwrite Existing File ?", vbYesNo) == vbNo) return false;
  pbem_file = path;
  if (!Save_Game(path)) return false;
  WriteSavedGameDescription(path);
  dialog_answer = 1;
  return true;
}

bool SaveWindow::CreateHistoryLog() {
  // The empty name counts as plain and would create a log called ".log". Here it means no log: the
  // window may close, with history_file and dialog_answer untouched.
  if (file_name_.empty()) return true;
  try {
    const std::string path = HistoryLogPath(file_name_, "the history log's name");
    if (FileExists(path) && MsgBox("Overwrite Existing File ?", vbYesNo) == vbNo) return false;
    CreateFolder(GamePath("\\history"));
    WriteWholeFile(path, Quoted(file_name_) + "\r\n");
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
    return false;
  }
  // Set only once the log has been written. It holds the bare name, not the path, because the
  // saved game stores it and its reader refuses a name with a folder in it.
  history_file = file_name_;
  dialog_answer = 1;
  return true;
}

void SaveWindow::Label4_Click() {
  if (dialog_kind == 3) {
    if (CreateHistoryLog()) Unload();
    return;
  }
  std::string path;
  try {
    path = SavedGamePath(file_name_, pbem_mode == -1 ? ".eml" : ".sav", "the saved game's name");
  } catch (const DataFileError& error) {
    MsgBox(error.what(), vbOKOnly);
    return;
  }
  Label4->SetCaption("Saving Game");
  SetScreenMousePointer(vbHourglass);
  Hide();
  const bool saved = Save_Game(path);
  // SaveRunningGame has already shown a failure. The window closes either way, so the caller
  // learns of it only by dialog_answer not having been set to 1.
  if (saved) {
    WriteSavedGameDescription(path);
    dialog_answer = 1;
  }
  SetScreenMousePointer(vbDefault);
  Unload();
}

bool SaveRunningGame(const std::string& path) {
  // Comes before the game's tables are captured, so that any change the validation makes goes into
  // the file.
  ValidateUnits();
  try {
    if (scenario_type == 2)
      SaveFileAtomically(GamePath("\\world\\control.dat"),
                         std::string(reinterpret_cast<const char*>(world_control_map.data()), world_control_map.size()));
    CreateFolder(GamePath("\\sav"));
    // The whole game is encoded in memory before the file is touched, so a fault while encoding
    // leaves an older save intact.
    WriteSavedGameFile(path);
  } catch (const std::exception& error) {
    MsgBox(std::string(error.what()) + "\rThe game was not saved; an older file of that name is as it was.", vbOKOnly);
    return false;
  }
  return true;
}

void SaveWindow::Highlight(Label* label) {
  // A null label matches none of the four, which makes them all regular.
  for (Label* command : {Label1, Label2, Label3, Label4}) command->SetFontBold(command == label);
}

void SaveWindow::Form_MouseDown(int, int, float, float) {
  CursorPoint cursor;
  // Without a cursor position no drag begins, so Form_MouseMove cannot move the window by old
  // offsets.
  if (!GetCursorPos(cursor)) return;
  dragging_ = 1;
  // The offset stays fixed during the drag. At 15 twips per pixel, a left edge at 1500 and the
  // cursor at pixel 200 give -1500; with the cursor at 210 the edge goes to 3150 - 1500 = 1650,
  // ten pixels on.
  drag_dx_ = Left() - cursor.x * TwipsPerPixelX();
  drag_dy_ = Top() - cursor.y * TwipsPerPixelY();
}

void SaveWindow::Form_MouseMove(int, int, float, float) {
  Highlight(nullptr);
  CursorPoint cursor;
  if (dragging_ != 1 || !GetCursorPos(cursor)) return;
  Move(cursor.x * TwipsPerPixelX() + drag_dx_, cursor.y * TwipsPerPixelY() + drag_dy_, Width(), Height());
}

void SaveWindow::Form_MouseUp(int, int, float, float) { dragging_ = 0; }
