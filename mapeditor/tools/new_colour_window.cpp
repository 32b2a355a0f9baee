/*
 * Turns the text of three boxes into one colour. A change in a box runs Text1_Change, which reads
 * the boxes again into the shared new_colour and paints the preview from it. The Done button
 * stores nothing itself, so new_colour stays as the last change left it.
 */
#include "mapeditor/tools/new_colour_window.h"

#include <algorithm>

#include "mapeditor/tools/bitmap_utility_state.h"
#include "platform/draw/colour.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"

uint8_t ColourValueOfText(const std::string& text) {
  // Limited to 32 bits first, then to a byte: "300" gives 255 and "-5" gives 0.
  const long long value = ClampToInt32(RoundHalfEven(Val(text)));
  return static_cast<uint8_t>(std::clamp<long long>(value, 0, 255));
}

NewColourWindow::NewColourWindow() {
  SetCaption("New Colour Values");
  SetBorderStyle(vbFixedSingle);
  SetMinButton(false);
  SetMaxButton(false);
  Move(0, 0, 270 * 15, 210 * 15);

  Label4 = Add<Label>("Label4", 16, 8, 200, 20);
  Label4->SetCaption("New Colour Values");
  Label4->SetFontBold(true);
  const char* captions[] = {"Red Value 0-255", "Green VAlue 0-255", "Blue Value 0-255"};
  for (int i = 0; i < 3; ++i) {
    Add(Label1, "Label1", i, 16, 36 + 44 * i, 130, 18)->SetCaption(captions[i]);
    // The boxes start with their design text; only a change after that makes the colour.
    TextBox* box = Add(Text1, "Text1", i, 16, 54 + 44 * i, 110, 22);
    box->SetText("Text1");
    box->Change = [this] { Text1_Change(); };
  }
  Label2 = Add<Label>("Label2", 160, 36, 80, 18);
  Label2->SetCaption("Preview");
  Frame1 = Add<Frame>("Frame1", 160, 54, 80, 66);
  Command1 = Add<CommandButton>("Command1", 160, 142, 80, 26);
  Command1->SetCaption("Done");
  Command1->Click = [this] { Command1_Click(); };
}

void NewColourWindow::Text1_Change() {
  // Three zeros first, so a box that does not exist counts as 0. An untouched "Text1" has no
  // leading number and gives 0 too.
  new_colour.assign(3, 0);
  for (int i = 0; i < 3; ++i)
    if (Text1.Exists(i)) new_colour[i] = ColourValueOfText(Text1[i]->Text());
  Frame1->SetBackColor(RGB(new_colour[0], new_colour[1], new_colour[2]));
}

void NewColourWindow::Command1_Click() {
  MsgBox("Click on old colour to replace with new colour.", vbOKOnly);
  Unload();
}
