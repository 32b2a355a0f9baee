/*
 * Shows a fixed text in a small black window until the player presses a key or clicks. The
 * constructor lays out the label, Form_Load fills it, and the three input handlers all end in
 * Unload.
 */
#include "game/dialogs/credits_window.h"

#include "platform/forms/constants.h"

const std::string& CreditsText() {
  // Built once, on the first call, so the returned reference stays valid for the rest of the run.
  static const std::string text =
      "Design and programming: the dravex project team\r"
      "Graphics and research: the demo world's generator\r"
      "Quality control and bug finding: the test suites\r"
      "Map making and embellishment: the map editor\r"
      "Tile art and map editing advice: the terrain painter\r"
      "Community support: all who play, report and mend\r"
      "\r"
      "Thanks to every player who has led the armies\r"
      "of Alvora, Belmark, Corvenia, Drusia and Estrava,\r"
      "and to all who send their turns by e-mail.\r"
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
  // The place is worked out from twips, while the size is already in pixels.
  Label1 = Add<Label>("Label1", 240 / kTwipsPerPixel, 480 / kTwipsPerPixel, 400, 200);
  Label1->SetAutoSize(true);
  Label1->SetBackStyle(0);
  Label1->SetForeColor(vbYellow);
  // The label takes the clicks that land on it, so Form_MouseUp alone would not cover the text.
  Label1->Click = [this] { Label1_Click(); };
}

void CreditsWindow::Form_Load() {
  SetKeyPreview(true);
  Label1->SetCaption(CreditsText());
}

void CreditsWindow::Form_KeyDown(int&, int) { Unload(); }

void CreditsWindow::Form_MouseUp(int, int, float, float) { Unload(); }

void CreditsWindow::Label1_Click() { Unload(); }
