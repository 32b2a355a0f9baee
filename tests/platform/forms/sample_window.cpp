/*
 * Lays out the sample window and gives its controls handlers that write a line of text about the
 * event, so what happened can be read back in order. The constructor sets looks, ranges and
 * handlers; Form_Load then fills the list and the combo. Several lines also carry state read as
 * the event runs, such as a value or whether code made the selection.
 */
#include "tests/platform/forms/sample_window.h"

#include "platform/forms/message_box.h"

SampleWindow::SampleWindow() {
  SetCaption("Sample");
  SetBorderStyle(vbFixedSingle);
  SetMaxButton(false);
  Move(1500, 1200, 6000, 4500);
  SetBackColor(vbBlack);
  SetKeyPreview(true);
  // Only indexes 0 and 2 are made, leaving a gap at 1; their tops are 18 and 18 + 2 * 12 = 42
  // inside Frame1. Each handler copies index, since the loop variable is gone when it runs.
  for (int index : {0, 2}) {
    OptionButton* option = Add(Option1, "Option1", index, 8, 18 + index * 12, 150, 20, Frame1);
    option->SetCaption(index == 0 ? "Infantry" : "Armour");
    option->Click = [this, index] {
      Note("Option1_Click " + std::to_string(index) + (Option1[index]->SelectionByCode() ? " code" : ""));
    };
  }
  Label1->SetCaption("Hello\r\nworld");
  Label1->SetForeColor(vbYellow);
  Label1->SetBackColor(vbBlue);
  Label1->Click = [this] { Note("Label1_Click"); };
  Label1->MouseMove = [this](int, int, float, float) { Label1->SetFontBold(true); };
  Command1->SetCaption("&Open");
  Command1->Click = [this] { Note("Command1_Click"); };
  Text1->Change = [this] { Note("Text1_Change " + Text1->Text()); };
  Check1->SetCaption("Sound");
  Check1->Click = [this] { Note("Check1_Click " + std::to_string(Check1->Value())); };
  Frame1->SetCaption("Kind");
  List1->SetSorted(true);
  List1->Click = [this] { Note(std::string("List1_Click ") + (List1->SelectionByCode() ? "code " : "person ") + List1->Text()); };
  Combo1->SetStyle(2);
  Combo1->Click = [this] { Note("Combo1_Click " + Combo1->Text()); };
  Picture1->SetBackColor(vbWhite);
  Picture1->SetBorderStyle(0);
  Picture2->SetBorderStyle(0);
  Picture2->SetBackColor(vbGreen);
  // Fractions are cut off: an x of 12.7 is noted as 12.
  Picture2->MouseDown = [this](int button, int shift, float x, float y) {
    Note("Picture2_MouseDown " + std::to_string(button) + " " + std::to_string(shift) + " " +
         std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
  };
  HScroll1->SetMin(0);
  HScroll1->SetMax(10);
  HScroll1->SetSmallChange(1);
  HScroll1->SetLargeChange(5);
  HScroll1->Change = [this] { Note("HScroll1_Change " + std::to_string(HScroll1->Value())); };
  // Min lies above Max, so the range runs backwards, from 20 to -20.
  VScroll1->SetMin(20);
  VScroll1->SetMax(-20);
  VScroll1->Change = [this] { Note("VScroll1_Change " + std::to_string(VScroll1->Value())); };
  Line1->SetEnds(8, 260, 200, 260);
  Line1->SetBorderColor(vbRed);
  Image1->SetStretch(true);
  Image1->Click = [this] { Note("Image1_Click"); };
  // The folder and file lists start at the folder the tests run in, whose names differ from machine to
  // machine and may be wider than the lists: they stay hidden, and the tests read their entries.
  Dir1->SetVisible(false);
  File1->SetVisible(false);
  mnuSound->Click = [this] {
    mnuSound->SetChecked(!mnuSound->Checked());
    Note("mnuSound_Click");
  };
  mnuHelp->Click = [this] { Note("mnuHelp_Click"); };
  // No is the default button, so when no answer is scripted the window stays loaded.
  mnuQuit->Click = [this] {
    if (MsgBox("Quit the sample ?", vbYesNo + vbDefaultButton2) == vbYes) Unload();
  };
}

void SampleWindow::Form_Load() {
  for (const char* name : {"Mercia", "aldor", "Kestrel"}) List1->AddItem(name);
  // Kestrel was added last, so it gets the 7; sorted, it stands at 1, between aldor and Mercia.
  List1->SetItemData(List1->NewIndex(), 7);
  Combo1->AddItem("Clear");
  Combo1->AddItem("Rain");
}

void SampleWindow::Form_KeyDown(int& keycode, int shift) {
  // Noted before keycode is changed, so F1 is recorded under its own code and not as 0.
  Note("Form_KeyDown " + std::to_string(keycode) + " " + std::to_string(shift));
  if (keycode == vbKeyF1) keycode = 0;  // the window keeps F1 for itself
}
