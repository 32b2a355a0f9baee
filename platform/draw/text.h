#pragma once
// Text written on a surface in a given font, as the windows print captions and numbers.

#include <cstdint>
#include <string>

class Surface;

// How a text is written: font name, size in points (at 96 dots an inch), colour, weight.
struct TextStyle {
  std::string font_name = "Arial";  // a missing font falls back to the machine's nearest one
  double size_points = 8.0;
  int32_t colour = 0;               // 0x00BBGGRR
  bool bold = false;
};

// Writes `text` (Windows-1252 bytes) with its top-left corner at (x, y); the background is left
// as it was. Returns the x just right of the text, where the next text would go.
int DrawText(Surface& surface, int x, int y, const std::string& text, const TextStyle& style);
// The width in pixels that DrawText would take for the text.
int TextWidth(const std::string& text, const TextStyle& style);
// The height in pixels of one line of text in the style.
int TextHeight(const TextStyle& style);
