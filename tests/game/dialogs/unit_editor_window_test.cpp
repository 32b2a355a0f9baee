#include "game/dialogs/unit_editor_window.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/mapview/map_view.h"
#include "game/movement/route_field.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/numbers.h"
#include "tests/game/commands/map_mouse_window.h"

namespace {

// The unit editor on the Salt Coast, opened as the debug window opens it.
class UnitEditorOnTheMap : public SaltCoastMouse {
 protected:
  void TearDown() override {
    SaltCoastMouse::TearDown();
    maze_kind = MazeKind::none;
    range_limit = 0;
  }
  static UnitEditorWindow& Open(int16_t unit) {
    cur_unit = unit;
    Form16->Show(vbModeless);
    return *Form16;
  }
  static void Command(int index) { ClickControl(*Form16->Label2[index]); }
  static bool InView(int x, int y) {
    return x >= view_left && x < view_left + view_columns && y >= view_top && y < view_top + view_rows;
  }
  // Looks at the map's far corner from hex (x, y).
  static void LookAwayFrom(int x, int y) {
    Form1->Center_Hex(static_cast<int16_t>(x < map_max_x / 2 ? map_max_x : 0), static_cast<int16_t>(y < map_max_y / 2 ? map_max_y : 0));
  }
};

TEST_F(UnitEditorOnTheMap, ItShowsStepsAndGetsUnits) {
  UnitEditorWindow& w = Open(0);
  EXPECT_EQ(w.Caption(), "Unit Editor");
  EXPECT_EQ(w.unit, 1) << "no current unit shows unit 1";
  EXPECT_EQ(w.Text2->Text(), " 1");
  for (int f = 0; f <= unit_field_max; ++f) EXPECT_EQ(w.Text1[f]->Text(), Str(unit_table(1, f))) << "field " << f;
  EXPECT_EQ(w.Text1[66]->Text(), "");
  EXPECT_EQ(w.Label3->Caption(), ReadUnitName(1));
  EXPECT_EQ(w.Label1[41]->ToolTipText(), "Does this unit cause Turn long suppression ?");

  Command(0);
  EXPECT_EQ(w.unit, unit_count) << "Prev on unit 1 shows the last unit";
  Command(1);
  EXPECT_EQ(w.unit, 1) << "Next on the last unit shows unit 1";
  struct Case { const char* typed; int shown; } cases[] = {
      {"5", 5}, {"9999", unit_count}, {"-5", 1}, {"abc", 1}, {"99999", unit_count}, {"2.5", 2}};
  for (const Case& c : cases) {
    w.Text2->SetText(c.typed);
    Command(2);
    EXPECT_EQ(w.unit, c.shown) << c.typed;
    EXPECT_EQ(w.Text2->Text(), Str(c.shown)) << c.typed;
  }
  Command(4);
  EXPECT_FALSE(Form16.Loaded());
}

// A unit in column 0 is shown on the map like any other: centred, its hex alone lit in a field the
// route solvers know to be no route of theirs. A unit off the map leaves the map alone.
TEST_F(UnitEditorOnTheMap, TheUnitsHexIsCentredAndLitEvenInColumnZero) {
  const int u = 1;
  MoveTo(u, 0, 6);
  LookAwayFrom(0, 6);
  ASSERT_FALSE(InView(1, 6));
  maze_kind = MazeKind::ground_path;
  UnitEditorWindow& w = Open(static_cast<int16_t>(u));
  EXPECT_TRUE(InView(1, 6)) << "the view goes as far left as it scrolls";
  EXPECT_EQ(maze(0, 6), 1);
  EXPECT_EQ(maze(1, 6), 0);
  EXPECT_EQ(range_limit, 1);
  EXPECT_EQ(show_range_buffer, -1);
  EXPECT_EQ(maze_kind, MazeKind::none);

  const int off = 2;
  unit_table(off, UnitField::mapx) = -1;
  maze_kind = MazeKind::ground_path;
  const int left = view_left, top = view_top;
  w.Text2->SetText(std::to_string(off));
  Command(2);
  EXPECT_EQ(maze_kind, MazeKind::ground_path) << "the map is not touched";
  EXPECT_EQ(view_left, left);
  EXPECT_EQ(view_top, top);
}

// Write stores the boxes that were changed: what the game changed meanwhile stays, a moved unit is
// found in its new hex's stack, and a number too large refuses the whole write.
TEST_F(UnitEditorOnTheMap, WriteStoresOnlyChangedBoxesAndKeepsTheStacksSound) {
  const int u = 1;
  UnitEditorWindow& w = Open(static_cast<int16_t>(u));
  const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
  const int layer = unit_table(u, UnitField::surface_or_air);
  unit_table(u, UnitField::fuel) = 7;  // the game changes the unit under the open window
  w.Text1[UnitField::exp]->SetText("250");
  const int nx = x == map_max_x ? x - 1 : x + 1;
  w.Text1[UnitField::mapx]->SetText(std::to_string(nx));
  w.Text1[UnitField::strength]->SetText("70000");
  Command(3);
  ASSERT_FALSE(ShownBoxes().empty());
  EXPECT_EQ(ShownBoxes().back().prompt.rfind("\"3: Strength\"", 0), 0u) << ShownBoxes().back().prompt;
  EXPECT_NE(unit_table(u, UnitField::exp), 250) << "nothing is written";
  EXPECT_EQ(unit_table(u, UnitField::mapx), x);

  w.Text1[UnitField::strength]->SetText(Str(unit_table(u, UnitField::strength)));
  Command(3);
  EXPECT_EQ(unit_table(u, UnitField::exp), 250);
  EXPECT_EQ(unit_table(u, UnitField::fuel), 7) << "an unchanged box does not undo the game's change";
  EXPECT_EQ(unit_table(u, UnitField::mapx), nx);
  EXPECT_TRUE(IsUnitInHexStack(u, layer, nx, y));
  EXPECT_FALSE(IsUnitInHexStack(u, layer, x, y));
  Command(4);
  EXPECT_EQ(unit_table(u, UnitField::exp), 250) << "the changes stay after Exit";
}

}  // namespace
