// Hex control as a person gives it: control clicks after choices in the control window, the bulk
// commands of the "Hex Control" menu with their undo, and the walk for road and control problems.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/control_window.h"
#include "mapeditor/tools/hex_control.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/editor_grid_changes.h"
#include "tests/support/editor_map_rows.h"
#include "tests/support/map_editor_session.h"

namespace {

using editor_map_rows::MakeMap;

class HexControlTest : public MapEditorSession {
 protected:
  // Sets a hex's controller, objective kind and original owner.
  static void Control(int x, int y, int controller, int kind, int owner) {
    ed_control_map(x, y, 0) = static_cast<uint8_t>(controller);
    ed_control_map(x, y, 1) = static_cast<uint8_t>(kind);
    ed_original_owner(x, y) = static_cast<uint8_t>(owner);
  }
  // The changes since `before` that Undo can take back: the snapshot keeps no original owners.
  static std::vector<std::string> ChangedBesidesOwners(const EditorGrids& before) {
    std::vector<std::string> changes = ChangedCells(before);
    std::erase_if(changes, [](const std::string& change) { return change.starts_with("owner("); });
    return changes;
  }
  // The choices of the control window, set as its lists and buttons would.
  static void Choose(int controller, int kind, int owner) {
    chosen_controller = static_cast<int16_t>(controller);
    chosen_objective_kind = static_cast<int16_t>(kind);
    chosen_original_owner = static_cast<int16_t>(owner);
  }
};

// Each choice in the window, then a click on a hex: what the hex's layers become. (Default set: the
// lists show Alvora (2) then Belmark (1).)
TEST_F(HexControlTest, ControlClicksGiveTheHexWhatTheWindowChose) {
  PickMenu(*Form1->HexControlON);
  ControlWindow& window = *Form3;
  const struct Step {
    const char* what;
    std::function<void()> choose;
    int x, y;
    std::vector<std::string> changes;
  } steps[] = {
      {"a controller, which is also the owner", [&] { SelectListItem(*window.List1, 1); }, 3, 3,
       {"controller(3, 3) 2", "owner(3, 3) 2"}},
      {"a primary objective", [&] { ClickControl(*window.Command1); }, 4, 4,
       {"controller(4, 4) 2", "objective(4, 4) 2", "owner(4, 4) 2"}},
      {"a secondary objective of another owner",
       [&] {
         ClickControl(*window.Command2);
         SelectListItem(*window.List2, 2);
       },
       5, 5, {"controller(5, 5) 2", "objective(5, 5) 1", "owner(5, 5) 1"}},
      {"an oil resource, in area mode, is one hex", [&] { ClickControl(*window.Command3); }, 6, 6,
       {"controller(6, 6) 2", "objective(6, 6) 3", "owner(6, 6) 1"}},
      {"Road/None over an objective", [&] { ClickControl(*window.Command4); }, 4, 4,
       {"objective(4, 4) 0", "owner(4, 4) 1"}},
      {"-None- clears the hex", [&] { SelectListItem(*window.List1, 0); }, 5, 5,
       {"controller(5, 5) 0", "objective(5, 5) 0", "owner(5, 5) 0"}},
  };
  for (const Step& step : steps) {
    step.choose();
    const EditorGrids before = CaptureEditorGrids();
    ClickHex(step.x, step.y);
    EXPECT_EQ(ChangedCells(before), step.changes) << step.what;
  }
}

// Default control by terrain: cities take the chosen kind, airfields 1 and ports 2, other road hexes
// only the controller, every other hex loses all three. It asks first (Undo keeps no original owners)
// and takes an undo snapshot, so Undo puts the control back.
TEST_F(HexControlTest, DefaultControlFollowsTheTerrainAndCanBeUndone) {
  MakeMap({"#r#c.a", "#r#p##", "#rr###", "######"});
  Control(0, 0, 1, 1, 1);  // clear: cleared
  Control(1, 0, 1, 1, 1);  // road: controller only
  Control(4, 0, 1, 0, 1);  // sea: cleared
  Control(3, 0, 1, 2, 1);  // city: all three chosen
  Choose(2, 0, 1);
  area_entire_map = -1;
  const EditorGrids before = CaptureEditorGrids();
  ScriptMsgBoxAnswers({vbNo});
  PickMenu(*Form1->mDefaultHC);
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("every hex of the map that is not a city"), std::string::npos);
  EXPECT_EQ(ShownBoxes().back().buttons, vbYesNo + vbDefaultButton2);
  EXPECT_EQ(ChangedCells(before), std::vector<std::string>{});

  ScriptMsgBoxAnswers({vbYes});
  PickMenu(*Form1->mDefaultHC);
  EXPECT_EQ(ChangedCells(before),
            (std::vector<std::string>{"controller(0, 0) 0", "objective(0, 0) 0", "owner(0, 0) 0", "controller(1, 0) 2",
                                      "controller(3, 0) 2", "objective(3, 0) 0", "controller(4, 0) 0",
                                      "owner(4, 0) 0", "controller(5, 0) 2", "objective(5, 0) 1", "owner(5, 0) 1",
                                      "controller(1, 1) 2", "controller(3, 1) 2", "objective(3, 1) 2",
                                      "owner(3, 1) 1", "controller(1, 2) 2", "controller(2, 2) 2"}));
  EXPECT_TRUE(map_edited);
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(ChangedBesidesOwners(before), std::vector<std::string>{});
}

// Over the visible part of the map only the hexes on screen change, and it can be undone as well.
TEST_F(HexControlTest, TheScreenAreaLeavesTheRestOfTheMap) {
  PlainMap(120, 100);
  ASSERT_LT(ed_view_columns, 100);
  Control(0, 0, 1, 1, 1);
  Control(110, 90, 1, 1, 1);
  Choose(2, 2, 2);
  area_entire_map = 0;
  const EditorGrids before = CaptureEditorGrids();
  ScriptMsgBoxAnswers({vbYes});
  PickMenu(*Form1->mDefaultHC);
  EXPECT_NE(Prompts().back().find("every hex of the screen area"), std::string::npos);
  EXPECT_EQ(ChangedCells(before),
            (std::vector<std::string>{"controller(0, 0) 0", "objective(0, 0) 0", "owner(0, 0) 0"}));
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(ChangedBesidesOwners(before), std::vector<std::string>{});
}

TEST_F(HexControlTest, RoadsOnlyGivesRoadHexesTheController) {
  MakeMap({"#r#c", "#r#p", "#rr#"});
  Control(0, 0, 1, 1, 1);
  Control(1, 0, 1, 1, 1);
  Choose(2, 2, 2);
  area_entire_map = -1;
  const EditorGrids before = CaptureEditorGrids();
  PickMenu(*Form1->mRoadsOnly);
  EXPECT_EQ(ChangedCells(before), (std::vector<std::string>{"controller(1, 0) 2", "controller(1, 1) 2",
                                                            "controller(1, 2) 2", "controller(2, 2) 2"}));
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(ChangedCells(before), std::vector<std::string>{});
}

// With the links set from the tiles, the walk stops at the first problem from its first column: a road
// dead end away from the edge, a city, airfield, port or road hex without controller, or any other hex
// with one.
TEST_F(HexControlTest, TheWalkFindsTheFirstProblem) {
  const struct Case {
    const char* what;
    std::vector<std::string> map;
    std::function<void()> control;
    int first_column;
    int x, y;  // -1: none found
  } cases[] = {
      {"nothing wrong", {"######", "######", "######", "######"}, [] {}, 0, -1, -1},
      {"a city without controller", {"######", "######", "###c##", "######"}, [] {}, 0, 3, 2},
      {"an airfield without controller", {"######", "#a####", "######"}, [] {}, 0, 1, 1},
      {"a port left of the first column", {"######", "#p####", "######"}, [] {}, 2, -1, -1},
      {"a clear hex with a controller", {"######", "######", "######", "######"}, [] { Control(4, 3, 1, 0, 0); }, 0,
       4, 3},
      // A road of tile 8 (links north and south) from (2, 2) to (2, 4): its ends have one link each.
      {"a dead end", {"######", "######", "##r###", "##r###", "##r###", "######"},
       [] {
         for (int y = 2; y <= 4; ++y) Control(2, y, 1, 0, 0);
       },
       0, 2, 2},
      {"a road without controller", {"######", "######", "##r###", "##r###", "######"}, [] {}, 0, 2, 2},
      // On column 1 the road's ends are no dead ends; controlled, the road is no problem at all.
      {"a road along the edge", {"######", "#r####", "#r####", "######"},
       [] {
         Control(1, 1, 1, 0, 0);
         Control(1, 2, 1, 0, 0);
       },
       0, -1, -1},
  };
  for (const Case& c : cases) {
    MakeMap(c.map);
    c.control();
    ConnectAllRoads();
    int16_t x = -1, y = -1;
    const bool found = FindConnectionProblem(c.first_column, x, y);
    EXPECT_EQ(found, c.x >= 0) << c.what;
    if (found) {
      EXPECT_EQ(x, c.x) << c.what;
      EXPECT_EQ(y, c.y) << c.what;
    }
  }
}

// The dead end's link toward the hex without a link back is dropped; a link off the map stays.
TEST_F(HexControlTest, TheWalkDropsOneSidedRoadLinks) {
  MakeMap({"#r####", "#r####", "######", "######", "######"});
  Control(1, 0, 1, 0, 0);
  Control(1, 1, 1, 0, 0);
  ScriptMsgBoxAnswers({vbYes});
  PickMenu(*Form1->mNextUnconnected);
  // (1, 0) keeps its link north, off the map; (1, 1) loses its link south to (1, 2), which has none back.
  EXPECT_EQ(ed_terrain_map(1, 0, 5), 1);
  EXPECT_EQ(ed_terrain_map(1, 0, 2), 1);
  EXPECT_EQ(ed_terrain_map(1, 1, 5), 1);
  EXPECT_EQ(ed_terrain_map(1, 1, 2), 0);
}

// A problem far down the map is centred, as far as the scroll bars go.
TEST_F(HexControlTest, TheProblemFoundIsCentred) {
  PlainMap(120, 100);
  Control(60, 50, 1, 0, 0);
  Control(119, 99, 1, 0, 0);
  PickMenu(*Form1->mNextUnconnected);
  EXPECT_EQ(ed_view_left, 60 - ed_view_columns / 2);
  EXPECT_EQ(ed_view_top, 50 - ed_view_rows / 2);
  EXPECT_EQ(Form1->HScroll1->Value(), ed_view_left);
  // Fixed, the next walk goes on from there to the corner, which lies past where the bars reach.
  Control(60, 50, 0, 0, 0);
  PickMenu(*Form1->mNextUnconnected);
  EXPECT_EQ(ed_view_left, Form1->HScroll1->Max());
  EXPECT_EQ(ed_view_top, Form1->VScroll1->Max());
  EXPECT_TRUE(Prompts().empty());
  // With that fixed as well there is nothing left to find from the view's first column on; the message
  // says where the walk began, since a problem left of the view is not looked for.
  Control(119, 99, 0, 0, 0);
  Control(3, 3, 1, 0, 0);
  PickMenu(*Form1->mNextUnconnected);
  EXPECT_EQ(Prompts(), std::vector<std::string>{"No connection or control problem found from column " +
                                                std::to_string(Form1->HScroll1->Max()) + " to the map's right edge."});
  Form1->HScroll1->SetValue(0);
  PickMenu(*Form1->mNextUnconnected);
  EXPECT_EQ(Prompts().size(), 1u) << "the problem left of the view is found once the view starts at column 0";
}

// Links that the tiles would not give (a railway, a road drawn by hand) are lost only after a Yes, and
// Undo brings them back.
TEST_F(HexControlTest, TheWalkAsksBeforeLinksAreLost) {
  MakeMap({"####", "####", "####"});
  ed_terrain_map(1, 1, 2) = 2;
  ed_terrain_map(1, 2, 5) = 2;
  const EditorGrids before = CaptureEditorGrids();
  ScriptMsgBoxAnswers({vbNo});
  PickMenu(*Form1->mNextUnconnected);
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("railways and links drawn by hand are lost"), std::string::npos);
  EXPECT_EQ(ShownBoxes().back().buttons, vbYesNo + vbDefaultButton2);
  EXPECT_EQ(ChangedCells(before), std::vector<std::string>{});

  ScriptMsgBoxAnswers({vbYes});
  PickMenu(*Form1->mNextUnconnected);
  EXPECT_EQ(ChangedCells(before), (std::vector<std::string>{"side(1, 1, 2) 0", "side(1, 2, 5) 0"}));
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(ChangedCells(before), std::vector<std::string>{});
}

}  // namespace
