// The editor's file dialog as a person uses it: browse to a folder, pick or type a name, press "Load"
// or "Save"; each mode does its own work and nothing else.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_size_dialog.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/editor_map_pattern.h"
#include "tests/support/map_editor_folder.h"

namespace {

class FileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(4);
    file_dialog_folder.clear();
    std::filesystem::create_directories(folder_ / "maps");
    Form1->Show();
  }
  void TearDown() override {
    map_edited = false;
    ed_nations_set = "default";
    ResetTestHooks();
  }

  // Picks a File menu entry, goes to a folder of the test's folder and types a name.
  void Choose(Menu* entry, const std::string& folder, const std::string& name) {
    PickMenu(*entry);
    ASSERT_TRUE(LoadSave.Loaded());
    LoadSave->Dir1->SetPath(folder_ / folder);
    LoadSave->Text1->SetText(name);
  }
  // Saves a 9 x 7 pattern map, with names, as maps\<name>.map through Save As.
  void SaveTown(const std::string& name) {
    ed_map_max_x = 8;
    ed_map_max_y = 6;
    map_path = folder_ / "newmap.map";
    CreateNewMap();
    FillEditorMapWithPattern();
    Choose(Form1->menu_file_save_as, "maps", name);
    ClickControl(*LoadSave->Command2);
  }
  size_t Boxes() const { return ShownBoxes().size(); }

  MapEditorFolder folder_;
};

// Opening the name town in maps opens maps\town.map with the names maps\town.ndx and town.str.
TEST_F(FileDialogTest, LoadOpensTheMapAndItsNamesInTheChosenFolder) {
  SaveTown("town");
  ed_map_max_x = ed_map_max_y = 3;
  map_path = folder_ / "newmap.map";
  CreateNewMap();
  Choose(Form1->menu_file_open, "maps", "");
  ASSERT_EQ(LoadSave->List1->ListCount(), 1);
  SelectListItem(*LoadSave->List1, 0);
  EXPECT_EQ(LoadSave->Text1->Text(), "town.map");
  LoadSave->Text1->SetText("town");
  ClickControl(*LoadSave->Command1);
  EXPECT_FALSE(LoadSave.Loaded());
  EXPECT_EQ(Form1->Caption(), "Main: editing town.map");
  EXPECT_EQ(map_path, folder_ / "maps/town.map");
  EXPECT_EQ(hex_names_ndx_path, folder_ / "maps/town.ndx");
  EXPECT_EQ(hex_names_str_path, folder_ / "maps/town.str");
  EXPECT_EQ(file_dialog_folder, folder_ / "maps");
  EXPECT_EQ(ed_map_max_x, 8);
  EXPECT_EQ(ed_tile_map(5, 6), map_pattern::Tile(5, 6));
  EXPECT_EQ(ReadHexName(3, 0), "Hex 3-0             ");
  // The dialog starts where it ended.
  PickMenu(*Form1->menu_file_open);
  EXPECT_EQ(LoadSave->Dir1->Path(), folder_ / "maps");
}

TEST_F(FileDialogTest, AMapWithoutNamesGetsAnEmptyNameFile) {
  SaveTown("town");
  std::filesystem::remove(folder_ / "maps/town.str");
  folder_.Write("maps/town.ndx", "old index");
  Choose(Form1->menu_file_open, "maps", "town.map");
  ClickControl(*LoadSave->Command1);
  EXPECT_EQ(folder_.Read("maps/town.str"), "");
  EXPECT_EQ(folder_.Read("maps/town.ndx"), std::string(4 * 9 * 7, '\0'));
  EXPECT_EQ(ReadHexName(3, 0), "");
}

// A map that cannot be opened keeps the open map with its name, place and names; the caption names the
// kept map while the refusal is told, too.
TEST_F(FileDialogTest, AMapThatCannotBeOpenedChangesNothing) {
  const std::string caption = Form1->Caption(), ndx = hex_names_ndx_path;
  std::vector<std::string> captions_under_boxes;  // one for each box from here on
  OnBoxShown([&](const ShownBox&) { captions_under_boxes.push_back(Form1->Caption()); });
  Choose(Form1->menu_file_open, "maps", "missing");
  ClickControl(*LoadSave->Command1);
  ASSERT_EQ(Boxes(), 2u);
  EXPECT_EQ(ShownBoxes()[1].prompt, folder_ / "maps/missing.map" + " not found. The map that was open is kept.");
  EXPECT_EQ(captions_under_boxes, std::vector<std::string>{caption});
  EXPECT_EQ(Form1->Caption(), caption);
  EXPECT_EQ(map_path, "");
  EXPECT_EQ(hex_names_ndx_path, ndx);
}

// Save As writes the whole set under the name typed, with or without its ending, and the hex names
// follow the map: later names go into the new files.
TEST_F(FileDialogTest, SaveAsWritesTheSetAndTakesTheNamesAlong) {
  for (const char* typed : {"abc", "abc.map"}) {
    SCOPED_TRACE(typed);
    for (const char* extension : {"map", "lev", "ctl", "bmp", "ndx", "str"})
      std::filesystem::remove(folder_ / (std::string("maps/abc.") + extension));
    const std::string names = folder_.Read("newmap.str");
    SaveTown(typed);
    EXPECT_EQ(Form1->Caption(), std::string("Main: editing ") + typed);
    EXPECT_EQ(map_path, folder_ / "maps/abc.map");
    EXPECT_EQ(chosen_file_path, typed);
    for (const char* extension : {"map", "lev", "ctl", "bmp"})
      EXPECT_TRUE(folder_.Exists(std::string("maps/abc.") + extension)) << extension;
    EXPECT_EQ(hex_names_ndx_path, folder_ / "maps/abc.ndx");
    EXPECT_EQ(folder_.Read("maps/abc.str"), folder_.Read("newmap.str"));
    EXPECT_EQ(folder_.Read("maps/abc.ndx"), folder_.Read("newmap.ndx"));
    sel_x = sel_y = 1;
    Form1->Text2->SetText("Later");
    ClickControl(*Form1->Command4);
    EXPECT_EQ(ReadHexName(1, 1), "Later               ");
    EXPECT_EQ(folder_.Read("newmap.str").find("Later"), std::string::npos);
    EXPECT_FALSE(map_edited);
    ResetTestHooks();
    Form1->Show();
  }
}

// Saving over a set asks once, naming every file that would be replaced; Cancel writes nothing and
// the map keeps its name and place.
TEST_F(FileDialogTest, SaveAsAsksOnceBeforeReplacingASet) {
  folder_.Write("maps/old.lev", "elevation");
  folder_.Write("maps/old.str", "Names               ");
  ScriptMsgBoxAnswers({vbCancel});
  SaveTown("old");
  ASSERT_EQ(Boxes(), 2u);
  EXPECT_EQ(ShownBoxes()[1].prompt,
            folder_ / "maps/old.lev" + ", old.str already exist.\rDo you want to replace them ?");
  EXPECT_FALSE(folder_.Exists("maps/old.map"));
  EXPECT_EQ(folder_.Read("maps/old.lev"), "elevation");
  EXPECT_EQ(folder_.Read("maps/old.str"), "Names               ");
  EXPECT_EQ(map_path, folder_ / "newmap.map");
  EXPECT_EQ(Form1->Caption(), "Main: editing newmap.map");
  // OK replaces them all.
  ScriptMsgBoxAnswers({vbOK});
  Choose(Form1->menu_file_save_as, "maps", "old");
  ClickControl(*LoadSave->Command2);
  EXPECT_EQ(ShownBoxes().back().prompt,
            folder_ / "maps/old.lev" + ", old.str already exist.\rDo you want to replace them ?");
  EXPECT_TRUE(folder_.Exists("maps/old.map"));
  EXPECT_EQ(folder_.Read("maps/old.lev").size(), 9u * 7);
  EXPECT_EQ(map_path, folder_ / "maps/old.map");
}

// Under its own name the map asks about its own files only, and copies no hex-name file.
TEST_F(FileDialogTest, SaveAsUnderTheSameNameCopiesNoNames) {
  SaveTown("town");
  const size_t shown = Boxes();
  ScriptMsgBoxAnswers({vbOK});
  PickMenu(*Form1->menu_file_save_as);
  EXPECT_EQ(LoadSave->Dir1->Path(), folder_ / "maps");
  EXPECT_EQ(LoadSave->Text1->Text(), "town");  // activation puts the map's name in the box
  ClickControl(*LoadSave->Command2);
  ASSERT_EQ(Boxes(), shown + 1);
  EXPECT_EQ(ShownBoxes().back().prompt, folder_ / "maps/town.map" +
                                            ", town.lev, town.ctl, town.bmp already exist.\rDo you want to replace them ?");
  EXPECT_EQ(hex_names_ndx_path, folder_ / "maps/town.ndx");
}

// A nations file of a set in the program folder switches to that set after asking, clearing all control.
TEST_F(FileDialogTest, ANationsFileSwitchesTheSetAndClearsControl) {
  folder_.Write("desert/nations/nations.txt", "1\r\nDrusia,4\r\n");
  ed_control_map(2, 2, 0) = 1;
  ed_control_map(2, 2, 1) = 2;
  ScriptMsgBoxAnswers({vbNo});
  Choose(Form1->mNewNations, "desert/nations", "nations.txt");
  ASSERT_EQ(LoadSave->List1->ListCount(), 1);
  ClickControl(*LoadSave->Command1);
  EXPECT_EQ(ShownBoxes().back().prompt, "This will erase all control flags. Continue ?");
  EXPECT_EQ(ShownBoxes().back().buttons, vbYesNo + vbDefaultButton2);
  EXPECT_EQ(ed_control_map(2, 2, 0), 1);
  EXPECT_EQ(ed_nations_set, "default");

  ScriptMsgBoxAnswers({vbYes});
  Choose(Form1->mNewNations, "desert/nations", "nations.txt");
  ClickControl(*LoadSave->Command1);
  EXPECT_EQ(ed_control_map(2, 2, 0), 0);
  EXPECT_EQ(ed_control_map(2, 2, 1), 0);
  EXPECT_EQ(ed_nations_set, "desert");
  EXPECT_EQ(ed_nation_names(1), "Drusia");
  EXPECT_TRUE(map_edited);
}

// Whether a file names a set is decided first: a file that names none is said, nothing is asked and
// the control stays.
TEST_F(FileDialogTest, ANationsFileOutsideASetChangesNothing) {
  folder_.Write("maps/nations.txt", "1\r\nDrusia,4\r\n");
  ed_control_map(2, 2, 0) = 1;
  Choose(Form1->mNewNations, "maps", "nations.txt");
  ClickControl(*LoadSave->Command1);
  ASSERT_EQ(Boxes(), 2u);
  EXPECT_NE(ShownBoxes()[1].prompt.find("is not the nations file of a set"), std::string::npos);
  EXPECT_EQ(ed_control_map(2, 2, 0), 1);
  EXPECT_EQ(ed_nations_set, "default");
}

// A set that cannot be read is told, and the open map keeps its names and caption, also while it is told.
TEST_F(FileDialogTest, ASetThatCannotBeImportedKeepsTheMapsNames) {
  const std::string caption = Form1->Caption(), path = map_path;
  std::string caption_under_refusal;
  OnBoxShown([&](const ShownBox&) { caption_under_refusal = Form1->Caption(); });
  Choose(Form1->opendvset, "maps", "campaign.set");
  ClickControl(*LoadSave->Command1);
  EXPECT_EQ(ShownBoxes().back().prompt,
            folder_ / "maps/campaign.set" + " not found. The set was not imported; the open map is kept.");
  EXPECT_EQ(caption_under_refusal, caption);
  EXPECT_EQ(Form1->Caption(), caption);
  EXPECT_EQ(map_path, path);
  EXPECT_EQ(import_set_path, "");
  EXPECT_EQ(map_file_name, "newmap.map");
}

// The bitmap utility's picture: the name, with ".bmp" added when it lacks it.
TEST_F(FileDialogTest, APictureIsChosenForTheBitmapUtility) {
  file_dialog_ext = ".bmp";
  file_dialog_mode = 4;
  OnModalShown([this](Form& form) {
    auto& dialog = dynamic_cast<FileDialogWindow&>(form);
    EXPECT_FALSE(dialog.Command2->Enabled());
    dialog.Dir1->SetPath(folder_ / "maps");
    dialog.Text1->SetText("relief");
    ClickControl(*dialog.Command1);
  });
  LoadSave->Show(vbModal);
  EXPECT_EQ(bitmap_path, "relief.bmp");
  EXPECT_EQ(chosen_file_path, folder_ / "maps/relief.bmp");
}

// The undo snapshot lies in the program folder under a map's ending. A map saved there would be lost
// at the next F5, so Save As refuses the name, in any letter case, before the snapshot exists and after,
// before it asks to replace anything, and the dialog stays for another name; a map placed there is not
// saved by File > Save either. Opened as a map, the snapshot is named for what it is.
TEST_F(FileDialogTest, TheUndoSnapshotsFileTakesNoMap) {
  SaveTown("town");
  const std::string town = folder_ / "maps/town.map";
  const auto refusal = [](const std::string& path) {
    return path + " is the file of the undo snapshot, which F5 writes over: a map saved there would be lost, "
                  "and a snapshot cannot be opened as a map. The map was not saved; save it under another name.";
  };
  // Save As under a name typed in the program folder: one box, the refusal naming the file.
  const auto save_as = [&](const std::string& typed, const std::string& file) {
    SCOPED_TRACE(typed);
    const std::string snapshot = folder_.Exists("autosave.map") ? folder_.Read("autosave.map") : "";
    const size_t shown = Boxes();
    Choose(Form1->menu_file_save_as, "", typed);
    ClickControl(*LoadSave->Command2);
    ASSERT_EQ(Boxes(), shown + 1) << "refused before the question to replace it";
    EXPECT_EQ(ShownBoxes().back().prompt, refusal(folder_ / file));
    EXPECT_TRUE(LoadSave.Loaded());
    EXPECT_EQ(folder_.Exists("autosave.map") ? folder_.Read("autosave.map") : "", snapshot);
    EXPECT_FALSE(folder_.Exists("autosave.lev"));
    EXPECT_EQ(map_path, town);
    EXPECT_EQ(Form1->Caption(), "Main: editing town");
    ClickControl(*LoadSave->Command3);
  };
  save_as("autosave", "autosave.map");
  save_as("AutoSave.MAP", "AutoSave.MAP");
  SendKey(*Form1->Picture1, vbKeyF1 + 4);  // F5: the snapshot is there from now on
  ASSERT_TRUE(folder_.Exists("autosave.map"));
  save_as("autosave", "autosave.map");

  map_path = folder_ / "autosave.map";
  size_t shown = Boxes();
  PickMenu(*Form1->menu_file_save);
  ASSERT_EQ(Boxes(), shown + 1);
  EXPECT_EQ(ShownBoxes().back().prompt, refusal(map_path));
  EXPECT_FALSE(folder_.Exists("autosave.lev"));
  map_path = town;

  shown = Boxes();
  Choose(Form1->menu_file_open, "", "autosave.map");
  ClickControl(*LoadSave->Command1);
  ASSERT_EQ(Boxes(), shown + 1);
  EXPECT_EQ(ShownBoxes().back().prompt, folder_ / "autosave.map" +
                                            " is the undo snapshot that F5 takes, not a map: Edit > Undo puts it back "
                                            "into the map it was taken of. The map that was open is kept.");
  EXPECT_EQ(map_path, town);
}

// File > Open and File > New drop no unsaved edits without asking, as Exit does: Yes saves them
// before the map makes way, No lets them go, Cancel keeps the map with its edits and goes no further.
TEST_F(FileDialogTest, OpenAndNewAskBeforeUnsavedEditsGo) {
  struct Case { bool open; int answer; };
  const Case cases[] = {{true, vbYes}, {true, vbNo}, {true, vbCancel}, {false, vbYes}, {false, vbNo}, {false, vbCancel}};
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case c = cases[n];
    const std::string name = "town" + std::to_string(n);
    SCOPED_TRACE(std::string(c.open ? "Open, " : "New, ") + std::to_string(c.answer));
    ResetTestHooks();
    Form1->Show();
    SaveTown(name);
    const std::string saved = folder_.Read("maps/" + name + ".map");
    const int16_t saved_tile = ed_tile_map(2, 2);
    current_tile = static_cast<int16_t>(saved_tile == 3 ? 4 : 3);
    Form1->SetHex(2, 2);
    const int16_t edited_tile = ed_tile_map(2, 2);
    ASSERT_NE(edited_tile, saved_tile);
    ASSERT_TRUE(map_edited);

    const size_t shown = Boxes();
    ScriptMsgBoxAnswers({c.answer});
    OnModalShown([](Form& form) {
      auto& dialog = dynamic_cast<MapSizeDialog&>(form);
      dialog.Text1->SetText("3");
      dialog.Text2->SetText("3");
      ClickControl(*dialog.Command2);
    });
    PickMenu(c.open ? *Form1->menu_file_open : *Form1->menu_file_new);
    ASSERT_EQ(Boxes(), shown + 1);
    EXPECT_EQ(ShownBoxes()[shown].prompt, "Save the changes to " + name + " ?");
    EXPECT_EQ(ShownBoxes()[shown].buttons, vbYesNoCancel + vbQuestion);
    EXPECT_EQ(folder_.Read("maps/" + name + ".map") != saved, c.answer == vbYes) << "saved only on Yes";

    if (c.answer == vbCancel) {
      EXPECT_FALSE(LoadSave.Loaded());
      EXPECT_EQ(map_path, folder_ / ("maps/" + name + ".map"));
      EXPECT_EQ(ed_map_max_x, 8);
      EXPECT_EQ(ed_tile_map(2, 2), edited_tile);
      EXPECT_TRUE(map_edited);
      continue;
    }
    if (!c.open) {
      EXPECT_EQ(ed_map_max_x, 3);
      EXPECT_FALSE(map_edited);
      continue;
    }
    // The map opened again shows the edit only where it was saved.
    ASSERT_TRUE(LoadSave.Loaded());
    LoadSave->Text1->SetText(name);
    ClickControl(*LoadSave->Command1);
    EXPECT_EQ(ed_tile_map(2, 2), c.answer == vbYes ? edited_tile : saved_tile);
    EXPECT_FALSE(map_edited);
  }
}

TEST_F(FileDialogTest, CancelChangesNothing) {
  Choose(Form1->menu_file_save_as, "maps", "abc");
  ClickControl(*LoadSave->Command3);
  EXPECT_FALSE(LoadSave.Loaded());
  EXPECT_FALSE(folder_.Exists("maps/abc.map"));
  EXPECT_EQ(map_path, "");
}

}  // namespace
