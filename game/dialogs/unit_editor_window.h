#pragma once
// The unit editor `Form16` ("Unit Editor"): every field of one unit of the unit table in a box of its
// own, with the unit's name; steps through the units, jumps to a typed unit, shows the unit on the map
// with its hex lit, and writes back the boxes that were changed.

#include <array>
#include <cstdint>
#include <string>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/hover_bold.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

// Number of field boxes of the window (0 to 66; box 66 stays empty while the record has 66 fields).
inline constexpr int kUnitEditorBoxes = 67;

class UnitEditorWindow : public Form {
 public:
  UnitEditorWindow();

  // ---- Controls ----
  TextBox* Text2;                 // the unit number
  Label* Label3;                  // the unit's name
  ControlArray<TextBox> Text1;    // 0..66 one box per field
  ControlArray<Label> Label1;     // 0..66 the field captions
  ControlArray<Label> Label2;     // "Prev", " Next ", " Get ", " Write ", " Exit "

  // The unit shown.
  int16_t unit = 0;

  // Shows `unit`: its number, fields and name, and the map centred on it with its hex lit.
  void LoadText();
  // LoadText without the map: the boxes of `unit` filled and its hex lit in the route field.
  void ShowFields();

  // ---- Events ----
  void Form_Load() override;                                              // shows cur_unit
  void Form_MouseMove(int button, int shift, float x, float y) override;  // commands in normal weight
  void Label2_Click(int index);                                           // the five commands

 private:
  // Writes the boxes changed since they were filled; false (and nothing written) when one holds a
  // number beyond the 16-bit range.
  bool WriteChangedFields();
  std::array<std::string, kUnitEditorBoxes> shown_{};  // the texts the boxes were filled with
  HoverBold hover_bold_;                                // the commands, bold while the pointer is over them
};

// The unit editor's one instance.
inline FormHandle<UnitEditorWindow> Form16;
