/*
 * Edits the section size held in section_width and section_height: loading the window puts them
 * into the boxes, and unloading takes them back. Closing the window is therefore what accepts the
 * numbers, and the unload handler never cancels.
 */
#include "mapeditor/tools/map_section_window.h"

#include "mapeditor/document/editing_state.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

int16_t SectionSizeOfText(const std::string& text) {
  // Rounding comes before the clamp: "2.5" gives 2, "3.5" gives 4 and "99999" ends at 32767.
  const int16_t value = ClampToInt16(RoundHalfEven(Val(text)));
  return value < 1 ? int16_t{1} : value;
}

MapSectionWindow::MapSectionWindow() {
  SetCaption("Map to Bitmap");
  SetBorderStyle(vbFixedToolWindow);
  // Wide enough for each line of text to read whole.
  Move(0, 0, 390 * kTwipsPerPixel, 210 * kTwipsPerPixel);
  Label3 = Add<Label>("Label3", 10, 8, 360, 18);
  Label3->SetCaption("Convert a section of the map to a bitmap.");
  Label4 = Add<Label>("Label4", 10, 28, 360, 18);
  Label4->SetCaption("Starting at hex in upper left corner of display screen.");
  Label1 = Add<Label>("Label1", 10, 56, 100, 18);
  Label1->SetCaption("Width");
  Label2 = Add<Label>("Label2", 130, 56, 100, 18);
  Label2->SetCaption("Height");
  Text1 = Add<TextBox>("Text1", 10, 76, 100, 24);
  Text2 = Add<TextBox>("Text2", 130, 76, 100, 24);
  Label5 = Add<Label>("Label5", 10, 116, 360, 40);
  Label5->SetCaption("If you run out of memory...reduce the Width and Height dimensions.");
}

void MapSectionWindow::Form_Load() {
  Text1->SetText(Str(section_width));
  Text2->SetText(Str(section_height));
}

// The boxes are read here because their text has to be taken before the window goes.
void MapSectionWindow::Form_Unload(int&) {
  section_width = SectionSizeOfText(Text1->Text());
  section_height = SectionSizeOfText(Text2->Text());
}
