// Picture files under any bytes, as .bmp, .gif or .jpg alike (the content decides): a picture loads
// within the size limits, or is refused naming the file, and never as a huge picture the file does not
// hold.

#include <string>

#include "platform/draw/picture_check.h"
#include "platform/draw/surface.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("bmp/fuzz.bmp", data, size);
  for (const bool monochrome : {false, true}) {
    Surface picture;
    const bool loaded = monochrome ? picture.LoadMonochrome(path) : picture.Load(path);
    if (!loaded) {
      RequireNamesFile(picture.LastError(), path);
    } else if (picture.Width() > kLargestPictureSide || picture.Height() > kLargestPictureSide ||
               int64_t{picture.Width()} * picture.Height() > kLargestPicturePixels) {
      StopFuzzing("A picture larger than the limits loaded.");
    }
  }
  return 0;
}
