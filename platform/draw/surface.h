#pragma once
// A drawing surface: a memory drawing context with its bitmap, where the game composes its pictures.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/blit.h"
#include "platform/draw/colour.h"

// The size and layout of a surface's bitmap, as a bitmap description gives them.
struct BitmapDescription {
  int width = 0;           // pixels across
  int height = 0;          // pixels down
  int width_bytes = 0;     // bytes per row of the bits (bits_per_pixel / 8 * width, no padding)
  int bits_per_pixel = 0;  // 32 for every surface: blue, green, red, then an unused byte
};

class Surface {
 public:
  // An empty surface (0 x 0).
  Surface();
  // A black surface of the given size in pixels.
  Surface(int width, int height);
  ~Surface();
  // A copy has its own picture: drawing on one leaves the other as it was.
  Surface(const Surface& other);
  Surface& operator=(const Surface& other);
  // A move hands the picture over; the surface moved from is empty.
  Surface(Surface&& other) noexcept;
  Surface& operator=(Surface&& other) noexcept;

  // Width in pixels.
  int Width() const;
  // Height in pixels.
  int Height() const;
  // True when the surface has no pixels.
  bool Empty() const;
  // The bitmap description: size, bytes per row and bits per pixel.
  BitmapDescription Description() const;

  // Makes the surface a black one of the given size, dropping its picture.
  void Create(int width, int height);
  // Changes the size keeping the picture at the top left; new area is black.
  void Resize(int width, int height);
  // A black surface of the given size in the same format as `other` (compatible creation).
  static Surface CompatibleWith(const Surface& other, int width, int height);

  // Loads a picture file (.bmp of 1, 4, 8, 24 or 32 bits, .gif, .jpg); false when the file is
  // missing or unreadable, leaving the surface as it was.
  bool Load(const std::string& path);
  // Loads as Load does, but a file whose bytes are those of one of the last few files loaded this way
  // takes the picture decoded then, shared until either side draws on it: a window that opens again
  // and again decodes its background once.
  bool LoadShared(const std::string& path);
  // Forgets the pictures LoadShared keeps decoded: the next loads read their files afresh.
  static void ForgetSharedLoads();
  // Loads a picture file as a monochrome picture: pixels of at least half brightness become white,
  // the others black; false as Load.
  bool LoadMonochrome(const std::string& path);
  // Saves the picture as a 24-bit .bmp through a temporary file renamed over `path`; false on failure.
  bool SaveBmp(const std::string& path) const;
  // Saves the picture as a .gif (at most 256 colours: more are reduced to a fixed palette), written
  // as SaveBmp writes.
  bool SaveGif(const std::string& path) const;
  // Saves the picture as a .jpg of the given quality (0..100), written as SaveBmp writes.
  bool SaveJpg(const std::string& path, int quality = 90) const;
  // Why the last load or save failed, naming the file (empty after a success).
  const std::string& LastError() const;

  // The colour (0x00BBGGRR) of a pixel, or kInvalidColour outside the surface.
  int32_t GetPixel(int x, int y) const;
  // Sets a pixel's colour; nothing happens outside the surface.
  void SetPixel(int x, int y, int32_t colour);
  // Fills the whole surface with one colour.
  void Clear(int32_t colour = 0);

  // The pixel bits, rows from the top down, each row left to right; `bytes_per_pixel` 4 gives blue,
  // green, red, 0 and 3 gives blue, green, red. The stride is bytes_per_pixel * Width(): no gap
  // between rows. Empty for another bytes_per_pixel.
  std::vector<uint8_t> GetBitmapBits(int bytes_per_pixel = 4) const;
  // The same bits into `bits`, reusing its storage (a large picture read again and again costs no
  // fresh memory); `bits` is emptied for another bytes_per_pixel.
  void GetBitmapBits(std::vector<uint8_t>& bits, int bytes_per_pixel) const;
  // Writes bits laid out as GetBitmapBits gives them; a short buffer fills only the pixels it covers.
  // False for another bytes_per_pixel.
  bool SetBitmapBits(const std::vector<uint8_t>& bits, int bytes_per_pixel = 4);

  // The toolkit's side of the surface (platform/draw/surface_qt.h).
  struct Impl;
  // The toolkit's side of the surface; for the platform layer only.
  Impl& Internal();
  // The toolkit's side of the surface; for the platform layer only.
  const Impl& Internal() const;

 private:
  // Made at the surface's first use (a save that fails notes why in it, even on a const surface): a
  // surface never used, or emptied again, holds nothing.
  mutable std::unique_ptr<Impl> impl_;
};
