/*
 * Draws short captions as filled squares on a DemoPicture, one square of `scale` pixels a side for
 * each set glyph pixel. DrawPixelTextCentred works out the corner from PixelTextWidth and leaves
 * the drawing to DrawPixelText. Both rest on a step of four columns a character, three for the
 * glyph and one for the gap, so a change to that step must be made in both.
 */
#include "demo/pixel_font.h"

#include <cctype>

namespace {

// Each glyph is five rows of three columns, '#' for a set pixel, read left to right, top to bottom.
const char* Glyph(char c) {
  // The cast keeps a negative char out of toupper, whose behaviour is undefined for such values.
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case '0': return "####.##.##.####";
    case '1': return ".#.##..#..#.###";
    case '2': return "###..#####..###";
    case '3': return "###..####..####";
    case '4': return "#.##.####..#..#";
    case '5': return "####..###..####";
    case '6': return "####..####.####";
    case '7': return "###..#..#..#..#";
    case '8': return "####.#####.####";
    case '9': return "####.####..####";
    case 'A': return ".#.#.#####.##.#";
    case 'B': return "##.#.#####.###.";
    case 'C': return "####..#..#..###";
    case 'D': return "##.#.##.##.###.";
    case 'E': return "####..####..###";
    case 'F': return "####..####..#..";
    case 'G': return "####..#.##.####";
    case 'H': return "#.##.#####.##.#";
    case 'I': return "###.#..#..#.###";
    case 'J': return "..#..#..##.####";
    case 'K': return "#.##.###.#.##.#";
    case 'L': return "#..#..#..#..###";
    case 'M': return "#.########.##.#";
    case 'N': return "####.##.##.##.#";
    case 'O': return "####.##.##.####";
    case 'P': return "####.#####..#..";
    case 'Q': return "####.##.####..#";
    case 'R': return "####.###.#.##.#";
    case 'S': return "####..###..####";
    case 'T': return "###.#..#..#..#.";
    case 'U': return "#.##.##.##.####";
    case 'V': return "#.##.##.##.#.#.";
    case 'W': return "#.##.########.#";
    case 'X': return "#.##.#.#.#.##.#";
    case 'Y': return "#.##.#.#..#..#.";
    case 'Z': return "###..#.#.#..###";
    case '-': return "......###......";
    case '/': return "..#..#.#.#..#..";
    case '$': return ".###..###..###.";
    case '!': return ".#..#..#.....#.";
    case '?': return "###..#.#.....#.";
    case '.': return ".............#.";
    case ':': return "....#.....#....";
    case '+': return "....#.###.#....";
    // A space or a sign without a glyph draws nothing but still takes up its four columns.
    default: return "...............";
  }
}

}  // namespace

int PixelTextWidth(const std::string& text, int scale) {
  // Two characters at scale 2 give (4 * 2 - 1) * 2 = 14 pixels. Empty text is set apart because
  // the formula would give a negative width.
  return text.empty() ? 0 : (4 * static_cast<int>(text.size()) - 1) * scale;
}

void DrawPixelText(DemoPicture& canvas, int x, int y, const std::string& text, uint32_t colour, int scale) {
  for (size_t i = 0; i < text.size(); ++i) {
    const std::string glyph = Glyph(text[i]);
    // p % 3 is the column and p / 3 the row: p = 7 in the second character at scale 2 lands at x +
    // (4 + 1) * 2 and y + 4.
    for (size_t p = 0; p < glyph.size() && p < 15; ++p)
      if (glyph[p] == '#')
        canvas.FillRect(x + (static_cast<int>(i) * 4 + static_cast<int>(p % 3)) * scale,
                        y + static_cast<int>(p / 3) * scale, scale, scale, colour);
  }
}

void DrawPixelTextCentred(DemoPicture& canvas, int x, int y, int width, int height, const std::string& text,
                          uint32_t colour, int scale) {
  // A 7 pixel wide text in a box of 20 starts 6 pixels in, the odd pixel going to the right. Text
  // wider than the box gets a negative offset and sticks out on both sides.
  DrawPixelText(canvas, x + (width - PixelTextWidth(text, scale)) / 2, y + (height - 5 * scale) / 2, text,
                colour, scale);
}
