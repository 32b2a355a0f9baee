// The strategic view and its display options in the demo battle, used as a person uses them: opened by
// their keys and button, resized, clicked, pointed at, keyed and picked from their menus and captions.

#include "game/mapview/strategic_view_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/map_set.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/world_map.h"
#include "game/dialogs/debug_window.h"
#include "game/dialogs/objectives_window.h"
#include "game/mapview/display_options_window.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/strategic_map.h"
#include "game/purchase/purchase_window.h"
#include "game/turns/waiting_units.h"
#include "platform/draw/fill_scale.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/twips.h"
#include "tests/game/commands/demo_map_window.h"
#include "tests/support/full_redraw.h"
#include "tests/game/data/demo_world_game.h"

namespace {

using namespace UnitField;

constexpr int kKeyN = 78, kKeyZ = 90;
constexpr int32_t kWhite = RGB(255, 255, 255);
// The demo map (24 x 18 hexes) drawn at about 20 pixels a hex.
constexpr int kPictureWidth = 480, kPictureHeight = 360;

// Every pixel of the test's strategic picture has a colour of its own.
int32_t PicturePixel(int x, int y) { return RGB(x & 0xFF, y & 0xFF, 16 * (x >> 8) + 64 * (y >> 8) + 1); }

// The top-left corner of the main view's frame in the strategic view: the corner of the block of the
// main view's first hex on the picture as drawn, every column's blocks level, less the view's scroll.
void FrameCorner(const StrategicViewWindow& view, int& x1, int& y1) {
  x1 = (view_left - view.HScroll1->Value()) * view.PixelsPerHex();
  y1 = (view_top - view.VScroll1->Value()) * view.PixelsPerHex();
}

// The Salt Coast with its units on the map, the whole map seen, and a strategic picture of about 20
// pixels a hex, larger than the view shows it.
class StrategicView : public DemoMapWindow {
 protected:
  void SetUp() override {
    DemoMapWindow::SetUp();
    PlaceWaitingUnits(2);
    recon_map.Fill(1);
    Surface picture(kPictureWidth, kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y)
      for (int x = 0; x < kPictureWidth; ++x) picture.SetPixel(x, y, PicturePixel(x, y));
    ASSERT_TRUE(picture.SaveBmp(folder_ / ("scenario/" + strategic_map_file)));
    ForgetStrategicPicture();
    Form1->LoadStrategicMap();
    ASSERT_EQ(Form1->Picture2->ScaleHeight(), kPictureHeight);
  }
  void TearDown() override {
    // The view remembers its size when it closes: closed first, it leaves nothing for the next test.
    Form18.Unload();
    strategic_view_open = 0;
    strategic_view_width = strategic_view_height = 0;
    display_filter = 0;
    Weather_Rules = 0;
    Supply_Rules = 2;
    DemoMapWindow::TearDown();
  }

  // The main map picture cut down to 300 x 200 pixels, so that the main view scrolls over the demo map,
  // and moved to column and row 2.
  static void NarrowMainView() {
    Form1->Picture1->Move(Form1->Picture1->Left(), Form1->Picture1->Top(), 300, 200);
    SetViewSize(Form1->Picture1->ScaleWidth(), Form1->Picture1->ScaleHeight());
    SizeBackBuffers();
    scroll_hold = -1;
    Form1->HScroll1->SetMax(HorizontalScrollRange(0).max);
    Form1->VScroll1->SetMax(VerticalScrollRange(0).max);
    Form1->HScroll1->SetValue(2);
    Form1->VScroll1->SetValue(2);
    scroll_hold = 0;
    Form1->RedrawBuffers();
  }
  static StrategicViewWindow& OpenWithZ() {
    SendKey(*Form1, kKeyZ);
    return *Form18;
  }
  // Whole pixels per column and row of the picture.
  static int Ax() { return static_cast<int>(RoundHalfEven(Form1->Picture2->ScaleWidth() / static_cast<double>(map_max_x))); }
  static int Ay() { return static_cast<int>(RoundHalfEven(Form1->Picture2->ScaleHeight() / static_cast<double>(map_max_y))); }
  // True when the window's picture shows the frame's top edge 10 pixels right of its corner.
  static bool FrameShown(StrategicViewWindow& view) {
    int x1 = 0, y1 = 0;
    FrameCorner(view, x1, y1);
    for (int y = y1 - 1; y <= y1 + 1; ++y)
      if (view.Image().GetPixel(x1 + 10, y) == kWhite) return true;
    return false;
  }
};

// Z opens "Strategic View" and the picture shows there from the view's scroll position; Z in the view
// closes it, and the "sMap" button does the same as Z.
TEST_F(StrategicView, ZAndTheStrategicMapButtonOpenAndCloseIt) {
  StrategicViewWindow& view = OpenWithZ();
  EXPECT_TRUE(view.Visible());
  EXPECT_EQ(view.Caption(), "Strategic View");
  EXPECT_EQ(strategic_view_open, -1);
  // The picture drawn at the view's scale, from the view's scroll position.
  const int sx = Ax() * view.HScroll1->Value(), sy = Ay() * view.VScroll1->Value();
  EXPECT_EQ(view.Image().GetPixel(3, view.ScaleHeight() - 30),
            Form1->Picture2->Image().GetPixel(sx + 3, sy + view.ScaleHeight() - 30));

  SendKey(view, kKeyZ);
  EXPECT_FALSE(Form18.Loaded());
  EXPECT_EQ(strategic_view_open, 0);
  MouseUpOn(*Form1->Label5[16], vbLeftButton, 5, 5);
  ASSERT_TRUE(Form18.Loaded());
  EXPECT_TRUE(Form18->Visible());
  EXPECT_EQ(strategic_view_open, -1);
  MouseUpOn(*Form1->Label5[16], vbLeftButton, 5, 5);
  EXPECT_FALSE(Form18.Loaded());
}

// The white frame round the main view, on the screen, follows the main view when it scrolls, at the
// corner of the block of the main view's first hex whichever the column: it stood half a hex lower when
// that column less the view's scroll was even.
TEST_F(StrategicView, TheFrameFollowsTheMainView) {
  NarrowMainView();
  StrategicViewWindow& view = OpenWithZ();
  EXPECT_TRUE(FrameShown(view));
  const Screenshot shot = GrabScreen(view);
  int x1 = 0, y1 = 0;
  FrameCorner(view, x1, y1);
  const int menu = shot.height - view.ScaleHeight();
  EXPECT_TRUE(shot.Pixel(x1 + 10, menu + y1) == kWhite || shot.Pixel(x1 + 10, menu + y1 - 1) == kWhite);

  for (int step = 1; step <= 2; ++step) {
    SCOPED_TRACE(step);
    const int left = view_left;
    SendKey(*Form1, vbKeyRight);
    ASSERT_EQ(view_left, left + 1);
    EXPECT_TRUE(FrameShown(view));
  }
}

// The view fitted round the whole map at its opening keeps showing the whole map as a person resizes it,
// at as many whole pixels a hex as fit the new size, and scrolls only where even a pixel a hex does not
// fit: a bar down for a window lower than the map's rows, a bar across for one narrower than its
// columns. The size it closes with is the room it opens in next time, fitted round the map again.
TEST_F(StrategicView, ResizedItShowsTheWholeMapAndRemembersItsRoom) {
  StrategicViewWindow& view = OpenWithZ();
  const int columns = map_max_x, rows = map_max_y;
  // 600 x 500 pixels inside: 26 pixels a hex across (600 / 23), 29 down (500 / 17); the less of them.
  view.SetInnerSize(600, 500);
  EXPECT_EQ(view.PixelsPerHex(), 26);
  EXPECT_EQ(Form1->Picture2->ScaleWidth(), 26 * columns);
  EXPECT_EQ(Form1->Picture2->ScaleHeight(), 26 * rows);
  EXPECT_FALSE(view.HScroll1->Visible());
  EXPECT_FALSE(view.VScroll1->Visible());

  view.SetInnerSize(200, 10);
  EXPECT_EQ(view.PixelsPerHex(), 1);
  EXPECT_FALSE(view.HScroll1->Visible());
  ASSERT_TRUE(view.VScroll1->Visible());
  EXPECT_EQ(view.VScroll1->Max(), rows - 10);
  EXPECT_EQ(view.VScroll1->Left() + view.VScroll1->Width(), view.ScaleWidth());

  view.SetInnerSize(15, 300);
  EXPECT_EQ(view.PixelsPerHex(), 1);
  ASSERT_TRUE(view.HScroll1->Visible());
  EXPECT_FALSE(view.VScroll1->Visible());
  EXPECT_EQ(view.HScroll1->Max(), columns - 15);
  EXPECT_EQ(view.HScroll1->Top() + view.HScroll1->Height(), view.ScaleHeight());

  view.SetInnerSize(600, 500);
  const int width = view.Width(), height = view.Height();
  SendKey(view, kKeyZ);
  EXPECT_EQ(strategic_view_width, width);
  EXPECT_EQ(strategic_view_height, height);
  StrategicViewWindow& again = OpenWithZ();
  EXPECT_EQ(again.PixelsPerHex(), 26);
  EXPECT_EQ(again.ScaleWidth(), 26 * columns);
  EXPECT_EQ(again.ScaleHeight(), 26 * rows);
}

// A click on the view moves the main map so that the clicked hex lies in the middle of its view; the
// pointer names the hex below it, by its name or its terrain.
TEST_F(StrategicView, AClickMovesTheMainViewAndThePointerNamesTheHex) {
  NarrowMainView();
  StrategicViewWindow& view = OpenWithZ();
  const float x = 150, y = 90;
  // The hex drawn under the pointer.
  const double wanted_left = Int(x / Ax()) - view_columns / 2 + view.HScroll1->Value();
  const double wanted_top = Int(y / Ay()) - view_rows / 2 + view.VScroll1->Value();
  ClickOnForm(view, vbLeftButton, x, y);
  auto clamp = [](double value, const ScrollBar& bar) {
    return static_cast<int>(RoundHalfEven(std::min<double>(std::max<double>(value, bar.Min()), bar.Max())));
  };
  EXPECT_EQ(view_left, clamp(wanted_left, *Form1->HScroll1));
  EXPECT_EQ(view_top, clamp(wanted_top, *Form1->VScroll1));
  EXPECT_EQ(Form1->HScroll1->Value(), view_left);
  EXPECT_TRUE(FrameShown(view));

  // A named hex and one without a name, brought under the pointer.
  int named_x = -1, named_y = -1, plain_x = -1, plain_y = -1;
  for (int hx = 0; hx <= map_max_x; ++hx)
    for (int hy = 0; hy <= map_max_y; ++hy) {
      const bool named = LookUpHexName(static_cast<int16_t>(hx), static_cast<int16_t>(hy)).find_first_not_of(' ') !=
                         std::string::npos;
      const int px = (hx - view.HScroll1->Value()) * Ax(), py = (hy - view.VScroll1->Value()) * Ay();
      if (px < 0 || py < 0 || px > view.ScaleWidth() - 30 || py > view.ScaleHeight() - 30) continue;
      if (named && named_x < 0) named_x = hx, named_y = hy;
      if (!named && plain_x < 0) plain_x = hx, plain_y = hy;
    }
  ASSERT_GE(named_x, 0);
  ASSERT_GE(plain_x, 0);
  auto point_at = [&](int hx, int hy) {
    MouseMoveOnForm(view, static_cast<float>((hx - view.HScroll1->Value()) * Ax()),
                    static_cast<float>((hy - view.VScroll1->Value()) * Ay()));
    return Form1->Label3->Caption();
  };
  EXPECT_EQ(point_at(named_x, named_y), LookUpHexName(static_cast<int16_t>(named_x), static_cast<int16_t>(named_y)));
  EXPECT_EQ(point_at(plain_x, plain_y), terrain_names(terrain_map(plain_x, plain_y, 0)));
}

// N steps to the next unit of the nation that has neither moved nor fired and the view centres on it;
// other keys go on to the main window; the vertical bar reports its value in the combat label.
TEST_F(StrategicView, KeysStepThroughTheUnitsAndReachTheMainWindow) {
  NarrowMainView();
  StrategicViewWindow& view = OpenWithZ();
  current_side = 1;
  for (int u = unit_count; u >= 1; --u)
    if (unit_table(u, UnitField::side) == 1) current_nation = unit_table(u, nation);
  cur_unit = 0;
  SendKey(view, kKeyN);
  ASSERT_TRUE(IsUnit(cur_unit));
  EXPECT_EQ(unit_table(cur_unit, nation), current_nation);
  const int first = cur_unit;
  if (view.HScroll1->Visible()) {
    const int across = static_cast<int>(RoundHalfEven(view.ScaleWidth() / zoom_column_step));
    EXPECT_EQ(view.HScroll1->Value(),
              std::clamp(unit_table(cur_unit, mapx) - across / 2, view.HScroll1->Min(), view.HScroll1->Max()));
  }
  SendKey(view, kKeyN);
  EXPECT_NE(cur_unit, first);

  Form1->HScroll1->SetValue(2);
  SendKey(view, vbKeyLeft);
  EXPECT_EQ(view_left, 1);

  // A window too low for the map even at a pixel a hex scrolls down it.
  view.SetInnerSize(view.ScaleWidth(), 10);
  ASSERT_TRUE(view.VScroll1->Visible());
  view.VScroll1->SetValue(0);
  ClickScrollBar(*view.VScroll1, ScrollBarPart::kArrowAfter);
  EXPECT_EQ(Form1->CmbtInfoLabel->Caption(), "vscroll value = 1");
}

// With the display options' marks on the picture, which frame the main view too, the view shows after
// any number of clicks, and of the main view's scroll keys, what a full redraw of the same view shows:
// the marks' box of a view left behind stayed on the picture, a black line beside the frame. The
// default marks, which draw no box, stay without one as the view moves.
TEST_F(StrategicView, AfterClicksAndScrollsTheViewShowsAFullRedraw) {
  NarrowMainView();
  SendKey(*Form1, vbKeyF1);
  ClickControl(*ZoomOpt->Label3[1]);  // "Tank"
  StrategicViewWindow& view = OpenWithZ();
  const float across = view.ScaleWidth() / 2.0f, bottom = view.ScaleHeight() - 5.0f, top = 5.0f;
  const struct Step {
    const char* what;
    std::function<void()> act;
    bool moves = true;  // the main view moves
  } steps[] = {
      {"a click near the picture's bottom", [&] { ClickOnForm(view, vbLeftButton, across, bottom); }},
      {"then near its top", [&] { ClickOnForm(view, vbLeftButton, across, top); }},
      {"near its bottom again", [&] { ClickOnForm(view, vbLeftButton, across, bottom); }},
      {"the main view a row up by its key", [] { SendKey(*Form1, vbKeyUp); }},
      {"a column right", [] { SendKey(*Form1, vbKeyRight); }},
      {"the default marks (Units)", [&] { PickMenu(*view.DisplayUnits); }, false},
      {"a click near the top with them", [&] { ClickOnForm(view, vbLeftButton, across, top); }},
      // Every unit's marks, which the display options draw on a picture loaded afresh and leave unboxed:
      // the box drawn for an earlier view is gone with that picture, and a move wipes none of them.
      {"every unit marked (View ALL Units)", [] { SendKey(*Form1, vbKeyF1); ClickControl(*ZoomOpt->Label7); }, false},
      {"a click near the bottom with them", [&] { ClickOnForm(view, vbLeftButton, across, bottom); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int left = view_left, top_row = view_top;
    step.act();
    ASSERT_EQ(view_left != left || view_top != top_row, step.moves) << "the main view was at " << left << "," << top_row;
    const Screenshot shown = GrabScreen(view);
    Form1->ZoomMap();
    view.Blit18();
    EXPECT_TRUE(SamePicture(shown, GrabScreen(view))) << "with the main view at " << view_left << "," << view_top;
  }
}

// The menus: "Objectives" flags the objectives, "Countries" offers the nations and draws the one picked,
// "Depots" is usable only under the depot supply rules and lasts one redraw, "Weather" paints the rain
// and snow in blue only under the per-hex weather rules, "Units" goes back to the default marks.
TEST_F(StrategicView, TheMenusChangeTheFlagsAndMarks) {
  StrategicViewWindow& view = OpenWithZ();
  EXPECT_FALSE(view.ShowDepots->Enabled());
  PickMenu(*view.DisplayObjectives);
  int checked = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      if (control_map(x, y, 1) < 2 || checked > 0) continue;
      int32_t px = 0, py = 0;
      ZoomMarkerPoint(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
      px = std::min(px, Form1->Picture2->ScaleWidth() - 7);
      py = std::min(py, Form1->Picture2->ScaleHeight() - 10);
      // No other objective's flag reaches the corner of the first one's.
      EXPECT_EQ(Form1->Picture2->Image().GetPixel(px + 2, py + 2), flag_strip_dc.GetPixel(21 * control_map(x, y, 0) + 2, 2));
      ++checked;
    }
  EXPECT_EQ(checked, 1);

  PickMenu(*view.listcountries);
  EXPECT_TRUE(view.List1->Visible());
  ASSERT_GT(view.List1->ListCount(), 0);
  SelectListItem(*view.List1, 0);
  EXPECT_FALSE(view.List1->Visible());

  display_filter = 500;
  PickMenu(*view.DisplayUnits);
  EXPECT_EQ(display_filter, 0);

  // Hex (3, 4) is the block of Ax() x Ay() pixels at (3 Ax(), 4 Ay()) of the picture.
  auto pixel = [](int x, int y) { return Form1->Picture2->Image().GetPixel(x, y); };
  const int half_x = Ax() / 2, half_y = Ay() / 2;
  const int32_t before = pixel(3 * Ax() + half_x, 4 * Ay() + half_y);
  weather_map(3, 4) = 13;  // muddy ground, snow
  weather_map(5, 4) = 9;   // muddy ground, overcast
  Weather_Rules = 2;
  PickMenu(*view.dWeather);
  EXPECT_EQ(pixel(3 * Ax() + half_x, 4 * Ay() + half_y), before);
  EXPECT_EQ(view.BackColor(), vbBlack);
  Weather_Rules = 1;
  PickMenu(*view.dWeather);
  for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{0, 0}, {half_x, half_y}, {Ax() - 1, Ay() - 1}})
    EXPECT_EQ(pixel(3 * Ax() + dx, 4 * Ay() + dy), RGB(0, 0, 255)) << "the hex's whole block";
  EXPECT_NE(pixel(3, 4), RGB(0, 0, 255)) << "not the pixel at the hex's numbers";
  EXPECT_NE(pixel(5 * Ax() + half_x, 4 * Ay() + half_y), RGB(0, 0, 255));
  EXPECT_EQ(view.BackColor(), vbWhite);

  SendKey(view, kKeyZ);
  Supply_Rules = 4;
  StrategicViewWindow& again = OpenWithZ();
  EXPECT_TRUE(again.ShowDepots->Enabled());
  PickMenu(*again.ShowDepots);
  EXPECT_EQ(display_filter, 0);
}

// The nation a row of a nation list names: the text before the side's name in brackets.
int NationNamedOn(const std::string& row) {
  const std::string name = row.substr(0, row.find(" ("));
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.name(n) == name) return n;
  return 0;
}

// The nation lists of the open strategic view, objectives report and debug window each keep their own
// rows: once the purchase window has listed the side's nations and closed, a country picked in any of
// them is the country named on its row.
TEST_F(StrategicView, ACountryPickedAfterThePurchaseWindowIsTheOneNamedOnItsRow) {
  StrategicViewWindow& view = OpenWithZ();
  SendKey(*Form1, vbKeyF1 + 3);
  ASSERT_TRUE(Form17.Loaded());
  Form11->Show(vbModeless);
  bool purchased = false;
  OnModalShown([&purchased](Form& window) {
    if (auto* purchase = dynamic_cast<PurchaseWindow*>(&window)) {
      purchased = purchase->List2->ListCount() > 0;
      ClickControl(*purchase->Label11);
    }
  });
  SendKey(*Form1, 'P');
  OnModalShown(nullptr);
  ASSERT_TRUE(purchased) << "P lists the side's nations";

  ObjectivesWindow& report = *Form17;
  DebugWindow& debug = *Form11;
  ASSERT_GT(view.List1->ListCount(), 2);
  for (int row = view.List1->ListCount() - 1; row >= 0; --row) {
    const int n = NationNamedOn(view.List1->List(row));
    ASSERT_GE(n, 1) << view.List1->List(row);
    SCOPED_TRACE(NationRecord.name(n));
    // The strategic view draws the picked nation's home objectives and units.
    PickMenu(*view.listcountries);
    SelectListItem(*view.List1, row);
    const Surface shown = Form1->Picture2->Image();
    Form1->ZoomFlags(static_cast<int16_t>(n));
    const Surface& wanted = Form1->Picture2->Image();
    int differing = 0;
    for (int y = 0; y < wanted.Height(); ++y)
      for (int x = 0; x < wanted.Width(); ++x)
        if (shown.GetPixel(x, y) != wanted.GetPixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // The report and the debug window name the nation picked.
    SelectListItem(*report.List2, row);
    EXPECT_EQ(report.Text1->Text(), NationRecord.name(n));
    SelectListItem(*debug.List1, row);
    EXPECT_EQ(debug.Text7->Text(), NationRecord.name(n));
    EXPECT_EQ(debug.nation, n);
  }
  Form17.Unload();
  Form11.Unload();
}

// The unit mark of a display option at the pixel (column, row) of a unit's hex: the tiny flag of the last
// unit of `marked` whose mark covers the pixel (marks are drawn in unit order).
// The corner of unit u's hex on the strategic picture, where the display options mark it.
std::pair<int, int> MarkCorner(int u) {
  int32_t x = 0, y = 0;
  ZoomHexCorner(unit_table(u, mapx), unit_table(u, mapy), x, y);
  return {x, y};
}

int32_t ExpectedMarkPixel(int px, int py, const std::vector<int>& marked, int32_t plain) {
  int32_t colour = plain;
  for (int u : marked) {
    const int dx = px - MarkCorner(u).first, dy = py - MarkCorner(u).second;
    if (dx >= 0 && dx < 9 && dy >= 0 && dy < 9) colour = flag_strip03_dc.GetPixel(9 * unit_table(u, nation) + dx, dy);
  }
  return colour;
}

class DisplayOptions : public DemoMapWindow {
 protected:
  void SetUp() override {
    DemoMapWindow::SetUp();
    PlaceWaitingUnits(2);
    recon_map.Fill(1);
  }
  void TearDown() override {
    Form18.Unload();
    strategic_view_open = 0;
    strategic_view_width = strategic_view_height = 0;
    display_filter = 0;
    DemoMapWindow::TearDown();
  }
};

// F1 opens "Strategic Map Display Options"; each caption sets its filter.
TEST_F(DisplayOptions, F1OpensItAndEachCaptionSetsItsFilter) {
  SendKey(*Form1, vbKeyF1);
  ASSERT_TRUE(ZoomOpt.Loaded());
  StrategicDisplayOptionsWindow& options = *ZoomOpt;
  EXPECT_TRUE(options.Visible());
  EXPECT_EQ(options.Caption(), "Strategic Map Display Options");
  struct Choice {
    Label* label;
    int filter;
  };
  std::vector<Choice> choices{{options.Label6, 600}, {options.Label7, 700}, {options.Label1, 0}};
  for (int k = 0; k < 3; ++k) choices.push_back({options.Label4[k], 400 + k});
  for (int k = 0; k < 9; ++k) choices.push_back({options.Label5[k], 500 + k});
  for (int k = 0; k < 18; ++k) choices.push_back({options.Label3[k], 300 + k});
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.label->Caption());
    display_filter = -7;
    ClickControl(*choice.label);
    EXPECT_EQ(display_filter, choice.filter);
    EXPECT_TRUE(ZoomOpt.Loaded());
  }
  EXPECT_EQ(options.Label5[8]->Caption(), "Damaged");
  EXPECT_EQ(options.Label3[16]->Caption(), "Air Transport");
  EXPECT_EQ(options.Label7->ToolTipText(), "View Spotted and Un-Spotted Units.");
  EXPECT_EQ(options.Label3[12]->ToolTipText(), "Destroyers and Light Cruisers");
  EXPECT_EQ(options.Label3[13]->ToolTipText(), "Cruisers and Battleships");
  EXPECT_EQ(options.Label3[14]->ToolTipText(), "Aircraft Carriers");

  // A later redraw of the map with a filter closes the window.
  display_filter = 500;
  Form1->ZoomMap();
  EXPECT_FALSE(ZoomOpt.Loaded());
}

// Opening the strategic view keeps the options window open while no filter is set: after "Reset Default",
// by Z or by the strategic map button alike; with a class chosen, the view's redraw closes it.
TEST_F(DisplayOptions, OpeningTheViewClosesTheOptionsOnlyWithAFilterSet) {
  const struct Case {
    const char* how;
    bool class_chosen;
    bool by_button;
    bool stays_open;
  } cases[] = {{"Z after Reset Default", false, false, true},
               {"the button after Reset Default", false, true, true},
               {"Z with Tank chosen", true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    SendKey(*Form1, vbKeyF1);
    ASSERT_TRUE(ZoomOpt.Loaded());
    ClickControl(*ZoomOpt->Label3[1]);
    if (!c.class_chosen) ClickControl(*ZoomOpt->Label1);
    if (c.by_button)
      MouseUpOn(*Form1->Label5[16], vbLeftButton, 5, 5);
    else
      SendKey(*Form1, kKeyZ);
    ASSERT_TRUE(Form18.Loaded());
    EXPECT_EQ(ZoomOpt.Loaded() && ZoomOpt->Visible(), c.stays_open);
    Form18.Unload();
    strategic_view_open = 0;
    ZoomOpt.Unload();
    display_filter = 0;
  }
}

// The caption under the pointer turns bold, and only it: the pointer passing straight onto the next
// takes the bold of the one before; the pointer over the background turns every caption back.
TEST_F(DisplayOptions, TheCaptionUnderThePointerIsBold) {
  StrategicDisplayOptionsWindow& options = *ZoomOpt;
  options.Show();
  MouseMoveOn(*options.Label5[3], 5, 5);
  MouseMoveOn(*options.Label3[17], 5, 5);
  MouseMoveOn(*options.Label7, 5, 5);
  EXPECT_FALSE(options.Label5[3]->FontBold());
  EXPECT_FALSE(options.Label3[17]->FontBold());
  EXPECT_TRUE(options.Label7->FontBold());
  EXPECT_FALSE(options.Label4[0]->FontBold());
  MouseMoveOnForm(options, static_cast<float>(options.ScaleWidth() - 5), static_cast<float>(options.ScaleHeight() - 5));
  for (Label* label : {options.Label5[3], options.Label3[17], options.Label7}) EXPECT_FALSE(label->FontBold());
}

// "View ALL Units" marks every unit on the map, unseen ones too, on the open strategic view at once, and
// changes no sight; "Reset Default" gives the default marks back.
TEST_F(DisplayOptions, ViewAllMarksEveryUnitAndResetGivesTheDefaultBack) {
  recon_map.Fill(0);
  for (int u = 1; u <= unit_count; ++u) unit_table(u, spotted) = 0;
  const VbTable<uint8_t> sight = recon_map;
  SendKey(*Form1, kKeyZ);
  StrategicDisplayOptionsWindow& options = *ZoomOpt;
  options.Show();
  ClickControl(*options.Label7);
  std::vector<int> on_map;
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, strength) > 0 && unit_table(u, status) >= 0 && unit_table(u, EnterTurn) <= turn) on_map.push_back(u);
  ASSERT_FALSE(on_map.empty());
  const Surface& picture = Form1->Picture2->Image();
  for (int u : on_map) {
    const int px = MarkCorner(u).first + 4, py = MarkCorner(u).second + 4;
    if (px >= picture.Width() || py >= picture.Height()) continue;  // the mark is cut at the edge
    EXPECT_EQ(picture.GetPixel(px, py), ExpectedMarkPixel(px, py, on_map, picture.GetPixel(px, py))) << u;
  }
  // The open view shows the marks at once.
  const StrategicViewWindow& view = *Form18;
  int u = 0;
  for (int k : on_map) {
    const auto [kx, ky] = MarkCorner(k);
    const int vx = kx + 4 - ZoomColumnPixels() * view.HScroll1->Value(), vy = ky + 4 - ZoomRowPixels() * view.VScroll1->Value();
    if (u == 0 && vx >= 0 && vy >= 0 && vx < view.ScaleWidth() && vy < view.ScaleHeight()) u = k;
  }
  ASSERT_GT(u, 0) << "a mark in the view";
  const auto [ux, uy] = MarkCorner(u);
  const int vx = ux + 4 - ZoomColumnPixels() * view.HScroll1->Value(), vy = uy + 4 - ZoomRowPixels() * view.VScroll1->Value();
  EXPECT_EQ(Form18->Image().GetPixel(vx, vy), picture.GetPixel(ux + 4, uy + 4));
  EXPECT_TRUE(std::equal(recon_map.data(), recon_map.data() + recon_map.size(), sight.data()));
  for (int k : on_map) EXPECT_EQ(unit_table(k, spotted), 0);

  auto marks = [&] {
    std::vector<int32_t> pixels;
    for (int k : on_map) pixels.push_back(picture.GetPixel(MarkCorner(k).first + 4, MarkCorner(k).second + 4));
    return pixels;
  };
  const std::vector<int32_t> all_marked = marks();
  ClickControl(*options.Label1);
  EXPECT_EQ(display_filter, 0);
  EXPECT_TRUE(std::equal(recon_map.data(), recon_map.data() + recon_map.size(), sight.data()));
  // The open view went back to the default marks, which show no unit while nothing is seen.
  const std::vector<int32_t> after_reset = marks();
  EXPECT_NE(after_reset, all_marked);
  Form1->ZoomMap();
  EXPECT_EQ(marks(), after_reset);
}

// A demo game whose strategic view is closed, and its size forgotten, when the test ends.
template <class DemoGame>
class ClosingTheStrategicView : public DemoGame {
 protected:
  void TearDown() override {
    Form18.Unload();
    strategic_view_open = 0;
    strategic_view_width = strategic_view_height = 0;
    DemoGame::TearDown();
  }
};

// Success when the strategic view's picture area (the window's inner area less its scroll bars), as the
// screen shows it, is filled: under a tenth of it black, and neither its last column nor its last row of
// pixels black for half its length, as a band beside or below the picture was. The blocks of hexes that
// `given` (a picture of a pixel a hex) draws black, such as the map editor's roads, are not counted.
testing::AssertionResult Filled(const StrategicViewWindow& view, const Surface* given = nullptr) {
  DoEvents();
  // On a desktop the screen shows the view only once the window manager has framed it and the view has
  // painted what that exposed, at the size the framing left it.
  WaitForWindowManager();
  const Screenshot shot = GrabScreen(view);
  const int menu = shot.height - view.ScaleHeight();
  const int right = view.VScroll1->Visible() ? view.VScroll1->Left() : view.ScaleWidth();
  const int bottom = view.HScroll1->Visible() ? view.HScroll1->Top() : view.ScaleHeight();
  int black = 0, pixels = 0, last_column = 0, last_row = 0;
  for (int y = 0; y < bottom; ++y)
    for (int x = 0; x < right; ++x, ++pixels) {
      const int hx = x / ZoomColumnPixels() + view.HScroll1->Value(), hy = y / ZoomRowPixels() + view.VScroll1->Value();
      const bool drawn_black = given && hx < given->Width() && hy < given->Height() && (given->GetPixel(hx, hy) & 0xFFFFFF) == 0;
      const bool shown_black = !drawn_black && (shot.Pixel(x, y + menu) & 0xFFFFFF) == 0;
      black += shown_black ? 1 : 0;
      last_column += shown_black && x == right - 1 ? 1 : 0;
      last_row += shown_black && y == bottom - 1 ? 1 : 0;
    }
  if (black < pixels / 10 && 2 * last_column < bottom && 2 * last_row < right) return testing::AssertionSuccess();
  return testing::AssertionFailure() << black << " of " << pixels << " pixels black, " << last_column << " of "
                                     << bottom << " down the right edge, " << last_row << " of " << right
                                     << " along the bottom";
}

// The view opened in a room of `room_width` x `room_height` pixels, its menu bar included, shows the whole
// map at the largest whole number of pixels a hex at which the map's columns and rows fit the room, the
// same across and down, in a window as large as the picture, without a bar.
void ExpectTheWholeMapFittedInItsRoom(const StrategicViewWindow& view, int room_width, int room_height) {
  const int columns = map_max_x, rows = map_max_y;
  const int cell = ZoomColumnPixels();
  const int room_inside = room_height - (TwipsToPixels(view.Height()) - view.ScaleHeight());
  EXPECT_LE(cell * columns, room_width);
  EXPECT_LE(cell * rows, room_inside);
  EXPECT_TRUE((cell + 1) * columns > room_width || (cell + 1) * rows > room_inside) << cell << " is not the most";
  EXPECT_EQ(ZoomRowPixels(), cell);
  EXPECT_EQ(view.PixelsPerHex(), cell);
  EXPECT_EQ(Form1->Picture2->ScaleWidth(), cell * columns);
  EXPECT_EQ(Form1->Picture2->ScaleHeight(), cell * rows);
  EXPECT_EQ(view.ScaleWidth(), cell * columns);
  EXPECT_EQ(view.ScaleHeight(), cell * rows);
  EXPECT_FALSE(view.HScroll1->Visible());
  EXPECT_FALSE(view.VScroll1->Visible());
}

// The opening room of a battle's strategic view, and of a world's on this screen.
constexpr int kBattleRoomWidth = 312, kBattleRoomHeight = 206;
int WorldRoomWidth() { return std::min(612, ScreenWidth() - 40); }
int WorldRoomHeight() { return std::min(660, ScreenHeight() - 40); }

// Clicks the strategic view in the last pixel of hex (x, y)'s block as it is drawn there: the main view
// is centred on that hex, within its scroll range.
void ExpectAClickFindsTheHex(StrategicViewWindow& view, int x, int y) {
  const int cell = ZoomColumnPixels();
  const int px = cell * (x - view.HScroll1->Value()) + cell - 1, py = cell * (y - view.VScroll1->Value()) + cell - 1;
  ASSERT_LT(px, view.ScaleWidth());
  ASSERT_LT(py, view.ScaleHeight());
  ClickOnForm(view, vbLeftButton, static_cast<float>(px), static_cast<float>(py));
  EXPECT_EQ(view_left, std::clamp(x - view_columns / 2, Form1->HScroll1->Min(), Form1->HScroll1->Max()));
  EXPECT_EQ(view_top, std::clamp(y - view_rows / 2, Form1->VScroll1->Min(), Form1->VScroll1->Max()));
}

// The demo battle with the strategic picture it comes with.
using DemoStrategicPicture = ClosingTheStrategicView<DemoMapWindow>;

// Opened by its key, the view shows the demo's whole picture, whose hexes are blocks large enough to
// read and to point at, in a window fitted round it: at a pixel a hex it stood in a corner of a black
// window, and the window of its opening size left a band of 59 black pixels beside it.
TEST_F(DemoStrategicPicture, TheWholePictureFillsTheView) {
  SendKey(*Form1, kKeyZ);
  ASSERT_TRUE(Form18.Loaded());
  StrategicViewWindow& view = *Form18;
  ExpectTheWholeMapFittedInItsRoom(view, kBattleRoomWidth, kBattleRoomHeight);
  EXPECT_GE(ZoomColumnPixels(), 8);
  EXPECT_TRUE(Filled(view));
}

// The picture the map editor saves beside a map, a pixel a hex (23 x 17 pixels for this map of
// 24 x 18 hexes), written by the editor's own save: the view draws it at its scale, each hex a block
// in the hex's colour, fills the view and finds the hex clicked where it is drawn.
TEST_F(DemoStrategicPicture, TheMapEditorsPictureOfAPixelAHexFillsTheView) {
  const std::string written = std::string(DRAVEX_EXCHANGE_FOLDER) + "/mapeditor/map24x18.bmp";
  Surface editor_picture;
  ASSERT_TRUE(editor_picture.Load(written)) << written;
  ASSERT_EQ(editor_picture.Width(), map_max_x);
  ASSERT_EQ(editor_picture.Height(), map_max_y);
  ASSERT_TRUE(editor_picture.SaveBmp(folder_ / ("scenario/" + strategic_map_file)));
  ForgetStrategicPicture();
  SendKey(*Form1, kKeyZ);
  StrategicViewWindow& view = *Form18;
  ExpectTheWholeMapFittedInItsRoom(view, kBattleRoomWidth, kBattleRoomHeight);
  EXPECT_GT(ZoomColumnPixels(), 4);
  EXPECT_TRUE(Filled(view, &editor_picture));
  ExpectAClickFindsTheHex(view, map_max_x / 2, map_max_y / 2);
  // Without marks (a filter that marks nothing), every hex shows its colour in its block.
  display_filter = 999;
  Form1->ZoomMap();
  display_filter = 0;
  const Surface& picture = Form1->Picture2->Image();
  const int cell = ZoomColumnPixels();
  int wrong = 0;
  for (int x = 0; x < map_max_x; ++x)
    for (int y = 0; y < map_max_y; ++y)
      for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{cell - 1, cell - 1}})
        wrong += picture.GetPixel(cell * x + dx, cell * y + dy) != editor_picture.GetPixel(x, y) ? 1 : 0;
  EXPECT_EQ(wrong, 0);
}

// The demo folder's world, "The Two Continents", with its strategic view.
using WorldView = ClosingTheStrategicView<DemoWorldGame>;

// On every screen size: in a world of several sectors the view's room is 612 x 660 pixels where the
// screen has room for it, and no larger than the screen leaves room for with its frame and title on a
// smaller one (660 ran past an 800 x 600 screen).
class WorldViewWindowsOnScreen : public WorldView {};

// On every screen the world's view shows its whole window of sectors at as many whole pixels a hex as
// fit its room, in a window fitted round it (at a pixel a hex it was a 63 x 60 picture in a black window;
// at the size of its room, a band 45 pixels wide beside it and about 100 high below), with the units
// marked; a click finds the hex where it is drawn.
TEST_F(WorldViewWindowsOnScreen, TheWorldFillsTheViewAndAClickFindsTheHexDrawn) {
  OpenWorldFromTheList();
  ASSERT_GT(world_sectors, 1);
  SendKey(*Form1, 'Z');
  ASSERT_TRUE(Form18.Loaded());
  StrategicViewWindow& view = *Form18;
  ExpectTheWholeMapFittedInItsRoom(view, WorldRoomWidth(), WorldRoomHeight());
  EXPECT_GE(ZoomColumnPixels(), 6);
  EXPECT_TRUE(Filled(view));
  PickMenu(*view.DisplayUnits);
  EXPECT_TRUE(Filled(view));
  ExpectAClickFindsTheHex(view, map_max_x / 2, map_max_y / 2);
  ExpectAClickFindsTheHex(view, map_max_x / 3 + 1, 2 * map_max_y / 3);
}

// The size the view was given in the game played before, a battle's small picture, is not the world's:
// the world's view opens in its own room.
TEST_F(WorldView, TheViewOpensInItsOwnRoomWhateverTheGameBeforeLeft) {
  strategic_view_width = 312 * TwipsPerPixelX();
  strategic_view_height = 206 * TwipsPerPixelY();
  OpenWorldFromTheList();
  SendKey(*Form1, 'Z');
  ASSERT_TRUE(Form18.Loaded());
  ExpectTheWholeMapFittedInItsRoom(*Form18, WorldRoomWidth(), WorldRoomHeight());
}

// A right click in the world game's strategic view moves the world window round the place clicked; the
// main view stays within its scroll range, the map shows its land and sea, and the view's frame lies on
// the picture, whichever sector was clicked.
TEST_F(WorldView, ARightClickRecentresTheWindowAndKeepsTheMainViewOnTheMap) {
  OpenWorldFromTheList();
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_EQ(scenario_type, 2);
  SendKey(*Form1, 'Z');
  StrategicViewWindow& view = *Form18;
  const int across = Form1->Picture2->ScaleWidth(), down = Form1->Picture2->ScaleHeight();
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{across - 2, down - 2}, {across / 2, down / 2}, {2, 2}, {across / 2, down / 2}}) {
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    ClickOnForm(view, vbRightButton, static_cast<float>(x), static_cast<float>(y));
    EXPECT_GE(view_left, Form1->HScroll1->Min());
    EXPECT_LE(view_left, Form1->HScroll1->Max());
    EXPECT_GE(view_top, Form1->VScroll1->Min());
    EXPECT_LE(view_top, Form1->VScroll1->Max());
    EXPECT_EQ(Form1->HScroll1->Value(), view_left);
    EXPECT_EQ(Form1->VScroll1->Value(), view_top);
    // The main map as the screen shows it: its middle is drawn, not black.
    const Screenshot map = GrabScreen(*Form1->Picture1);
    int black = 0;
    for (int k = 1; k < 10; ++k)
      if (map.Pixel(map.width * k / 10, map.height / 2) == 0) ++black;
    EXPECT_LT(black, 9) << "the main map shows the world";
    int x1 = 0, y1 = 0;
    FrameCorner(view, x1, y1);
    EXPECT_GE(x1, 0);
    EXPECT_LT(x1, across);
    EXPECT_GE(y1, 0);
    EXPECT_LT(y1, down);
  }
}

}  // namespace
