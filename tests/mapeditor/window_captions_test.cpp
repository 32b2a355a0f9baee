// The map editor's captions that must read whole, one table of them: each caption's whole text measured
// in its control's font against the room its control gives it, and the control inside its window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_editing.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/tools/map_section_window.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/map_editor_session.h"

namespace {

// A caption and the control that shows it.
struct Caption {
  const Control* control;
  std::string text;
};

class EditorCaptions : public MapEditorSession {};

TEST_F(EditorCaptions, EveryCaptionReadsWholeInItsControl) {
  // The longest status line a hex of a large map gives: three-figure coordinates, distance and land
  // mass, a controller of another original owner, a primary objective, a name of twenty characters and
  // the lowest elevation.
  PlainMap(200, 200);
  const int16_t x = 187, y = 196;
  ed_control_map(x, y, 0) = 1;
  ed_control_map(x, y, 1) = 2;
  ed_original_owner(x, y) = 2;
  ed_land_mass(x, y) = 255;
  ed_elevation_map(x, y) = 0;
  ed_tile_map(x, y) = 255;
  WriteHexName(x, y, "Kestrel Hill Ridges");
  sel_x = sel_y = 0;
  const std::string status = HexStatusText(x, y);
  ASSERT_NE(status.find("Elev:-127"), std::string::npos) << status;

  MapSectionWindow section;
  const std::vector<Caption> captions = {
      {Form1->Text1, status},
      {section.Label3, section.Label3->Caption()},
      {section.Label4, section.Label4->Caption()},
      {section.Label1, section.Label1->Caption()},
      {section.Label2, section.Label2->Caption()},
      {section.Label5, section.Label5->Caption()},
  };
  for (const Caption& caption : captions) {
    const Control& control = *caption.control;
    SCOPED_TRACE(control.Parent().Caption() + ": " + control.Name() + " \"" + caption.text + "\"");
    // A label wraps its caption at its width; a text box keeps its text on one line.
    const TextExtent room = control.TextRoom();
    const TextExtent text = control.MeasureText(caption.text, dynamic_cast<const Label*>(&control) ? room.width : 0);
    EXPECT_LE(text.width, room.width);
    EXPECT_LE(text.height, room.height);
    EXPECT_LE(control.Left() + control.Width(), control.Parent().ScaleWidth()) << "inside its window";
  }
}

}  // namespace
