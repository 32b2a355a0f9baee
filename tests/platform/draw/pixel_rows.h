#pragma once
// Small pictures written as rows of letters, one letter a pixel, so tests read like the picture.

#include <string>
#include <vector>

#include "platform/draw/surface.h"

// The colour of a letter: k black, w white, r red, g green, b blue, y yellow, c cyan, m magenta.
inline int32_t ColourOfLetter(char letter) {
  switch (letter) {
    case 'k': return RGB(0, 0, 0);
    case 'w': return RGB(255, 255, 255);
    case 'r': return RGB(255, 0, 0);
    case 'g': return RGB(0, 255, 0);
    case 'b': return RGB(0, 0, 255);
    case 'y': return RGB(255, 255, 0);
    case 'c': return RGB(0, 255, 255);
    case 'm': return RGB(255, 0, 255);
  }
  return RGB(128, 128, 128);
}

// A surface painted from rows of letters (all rows the same length).
inline Surface SurfaceFromRows(const std::vector<std::string>& rows) {
  Surface surface(rows.empty() ? 0 : static_cast<int>(rows[0].size()),
                  static_cast<int>(rows.size()));
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x) surface.SetPixel(x, y, ColourOfLetter(rows[y][x]));
  return surface;
}

// The rows of letters of a surface; a colour without a letter shows as '?'.
inline std::vector<std::string> RowsOf(const Surface& surface) {
  static const std::string kLetters = "kwrgbycm";
  std::vector<std::string> rows;
  for (int y = 0; y < surface.Height(); ++y) {
    std::string row;
    for (int x = 0; x < surface.Width(); ++x) {
      char found = '?';
      for (const char letter : kLetters)
        if (ColourOfLetter(letter) == surface.GetPixel(x, y)) found = letter;
      row.push_back(found);
    }
    rows.push_back(row);
  }
  return rows;
}
