#include "demo/start_folder.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/draw/colour.h"
#include "platform/draw/shapes.h"
#include "platform/draw/surface.h"
#include "platform/draw/text.h"
#include "platform/runtime/file_system.h"
#include "platform/sound/wav.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A text file of the sources with its line ends made CR LF, as the game's text files are written.
std::string ReadSourceText(const std::string& path, std::vector<std::string>* lines_out = nullptr) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + " not found.");
  std::string text, line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lines_out) lines_out->push_back(line);
    text += line + "\r\n";
  }
  return text;
}

// Outlines of flat-topped hexes over a surface, as a faint map grid.
void DrawHexGrid(Surface& surface, int left, int top, int columns, int rows, int32_t colour) {
  const int width = 60, height = 50, edge = 30, step = 45;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      const int x = left + c * step, y = top + r * height + (c % 2 == 1 ? height / 2 : 0);
      const int inset = (width - edge) / 2;
      const int px[6] = {x + inset, x + inset + edge, x + width, x + inset + edge, x + inset, x};
      const int py[6] = {y, y, y + height / 2, y + height, y + height, y + height / 2};
      for (int k = 0; k < 6; ++k) Line(surface, px[k], py[k], px[(k + 1) % 6], py[(k + 1) % 6], colour);
    }
}

// A gentle noise, so large areas read as texture rather than flat paint.
int Grain(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<int>((h >> 24) % 9) - 4;
}

// The start window's picture, its inner size: a night-dark map table with a faint hex grid, a coast line
// and the name.
Surface StartPicture() {
  const int width = 780, height = 556;
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int shade = 10 + (y * 14) / height + Grain(x, y);
      picture.SetPixel(x, y, RGB(shade / 2 + 2, shade, shade + 6));
    }
  // Land below a wavering coast on the right half, sea above it.
  for (int x = 560; x < width; ++x) {
    const int coast = 120 + static_cast<int>(40 * std::sin(x / 37.0) + 18 * std::sin(x / 11.0));
    for (int y = coast; y < height; ++y) {
      const int shade = 26 + Grain(x, y);
      picture.SetPixel(x, y, RGB(shade, shade + 8, shade / 2));
    }
  }
  DrawHexGrid(picture, 540, 90, 6, 11, RGB(60, 70, 52));
  // Two fronts of counters on the map: blue and red boxes with a branch sign.
  const int32_t blue = RGB(40, 70, 150), red = RGB(150, 40, 40);
  for (int i = 0; i < 4; ++i) {
    const int x = 600 + (i % 2) * 90, y = 260 + i * 60;
    FillRect(picture, x, y, 30, 22, i % 2 ? red : blue);
    Box(picture, x, y, 30, 22, RGB(200, 200, 180));
    Line(picture, x, y, x + 29, y + 21, RGB(200, 200, 180));
    Line(picture, x + 29, y, x, y + 21, RGB(200, 200, 180));
  }
  TextStyle title;
  title.font_name = "DejaVu Serif";
  title.size_points = 40;
  title.bold = true;
  title.colour = RGB(120, 100, 40);
  DrawText(picture, width - 24 - TextWidth("DRAVEX", title), 20, "DRAVEX", title);
  Line(picture, 24, 96, 520, 96, RGB(90, 80, 30), 2);
  return picture;
}

// The help window's picture: dark green cloth with a hex grid.
Surface HelpPicture() {
  const int width = 720, height = 520;
  Surface picture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int shade = 40 + Grain(x, y);
      picture.SetPixel(x, y, RGB(shade / 3, shade, shade / 3));
    }
  DrawHexGrid(picture, -20, -10, 17, 11, RGB(22, 62, 22));
  return picture;
}

// The start-up chime: two bells a fifth apart, each dying away.
std::vector<int16_t> Chime(int rate) {
  const int length = rate * 9 / 10;
  std::vector<int16_t> samples(length);
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / rate;
    double value = std::exp(-5.0 * t) * std::sin(2 * kPi * 660 * t);
    if (t > 0.15) value += std::exp(-5.0 * (t - 0.15)) * std::sin(2 * kPi * 990 * (t - 0.15));
    samples[i] = static_cast<int16_t>(value * 9000);
  }
  return samples;
}

// An item-text line holding one quoted item.
std::string QuotedLine(const std::string& text) { return "\"" + text + "\"\r\n"; }

// Writes the descriptions of the listed scenarios (the scenario files come from their own sources).
void WriteScenarioDescriptions(const std::string& sources, const std::string& target) {
  std::vector<std::string> lines;
  ReadSourceText(sources + "/start/descriptions.txt", &lines);
  std::string scenario, description;
  auto finish = [&] {
    if (scenario.empty()) return;
    WriteWholeFile(target + "/" + scenario.substr(0, scenario.size() - 3) + "txt", description);
    scenario.clear();
    description.clear();
  };
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == '#') continue;
    if (line.empty()) {
      finish();
    } else if (scenario.empty()) {
      scenario = line;
    } else {
      description += QuotedLine(line);
    }
  }
  finish();
}

}  // namespace

std::string WriteStartFiles(const std::string& sources, const std::string& target) {
  try {
    WriteWholeFile(target + "/opt_set.txt", ReadSourceText(sources + "/start/opt_set.txt"));
    WriteWholeFile(target + "/data/hex_info.txt", ReadSourceText(sources + "/start/hex_info.txt"));
    WriteWholeFile(target + "/dvtlabel.txt", ReadSourceText(sources + "/start/dvtlabel.txt"));
    // The optional rules, as the game's help names them.
    WriteWholeFile(target + "/dvt_info/dvtrules.txt", ReadSourceText(sources + "/start/dvtrules.txt"));
    WriteScenarioDescriptions(sources, target);
    if (!StartPicture().SaveJpg(target + "/graphics/dravex.jpg")) return "graphics/dravex.jpg";
    if (!HelpPicture().SaveGif(target + "/graphics/720x520.gif")) return "graphics/720x520.gif";
    const int rate = 22050;
    if (!WriteWav(target + "/sounds/2072.wav", Chime(rate), rate)) return "sounds/2072.wav";
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}
