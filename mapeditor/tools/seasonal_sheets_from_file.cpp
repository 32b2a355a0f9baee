/*
 * Loads the background bitmap from disk, derives its six variants through the shared seasonal
 * rules and saves each beside it, reporting progress in the main window. One Surface serves both
 * as the source and as the canvas for every save, while pixel_bits carries the pixels between
 * steps.
 */
#include "mapeditor/tools/seasonal_sheets_from_file.h"

#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/tools/seasonal_sheets.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/text.h"

void CreateSeasonalMapBitmaps() {
  static const char* const kProgress[] = {
      "Creating Unhighlighted map", "Creating red hex map",   "Creating Winter map",
      "Creating Unhighlighted Winter map", "Creating Mud map", "Creating Unhighlighted Mud map"};
  const std::string& path = background_bitmap_path;
  Surface working;
  // The length test comes first so that cutting four characters off the path below cannot
  // underflow.
  if (path.size() <= 4 || !working.Load(path)) {
    MsgBox((path.empty() ? std::string("No background bitmap") : path) + " could not be read as a picture.",
           vbOKOnly + vbExclamation);
    return;
  }
  const std::string base = path.substr(0, path.size() - 4);
  // This copy must be taken before the first write, since each variant overwrites the working
  // surface.
  PixelBuffer light = ReadSurfacePixels(working);
  BuildShadeTables();
  const ShadeTables tables{dark_shade_table, bright_shade_table};
  Form1->Label3->SetVisible(true);
  size_t step = 0;
  DeriveSeasonalVariants([&light](PixelBuffer& pixels) { pixels = light; }, tables, pixel_bits,
                         [&](const SeasonalVariant& variant, const PixelBuffer& pixels) {
                           // The captions run parallel to SeasonalVariants, one per write, so both
                           // lists must keep the same order and length.
                           Form1->Label3->SetCaption(kProgress[step++]);
                           WriteSurfacePixels(pixels, working);
                           const std::string target = base + variant.suffix + ".bmp";
                           if (working.SaveBmp(target)) return true;
                           MsgBox(AsSentence(working.LastError()), vbOKOnly + vbExclamation);
                           return false;
                         });
}
