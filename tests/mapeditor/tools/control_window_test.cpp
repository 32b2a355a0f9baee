// The control window "Control (F3)" and the "Hex Control" and "Road Stuff" menu entries as a person uses
// them: what each choice makes control clicks give, and what each entry does to the map.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/tools/control_window.h"
#include "mapeditor/tools/objective_counts_window.h"
#include "platform/draw/contrast.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/editor_map_rows.h"
#include "tests/support/map_editor_folder.h"

namespace {

// What the next control click gives, and how.
struct Choice {
  int controller, owner, kind, mode, area;
  bool operator==(const Choice&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Choice& c) {
  return out << "{controller " << c.controller << ", owner " << c.owner << ", kind " << c.kind << ", mode " << c.mode
             << ", area " << c.area << "}";
}
Choice Chosen() {
  return {chosen_controller, chosen_original_owner, chosen_objective_kind, edit_mode, control_area_mode};
}

class ControlWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(6);
    Form1->Show();
    editor_map_rows::MakeMap({"#r#c", "#r#a", "#rrp", "####"});
    chosen_controller = chosen_original_owner = chosen_objective_kind = edit_mode = control_area_mode = 0;
  }
  void TearDown() override {
    map_edited = false;
    edit_mode = 0;
    chosen_controller = chosen_original_owner = chosen_objective_kind = control_area_mode = 0;
    editor_map_rows::ForgetObjectiveList();
    ResetTestHooks();
  }
  size_t Boxes() const { return ShownBoxes().size(); }

  MapEditorFolder folder_;  // the default set: 1 Belmark, 2 Alvora (listed Alvora, Belmark)
};

// Each step of a person's choices in the window, and what control clicks then give.
TEST_F(ControlWindowTest, ChoicesSetWhatControlClicksGive) {
  PickMenu(*Form1->HexControlON);
  ASSERT_TRUE(Form3.Loaded());
  EXPECT_EQ(Form3->Caption(), "Control (F3)");
  EXPECT_TRUE(Form3->Label2[0]->FontBold());
  EXPECT_FALSE(Form3->Label2[1]->Enabled());
  ControlWindow& window = *Form3;
  const struct Step {
    const char* what;
    std::function<void()> act;
    Choice after;
  } steps[] = {
      {"a controller is also taken as original owner", [&] { SelectListItem(*window.List1, 1); }, {2, 2, 0, 2, 0}},
      {"another original owner", [&] { SelectListItem(*window.List2, 2); }, {2, 1, 0, 2, 0}},
      {"the same controller again keeps that owner", [&] { window.List1_Click(); }, {2, 1, 0, 2, 0}},
      {"Primary", [&] { ClickControl(*window.Command1); }, {2, 1, 2, 2, 0}},
      {"Secondary", [&] { ClickControl(*window.Command2); }, {2, 1, 1, 2, 0}},
      {"Oil Resource is in area mode", [&] { ClickControl(*window.Command3); }, {2, 1, 3, 2, 1}},
      {"Road/None keeps the mode", [&] { ClickControl(*window.Command4); }, {2, 1, 0, 2, 1}},
      {"Hex Mode", [&] { ClickControl(*window.Label2[0]); }, {2, 1, 0, 2, 0}},
      {"Primary", [&] { ClickControl(*window.Command1); }, {2, 1, 2, 2, 0}},
      {"Hex Control OFF drops the kind", [&] { PickMenu(*Form1->HexControlOFF); }, {2, 1, 0, 0, 0}},
      {"-None- clears controller, kind and owner", [&] { SelectListItem(*window.List1, 0); }, {0, 0, 0, 2, 0}},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(Chosen(), step.after) << step.what;
  }
  // "Hex Control OFF" leaves the window open; the entries' checks show the mode the list brought back.
  EXPECT_TRUE(Form3.Loaded());
  EXPECT_FALSE(Form1->HexControlOFF->Checked());
  EXPECT_TRUE(Form1->HexControlON->Checked());
  // The objective-type buttons leave the mode labels as they were.
  ClickControl(*window.Command3);
  EXPECT_TRUE(window.Label2[0]->FontBold());
  EXPECT_FALSE(window.Label2[1]->FontBold());
}

// A person setting deployment hexes is told to choose a country, and chooses it in the control window:
// from then on clicks set control, and the deployment button and the "Hex Control" menu say so until
// the button is pressed again.
TEST_F(ControlWindowTest, TheDeploymentButtonAndTheMenuSayWhatClicksSet) {
  const auto click_hex = [](int x, int y, int button = vbLeftButton) {
    ClickOn(*Form1->Picture1, button, static_cast<float>(ed_hex_pixel(x, y, 0) - ed_column_step * ed_view_left + 30),
            static_cast<float>(ed_hex_pixel(x, y, 1) - ed_row_step * ed_view_top + 25));
  };
  const auto says = [](const std::string& button, bool control_on) {
    EXPECT_EQ(Form1->Command6->Caption(), button);
    EXPECT_EQ(Form1->HexControlON->Checked(), control_on);
    EXPECT_NE(Form1->HexControlOFF->Checked(), control_on);
  };
  ClickControl(*Form1->Command6);
  says("Deployment Mode On", false);
  SendKey(*Form1, vbKeyF3);
  SelectListItem(*Form3->List1, 1);
  says("Deployment Mode Off", true);
  click_hex(1, 1);
  EXPECT_EQ(ed_control_map(1, 1, 0), 2);
  EXPECT_EQ(ed_deployment_nation(1, 1), 0);
  ClickControl(*Form1->Command6);
  says("Deployment Mode On", false);
  click_hex(3, 1);
  EXPECT_EQ(ed_deployment_nation(3, 1), 2);
  EXPECT_EQ(ed_control_map(3, 1, 0), 0);
  // A right click returns to placing tiles.
  click_hex(3, 1, vbRightButton);
  says("Deployment Mode Off", false);
}

// The darkest colour of a picture's pixels, the ink of a dark text on a light background.
int32_t DarkestInk(const Screenshot& shot) {
  int32_t darkest = shot.Pixel(0, 0);
  for (int32_t pixel : shot.pixels) {
    if (RelativeLuminance(pixel) < RelativeLuminance(darkest)) darkest = pixel;
  }
  return darkest;
}

// "Area Mode" cannot be chosen and looks it, greyer than "Hex Mode", yet reads against its background.
TEST_F(ControlWindowTest, AreaModeReadsWhileItCannotBeChosen) {
  SendKey(*Form1, vbKeyF3);
  ASSERT_TRUE(Form3.Loaded() && Form3->Visible());
  const Screenshot area = GrabScreen(*Form3->Label2[1]);
  const int32_t background = area.Pixel(0, 0);
  const int32_t ink = DarkestInk(area);
  EXPECT_GE(ContrastRatio(ink, background), 3.0);
  EXPECT_GT(RelativeLuminance(ink), RelativeLuminance(DarkestInk(GrabScreen(*Form3->Label2[0])))) << "greyed";
  ClickControl(*Form3->Label2[1]);
  EXPECT_EQ(control_area_mode, 0);
  EXPECT_TRUE(Form3->Label2[0]->FontBold());
}

// F1, F2 and F3 work in the control window as in the main window.
TEST_F(ControlWindowTest, FunctionKeysShowTheEditorsWindows) {
  SendKey(*Form1, vbKeyF3);
  ASSERT_TRUE(Form3.Loaded());
  EXPECT_TRUE(Form3->Visible());
  Form3->Hide();
  SendKey(*Form3, vbKeyF3);
  EXPECT_TRUE(Form3->Visible());
  SendKey(*Form3, vbKeyF2);
  EXPECT_TRUE(Form2.Loaded() && Form2->Visible());
}

// "Show Road Control" switches the small flags of controlled hexes without objective.
TEST_F(ControlWindowTest, ShowRoadControlToggles) {
  EXPECT_EQ(Form1->mShowRoadControl->Caption(), "Show Road Control = TRUE");
  PickMenu(*Form1->mShowRoadControl);
  EXPECT_EQ(show_road_control, 0);
  EXPECT_EQ(Form1->mShowRoadControl->Caption(), "Show Road Control = False");
  PickMenu(*Form1->mShowRoadControl);
  EXPECT_EQ(show_road_control, -1);
  EXPECT_EQ(Form1->mShowRoadControl->Caption(), "Show Road Control = True");
}

TEST_F(ControlWindowTest, RoadHexesAreCounted) {
  PickMenu(*Form1->mCountRoad);
  EXPECT_EQ(ShownBoxes().back().prompt, "4 road hexes on map.");
  editor_map_rows::MakeUniformMap(3, 3, '#');
  PickMenu(*Form1->mCountRoad);
  EXPECT_EQ(ShownBoxes().back().prompt, "0 road hexes on map.");
}

// Every hex's controller becomes its original owner, and the objectives' home nations follow.
TEST_F(ControlWindowTest, OriginalOwnersTakeTheControllers) {
  ed_control_map(3, 0, 0) = 2;
  ed_control_map(3, 0, 1) = 2;
  ed_original_owner(3, 0) = 1;
  ed_original_owner(0, 3) = 1;  // no controller: the owner goes
  BuildObjectiveList();
  PickMenu(*Form1->mOriginalOwner);
  EXPECT_EQ(ed_original_owner(3, 0), 2);
  EXPECT_EQ(ed_original_owner(0, 3), 0);
  EXPECT_EQ(ed_control_map(3, 0, 0), 2);
  ASSERT_EQ(ed_objective_count, 1);
  EXPECT_EQ(ed_objectives(1, 4), 2);
  EXPECT_TRUE(map_edited);
}

// The objective counts of the chosen nation: cities and ports only, kind 3 adds nothing; 25 points a
// primary and 1 a secondary, shown divided by 20.
TEST_F(ControlWindowTest, ObjectiveCountsOfTheChosenNation) {
  editor_map_rows::MakeMap({"cccccccc", "ppa#cccc"});
  const int kinds[][3] = {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 0, 1}, {0, 1, 2}, {1, 1, 3}, {2, 1, 2},
                          {3, 1, 2}, {4, 0, 1}, {5, 0, 1}, {6, 0, 3}, {7, 0, 2}};
  for (const auto& [x, y, kind] : kinds) {
    ed_control_map(x, y, 0) = 1;
    ed_control_map(x, y, 1) = static_cast<uint8_t>(kind);
  }
  ed_control_map(7, 0, 0) = 2;  // another nation's
  BuildObjectiveList();
  chosen_controller = 1;
  Form7->CountObjectives();
  Form7->Show();  // read as shown, every caption whole
  // Primaries at (0,0) (1,0) (2,0) (0,1); secondaries at (3,0) (4,0) (5,0); oil resources, the airfield
  // and the clear hex count nothing: 4 x 25 + 3 = 103 points, 5 shown.
  EXPECT_EQ(Form7->Label2[0]->Caption(), "4");
  EXPECT_EQ(Form7->Label2[1]->Caption(), "3");
  EXPECT_EQ(Form7->Label2[2]->Caption(), "5");
  Form7.Unload();
}

}  // namespace
