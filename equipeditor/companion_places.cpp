#include "equipeditor/companion_places.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace {

// The companions' own sizes: the picker ten icons wide, the lists as wide as their rows.
constexpr WindowPlace kPicker{0, 0, 640, 440};
constexpr WindowPlace kWeapons{0, 0, 260, 420};
constexpr WindowPlace kUnits{0, 0, 270, 340};
// Under the record editor a companion is worth its place while it shows a few rows.
constexpr int kLeastHeight = 150;
// Room kept between windows and at the free area's edges.
constexpr int kGap = 8;
// Room kept under a window's place for the title bar and frame drawn round what it holds.
constexpr int kFrame = 32;

}  // namespace

CompanionPlaces PlaceCompanions(const ScreenRect& area) {
  CompanionPlaces places;
  const int right = area.left + area.width, bottom = area.top + area.height;
  // The record editor's place leaves room under its boxes for its own title bar.
  const int row_top = std::max(area.top, kRecordEditorPlace.top + kRecordEditorPlace.height + kGap);
  const int row_height = bottom - row_top - kFrame;
  if (row_height >= kLeastHeight && kPicker.width + kWeapons.width + kUnits.width + 2 * kGap <= right) {
    places.picker = {0, row_top, kPicker.width, std::min(kPicker.height, row_height)};
    places.weapons = {kPicker.width + kGap, row_top, kWeapons.width, std::min(kWeapons.height, row_height)};
    places.units = {kPicker.width + kWeapons.width + 2 * kGap, row_top, kUnits.width,
                    std::min(kUnits.height, row_height)};
    return places;
  }
  // The two lists one over the other at the right edge, the picker at the bottom left beside them.
  const int units_height = std::min(kUnits.height, (area.height - 2 * kFrame - kGap) / 2);
  const int weapons_height = std::min(kWeapons.height, area.height - 2 * kFrame - kGap - units_height);
  places.weapons = {right - kWeapons.width - kGap, area.top, kWeapons.width, weapons_height};
  places.units = {right - kUnits.width - kGap, area.top + weapons_height + kFrame + kGap, kUnits.width, units_height};
  const int picker_width = std::min(kPicker.width, area.width - kUnits.width - 3 * kGap);
  const int picker_height = std::min(kPicker.height, area.height - kFrame);
  places.picker = {area.left, bottom - picker_height - kFrame, picker_width, picker_height};
  return places;
}

CompanionPlaces CompanionPlacesOnScreen() { return PlaceCompanions(FreeScreenAreaPixels()); }

void MoveTo(Form& window, const WindowPlace& place) {
  window.Move(PixelsToTwips(place.left), PixelsToTwips(place.top), PixelsToTwips(place.width),
              PixelsToTwips(place.height));
}
