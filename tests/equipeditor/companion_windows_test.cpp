// Where the record editor's companion windows open: the icon picker, "Weapons/Ordnance" and the "Unit
// List" stand whole on the screen and clear of each other, under the record editor where the screen
// has room there, in front of it where it has not.

#include <gtest/gtest.h>

#include <string>

#include "equipeditor/companion_places.h"
#include "equipeditor/icon_picker_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_window.h"
#include "tests/equipeditor/editor_folder.h"
#include "tests/support/screen_boxes.h"

namespace {

ScreenBox BoxOf(const WindowPlace& place) {
  return {place.left, place.top, place.left + place.width, place.top + place.height};
}

TEST(CompanionPlaces, StandOnTheScreenClearOfEachOther) {
  struct Case {
    int width, height;
    bool under_the_editor;  // the screen has room for the three under the record editor
  };
  // 1186 x 890 has just the room under the record editor, its frame and title bar included; a pixel less
  // across or down has not.
  for (const Case& screen : {Case{800, 600, false}, Case{1366, 768, false}, Case{1280, 1024, true},
                             Case{1920, 1080, true}, Case{1186, 890, true}, Case{1185, 890, false},
                             Case{1186, 889, false}}) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    const CompanionPlaces places = PlaceCompanions({0, 0, screen.width, screen.height});
    const ScreenBox boxes[] = {BoxOf(places.picker), BoxOf(places.weapons), BoxOf(places.units)};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE((ScreenBox{0, 0, screen.width, screen.height}.Holds(boxes[i])));
      EXPECT_GE(boxes[i].bottom - boxes[i].top, 150) << "a few rows show";
      EXPECT_NE(boxes[i].Overlaps(BoxOf(kRecordEditorPlace)), screen.under_the_editor);
      for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << j;
    }
  }
}

// The editor as a person starts it, the unit list opened from its menu: each companion stands where
// its place says, whole on the screen with its frame and clear of the others; where they stand under
// the record editor none covers any of it ("Field 15:", "Surface", "Air" included). The watch finds
// one that stands behind the editor. Run on every screen size a person may have (tests/CMakeLists.txt).
TEST(CompanionWindowsOnScreen, StandWhereTheirPlacesSay) {
  EditorFolder folder;
  folder.OpenInWindow({{"Kestrel", {{1, 1}}}});
  const CompanionPlaces places = CompanionPlacesOnScreen();
  const bool under_the_editor = places.picker.top >= kRecordEditorPlace.top + kRecordEditorPlace.height;
  struct Shown {
    const Form* window;
    const Control* inside;
    WindowPlace place;
  };
  const Shown shown[] = {{&*Form3, Form3->Picture1, places.picker},
                         {&*Form6, Form6->List1, places.weapons},
                         {&*Form4, Form4->Label1, places.units}};
  for (const Shown& companion : shown) {
    SCOPED_TRACE(companion.window->Caption());
    ASSERT_TRUE(companion.window->Visible());
    // The place is the window's; its frame, as thick as the window manager draws it, stands round it.
    const ScreenBox box = OnScreen(*companion.window, *companion.inside);
    EXPECT_NEAR(box.left, companion.place.left, 4);
    EXPECT_NEAR(box.top, companion.place.top, 4);
    EXPECT_TRUE(Screen().Holds(box));
    for (const Shown& other : shown) {
      if (&other == &companion) continue;
      EXPECT_FALSE(box.Overlaps(OnScreen(*other.window, *other.inside))) << other.window->Caption();
    }
    if (!under_the_editor) continue;
    // Its title bar under the record editor's bottom edge, where a person can read and drag it.
    EXPECT_FALSE(box.Overlaps(OnScreen(*Form1, *Form1->Command1))) << "under the record editor's frame";
    for (const Control* control : Form1->Controls()) {
      if (!control->Visible() || control->Container()) continue;
      EXPECT_FALSE(box.Overlaps(OnScreen(*control))) << control->Name();
    }
  }
  EXPECT_TRUE(under_the_editor || ScreenHeightPixels() < 1000) << "a screen as high as 1280 x 1024 has room";
}

}  // namespace
