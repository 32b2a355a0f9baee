#include "game/dialogs/credits_window.h"

#include "platform/forms/constants.h"

const std::string& CreditsText() {
  static const std::string text =
      "Dravex\r"
      "\r"
      "Design and programming: the dravex project team\r"
      "Graphics and research: the demo world's own generator\r"
      "Quality control and bug finding: the test suites, run on every change\r"
      "Map making and embellishment: the map editor and its demo maps\r"
      "Tile art and map editing advice: the terrain painter of the generator\r"
      "Community support: everyone who plays, reports and mends\r"
      "\r"
      "Thanks to every player who has led the armies of Alvora, Belmark,\r"
      "Corvenia, Drusia and Estrava, and to everyone who sends a turn by e-mail.\r"
      "\r"
      "Press any key to go on.";
  return text;
}

CreditsWindow::CreditsWindow() {
  SetCaption("Credits");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  SetBackColor(vbBlack);
  Move(0, 0, 6915, 3675);
  Label1 = Add<Label>("Label1", 240 / kTwipsPerPixel, 480 / kTwipsPerPixel, 400, 200);
  Label1->SetAutoSize(true);
  Label1->SetBackStyle(0);
  Label1->SetForeColor(vbYellow);
  Label1->Click = [this] { Label1_Click(); };
}

void CreditsWindow::Form_Load() {
  SetKeyPreview(true);
  Label1->SetCaption(CreditsText());
}

void CreditsWindow::Form_KeyDown(int&, int) { Unload(); }

void CreditsWindow::Form_MouseUp(int, int, float, float) { Unload(); }

void CreditsWindow::Label1_Click() { Unload(); }
