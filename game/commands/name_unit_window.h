#pragma once
// The Name Unit window `Form10` ("Name Unit"): the player names the selected unit (cur_unit), up to 20
// characters, and names its headquarters, the unit whose number stands in its commander field. A small
// borderless window over its own picture, shown modally, with a name box, a headquarters box and two
// picture buttons, Cancel and OK.

#include <cstdint>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

// The message for a headquarters number that names no unit.
inline constexpr const char* kNoSuchHeadquarters = "Invalid HQ unit. Unit does not exist.";
// The message for a headquarters of another side, or one destroyed.
inline constexpr const char* kHeadquartersOfOtherSide = "HQ unit must be the same side as this unit.";

// The headquarters number of the box's text: a whole number from 0 to unit_count, blanks around it
// allowed, else -1 (an empty box, signs, letters, fractions and numbers past the units name no unit).
int16_t HeadquartersNumber(const std::string& text);

class NameUnitWindow : public Form {
 public:
  NameUnitWindow();

  TextBox* Text1;               // the unit's name
  TextBox* Text2;               // the headquarters unit's number
  ControlArray<Label> Label1;   // 0 the Cancel button's place, 1 the OK button's place

  // The picture, the two buttons at rest, the unit's name and its headquarters number.
  void Form_Load() override;
  // With the window itself in focus: Backspace takes the name's last character, Enter is OK, the
  // characters from blank to "z" are added to the name.
  void Form_KeyPress(int& keyascii) override;
  // The pressed picture of Cancel (0) or OK (1).
  void Label1_MouseDown(int index, int button, int shift, float x, float y);
  // Checks the headquarters number (for either button); OK stores the name and the headquarters; the
  // window closes.
  void Label1_MouseUp(int index, int button, int shift, float x, float y);

 private:
  // Draws button `index` at rest (row 0) or pressed (row 24).
  void DrawButton(int index, int row);
};

// The Name Unit window's one instance.
inline FormHandle<NameUnitWindow> Form10;
