/*
 * Shows the editor's version and key list in a window that fits its text. The constructor only
 * creates an empty self-sizing label; Form_Load fills it, then measures it and resizes the window
 * to match. The caption must therefore be set before the label's size is read.
 */
#include "mapeditor/document/help_window.h"

#include "mapeditor/document/map_document.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kMargin = 8;

}  // namespace

std::string EditorHelpText() {
  const char* const lines[] = {
      "Keyboard commands:",
      "F1 Show jump/strategic map.",
      "F2 Show tiles.",
      "F3 Show Country control/objectives form.",
      "F4 Select current Map Tile to hightlight in BlUE. ON/OFF",
      "Up,Down,Left,Right arrow keys - scroll map up,down,left,right.",
      "A - Toggle AutoDraw on / off",
      "B - Replace current hex tile with previous tile of the terrain type.",
      "C - Toggle Jump map box colour from Black to White.",
      "N - Replace current hex tile with next tile of the terrain type.",
      "R - Toggle Randomize Tiles On or Off.",
      "Right Mouse Button (Main Screen) - Pick up tile.",
      "Right Mouse Button (Tile screen) - Set Tile Info.",
  };
  std::string text = "DVT Map Editor version " + PlainNumber(ed_map_version) + "\r";
  for (const char* line : lines) text += std::string(line) + "\r";
  return text;
}

EditorHelpWindow::EditorHelpWindow() {
  SetCaption("DVT Map editor Help");
  SetBorderStyle(vbFixedToolWindow);
  Label1 = Add<Label>("Label1", kMargin, kMargin, 100, 20);
  // With this on, the 100 by 20 above is only a starting size.
  Label1->SetAutoSize(true);
}

void EditorHelpWindow::Form_Load() {
  Label1->SetCaption(EditorHelpText());
  const int width = Label1->Width() + 2 * kMargin, height = Label1->Height() + 2 * kMargin;
  // Move takes twips, while the label is measured in pixels. Outer size less inner size is the
  // frame, so a 300 pixel label with a 6 pixel frame gives 300 + 16 + 6 = 322 pixels.
  Move(Left(), Top(), (width + (Width() / kTwipsPerPixel - ScaleWidth())) * kTwipsPerPixel,
       (height + (Height() / kTwipsPerPixel - ScaleHeight())) * kTwipsPerPixel);
}
