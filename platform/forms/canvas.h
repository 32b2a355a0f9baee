#pragma once
// The persistent image of a window or picture box: a background picture with a drawing layer on it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/draw/surface.h"

struct CanvasState;

// Drawing on a window or picture box. What is drawn stays when the window is covered; Cls wipes
// the drawing back to the background picture (or the back colour). Coordinates are pixels.
class Canvas {
 public:
  // The drawing surface of the image, for blits and pixel work; call Refresh to show changes.
  Surface& Image();
  // The background picture's surface (empty without one).
  Surface& PictureSurface();

  virtual ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Cls();                                      // wipes the drawing; CurrentX and CurrentY go to 0
  void PSet(float x, float y, int32_t colour = -1);  // sets one pixel (-1: the fore colour)
  // Draws a line from (x1, y1) to (x2, y2) in the pen width; CurrentX/Y go to its end.
  void Line(float x1, float y1, float x2, float y2, int32_t colour = -1);
  // Draws the outline of the box between two corners, or fills it when `filled`.
  void Box(float x1, float y1, float x2, float y2, int32_t colour = -1, bool filled = false);
  // Draws a circle outline, filled with FillColor when FillStyle is 0 (solid).
  void Circle(float x, float y, float radius, int32_t colour = -1);
  // Prints text at CurrentX/CurrentY; with `new_line` the next print starts on the next line.
  void Print(const std::string& text, bool new_line = true);
  int TextWidth(const std::string& text) const;   // pixel width of the text in the current font
  int TextHeight(const std::string& text) const;  // pixel height of the text in the current font

  float CurrentX() const;            // where the next print or line starts, across
  float CurrentY() const;            // where the next print or line starts, down
  void SetCurrentX(float x);         // moves the print position across
  void SetCurrentY(float y);         // moves the print position down
  int DrawWidth() const;             // pen width in pixels
  void SetDrawWidth(int width);      // sets the pen width (at least 1)
  int32_t FillColor() const;         // colour that fills circles and boxes
  void SetFillColor(int32_t colour);   // sets the fill colour
  int FillStyle() const;             // 0 solid, 1 transparent (the default)
  void SetFillStyle(int style);      // sets the fill style
  bool FontTransparent() const;      // printed text leaves the background showing (the default)
  void SetFontTransparent(bool transparent);  // prints text over a filled box of the back colour when false
  bool AutoRedraw() const;           // kept for the windows' code; the image is always persistent
  void SetAutoRedraw(bool on);       // records the setting

  // Loads a .bmp, .gif or .jpg file as the background picture; false when it cannot be read.
  bool LoadPicture(const std::string& path);
  const std::string& PictureError() const;  // why the last LoadPicture failed, naming the file ("" after a success)
  void ClearPicture();               // removes the background picture and wipes the drawing
  void FixImage();                   // makes the current image (picture and drawing) the background
  bool SavePicture(const std::string& path) const;  // writes the current image as a .bmp file
  bool HasPicture() const;           // a background picture is loaded
  int PictureWidth() const;          // width of the background picture in pixels (0 without one)
  int PictureHeight() const;         // height of the background picture in pixels (0 without one)
  int32_t Point(int x, int y) const;   // colour of the current image at a pixel (-1 outside)

  CanvasState& State() const;        // the toolkit side of the image (layer-internal)

 protected:
  Canvas();

 private:
  std::unique_ptr<CanvasState> state_;
};
