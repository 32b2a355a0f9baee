#include "game/data/save_window.h"

#include <exception>

#include "game/data/game_state.h"
#include "game/data/scenario_file.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

// STAND-IN: the saved-game issue builds the save window with its three save modes; until then it
// only names and creates the history log (dialog_kind 3).
SaveWindow::SaveWindow() {
  SetCaption("Save Game");
  SetBorderStyle(vbFixedSingle);
  SetBackColor(vbBlack);
  Move(0, 0, 312 * kTwipsPerPixel, 213 * kTwipsPerPixel);
  Label5 = Add<Label>("Label5", 24, 24, 260, 20);
  Label5->SetForeColor(vbGreen);
  Label6 = Add<Label>("Label6", 24, 70, 80, 20);
  Label6->SetCaption("Filename");
  Text1 = Add<TextBox>("Text1", 110, 68, 170, 22);
  Label2 = Add<Label>("Label2", 24, 150, 80, 24);
  Label2->SetCaption(" NO ");
  Label4 = Add<Label>("Label4", 200, 150, 80, 24);
  Label4->SetCaption("Save");
  for (Label* label : {Label5, Label6, Label2, Label4}) label->SetBackStyle(0);
  for (Label* label : {Label6, Label2, Label4}) label->SetForeColor(vbYellow);
  Label2->Click = [this] { Label2_Click(); };
  Label4->Click = [this] { Label4_Click(); };
}

void SaveWindow::Form_Load() {
  LoadPicture(GamePath("\\graphics\\312x213.gif"));
  Label5->SetCaption("Log History File ?");
  // The first free name of the scenario's logs: its file name without extension and a counter.
  const std::string base = scenario_file.size() > 4 ? scenario_file.substr(0, scenario_file.size() - 4) : "";
  for (int counter = 0; counter < 1000; ++counter) {
    const std::string digits = std::to_string(counter);
    const std::string name = base + std::string(3 - digits.size(), '0') + digits;
    if (!FileExists(GamePath("\\history\\" + name + ".log"))) {
      Text1->SetText(name);
      break;
    }
  }
}

void SaveWindow::Label2_Click() {
  dialog_answer = 0;
  Unload();
}

void SaveWindow::Label4_Click() {
  const std::string name = Text1->Text();
  if (!name.empty()) {
    try {
      const std::string path = CheckedGamePath("\\history\\" + name + ".log", "the name typed");
      if (FileExists(path)) {
        if (MsgBox("Overwrite Existing File ?", vbYesNo) == vbNo) return;
        DeleteFile(path);
      }
      CreateFolder(GamePath("\\history"));
      WriteWholeFile(path, "\"" + name + "\"\r\n");
      history_file = name;
      dialog_answer = 1;
    } catch (const std::exception& error) {
      MsgBox(error.what(), vbOKOnly);
      return;
    }
  }
  Unload();
}
