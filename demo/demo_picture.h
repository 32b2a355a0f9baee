#pragma once
// A picture being drawn by the demo generator: a plain pixel buffer with the few shapes the generator
// needs, saved through the drawing layer. Colours are 0x00BBGGRR, as the game's files write them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One colour 0x00BBGGRR from its red, green and blue parts.
constexpr uint32_t Rgb(int red, int green, int blue) {
  return static_cast<uint32_t>(red & 0xFF) | static_cast<uint32_t>(green & 0xFF) << 8 |
         static_cast<uint32_t>(blue & 0xFF) << 16;
}
// The red, green and blue parts of a colour.
constexpr int RedPart(uint32_t colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GreenPart(uint32_t colour) { return static_cast<int>(colour >> 8 & 0xFF); }
constexpr int BluePart(uint32_t colour) { return static_cast<int>(colour >> 16 & 0xFF); }

inline constexpr uint32_t kBlack = Rgb(0, 0, 0);
inline constexpr uint32_t kWhite = Rgb(255, 255, 255);

// A point of a shape, in pixels.
using CanvasPoint = std::pair<double, double>;

// A picture of `width` x `height` pixels, black at first.
class DemoPicture {
 public:
  DemoPicture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The colour at (x, y); black outside the picture.
  uint32_t Pixel(int x, int y) const;
  // Sets (x, y) when it lies inside the picture.
  void SetPixel(int x, int y, uint32_t colour);

  // Fills a rectangle (clipped to the picture).
  void FillRect(int x, int y, int width, int height, uint32_t colour);
  // Draws a rectangle's border `pen` pixels wide inside the rectangle.
  void Frame(int x, int y, int width, int height, uint32_t colour, int pen = 1);
  // Fills a polygon (pixel centres inside it are painted).
  void FillPolygon(const std::vector<CanvasPoint>& points, uint32_t colour);
  // Draws a straight line `pen` pixels wide with round ends.
  void Line(double x0, double y0, double x1, double y1, uint32_t colour, double pen = 1.0);
  // Fills an ellipse centred at (cx, cy) with half-axes rx and ry.
  void FillEllipse(double cx, double cy, double rx, double ry, uint32_t colour);
  // Draws an ellipse's outline `pen` pixels wide.
  void Ellipse(double cx, double cy, double rx, double ry, uint32_t colour, double pen = 1.0);
  // Copies `source` with its top-left corner at (x, y) (clipped).
  void Paste(const DemoPicture& source, int x, int y);
  // Copies only the pixels of `source` that are not `transparent`.
  void PasteOver(const DemoPicture& source, int x, int y, uint32_t transparent);
  // Replaces every pixel by `rule`(its colour).
  template <typename Rule>
  void Recolour(Rule rule) {
    for (uint32_t& pixel : pixels_) pixel = rule(pixel);
  }

  // Saves the picture as a 24-bit .bmp through the drawing layer; false when it cannot be written.
  bool SaveBmp(const std::string& path) const;
  // Saves the picture as a .gif through the drawing layer; false when it cannot be written.
  bool SaveGif(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

// A smooth, repeatable noise value 0..1 at (x, y) for texture; `seed` picks the pattern.
double TextureNoise(double x, double y, int seed);
// `colour` lightened (amount > 0) or darkened (amount < 0) by a fraction -1..1 of the way to white or black.
uint32_t Shade(uint32_t colour, double amount);
// The mask of a picture: black where the picture differs from `background`, white elsewhere.
DemoPicture MaskOf(const DemoPicture& picture, uint32_t background = kBlack);
// The outline of the flat-topped hex cell `width` x `height` with a top edge `top` long, at (x, y).
std::vector<CanvasPoint> HexOutline(double x, double y, double width, double height, double top);
