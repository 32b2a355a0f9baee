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
// The record editor's title bar and menu bar together, as high as they may be and as low: what its inner
// area's rows are on the screen depends on the window manager's title bar.
constexpr int kEditorTopMost = kFrame + 28;
constexpr int kEditorTopLeast = 18 + 20;

}  // namespace

CompanionPlaces PlaceCompanions(const ScreenRect& area) {
  CompanionPlaces places;
  const int right = area.left + area.width, bottom = area.top + area.height;
  // Under the record editor, its frame and title bar (outside its place) included.
  const int row_top = std::max(area.top, kRecordEditorPlace.top + kRecordEditorPlace.height + kFrame + kGap);
  const int row_height = bottom - row_top - kFrame;
  if (row_height >= kLeastHeight && kPicker.width + kWeapons.width + kUnits.width + 2 * kGap <= right) {
    places.picker = {0, row_top, kPicker.width, std::min(kPicker.height, row_height)};
    places.weapons = {kPicker.width + kGap, row_top, kWeapons.width, std::min(kWeapons.height, row_height)};
    places.units = {kPicker.width + kWeapons.width + 2 * kGap, row_top, kUnits.width,
                    std::min(kUnits.height, row_height)};
    return places;
  }
  // In front of the record editor, in the rows of it that hold no command: the picker at the left, the
  // two lists side by side at the right where there is room across, else one over the other.
  const int band_top = std::max(area.top, kRecordEditorPlace.top + kEditorTopMost + kRecordEditorFreeTop);
  const int band_bottom = std::min(bottom, kRecordEditorPlace.top + kEditorTopLeast + kRecordEditorFreeBottom);
  const int band_height = band_bottom - band_top - kFrame;
  const bool lists_side_by_side = kPicker.width + kWeapons.width + kUnits.width + 4 * kGap <= area.width;
  if (lists_side_by_side) {
    places.weapons = {right - kUnits.width - kWeapons.width - 2 * kGap, band_top, kWeapons.width,
                      std::min(kWeapons.height, band_height)};
    places.units = {right - kUnits.width - kGap, band_top, kUnits.width, std::min(kUnits.height, band_height)};
  } else {
    const int units_height = std::min(kUnits.height, (band_height - kFrame - kGap) / 2);
    const int weapons_height = std::min(kWeapons.height, band_height - kFrame - kGap - units_height);
    places.weapons = {right - kWeapons.width - kGap, band_top, kWeapons.width, weapons_height};
    places.units = {right - kUnits.width - kGap, band_top + weapons_height + kFrame + kGap, kUnits.width,
                    units_height};
  }
  const int lists_left = std::min(places.weapons.left, places.units.left);
  const int picker_width = std::min(kPicker.width, lists_left - area.left - 2 * kGap);
  places.picker = {area.left, band_top, picker_width, std::min(kPicker.height, band_height)};
  return places;
}

CompanionPlaces CompanionPlacesOnScreen() { return PlaceCompanions(FreeScreenAreaPixels()); }

void MoveTo(Form& window, const WindowPlace& place) {
  window.Move(PixelsToTwips(place.left), PixelsToTwips(place.top), PixelsToTwips(place.width),
              PixelsToTwips(place.height));
}
