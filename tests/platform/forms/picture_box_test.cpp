// Picture boxes and the window's own image: what is drawn stays, Refresh shows it at once, Cls
// wipes back to the picture, and pictures load, fix and save.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/draw/blit.h"
#include "platform/draw/surface.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/area_refresh.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/pump.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/temporary_folder.h"

namespace {

class MapWindow : public Form {
 public:
  MapWindow() {
    Move(0, 0, 3000, 2250);
    SetBorderStyle(vbBSNone);
    SetBackColor(vbBlack);
    Picture1->SetBorderStyle(0);
    Picture1->SetBackColor(vbBlack);
  }
  PictureBox* Picture1 = Add<PictureBox>("Picture1", 10, 10, 100, 80);
  Label* Cell = Add<Label>("Cell", 115, 25, 40, 30);  // a picture cell over the window's image
};

class PictureBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    window.Show();
    SaveScreenshot(window, folder.File("first.png"));  // lets the first paint happen
  }
  void TearDown() override {
    window.Unload();
    ResetTestHooks();
  }
  // Writes a 4 x 3 blue picture with a red top-left pixel and returns its path.
  std::string BluePicture() {
    Surface picture(4, 3);
    picture.Clear(vbBlue);
    picture.SetPixel(0, 0, vbRed);
    const std::string path = folder.File("blue.bmp");
    EXPECT_TRUE(picture.SaveBmp(path));
    return path;
  }
  TemporaryFolder folder;
  MapWindow window;
};

TEST_F(PictureBoxTest, RefreshShowsABlitAtOnceWithoutServingEvents) {
  Surface counter(5, 5);
  counter.Clear(vbYellow);
  BitBlt(window.Picture1->Image(), 20, 30, 5, 5, counter, 0, 0, SRCCOPY);
  EXPECT_EQ(GrabScreen(*window.Picture1).Pixel(22, 32), vbBlack);  // not shown until refreshed
  window.Picture1->Refresh();
  EXPECT_EQ(GrabScreen(*window.Picture1).Pixel(22, 32), vbYellow);
}

// While repaints are held, a refresh waits for the events to be served; released, it shows at once again.
TEST_F(PictureBoxTest, HeldRepaintsShowWhenTheEventsAreServed) {
  Surface counter(5, 5);
  counter.Clear(vbYellow);
  HoldRepaints();
  BitBlt(window.Picture1->Image(), 20, 30, 5, 5, counter, 0, 0, SRCCOPY);
  window.Picture1->Refresh();
  EXPECT_EQ(GrabScreen(*window.Picture1).Pixel(22, 32), vbBlack);
  DoEvents();
  EXPECT_EQ(GrabScreen(*window.Picture1).Pixel(22, 32), vbYellow);
  ReleaseRepaints();
  BitBlt(window.Picture1->Image(), 40, 30, 5, 5, counter, 0, 0, SRCCOPY);
  window.Picture1->Refresh();
  EXPECT_EQ(GrabScreen(*window.Picture1).Pixel(42, 32), vbYellow);
}

TEST_F(PictureBoxTest, ShapesAndTextLandWhereTheGameDrawsThem) {
  Canvas& picture = *window.Picture1;
  picture.Line(0, 5, 10, 5, vbRed);  // the end point stays undrawn
  picture.SetDrawWidth(1);
  picture.Box(20, 20, 29, 29, vbGreen);
  picture.SetFillStyle(0);
  picture.SetFillColor(vbBlue);
  picture.Circle(60, 40, 6, vbWhite);
  picture.SetCurrentX(40);
  picture.SetCurrentY(60);
  window.Picture1->SetForeColor(vbYellow);
  picture.Print("Ab", false);
  struct Case {
    int x, y;
    int32_t colour;
  };
  const Case cases[] = {{0, 5, vbRed},    {9, 5, vbRed},    {10, 5, vbBlack},   {20, 20, vbGreen},
                        {29, 29, vbGreen}, {25, 25, vbBlack}, {60, 40, vbBlue},   {54, 40, vbWhite},
                        {70, 40, vbBlack}};
  for (const Case& c : cases) EXPECT_EQ(picture.Point(c.x, c.y), c.colour) << c.x << "," << c.y;
  EXPECT_GT(picture.CurrentX(), 40 + 5);
  EXPECT_EQ(picture.CurrentY(), 60);
  bool printed = false;
  for (int x = 40; x < picture.CurrentX(); ++x) {
    for (int y = 60; y < 60 + picture.TextHeight("Ab"); ++y) printed = printed || picture.Point(x, y) == vbYellow;
  }
  EXPECT_TRUE(printed);
}

TEST_F(PictureBoxTest, ClsWipesTheDrawingBackToThePictureAndFixKeepsIt) {
  ASSERT_TRUE(window.Picture1->LoadPicture(BluePicture()));
  PictureBox& picture = *window.Picture1;
  EXPECT_EQ(picture.Point(0, 0), vbRed);
  EXPECT_EQ(picture.Point(3, 2), vbBlue);
  EXPECT_EQ(picture.Point(50, 50), vbBlack);  // beyond the picture: the back colour
  picture.PSet(1, 1, vbGreen);
  picture.Cls();
  EXPECT_EQ(picture.Point(1, 1), vbBlue);
  picture.PSet(1, 1, vbGreen);
  picture.FixImage();
  picture.Cls();
  EXPECT_EQ(picture.Point(1, 1), vbGreen);
  picture.ClearPicture();
  EXPECT_EQ(picture.Point(1, 1), vbBlack);
}

TEST_F(PictureBoxTest, TheImageFollowsTheSizeEvenWhileHidden) {
  window.Hide();
  window.Picture1->Move(0, 0, 64, 48);
  EXPECT_EQ(window.Picture1->Image().Width(), 64);
  EXPECT_EQ(window.Picture1->Image().Height(), 48);
  window.Picture1->SetBorderStyle(1);
  EXPECT_LT(window.Picture1->ScaleWidth(), 64);
  EXPECT_EQ(window.Picture1->Image().Width(), window.Picture1->ScaleWidth());
}

TEST_F(PictureBoxTest, AutoSizeFitsThePictureAndSaveWritesTheImage) {
  PictureBox& picture = *window.Picture1;
  picture.SetAutoSize(true);
  ASSERT_TRUE(picture.LoadPicture(BluePicture()));
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.Height(), 3);
  picture.PSet(3, 2, vbWhite);
  ASSERT_TRUE(picture.SavePicture(folder.File("saved.bmp")));
  Surface saved;
  ASSERT_TRUE(saved.Load(folder.File("saved.bmp")));
  EXPECT_EQ(saved.Width(), 4);
  EXPECT_EQ(saved.GetPixel(0, 0), vbRed);
  EXPECT_EQ(saved.GetPixel(3, 2), vbWhite);
}

TEST_F(PictureBoxTest, AMissingOrBrokenPictureLeavesTheBoxAsItWas) {
  PictureBox& picture = *window.Picture1;
  ASSERT_TRUE(picture.LoadPicture(BluePicture()));
  EXPECT_FALSE(picture.LoadPicture(folder.File("missing.bmp")));
  EXPECT_FALSE(picture.LoadPicture(folder.Write("broken.bmp", "BM\x10")));
  EXPECT_EQ(picture.PictureWidth(), 4);
  EXPECT_EQ(picture.Point(0, 0), vbRed);
}

TEST_F(PictureBoxTest, TheWindowKeepsWhatIsDrawnOnItself) {
  window.SetForeColor(vbWhite);
  window.Box(0, 0, 4, 4, -1, true);
  window.Refresh();
  EXPECT_EQ(GrabScreen(window).Pixel(2, 2), vbWhite);
  window.Hide();
  window.Show();
  SaveScreenshot(window, folder.File("again.png"));
  EXPECT_EQ(GrabScreen(window).Pixel(2, 2), vbWhite);
  window.Cls();
  window.Refresh();
  EXPECT_EQ(GrabScreen(window).Pixel(2, 2), vbBlack);
}

// A blit onto the window's own image under a transparent label (a picture cell) shows once the window
// is refreshed, and still once the waiting events are served.
TEST_F(PictureBoxTest, TheWindowShowsABlitUnderATransparentLabelOnceRefreshed) {
  Surface counter(5, 5);
  counter.Clear(vbYellow);
  window.Cell->SetBackStyle(0);
  SaveScreenshot(window, folder.File("cell.png"));
  BitBlt(window.Image(), 120, 30, 5, 5, counter, 0, 0, SRCCOPY);
  window.Refresh();
  EXPECT_EQ(GrabScreen(window).Pixel(122, 32), vbYellow);
  DoEvents();
  EXPECT_EQ(GrabScreen(window).Pixel(122, 32), vbYellow);
}

// A box that sizes itself to a picture larger than it was shows the whole picture at once.
TEST_F(PictureBoxTest, ABoxGrownToItsPictureShowsAllOfIt) {
  Surface picture(150, 120);
  picture.Clear(vbGreen);
  const std::string path = folder.File("large.bmp");
  ASSERT_TRUE(picture.SaveBmp(path));
  window.Picture1->SetAutoSize(true);
  ASSERT_TRUE(window.Picture1->LoadPicture(path));
  EXPECT_EQ(window.Picture1->Width(), 150);
  window.Picture1->Refresh();
  EXPECT_EQ(GrabScreen(*window.Picture1).Pixel(140, 110), vbGreen);
  EXPECT_EQ(GrabScreen(*window.Picture1).Pixel(50, 50), vbGreen);
}

// A box made smaller keeps what was drawn in what is left of it; grown again, the area it had lost shows
// the background picture and the back colour as a new area does, and a copy of the image taken before
// stays as it was taken whatever is drawn on the box afterwards.
TEST_F(PictureBoxTest, ABoxShrunkAndGrownAgainShowsThePictureWhereItWasCut) {
  PictureBox& box = *window.Picture1;
  Surface green(60, 40);
  green.Clear(vbGreen);
  const std::string path = folder.File("green.bmp");
  ASSERT_TRUE(green.SaveBmp(path));
  ASSERT_TRUE(box.LoadPicture(path));
  box.PSet(10, 10, vbWhite);
  box.PSet(50, 30, vbRed);
  box.PSet(90, 70, vbYellow);
  const Surface kept = box.Image();
  for (const auto& [width, height] : {std::pair{20, 20}, {30, 80}, {100, 15}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    box.Move(10, 10, width, height);
    EXPECT_EQ(box.Image().Width(), width);
    EXPECT_EQ(box.Image().Height(), height);
    EXPECT_EQ(box.Point(10, 10), vbWhite);
    box.PSet(5, 5, vbCyan);
    const Surface small = box.Image();
    box.Move(10, 10, 100, 80);
    box.PSet(6, 6, vbCyan);
    EXPECT_NE(small.GetPixel(6, 6), vbCyan);
    EXPECT_EQ(box.Point(10, 10), vbWhite);
    EXPECT_EQ(box.Point(5, 5), vbCyan);
    EXPECT_EQ(box.Point(50, 30), width > 50 && height > 30 ? vbRed : vbGreen);
    EXPECT_EQ(box.Point(90, 70), vbBlack);
    box.Refresh();
    EXPECT_EQ(GrabScreen(box).Pixel(90, 70), vbBlack);
    box.PSet(50, 30, vbRed);
    box.PSet(5, 5, vbMagenta);
    box.PSet(6, 6, vbMagenta);
  }
  EXPECT_EQ(kept.GetPixel(5, 5), vbGreen);
  EXPECT_EQ(kept.GetPixel(50, 30), vbRed);
  EXPECT_EQ(kept.GetPixel(90, 70), vbYellow);
  box.Cls();
  EXPECT_EQ(box.Point(10, 10), vbGreen);
  EXPECT_EQ(kept.GetPixel(10, 10), vbWhite);
}

}  // namespace
