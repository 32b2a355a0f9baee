/*
 * Drives the picture tool's window as a person would, through menus, mouse and dialogs, and checks
 * what it shows, what it keeps in the shared pixel buffer and what it writes to disk. The usual
 * path is to write a small picture, load it through a scripted file dialog, run a command, then
 * compare colours read from the picture box with colours read back from the output file. Mode
 * switches, paths and the colour divisor are globals that outlive the window, so the fixture
 * resets them before each case. Dialog handlers and message box answers must be set before the
 * action that needs them, because modal forms block.
 */
#include "mapeditor/tools/bitmap_utility_window.h"

#include <gtest/gtest.h>

#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/colour_operations.h"
#include "mapeditor/tools/new_colour_window.h"
#include "mapeditor/tools/pixel_buffer.h"
#include "mapeditor/tools/seasonal_sheets.h"
#include "mapeditor/tools/seasonal_sheets_from_file.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "tests/support/bitmap_file_bytes.h"
#include "tests/support/map_editor_folder.h"

namespace {

using Colours = std::vector<std::vector<int32_t>>;
using Captions = std::vector<std::string>;

constexpr int32_t kWhite = RGB(255, 255, 255);

// Holds the steps the cases share. The window itself is not a member: Open() hands out a
// reference, which is good only until the window is closed.
class BitmapUtilityTest : public testing::Test {
 protected:
  // The globals are put back by hand because a case that stops halfway could leave a mode armed
  // for the next one. The divisor starts at 4, the value ReduceColours also falls back to. The
  // main window is shown last, since Open() works through its menu.
  void SetUp() override {
    ResetTestHooks();
    UseInstantWaitsAndSeed(5);
    bitmap_path.clear();
    chosen_file_path.clear();
    new_colour.clear();
    replace_colour_on = 0;
    bitmap_convert_on = 0;
    colour_divisor = 4;
    BitmapUtilityWindow::Extremis = 0;
    Form1->Show();
  }
  // LoadThroughMenu leaves its dialog handler installed, so the hooks are reset after a case as
  // well as before it.
  void TearDown() override { ResetTestHooks(); }

  // Opens the utility as a person does, from the editor's File menu.
  static BitmapUtilityWindow& Open() {
    PickMenu(*Form1->mBitmapUtilities);
    return *Form4;
  }
  // Writes a 24-bit picture of these colours below the program folder.
  std::string WritePicture(const std::string& relative, const Colours& colours) const {
    std::vector<std::vector<int>> rows(colours.begin(), colours.end());
    return folder_.Write(relative, BmpFileText(24, {}, rows));
  }
  // Loads a picture through File > Load Bitmap, choosing it in the editor's file dialog: its folder,
  // then its name, then "Load".
  static void LoadThroughMenu(BitmapUtilityWindow& window, const std::string& path) {
    // The handler is installed before the menu is picked because the modal dialog holds PickMenu
    // until it closes. It keeps its own copy of the path, since it stays installed after this
    // method returns, and it ignores modal forms of another type. The path must contain a slash:
    // the part before it is the folder, the part after it the name.
    OnModalShown([path](Form& form) {
      auto* dialog = dynamic_cast<FileDialogWindow*>(&form);
      if (!dialog) return;
      const size_t slash = path.find_last_of('/');
      dialog->Dir1->SetPath(path.substr(0, slash));
      dialog->Text1->SetText(path.substr(slash + 1));
      ClickControl(*dialog->Command1);
    });
    PickMenu(*window.LoadBitmap);
  }
  // The colours of a picture file.
  static Colours ColoursOfFile(const std::string& path) {
    Surface picture;
    // A file that cannot be read is reported with its path, but the case goes on and the
    // comparison then fails as well.
    EXPECT_TRUE(picture.Load(path)) << path;
    // Rows come first: the pixel at (x, y) is rows[y][x], the same layout the expected colours are
    // written in.
    Colours rows(picture.Height(), std::vector<int32_t>(picture.Width()));
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) rows[y][x] = picture.GetPixel(x, y);
    return rows;
  }
  // The colours the picture box shows.
  static Colours ColoursShown(PictureBox& box) {
    // The size of the box is taken as the size of the picture, which holds because the box is
    // shown at the picture's natural size.
    Colours rows(box.Height(), std::vector<int32_t>(box.Width()));
    for (int y = 0; y < box.Height(); ++y)
      for (int x = 0; x < box.Width(); ++x) rows[y][x] = box.Point(x, y);
    return rows;
  }
  // Collects the message texts of the whole case, oldest first. Opening the utility can already
  // add one about the random tables, so cases interested in a single message look at back().
  static Captions Prompts() {
    Captions prompts;
    for (const ShownBox& box : ShownBoxes()) prompts.push_back(box.prompt);
    return prompts;
  }
  // Answers "New Colour Values" with three texts, then presses "Done".
  static void AnswerNewColour(const std::vector<std::string>& texts) {
    // Call this after loading a picture, because loading installs a handler of its own. The cast
    // to a reference throws if some other form comes up. Boxes without a text are left untouched,
    // so an empty list presses "Done" with nothing typed.
    OnModalShown([texts](Form& form) {
      auto& window = dynamic_cast<NewColourWindow&>(form);
      for (size_t i = 0; i < texts.size(); ++i) window.Text1[static_cast<int>(i)]->SetText(texts[i]);
      ClickControl(*window.Command1);
    });
  }

  // As a member it exists before SetUp shows the main window and is destroyed only after TearDown.
  MapEditorFolder folder_;
};

}  // namespace

TEST_F(BitmapUtilityTest, OpensFromTheFileMenuBesideTheMainWindowWithItsMenus) {
  BitmapUtilityWindow& window = Open();
  EXPECT_TRUE(window.Visible());
  EXPECT_FALSE(window.IsModal());
  EXPECT_TRUE(Form1->Visible());
  EXPECT_EQ(window.Caption(), "Bitmap Utility");
  EXPECT_FALSE(window.Picture2->Visible());
  EXPECT_FALSE(window.Frame1->Visible());
  EXPECT_TRUE(window.KeyPreview());
  // Compares captions in menu order, so moving an entry fails the case just as renaming it does.
  auto captions = [](const Menu* menu) {
    Captions list;
    for (const Menu* item : menu->Items()) list.push_back(item->Caption());
    return list;
  };
  EXPECT_EQ(captions(window.mnuFile), (Captions{"Load Bitmap", "Exit"}));
  EXPECT_EQ(captions(window.mnuUtilities),
            (Captions{"Convert Bitmap to Map", "Create Seasonal Versions", "Create Sprite Mask", "Reduce Colours",
                      "Replace Colour", "Extreme Contrast", "Shrink Image"}));
  EXPECT_EQ(captions(window.mnuColours), (Captions{"red", "green", "blue"}));
  EXPECT_EQ(captions(window.mnuOptions),
            (Captions{"Map Edit Mode (OFF)", "Change Colour Reduction Value", "Save as Sectors"}));
  // Map edit mode is switched by its entry, whose caption says which.
  PickMenu(*window.mMapEditMode);
  EXPECT_EQ(window.mMapEditMode->Caption(), "Map Edit Mode (ON)");
  PickMenu(*window.mMapEditMode);
  EXPECT_EQ(window.mMapEditMode->Caption(), "Map Edit Mode (OFF)");
  // The whole list is compared, which also shows that switching the mode twice raised no message.
  EXPECT_EQ(Prompts(), Captions{"Building Random table files"});
}

// A 24-bit picture of odd width (padded rows in the file) shows at its natural size and fills the
// buffer with its own colours; a picture smaller than the viewport scrolls right and down.
TEST_F(BitmapUtilityTest, LoadBitmapShowsThePictureAtItsNaturalSize) {
  BitmapUtilityWindow& window = Open();
  // Three pixels of three bytes make 9 bytes, which the file format pads to 12 a row; a reader
  // that missed the padding would get the second row wrong.
  const Colours colours = {{RGB(200, 100, 50), RGB(1, 2, 3), kWhite}, {kWhite, 0, RGB(9, 8, 7)}};
  LoadThroughMenu(window, WritePicture("pictures/odd.bmp", colours));
  EXPECT_EQ(window.Caption(), "odd.bmp");
  EXPECT_EQ(bitmap_path, "odd.bmp");
  ASSERT_TRUE(window.Picture2->Visible());
  EXPECT_EQ(window.Picture2->Width(), 3);
  EXPECT_EQ(window.Picture2->Height(), 2);
  EXPECT_EQ(ColoursShown(*window.Picture2), colours);
  DoEvents();  // the screen as the person sees it once the file dialog has gone
  const Screenshot screen = GrabScreen(*window.Picture1);
  EXPECT_EQ(screen.Pixel(0, 0), RGB(200, 100, 50));
  EXPECT_EQ(screen.Pixel(2, 1), RGB(9, 8, 7));
  EXPECT_EQ(screen.Pixel(4, 0), 0);  // the viewport round the picture is black
  EXPECT_EQ(pixel_bits.width, 3);
  EXPECT_EQ(pixel_bits.height, 2);
  EXPECT_EQ(pixel_bits.ColourAt(2, 1), RGB(9, 8, 7));
  // The range is picture size minus viewport size, so it turns negative when the picture is the
  // smaller of the two.
  EXPECT_EQ(window.HScroll1->Max(), 3 - window.Picture1->Width());
  EXPECT_LT(window.VScroll1->Max(), 0);
  // The picture's position is the negated scroll value: -5 moves it 5 pixels to the right.
  window.HScroll1->SetValue(-5);
  EXPECT_EQ(window.Picture2->Left(), 5);

  // Cancel keeps the picture shown.
  OnModalShown([](Form& form) { ClickControl(*dynamic_cast<FileDialogWindow&>(form).Command3); });
  PickMenu(*window.LoadBitmap);
  EXPECT_EQ(window.PictureShownPath(), folder_ / "pictures/odd.bmp");
}

TEST_F(BitmapUtilityTest, TheReadOutShowsPixelHexAndColour) {
  BitmapUtilityWindow& window = Open();
  Colours colours(40, std::vector<int32_t>(40, 0));
  // Row 37, column 25 is the pixel at (25, 37). Every other pixel is black, so swapping x and y
  // would read 0 0 0.
  colours[37][25] = RGB(120, 200, 80);
  LoadThroughMenu(window, WritePicture("pictures/region.bmp", colours));
  // This box gives the pixels a hex. With 10, x 25 lies in column 2; that column is even, so half
  // a hex comes off y, and 32 lies in row 3.
  Form1->Text3[2]->SetText("10");
  MouseMoveOnForm(window, 0, 0);
  MouseMoveOn(*window.Picture2, 25, 37);
  EXPECT_EQ(window.Caption(), "region.bmp( 25, 37)( 2, 3) 120 200 80");
  Form1->Text3[2]->SetText("abc");  // no number: one pixel a hex
  MouseMoveOn(*window.Picture2, 25, 37);
  EXPECT_EQ(window.Caption(), "region.bmp( 25, 37)( 25, 37) 120 200 80");
}

// The hex comes back through the last two arguments. At 10 pixels a hex, (25, 37) is in even
// column 2, so its row is (37 - 5) / 10 = 3, while (35, 37) is in odd column 3 and its row is 37 /
// 10 = 3.
TEST(HexUnderPicturePoint, EvenColumnsStandHalfAHexLower) {
  int hx = 0, hy = 0;
  HexUnderPicturePoint(25, 37, 10, hx, hy);
  EXPECT_EQ(std::pair(hx, hy), std::pair(2, 3));
  HexUnderPicturePoint(35, 37, 10, hx, hy);
  EXPECT_EQ(std::pair(hx, hy), std::pair(3, 3));
  // At one pixel a hex the pixel is the hex; column 25 is odd, so nothing is taken off y.
  HexUnderPicturePoint(25, 37, 1, hx, hy);
  EXPECT_EQ(std::pair(hx, hy), std::pair(25, 37));
}

// Loading ...\bmp\mapl.bmp and choosing the command writes the six sheets beside it, named from
// the picture shown even when another file was chosen in the editor's dialog since; existing sheets
// are replaced only when the person says so.
TEST_F(BitmapUtilityTest, SeasonalVersionsAreWrittenBesideThePictureShown) {
  BitmapUtilityWindow& window = Open();
  PickMenu(*window.CreateSeasonalMaps);  // no picture yet: refused
  EXPECT_EQ(Prompts().back(), "Create Seasonal Versions: load a picture first (File, Load Bitmap).");

  // The second colour is one the winter sheets turn white and the third is one the mud sheets
  // darken; white and the last colour are there to show that those sheets leave other colours
  // alone.
  const Colours light = {{kWhite, RGB(195, 195, 119), RGB(179, 179, 115), RGB(200, 100, 50)}};
  const std::string sheet = WritePicture("bmp/mapl.bmp", light);
  LoadThroughMenu(window, sheet);
  chosen_file_path = folder_ / "maps/other.map";
  PickMenu(*window.CreateSeasonalMaps);
  // The dark sheets hold three quarters of each channel, rounded down: 195 gives 146 and 50 gives
  // 37. The "r" sheet keeps red and drops green and blue. "wd" and "md" are the dimmed forms of
  // "wl" and "ml", so the mud colour 100, 100, 64 becomes 75, 75, 48.
  const std::map<std::string, Colours> expected = {
      {"d", {{RGB(191, 191, 191), RGB(146, 146, 89), RGB(134, 134, 86), RGB(150, 75, 37)}}},
      {"r", {{RGB(255, 0, 0), RGB(195, 0, 0), RGB(179, 0, 0), RGB(200, 0, 0)}}},
      {"wl", {{kWhite, kWhite, RGB(179, 179, 115), RGB(200, 100, 50)}}},
      {"wd", {{RGB(191, 191, 191), RGB(191, 191, 191), RGB(134, 134, 86), RGB(150, 75, 37)}}},
      {"ml", {{kWhite, RGB(195, 195, 119), RGB(100, 100, 64), RGB(200, 100, 50)}}},
      {"md", {{RGB(191, 191, 191), RGB(146, 146, 89), RGB(75, 75, 48), RGB(150, 75, 37)}}},
  };
  // The suffix takes the place of the final "l" of mapl, giving mapd, mapwl and so on.
  for (const auto& [suffix, colours] : expected)
    EXPECT_EQ(ColoursOfFile(folder_ / ("bmp/map" + suffix + ".bmp")), colours) << suffix;
  // The loaded picture and its six sheets, with nothing else written beside them.
  EXPECT_EQ(ListFiles(folder_ / "bmp").size(), 7u);
  EXPECT_EQ(ColoursOfFile(sheet), light);
  EXPECT_EQ(ColoursShown(*window.Picture2), light);
  EXPECT_EQ(window.Caption(), "Bitmap Utilities");
  EXPECT_EQ(window.MousePointer(), vbArrow);

  // A second run asks first; No leaves the sheets as they are.
  folder_.Write("bmp/mapd.bmp", "kept");
  ScriptMsgBoxAnswers({vbNo});
  PickMenu(*window.CreateSeasonalMaps);
  EXPECT_NE(ShownBoxes().back().prompt.find("mapd.bmp"), std::string::npos);
  // The text is not a picture, so any rewriting of the sheet would show here.
  EXPECT_EQ(folder_.Read("bmp/mapd.bmp"), "kept");
  ScriptMsgBoxAnswers({vbYes});
  PickMenu(*window.CreateSeasonalMaps);
  EXPECT_EQ(ColoursOfFile(folder_ / "bmp/mapd.bmp"), expected.at("d"));
}

TEST_F(BitmapUtilityTest, SpriteMaskIsWrittenBesideThePicture) {
  BitmapUtilityWindow& window = Open();
  const std::string icons = WritePicture("pictures/icons.bmp", {{0, RGB(1, 0, 0), kWhite}, {0, 0, RGB(5, 6, 7)}});
  LoadThroughMenu(window, icons);
  PickMenu(*window.CreateMask);
  // Exact black becomes white and the other colours become black; RGB(1, 0, 0), one step from
  // black, already counts as a colour. The file name is the picture's with an "m" added.
  EXPECT_EQ(ColoursOfFile(folder_ / "pictures/iconsm.bmp"), (Colours{{kWhite, 0, 0}, {kWhite, kWhite, 0}}));
  EXPECT_EQ(window.Caption(), "Creating " + (folder_ / "pictures/iconsm.bmp"));
  EXPECT_EQ(pixel_bits.ColourAt(0, 0), kWhite);  // the buffer holds the mask now
  EXPECT_EQ(ColoursShown(*window.Picture2)[0][0], 0);  // the picture shown stays
}

TEST_F(BitmapUtilityTest, ReplaceColourReplacesTheClickedColourWithTheTypedOne) {
  BitmapUtilityWindow& window = Open();
  const int32_t old_colour = RGB(10, 20, 30);
  LoadThroughMenu(window, WritePicture("pictures/flags.bmp", {{old_colour, kWhite}, {kWhite, old_colour}}));

  // "Done" before any value is typed: the click is refused and changes nothing.
  AnswerNewColour({});
  // The pick itself brings up the modal window for the values, so its answers have to be scripted
  // first.
  PickMenu(*window.Replace_Colour);
  ClickOn(*window.Picture2, 1, 0, 0);
  EXPECT_EQ(Prompts().back(), "No new colour has been chosen: choose Replace Colour and type the new colour's values.");
  EXPECT_EQ(ColoursShown(*window.Picture2)[0][0], old_colour);
  // The refused click ends the mode too, so the command must be picked again.
  EXPECT_EQ(replace_colour_on, 0);

  // Typed values are brought into the channel range: 300 becomes 255, 12.5 becomes 12 and -5
  // becomes 0.
  AnswerNewColour({"300", "12.5", "-5"});
  PickMenu(*window.Replace_Colour);
  EXPECT_EQ(replace_colour_on, -1);
  // The clicked pixel only names the colour to replace: the matching pixel at (0, 0) changes as
  // well.
  ClickOn(*window.Picture2, 1, 1, 1);
  const Colours replaced = {{RGB(255, 12, 0), kWhite}, {kWhite, RGB(255, 12, 0)}};
  EXPECT_EQ(ColoursShown(*window.Picture2), replaced);
  // The result goes into the program folder under a fixed name, not beside the loaded picture.
  EXPECT_EQ(ColoursOfFile(folder_ / "picture2.bmp"), replaced);
  EXPECT_EQ(Prompts().back(), "Saved " + (folder_ / "picture2.bmp"));
  EXPECT_EQ(window.Caption(), "1");
  EXPECT_EQ(replace_colour_on, 0);
}

TEST_F(BitmapUtilityTest, ExtremeContrastRunsOnTheNextClickOnlyWhenArmed) {
  BitmapUtilityWindow& window = Open();
  LoadThroughMenu(window, WritePicture("pictures/grey.bmp", {{RGB(126, 127, 200)}}));
  PickMenu(*window.mExtremis);
  // The second pick disarms the command again, so the click below must neither change the picture
  // nor write a file.
  PickMenu(*window.mExtremis);
  ClickOn(*window.Picture2, 1, 0, 0);
  EXPECT_EQ(ColoursShown(*window.Picture2)[0][0], RGB(126, 127, 200));
  EXPECT_FALSE(FileExists(folder_ / "picture2.bmp"));

  PickMenu(*window.mExtremis);
  ClickOn(*window.Picture2, 2, 0, 0);
  // Each channel goes to one end by itself: 126 falls to 0, while 127 and 200 rise to 255. The
  // right button used here works too.
  EXPECT_EQ(ColoursShown(*window.Picture2)[0][0], RGB(0, 255, 255));
  EXPECT_EQ(ColoursOfFile(folder_ / "picture2.bmp")[0][0], RGB(0, 255, 255));
  EXPECT_EQ(Prompts().back(), "Saved " + (folder_ / "picture2.bmp"));
  EXPECT_EQ(BitmapUtilityWindow::Extremis, 0);
}

TEST_F(BitmapUtilityTest, ColourOperationsChangeThePictureShownAndWriteTheirFiles) {
  BitmapUtilityWindow& window = Open();
  const Colours colours = {{RGB(255, 3, 130), RGB(100, 100, 100)}};
  LoadThroughMenu(window, WritePicture("pictures/land.bmp", colours));
  PickMenu(*window.green);
  EXPECT_EQ(ColoursShown(*window.Picture2), (Colours{{RGB(255, 0, 0), RGB(0, 0, 100)}}));
  // This command writes temp.bmp, whereas the colour reduction below writes picture2.bmp.
  EXPECT_EQ(ColoursOfFile(folder_ / "temp.bmp"), (Colours{{RGB(255, 0, 0), RGB(0, 0, 100)}}));

  // Loaded afresh because the command above changed the picture shown, and the reduction is to
  // start from the original colours.
  LoadThroughMenu(window, folder_ / "pictures/land.bmp");
  PickMenu(*window.ChangeCRV);
  EXPECT_TRUE(window.Frame1->Visible());
  // The number is shown with a leading space, which the comparison has to include.
  EXPECT_EQ(window.Text1->Text(), " 4");
  window.Text1->SetText("0");
  ClickControl(*window.Label1);
  EXPECT_FALSE(window.Frame1->Visible());
  // A typed 0 is stored as it is and is replaced by 4 only when the reduction runs.
  EXPECT_EQ(colour_divisor, 0);
  int32_t width = 0, height = 0;
  // Called directly rather than by menu to see the picture size it hands back through its
  // arguments.
  window.ReduceColours(width, height);
  EXPECT_EQ(colour_divisor, 4);
  EXPECT_EQ(std::pair(width, height), std::pair(2, 1));
  // Each channel is divided by 4, rounded down and multiplied by 4 again: 255 gives 252, 3 gives
  // 0, 130 gives 128, and 100 stays.
  EXPECT_EQ(ColoursOfFile(folder_ / "picture2.bmp"), (Colours{{RGB(252, 0, 128), RGB(100, 100, 100)}}));
}

TEST_F(BitmapUtilityTest, ShrinkPutsTheHalfSizePictureInTheTopLeftQuarter) {
  BitmapUtilityWindow& window = Open();
  auto grey = [](int v) { return RGB(v, v, v); };
  const Colours colours = {{grey(1), grey(2), grey(10)}, {grey(3), grey(4), grey(20)}};
  LoadThroughMenu(window, WritePicture("pictures/big.bmp", colours));
  PickMenu(*window.Shrink_Image);
  // Each 2 x 2 block becomes its average, rounded down: 1, 2, 3 and 4 give 2. The odd last column
  // has just two pixels in its block, and the average is over those: 10 and 20 give 15. The
  // picture keeps its size and the rest turns black.
  const Colours shrunk = {{grey(2), grey(15), 0}, {0, 0, 0}};
  EXPECT_EQ(ColoursShown(*window.Picture2), shrunk);
  EXPECT_EQ(ColoursOfFile(folder_ / "picture2.bmp"), shrunk);
  EXPECT_EQ(pixel_bits.ColourAt(2, 1), grey(20));  // the buffer keeps the picture as it was
}

TEST_F(BitmapUtilityTest, SectorsGoIntoTheNewsectorsFolder) {
  BitmapUtilityWindow& window = Open();
  Surface picture(650, 350);
  picture.Clear(RGB(0, 90, 0));
  ASSERT_TRUE(picture.SaveBmp(folder_ / "wide.bmp"));
  LoadThroughMenu(window, folder_ / "wide.bmp");
  PickMenu(*window.SaveSectors);
  // The first two digits of a name count across and the last two count down: three sectors cover
  // the width of 650 and two the height of 350.
  EXPECT_EQ(ListFiles(folder_ / "newsectors"),
            (std::vector<std::string>{"0000.bmp", "0001.bmp", "0100.bmp", "0101.bmp", "0200.bmp", "0201.bmp"}));
  // Reading row 49 needs this bottom sector to be at least 50 pixels high.
  EXPECT_EQ(ColoursOfFile(folder_ / "newsectors/0101.bmp")[49][0], RGB(0, 90, 0));
}

TEST_F(BitmapUtilityTest, ExitEndsThePaintingModeAndClosesTheWindow) {
  BitmapUtilityWindow& window = Open();
  // Set by hand to stand for a finished conversion, so the case needs no picture or map.
  bitmap_convert_on = -1;
  PickMenu(*window.FileExit);
  EXPECT_EQ(bitmap_convert_on, 0);
  EXPECT_FALSE(Form4.Loaded());
  // Opened again, it starts without a picture.
  BitmapUtilityWindow& again = Open();
  EXPECT_FALSE(again.Picture2->Visible());
  EXPECT_EQ(again.PictureShownPath(), "");
}

// The main window's own form reads its file and names the sheets from the whole file name.
TEST_F(BitmapUtilityTest, TheFileFormNamesTheSheetsFromTheWholeFileName) {
  // This form takes its input from a global path instead of the window's picture, so neither the
  // utility nor a file dialog is opened.
  background_bitmap_path = WritePicture("terrain.bmp", {{RGB(179, 179, 115)}});
  CreateSeasonalMapBitmaps();
  // SetUp does not reset this path, so it is cleared here to keep it out of later cases.
  background_bitmap_path.clear();
  for (const char* suffix : {"d", "r", "wl", "wd", "ml", "md"})
    EXPECT_TRUE(folder_.Exists(std::string("terrain") + suffix + ".bmp")) << suffix;
  // The mud colour again, darkened to 100, 100, 64 and then cut to three quarters.
  EXPECT_EQ(ColoursOfFile(folder_ / "terrainmd.bmp"), (Colours{{RGB(75, 75, 48)}}));
  EXPECT_TRUE(Form1->Label3->Visible());
  EXPECT_EQ(Form1->Label3->Caption(), "Creating Unhighlighted Mud map");
}

// A file that is no picture is named in a message, and nothing is shown.
TEST_F(BitmapUtilityTest, AFileThatIsNoPictureIsNamed) {
  BitmapUtilityWindow& window = Open();
  // The file begins with the two letters of a real bitmap, so neither its name nor its first bytes
  // give it away; reading the header has to fail.
  const std::string path = folder_.Write("pictures/broken.bmp", "BM not a picture");
  LoadThroughMenu(window, path);
  EXPECT_EQ(Prompts().back(), path + " could not be read as a picture.");
  EXPECT_FALSE(window.Picture2->Visible());
  EXPECT_EQ(window.PictureShownPath(), "");
}
