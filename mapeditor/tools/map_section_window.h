#pragma once
// The size window "Map to Bitmap" (Form9) of the map section picture: the section's width and height
// in hexes, taken from and given back to section_width and section_height. It has no buttons: the
// person edits the two boxes and closes the window.

#include <cstdint>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

class MapSectionWindow : public Form {
 public:
  MapSectionWindow();

  Label* Label3;   // "Convert a section of the map to a bitmap."
  Label* Label4;   // "Starting at hex in upper left corner of display screen."
  Label* Label1;   // "Width"
  Label* Label2;   // "Height"
  TextBox* Text1;  // the width in hexes
  TextBox* Text2;  // the height in hexes
  Label* Label5;   // "If you run out of memory...reduce the Width and Height dimensions."

  // Puts section_width and section_height into the boxes (" 75").
  void Form_Load() override;
  // Stores the boxes' numbers into section_width and section_height, each at least 1.
  void Form_Unload(int& cancel) override;
};

// The size window's instance while it is open.
inline FormHandle<MapSectionWindow> Form9;

// The section size a box's text gives: the number at its start rounded to a whole number (halves to
// even; "abc" and "" are 0), kept within 16 bits, and raised to 1 when below 1.
int16_t SectionSizeOfText(const std::string& text);
