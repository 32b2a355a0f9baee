// The undo snapshot and the copy buffer: what the files hold, undo bringing the grids back exactly
// into the map the snapshot was taken of and into no other, copy and paste between maps of different
// sizes, and damaged or foreign files refused.

#include "mapeditor/document/undo_buffers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_name_files.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_file_set.h"
#include "mapeditor/document/map_size_dialog.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/document/snapshot_owner.h"
#include "platform/forms/constants.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "tests/support/editor_grid_changes.h"
#include "tests/support/editor_map_pattern.h"
#include "tests/support/map_editor_session.h"

namespace {

using Changes = std::vector<std::string>;
using Texts = std::vector<std::string>;

std::string Int16Bytes(int value) {
  const auto word = static_cast<uint16_t>(value);
  return {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
}

class UndoBuffersTest : public MapEditorSession {
 protected:
  // Every grid of the map as the shared pattern has it, with its objective list built from them.
  static void PatternMap(int max_x, int max_y) {
    PlainMap(max_x, max_y);
    FillEditorMapWithPattern();
    BuildObjectiveList();
  }
  // Changes every cell of every grid, and the objective list.
  static void ScrambleMap() {
    for (int x = 0; x <= ed_map_max_x; ++x)
      for (int y = 0; y <= ed_map_max_y; ++y) {
        for (int layer = 0; layer <= 6; ++layer) ed_terrain_map(x, y, layer) = static_cast<uint8_t>(ed_terrain_map(x, y, layer) + 1);
        ed_tile_map(x, y) = static_cast<int16_t>((ed_tile_map(x, y) + 1) % 32);
        ed_control_map(x, y, 0) = static_cast<uint8_t>(ed_control_map(x, y, 0) + 1);
        ed_control_map(x, y, 1) = static_cast<uint8_t>(ed_control_map(x, y, 1) + 1);
        ed_original_owner(x, y) = static_cast<uint8_t>(ed_original_owner(x, y) + 1);
        ed_deployment_nation(x, y) = static_cast<int16_t>(ed_deployment_nation(x, y) + 1);
        ed_land_mass(x, y) = static_cast<int16_t>(ed_land_mass(x, y) + 1);
        ed_elevation_map(x, y) = static_cast<uint8_t>(ed_elevation_map(x, y) + 1);
      }
    ed_objective_count = 1;
    ed_objectives.Redim(1, 5);
    ed_objectives(1, 0) = 9;
  }
  static std::string Bytes(const std::string& path) { return ReadWholeFile(path); }
  // Saves the open map as <program folder>\<name>, as Save As does.
  static void SaveAs(const std::string& name) {
    map_file_name = name;
    map_path = GamePath("\\" + name);
    ASSERT_TRUE(Form1->SaveMap());
  }
  // Opens <program folder>\<name> as File > Open does; true when it came in.
  static bool Open(const std::string& name) {
    map_file_name = name;
    map_path = GamePath("\\" + name);
    Form1->SetCaption("Main: editing " + name);
    return Form1->LoadMap();
  }

  // A damaged or foreign buffer file, and the fault its message must name.
  struct DamagedFile {
    const char* file;
    std::string bytes;
    std::string fault;
  };
  // Each file in turn at `path`: the command refuses it with one message naming the file, its fault
  // and `outcome`, and the map stays as it was.
  void ExpectRefused(const std::vector<DamagedFile>& files, const std::string& path, Menu& command,
                     const std::string& outcome) {
    for (const DamagedFile& f : files) {
      WriteWholeFile(path, f.bytes);
      map_edited = false;
      const EditorGrids before = CaptureEditorGrids();
      ForgetPrompts();
      PickMenu(command);
      EXPECT_EQ(ChangedCells(before), Changes{}) << f.file;
      EXPECT_FALSE(map_edited) << f.file;
      ASSERT_EQ(Prompts().size(), 1u) << f.file;
      const std::string prompt = Prompts()[0];
      EXPECT_NE(prompt.find(path), std::string::npos) << prompt;
      EXPECT_NE(prompt.find(f.fault), std::string::npos) << prompt;
      EXPECT_TRUE(prompt.ends_with(". " + outcome)) << "the fault ends its sentence before the outcome: " << prompt;
    }
  }
};

// A buffer file that cannot be written (a folder stands in its place) is named, and what follows reads
// as a sentence of its own.
TEST_F(UndoBuffersTest, AFailedWriteSaysSoInWholeSentences) {
  PlainMap(3, 2);
  std::filesystem::create_directories(AutosavePath());
  ForgetPrompts();
  Form1->WriteAutosave();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find(AutosavePath()), std::string::npos) << Prompts()[0];
  EXPECT_TRUE(Prompts()[0].ends_with(". The earlier snapshot is kept.")) << Prompts()[0];
  std::filesystem::remove(AutosavePath());

  // The snapshot is taken, but without its note it belongs to no map, and undo says so.
  std::filesystem::create_directories(SnapshotOwnerPath());
  ForgetPrompts();
  Form1->WriteAutosave();
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find(SnapshotOwnerPath()), std::string::npos) << Prompts()[0];
  EXPECT_TRUE(Prompts()[0].ends_with(". Undo cannot tell which map the snapshot was taken of, and will not put it back."))
      << Prompts()[0];
  EXPECT_TRUE(FileExists(AutosavePath()));
  ForgetPrompts();
  PickMenu(*Form1->mUndo);
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_TRUE(Prompts()[0].ends_with(" is missing). Nothing was undone.")) << Prompts()[0];

  std::filesystem::create_directories(CopyBufferPath());
  ClickHex(0, 0, vbLeftButton, vbShiftMask);
  ClickHex(1, 1, vbLeftButton, vbShiftMask);
  ForgetPrompts();
  PickMenu(*Form1->mCopy);
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find(CopyBufferPath()), std::string::npos) << Prompts()[0];
  EXPECT_TRUE(Prompts()[0].ends_with(". Nothing was copied.")) << Prompts()[0];
}

// A snapshot is items 1 to 11 of the map file: 16 + 15 N + 12 (C + 1) bytes.
TEST_F(UndoBuffersTest, TheSnapshotHoldsTheMapFilesGridsAndObjectivesAlone) {
  PlainMap(32, 30);
  for (int n = 1; n <= 3; ++n) {
    ed_control_map(n, n, 0) = 1;
    ed_control_map(n, n, 1) = 2;
  }
  BuildObjectiveList();
  Form1->WriteAutosave();
  const std::string snapshot = Bytes(AutosavePath());
  EXPECT_EQ(snapshot.size(), 16u + 15u * 1023u + 48u);
  EXPECT_EQ(snapshot, MapFileBytes(false));
  EXPECT_EQ(snapshot.substr(0, 14), "Version " + Int16Bytes(570) + Int16Bytes(32) + Int16Bytes(30));
  EXPECT_EQ(Form1->Label3->Caption(), "Writing map data");
}

// Undo brings back every grid of the snapshot and its objective list exactly; the elevation and the
// original owners, which a snapshot does not hold, stay as they are, and so do the names.
TEST_F(UndoBuffersTest, UndoRestoresTheGridsExactly) {
  PatternMap(23, 17);
  ed_tile_map(2, 2) = 9999;  // a tile off the sheet comes back too
  const EditorGrids pattern = CaptureEditorGrids();
  const VbTable<int16_t> objectives = ed_objectives;
  const int16_t objective_count = ed_objective_count;
  const std::string name = ReadHexName(3, 4);
  SendKey(*Form1->Picture1, vbKeyF1 + 4);
  ScrambleMap();
  const VbTable<uint8_t> elevation = ed_elevation_map, owners = ed_original_owner;
  map_edited = false;
  PickMenu(*Form1->mUndo);
  EXPECT_TRUE(SameCells(ed_terrain_map, pattern.terrain));
  EXPECT_TRUE(SameCells(ed_tile_map, pattern.tiles));
  EXPECT_TRUE(SameCells(ed_control_map, pattern.control));
  EXPECT_TRUE(SameCells(ed_deployment_nation, pattern.deployment));
  EXPECT_TRUE(SameCells(ed_land_mass, pattern.land_mass));
  EXPECT_EQ(ed_objective_count, objective_count);
  EXPECT_TRUE(SameCells(ed_objectives, objectives));
  EXPECT_TRUE(SameCells(ed_elevation_map, elevation));
  EXPECT_TRUE(SameCells(ed_original_owner, owners));
  EXPECT_EQ(ReadHexName(3, 4), name);
  EXPECT_TRUE(map_edited);
  // A second undo restores the same snapshot again: there is no redo.
  ed_tile_map(1, 1) = 31;
  SendKey(*Form1->Picture1, vbKeyF1 + 6);
  EXPECT_TRUE(SameCells(ed_tile_map, pattern.tiles));
  EXPECT_EQ(Prompts(), Texts{});
}

// A snapshot belongs to the map it was taken of. Undo on another map of the same size (the issue's
// case: F5 on one map, another opened) refuses, naming both, and leaves the open map and its file as
// they were; on the same map opened again it puts the snapshot back.
TEST_F(UndoBuffersTest, UndoOnAnotherMapOfTheSameSizeIsRefused) {
  PatternMap(22, 14);
  SaveAs("roadtest.map");
  PlainMap(22, 14);
  ed_tile_map(3, 3) = 5;
  SaveAs("rivertest.map");
  ASSERT_TRUE(Open("rivertest.map"));
  SendKey(*Form1->Picture1, vbKeyF1 + 4);
  ASSERT_TRUE(Open("roadtest.map"));
  const std::string road = ReadWholeFile(GamePath("\\roadtest.map"));
  const EditorGrids before = CaptureEditorGrids();
  ForgetPrompts();
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(Prompts(), Texts{AutosavePath() + ": the snapshot is of " + GamePath("\\rivertest.map") +
                             " and the open map is " + GamePath("\\roadtest.map") + ". Nothing was undone."});
  EXPECT_EQ(ChangedCells(before), Changes{});
  EXPECT_FALSE(map_edited);
  EXPECT_EQ(Form1->Caption(), "Main: editing roadtest.map");
  ASSERT_TRUE(Form1->SaveMap());
  EXPECT_EQ(ReadWholeFile(GamePath("\\roadtest.map")), road);

  // The map it was taken of, opened again, takes it back.
  ASSERT_TRUE(Open("rivertest.map"));
  ed_tile_map(3, 3) = 9;
  ForgetPrompts();
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(Prompts(), Texts{});
  EXPECT_EQ(ed_tile_map(3, 3), 5);
}

// The snapshot stays the map's when the map is saved under another name: in the same run, and when
// that file is opened again as a later run opens it. A new map, another file, or another map saved
// over that file are other maps, and so is a snapshot whose note is missing or not its own; so are two
// new maps that no file holds, though neither names a file.
TEST_F(UndoBuffersTest, TheSnapshotFollowsItsMapThroughSaveAs) {
  const auto refused = [this](const std::string& snapshot_of, const std::string& open_map) {
    ForgetPrompts();
    const EditorGrids before = CaptureEditorGrids();
    PickMenu(*Form1->mUndo);
    EXPECT_EQ(ChangedCells(before), Changes{});
    return Prompts() == Texts{AutosavePath() + ": the snapshot is of " + snapshot_of + " and the open map is " +
                              open_map + ". Nothing was undone."};
  };
  const auto undone = [this] {
    ForgetPrompts();
    ed_tile_map(4, 4) = 9;
    PickMenu(*Form1->mUndo);
    return Prompts().empty() && ed_tile_map(4, 4) == 6;
  };
  PlainMap(12, 9);  // a new map: no file holds it yet
  ed_tile_map(4, 4) = 6;
  SendKey(*Form1->Picture1, vbKeyF1 + 4);
  SaveAs("first.map");
  EXPECT_TRUE(undone());
  SaveAs("second.map");
  EXPECT_TRUE(undone());
  ASSERT_TRUE(Open("second.map"));
  EXPECT_TRUE(undone());
  ASSERT_TRUE(Open("first.map"));
  EXPECT_TRUE(refused(GamePath("\\second.map"), GamePath("\\first.map")));
  PlainMap(12, 9);
  EXPECT_TRUE(refused(GamePath("\\second.map"), map_file_name + " (a map kept in no file)"));
  // Another map saved over second.map: the snapshot's map is in no file now.
  SaveAs("second.map");
  ASSERT_TRUE(Open("second.map"));
  EXPECT_TRUE(refused("second.map (a map kept in no file)", GamePath("\\second.map")));
  // File > New, F5, File > New, Undo: the snapshot is of the first new map.
  OnModalShown([](Form& form) { ClickControl(*dynamic_cast<MapSizeDialog&>(form).Command2); });
  PickMenu(*Form1->menu_file_new);
  SendKey(*Form1->Picture1, vbKeyF1 + 4);
  PickMenu(*Form1->menu_file_new);
  OnModalShown(nullptr);
  EXPECT_TRUE(refused("newmap.map (a map kept in no file)", "newmap.map (a map kept in no file)"));
}

// A snapshot is put back only where its note, beside it, speaks for it: a note that is missing,
// damaged or written for another snapshot leaves it to no map.
TEST_F(UndoBuffersTest, ASnapshotWithoutANoteOfItsOwnIsRefused) {
  PlainMap(12, 9);
  Form1->WriteAutosave();
  const std::string note = ReadWholeFile(SnapshotOwnerPath());
  const size_t check_line = note.find("\r\n") + 2, check_end = note.find("\r\n", check_line);
  ExpectRefused({
      {"an empty note", "", "is damaged"},
      {"a note cut short", note.substr(0, note.rfind("\r\n", note.size() - 3) + 2), "is damaged"},
      {"a note of no number", "map" + note.substr(note.find("\r\n")), "is damaged"},
      {"a note with a line added", note + "autosave.map\r\n", "is damaged"},
      {"a note of another snapshot", note.substr(0, check_line) + "12345" + note.substr(check_end),
       "was written for another snapshot"},
  }, SnapshotOwnerPath(), *Form1->mUndo, "Nothing was undone.");
  DeleteFile(SnapshotOwnerPath());
  ForgetPrompts();
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(Prompts(), Texts{AutosavePath() + ": no note says which map the snapshot was taken of (" +
                             SnapshotOwnerPath() + " is missing). Nothing was undone."});
}

// A snapshot written over after its note was written (by an editor that writes no note, or by any other
// program) is not the one the note speaks for, though it is of the same map and length.
TEST_F(UndoBuffersTest, ASnapshotWrittenOverAfterItsNoteIsRefused) {
  PlainMap(12, 9);
  ed_tile_map(4, 4) = 6;
  const std::string other = MapFileBytes(false);
  ed_tile_map(4, 4) = 0;
  Form1->WriteAutosave();
  WriteWholeFile(AutosavePath(), other);
  ForgetPrompts();
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(Prompts(), Texts{AutosavePath() + ": the note of which map the snapshot was taken of, " +
                             SnapshotOwnerPath() + ", was written for another snapshot. Nothing was undone."});
  EXPECT_EQ(ed_tile_map(4, 4), 0);
}

TEST_F(UndoBuffersTest, UndoWithoutASnapshotChangesNothing) {
  DeleteFile(AutosavePath());
  ed_tile_map(4, 4) = 9;
  const EditorGrids before = CaptureEditorGrids();
  PickMenu(*Form1->mUndo);
  EXPECT_EQ(ChangedCells(before), Changes{});
  EXPECT_EQ(Prompts(), Texts{});
  EXPECT_FALSE(map_edited);
}

// A snapshot that does not fit the open map, or that is damaged, is named with its fault and the map
// stays as it is.
TEST_F(UndoBuffersTest, AForeignOrDamagedSnapshotIsRefused) {
  PlainMap(12, 9);
  const std::string good = MapFileBytes(false);
  const size_t grids_end = 14 + 15 * 13 * 10;
  ed_tile_map(3, 3) = 5;
  ExpectRefused({
      {"of a wider map", "Version " + Int16Bytes(570) + Int16Bytes(13) + Int16Bytes(9) + std::string(15 * 14 * 10 + 14, '\0'),
       "the snapshot is of a map of 14 x 10 hexes and the open map has 13 x 10 hexes"},
      {"of a map with fewer rows", "Version " + Int16Bytes(570) + Int16Bytes(12) + Int16Bytes(8) + std::string(15 * 13 * 9 + 14, '\0'),
       "the snapshot is of a map of 13 x 9 hexes and the open map has 13 x 10 hexes"},
      {"cut short in its grids", good.substr(0, 200), "ends before the end of its grids"},
      {"without its objective count", good.substr(0, grids_end), "ends before the objective count"},
      {"with a negative objective count", good.substr(0, grids_end) + Int16Bytes(-2), "the objective count is -2"},
      {"with more objectives than it holds", good.substr(0, grids_end) + Int16Bytes(3) + std::string(12, '\0'),
       "ends before the end of the objective list"},
      {"not a snapshot at all", "BM" + good.substr(2), "so it is no map snapshot"},
  }, AutosavePath(), *Form1->mUndo, "Nothing was undone.");
}

// Copy writes the rectangle's tiles, row by row; paste puts them on another map, of another size, at
// its selected hex, dropping what falls off its edges. Column and row 0 copy like any other.
TEST_F(UndoBuffersTest, CopyAndPasteMoveTilesBetweenMapsOfDifferentSizes) {
  PlainMap(10, 8);
  for (int x = 0; x <= 10; ++x)
    for (int y = 0; y <= 8; ++y) ed_tile_map(x, y) = static_cast<int16_t>((x + 4 * y) % 32);
  ClickHex(0, 0, vbLeftButton, vbShiftMask);
  ClickHex(2, 1, vbLeftButton, vbShiftMask);
  PickMenu(*Form1->mCopy);
  EXPECT_EQ(Bytes(CopyBufferPath()), Int16Bytes(2) + Int16Bytes(1) + Int16Bytes(0) + Int16Bytes(1) + Int16Bytes(2) +
                                         Int16Bytes(4) + Int16Bytes(5) + Int16Bytes(6));
  EXPECT_FALSE(map_edited);

  PlainMap(3, 2);
  ClickHex(2, 1, vbRightButton);  // selects the hex; the rectangle of the other map is cleared
  const EditorGrids before = CaptureEditorGrids();
  PickMenu(*Form1->mPaste);
  // Only tile numbers change; the terrain stays until it is rebuilt from the tiles.
  EXPECT_EQ(ChangedCells(before), (Changes{"tile(2, 1) 0", "tile(2, 2) 4", "tile(3, 2) 5"}));
  EXPECT_TRUE(map_edited);
  // Again at the origin: the whole block fits.
  ClickHex(0, 0, vbRightButton);
  PickMenu(*Form1->mPaste);
  EXPECT_EQ((std::vector<int>{ed_tile_map(0, 0), ed_tile_map(1, 0), ed_tile_map(2, 0), ed_tile_map(0, 1),
                              ed_tile_map(2, 1)}),
            (std::vector<int>{0, 1, 2, 4, 6}));
}

TEST_F(UndoBuffersTest, ABlockPastedTwoColumnsFromTheEdgeLosesItsLastColumns) {
  PlainMap(9, 9);
  WriteWholeFile(CopyBufferPath(), [] {
    std::string bytes = Int16Bytes(4) + Int16Bytes(4);
    for (int j = 0; j <= 4; ++j)
      for (int i = 0; i <= 4; ++i) bytes += Int16Bytes(10 * j + i < 32 ? 10 * j + i : 31);
    return bytes;
  }());
  ClickHex(7, 2, vbRightButton);
  PickMenu(*Form1->mPaste);
  EXPECT_EQ(ed_tile_map(7, 2), 0);
  EXPECT_EQ(ed_tile_map(9, 2), 2);
  EXPECT_EQ(ed_tile_map(9, 6), 31);
  EXPECT_EQ(ed_tile_map(6, 2), 1);  // untouched, a plain tile
  EXPECT_EQ(ed_tile_map(8, 7), 1);
}

// Without a buffer file, paste copies the rectangle within the map, its top left onto the selected
// hex, cell by cell: an overlapping target repeats cells already moved.
TEST_F(UndoBuffersTest, PasteWithoutABufferCopiesTheRectangleWithinTheMap) {
  DeleteFile(CopyBufferPath());
  PlainMap(6, 3);
  for (int x = 0; x <= 6; ++x) ed_tile_map(x, 0) = static_cast<int16_t>(20 + x);
  copy_left = 0;
  copy_right = 2;
  copy_top = copy_bottom = 0;
  sel_x = 1;
  sel_y = 0;
  PickMenu(*Form1->mPaste);
  EXPECT_EQ((std::vector<int>{ed_tile_map(0, 0), ed_tile_map(1, 0), ed_tile_map(2, 0), ed_tile_map(3, 0),
                              ed_tile_map(4, 0)}),
            (std::vector<int>{20, 20, 20, 20, 24}));
  // With no rectangle chosen there is nothing to paste.
  ClearCopyRectangle();
  const EditorGrids before = CaptureEditorGrids();
  PickMenu(*Form1->mPaste);
  EXPECT_EQ(ChangedCells(before), Changes{});
}

// Copy with no rectangle chosen keeps the buffer it has and says how to choose one.
TEST_F(UndoBuffersTest, CopyWithoutARectangleKeepsTheBuffer) {
  WriteWholeFile(CopyBufferPath(), Int16Bytes(0) + Int16Bytes(0) + Int16Bytes(9));
  ClickHex(5, 5, vbRightButton);
  PickMenu(*Form1->mCopy);
  EXPECT_EQ(Bytes(CopyBufferPath()), Int16Bytes(0) + Int16Bytes(0) + Int16Bytes(9));
  EXPECT_EQ(Form1->Label3->Caption(), "Shift + click the corners of the hexes to copy");
  EXPECT_EQ(Prompts(), Texts{});
}

// A copy buffer is checked whole before anything is pasted: its size against the file's length, its
// tiles against the sheet.
TEST_F(UndoBuffersTest, ADamagedCopyBufferIsRefused) {
  PlainMap(9, 9);
  sel_x = sel_y = 2;
  ExpectRefused({
      {"empty", "", "the file is 0 bytes long"},
      {"without its height", Int16Bytes(1), "the file is 2 bytes long"},
      {"shorter than its block", Int16Bytes(2) + Int16Bytes(2) + std::string(10, '\0'),
       "a block of 3 x 3 hexes takes 22 bytes and the file is 14 bytes long"},
      {"longer than its block", Int16Bytes(0) + Int16Bytes(0) + std::string(4, '\0'),
       "a block of 1 x 1 hexes takes 6 bytes and the file is 8 bytes long"},
      {"of a negative width", Int16Bytes(-1) + Int16Bytes(0) + std::string(2, '\0'), "is no block of a map"},
      {"larger than any map", Int16Bytes(2500) + Int16Bytes(0) + std::string(5002, '\0'), "is no block of a map"},
  }, CopyBufferPath(), *Form1->mPaste, "Nothing was pasted.");
}

// A tile off the sheet, copied from a map made with a larger one, is pasted as it is: it shows black
// until Verify Hex Data repairs it.
TEST_F(UndoBuffersTest, ATileOffTheSheetIsPastedAsItIs) {
  PlainMap(9, 9);
  WriteWholeFile(CopyBufferPath(), Int16Bytes(1) + Int16Bytes(0) + Int16Bytes(3) + Int16Bytes(32));
  ClickHex(2, 2, vbRightButton);
  PickMenu(*Form1->mPaste);
  EXPECT_EQ(ed_tile_map(2, 2), 3);
  EXPECT_EQ(ed_tile_map(3, 2), 32);
  EXPECT_EQ(Prompts(), Texts{});
}

}  // namespace
