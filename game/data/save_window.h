#pragma once
// The save window "Save Game": asks whether and under which name to save the running game, and writes
// the saved game (.sav) or the e-mail turn (.eml); in its history mode it names and creates the game's
// history log. The caller chooses the mode in dialog_kind (0 save, 1 exit, 2 e-mail turn, 3 history log)
// and reads dialog_answer, return_to_start, pbem_file and history_file after the window closed.

#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

// Validates the units and writes the running game to the full path `path` (in a world game the world
// control file first). A failed write is shown and leaves an older file as it was; returns whether the
// game was saved. The window's Save_Game, for callers that must not load the window (the turn end).
bool SaveRunningGame(const std::string& path);

class SaveWindow : public Form {
 public:
  SaveWindow();

  Label* Label5;   // the question
  Label* Label1;   // " Cancel ": closes without doing anything
  Label* Label2;   // " NO "
  Label* Label3;   // " YES " (by mode "Yes" or "OK")
  Label* Label6;   // "Filename": the title of the name box
  TextBox* Text1;  // the file name, without folder and extension
  Label* Label4;   // "Save": does what the mode asks

  // Shows the mode's question and buttons and proposes a name.
  void Form_Load() override;
  // " Cancel ": closes; nothing changes.
  void Label1_Click();
  // " NO ": no history log (dialog_answer 0) in mode 3, else back to the start window unsaved.
  void Label2_Click();
  // " YES ": shows the name box; in mode 2 writes the e-mail turn at once.
  void Label3_Click();
  // "Save": writes the saved game or e-mail turn, or creates the history log, and closes.
  void Label4_Click();
  // The typed name becomes the file name.
  void Text1_Change();
  // Dragging the borderless window with the mouse on its background; moving over the background makes
  // every command label regular again.
  void Form_MouseDown(int button, int shift, float x, float y) override;
  void Form_MouseMove(int button, int shift, float x, float y) override;
  void Form_MouseUp(int button, int shift, float x, float y) override;

  // Validates the units and writes the running game to the full path `path` (in a world game the world
  // control file first). A failed write is shown and leaves an older file as it was; returns whether the
  // game was saved.
  bool Save_Game(const std::string& path) { return SaveRunningGame(path); }
  // Does nothing: e-mail turns are written by Save_Game.
  void SaveEmail() {}

 private:
  // The name typed or proposed, without folder and extension.
  std::string file_name_;
  // 1 while the mouse button is down on the window; the offsets in twips from the cursor to the corner.
  int dragging_ = 0;
  int drag_dx_ = 0;
  int drag_dy_ = 0;
  // Makes `label` bold and the other command labels regular.
  void Highlight(Label* label);
  // Writes the e-mail turn of the typed name after asking before replacing one; true when the window
  // may close.
  bool SaveEmailTurn();
  // Creates the history log of the typed name after asking before replacing one; true when the window
  // may close.
  bool CreateHistoryLog();
};

// The proposed name of a save in modes 0 and 1: the scenario file's first letter, "_", the side to move's
// name and the turn as three digits ("k_Allies007").
std::string DefaultSaveName();
// The proposed name of an e-mail turn: the side to move's name and the turn as three digits, when the
// game is played by e-mail; else "".
std::string DefaultEmailName();
// The first history log name of the scenario that does not exist yet: its file name without extension
// and a three-digit counter from "000".
std::string DefaultHistoryName();
// The last three digits of "000" followed by `number` ("007" for 7, "234" for 1234).
std::string ThreeDigits(int number);
// Writes the description the start window shows for the save at `save_path` beside it (the same name
// with ".txt"): the scenario's title, the turn and the date, then the side to move.
void WriteSavedGameDescription(const std::string& save_path);

// The save window's one instance.
inline FormHandle<SaveWindow> Form8;
