#include "equipeditor/companion_places.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/runtime/twips.h"

namespace {

// The companions' own sizes: the picker ten icons wide, the lists as wide as their rows.
constexpr WindowPlace kPicker{0, 0, 640, 440};
constexpr WindowPlace kWeapons{0, 0, 260, 420};
constexpr WindowPlace kUnits{0, 0, 270, 340};
// Under the record editor a companion is worth its place while it shows a few rows.
constexpr int kLeastHeight = 150;
// Room kept between windows and at the screen's edges, for the frames drawn round them.
constexpr int kGap = 8;

}  // namespace

CompanionPlaces PlaceCompanions(int width, int height) {
  CompanionPlaces places;
  const int row_top = kRecordEditorPlace.top + kRecordEditorPlace.height + kGap;
  const int row_height = height - row_top - kGap;
  if (row_height >= kLeastHeight && kPicker.width + kWeapons.width + kUnits.width + 2 * kGap <= width) {
    places.picker = {0, row_top, kPicker.width, std::min(kPicker.height, row_height)};
    places.weapons = {kPicker.width + kGap, row_top, kWeapons.width, std::min(kWeapons.height, row_height)};
    places.units = {kPicker.width + kWeapons.width + 2 * kGap, row_top, kUnits.width,
                    std::min(kUnits.height, row_height)};
    return places;
  }
  // The two lists one over the other at the right edge, the picker at the bottom left beside them.
  const int units_height = std::min(kUnits.height, (height - 3 * kGap) / 2);
  const int weapons_height = std::min(kWeapons.height, height - 3 * kGap - units_height);
  places.weapons = {width - kWeapons.width - kGap, 0, kWeapons.width, weapons_height};
  places.units = {width - kUnits.width - kGap, weapons_height + kGap, kUnits.width, units_height};
  const int picker_width = std::min(kPicker.width, width - kUnits.width - 3 * kGap);
  const int picker_height = std::min(kPicker.height, height - kGap);
  places.picker = {0, height - picker_height - kGap, picker_width, picker_height};
  return places;
}

CompanionPlaces CompanionPlacesOnScreen() { return PlaceCompanions(ScreenWidthPixels(), ScreenHeightPixels()); }

void MoveTo(Form& window, const WindowPlace& place) {
  window.Move(PixelsToTwips(place.left), PixelsToTwips(place.top), PixelsToTwips(place.width),
              PixelsToTwips(place.height));
}
