#include "demo/interface_pictures.h"

#include <cmath>
#include <vector>

#include "demo/demo_picture.h"
#include "demo/pixel_font.h"

namespace {

constexpr int kCellWidth = 60;
constexpr int kCellHeight = 50;
constexpr uint32_t kPanel = Rgb(34, 38, 46);
constexpr uint32_t kYellow = Rgb(240, 208, 72);

// The captions of the button bar's buttons 1..37, shown on their pictures.
const char* const kButtonCaptions[] = {
    "UNDO", "MOUNT", "EMBRK", "UPGRD", "AIR", "TRRN", "DSBD", "NAME", "E-R",  "SPPY", "R-R",  "SAVE", "NEXT",
    "RCN",  "INFO",  "SMAP",  "VIEW",  "LOSS", "DPLY", "$",    "EM-C", "EM-S", "EM-P", "EM-R", "END",  "EXIT",
    "HEX",  "AI-O",  "ATTK",  "DFND",  "RAIL", "PREV", "DET",  "ATT",  "REV",  "DIR",  "ART"};

// One button face: raised when up, sunk when pressed; the text colour tells usable from not.
void DrawButtonFace(DemoPicture& canvas, int x, int y, int width, int height, const std::string& caption, int state,
                    int scale) {
  const uint32_t face = state == 1 ? Shade(kPanel, -0.3) : kPanel;
  canvas.FillRect(x, y, width, height, face);
  const uint32_t light = Shade(kPanel, 0.35), dark = Shade(kPanel, -0.6);
  canvas.FillRect(x, y, width, 1, state == 1 ? dark : light);
  canvas.FillRect(x, y, 1, height, state == 1 ? dark : light);
  canvas.FillRect(x, y + height - 1, width, 1, state == 1 ? light : dark);
  canvas.FillRect(x + width - 1, y, 1, height, state == 1 ? light : dark);
  const uint32_t text = state == 0 ? kYellow : state == 1 ? kWhite : Rgb(96, 98, 104);
  const int shift = state == 1 ? 1 : 0;
  DrawPixelTextCentred(canvas, x + shift, y + shift, width, height, caption, text, scale);
}

// A picture with its mask, cells side by side.
struct Sheet {
  std::string name;  // file name without ".bmp"; the mask adds "m"
  DemoPicture picture;
};

DemoPicture DrawMarkerSheet() {
  DemoPicture sheet(9 * kCellWidth, kCellHeight);
  auto cx = [](int column) { return column * kCellWidth + kCellWidth / 2.0; };
  const double cy = kCellHeight / 2.0;
  // 0 destroyed hex or unit status: a red cross.
  sheet.Line(cx(0) - 9, cy - 9, cx(0) + 9, cy + 9, Rgb(220, 40, 36), 3);
  sheet.Line(cx(0) + 9, cy - 9, cx(0) - 9, cy + 9, Rgb(220, 40, 36), 3);
  // 1 may fire, 2 has fired: small dots in the lower left; 3 may move, 4 has moved: triangles lower right.
  sheet.FillEllipse(cx(1) - 14, cy + 14, 3, 3, Rgb(80, 220, 90));
  sheet.FillEllipse(cx(2) - 14, cy + 14, 3, 3, Rgb(230, 70, 60));
  sheet.FillPolygon({{cx(3) + 10, cy + 18}, {cx(3) + 18, cy + 18}, {cx(3) + 14, cy + 11}}, Rgb(80, 220, 90));
  sheet.FillPolygon({{cx(4) + 10, cy + 18}, {cx(4) + 18, cy + 18}, {cx(4) + 14, cy + 11}}, Rgb(150, 150, 150));
  // 5 primary objective: a gold frame around the flag's place.
  sheet.Frame(5 * kCellWidth + 17, 28, 27, 20, Rgb(236, 196, 60), 2);
  // 6 cross-hair.
  sheet.Ellipse(cx(6), cy, 12, 12, Rgb(250, 60, 50), 1.6);
  sheet.Line(cx(6) - 18, cy, cx(6) + 18, cy, Rgb(250, 60, 50), 1.2);
  sheet.Line(cx(6), cy - 18, cx(6), cy + 18, Rgb(250, 60, 50), 1.2);
  // 7 selection frame: a blue hex outline.
  const auto hex = HexOutline(7 * kCellWidth + 1.5, 1.5, kCellWidth - 3, kCellHeight - 3, 30);
  for (size_t i = 0; i < hex.size(); ++i)
    sheet.Line(hex[i].first, hex[i].second, hex[(i + 1) % 6].first, hex[(i + 1) % 6].second, Rgb(70, 140, 250), 2.5);
  // 8 oil resource: a derrick.
  sheet.Line(cx(8) - 7, cy + 12, cx(8), cy - 14, Rgb(40, 40, 44), 2);
  sheet.Line(cx(8) + 7, cy + 12, cx(8), cy - 14, Rgb(40, 40, 44), 2);
  sheet.Line(cx(8) - 4, cy + 2, cx(8) + 4, cy + 2, Rgb(40, 40, 44), 1.5);
  return sheet;
}

// Battle markers: twelve kinds, the mask of kind k above its picture.
DemoPicture DrawCasualtySheet() {
  constexpr int kKinds = 12;
  DemoPicture pictures(kKinds * kCellWidth, kCellHeight);
  for (int k = 0; k < kKinds; ++k) {
    const double x = k * kCellWidth + kCellWidth / 2.0, y = kCellHeight / 2.0 + 6;
    if (k < 6) {  // wrecks
      pictures.FillPolygon({{x - 11, y + 4}, {x - 8, y - 3}, {x + 9, y - 4}, {x + 12, y + 5}}, Rgb(74, 66, 58));
      pictures.Line(x - 2, y - 4, x + 10 - 3 * k, y - 12 + k, Rgb(58, 52, 46), 2);
      pictures.FillEllipse(x + 4 - k, y - 9, 4, 3, Rgb(110, 100, 96));
    } else if (k < 9) {  // craters
      pictures.FillEllipse(x, y, 10 - k % 3, 6, Rgb(96, 78, 56));
      pictures.FillEllipse(x, y + 1, 6 - k % 3, 3, Rgb(60, 48, 36));
    } else {  // smoke
      for (int i = 0; i < 4; ++i) pictures.FillEllipse(x - 6 + 4 * i, y - 4 * i, 6, 5, Shade(Rgb(150, 150, 150), -0.1 * i));
    }
  }
  DemoPicture sheet(kKinds * kCellWidth, 2 * kCellHeight);
  sheet.Paste(MaskOf(pictures), 0, 0);
  sheet.Paste(pictures, 0, kCellHeight);
  return sheet;
}

// Seven explosion frames, each a growing then fading fireball.
DemoPicture DrawExplosions(bool hex) {
  DemoPicture sheet(7 * kCellWidth, kCellHeight);
  for (int frame = 0; frame < 7; ++frame) {
    const double x = frame * kCellWidth + kCellWidth / 2.0, y = kCellHeight / 2.0;
    const double r = frame < 4 ? 5 + 5 * frame : 20 - 2 * (frame - 4);
    const uint32_t outer = frame < 4 ? Rgb(230, 110, 30) : Rgb(120, 110, 104);
    for (int i = 0; i < 9; ++i) {
      const double a = i * 0.7 + frame, d = r * 0.45 * TextureNoise(i * 9.0, frame * 5.0, hex ? 3 : 1);
      sheet.FillEllipse(x + d * std::cos(a), y + d * std::sin(a), r * 0.55, r * 0.5, outer);
    }
    if (frame < 5) sheet.FillEllipse(x, y, r * 0.45, r * 0.4, Rgb(252, 220, 90));
    if (hex && frame >= 2)
      for (int i = 0; i < 6; ++i)
        sheet.Line(x, y, x + (r + 6) * std::cos(i * M_PI / 3), y + (r + 6) * std::sin(i * M_PI / 3), Rgb(120, 90, 70), 1.5);
  }
  return sheet;
}

DemoPicture DrawWeather(int kind) {
  DemoPicture overlay(kCellWidth, kCellHeight);
  const auto hex = HexOutline(0, 0, kCellWidth, kCellHeight, 30);
  for (int i = 0; i < 60; ++i) {
    const double x = 4 + 52 * TextureNoise(i * 7.0, 3.0, 11 + kind), y = 3 + 44 * TextureNoise(5.0, i * 9.0, 17 + kind);
    if (kind == 0) overlay.Line(x, y, x - 2, y + 5, Rgb(150, 176, 214), 1.0);
    if (kind == 1) overlay.FillEllipse(x, y, 1.1, 1.1, Rgb(248, 248, 252));
  }
  if (kind == 2)
    for (int i = 0; i < 7; ++i)
      overlay.FillEllipse(16 + 5 * i, 20 + (i % 3) * 4, 9, 6, Shade(Rgb(220, 222, 228), -0.04 * (i % 3)));
  // Nothing outside the hex.
  DemoPicture clipped(kCellWidth, kCellHeight);
  DemoPicture shape(kCellWidth, kCellHeight);
  shape.FillPolygon(hex, kWhite);
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      if (shape.Pixel(x, y) == kWhite) clipped.SetPixel(x, y, overlay.Pixel(x, y));
  return clipped;
}

// The message window's background, 122 x 113: a dark slate panel with a bevelled edge, so that the
// window's dark yellow text reads on it, and a sunken band where the OK button sits.
DemoPicture DrawMessageBackground() {
  DemoPicture panel(122, 113);
  for (int y = 0; y < 113; ++y) panel.FillRect(0, y, 122, 1, Shade(kPanel, 0.12 - 0.2 * y / 113.0));
  panel.Frame(0, 0, 122, 113, Shade(kPanel, 0.5), 1);
  panel.Frame(1, 1, 120, 111, Shade(kPanel, -0.5), 1);
  panel.Frame(3, 3, 116, 107, Shade(kPanel, 0.25), 1);
  panel.FillRect(10, 74, 102, 30, Shade(kPanel, -0.35));
  return panel;
}

// The combat results window's background, 312 x 213: dark green with a lighter frame, a recessed band
// behind the list and a plate under the "FINISHED (NEXT)" button.
DemoPicture DrawCombatResultsBackground() {
  constexpr uint32_t kGreen = Rgb(0, 64, 0);
  DemoPicture panel(312, 213);
  for (int y = 0; y < 213; ++y)
    for (int x = 0; x < 312; ++x) panel.SetPixel(x, y, Shade(kGreen, 0.18 * TextureNoise(x / 9.0, y / 9.0, 7) - 0.06));
  panel.Frame(0, 0, 312, 213, Shade(kGreen, 0.5), 1);
  panel.Frame(1, 1, 310, 211, Shade(kGreen, -0.5), 1);
  panel.Frame(5, 13, 303, 166, Shade(kGreen, -0.45), 2);
  panel.FillRect(98, 180, 116, 28, Shade(kGreen, -0.3));
  return panel;
}

// The hangar deck window's background, 340 x 150: a carrier's flight deck seen from above, grey planking
// with a white centre line and yellow edge marks between dark water bands, the strip of aircraft over
// its middle and the two buttons on its lower edge.
DemoPicture DrawHangarDeckBackground() {
  constexpr int kWidth = 340, kHeight = 150;
  DemoPicture deck(kWidth, kHeight);
  const uint32_t sea = Rgb(22, 44, 70), planks = Rgb(92, 94, 90);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const bool on_deck = y >= 14 && y < kHeight - 8;
      deck.SetPixel(x, y, on_deck ? Shade(planks, 0.12 * TextureNoise(x / 3.0, y / 14.0, 4) - 0.06 - (y % 7 == 0 ? 0.08 : 0))
                                  : Shade(sea, 0.2 * TextureNoise(x / 8.0, y / 3.0, 6) - 0.1));
    }
  for (int x = 8; x < kWidth - 8; x += 24) deck.FillRect(x, 108, 12, 2, Rgb(236, 236, 228));
  for (int x = 4; x < kWidth; x += 16) {
    deck.FillRect(x, 15, 8, 2, kYellow);
    deck.FillRect(x, kHeight - 11, 8, 2, kYellow);
  }
  deck.Frame(18, 28, 304, 54, Shade(planks, -0.45), 2);
  DrawPixelText(deck, 20, 18, "HANGAR DECK", kYellow, 1);
  return deck;
}

// The Name Unit window's background, 240 x 150: a slate panel with a bevelled edge, captions over the
// name box and beside the headquarters box, and a sunken band under the two buttons.
DemoPicture DrawNameUnitBackground() {
  constexpr int kWidth = 240, kHeight = 150;
  DemoPicture panel(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) panel.FillRect(0, y, kWidth, 1, Shade(kPanel, 0.15 - 0.2 * y / kHeight));
  panel.Frame(0, 0, kWidth, kHeight, Shade(kPanel, 0.5), 1);
  panel.Frame(1, 1, kWidth - 2, kHeight - 2, Shade(kPanel, -0.5), 1);
  panel.Frame(4, 4, kWidth - 8, kHeight - 8, Shade(kPanel, 0.25), 1);
  DrawPixelText(panel, 20, 10, "NAME UNIT", kYellow, 2);
  // The captions at twice the font's size, ten pixels high: at its own five they could hardly be read.
  DrawPixelText(panel, 20, 27, "NAME", Rgb(220, 220, 220), 2);
  DrawPixelText(panel, 20, 81, "HQ UNIT NUMBER", Rgb(220, 220, 220), 2);
  panel.FillRect(12, 108, kWidth - 24, 34, Shade(kPanel, -0.35));
  return panel;
}

// The purchase window's background, 780 x 566: three sunken panels (the nation and classes on the
// left, the unit and transport pictures in the middle, the statistics and the buying on the right),
// with a darker well behind each picture cell.
DemoPicture DrawPurchaseBackground() {
  constexpr int kWidth = 780, kHeight = 566;
  DemoPicture panel(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) panel.FillRect(0, y, kWidth, 1, Shade(kPanel, 0.1 - 0.25 * y / kHeight));
  panel.Frame(0, 0, kWidth, kHeight, Shade(kPanel, 0.5), 1);
  const int panels[][4] = {{4, 4, 170, kHeight - 8}, {176, 4, 216, kHeight - 8}, {396, 4, kWidth - 400, kHeight - 8}};
  for (const auto& p : panels) {
    panel.FillRect(p[0], p[1], p[2], p[3], Shade(kPanel, -0.25));
    panel.Frame(p[0], p[1], p[2], p[3], Shade(kPanel, 0.3), 1);
  }
  for (int k = 0; k < 6; ++k) panel.FillRect(178 + (k % 2) * 105, 24 + (k / 2) * 86, 100, 84, Shade(kPanel, -0.5));
  // A transport's name may take two rows under its picture: its well holds both.
  for (int k = 0; k < 4; ++k) panel.FillRect(178 + (k % 2) * 105, 322 + (k / 2) * 84, 100, 83, Shade(kPanel, -0.5));
  // The buying controls' well, right of the transport's statistics.
  panel.FillRect(580, 306, kWidth - 586, kHeight - 312, Shade(kPanel, -0.4));
  // The divider runs between the unit's last special line (down to 302) and the transport's rows (from 306).
  panel.Line(398, 304, kWidth - 6, 304, Shade(kPanel, 0.4), 1);
  return panel;
}

// The end-of-game pictures, 176 x 153: a gold star in a laurel wreath under "VICTORY", or a broken
// sword on smoke under "DEFEAT"; the window's OK button sits in the lower band.
DemoPicture DrawEndOfGamePicture(bool victory) {
  DemoPicture picture(176, 153);
  for (int y = 0; y < 153; ++y) {
    const double t = y / 153.0;
    picture.FillRect(0, y, 176, 1,
                     victory ? Rgb(40 + static_cast<int>(60 * t), 70 + static_cast<int>(50 * t), 130)
                             : Rgb(70 - static_cast<int>(30 * t), 40 - static_cast<int>(20 * t), 38));
  }
  const uint32_t gold = Rgb(236, 196, 60);
  if (victory) {
    // The wreath's leaves climb both sides from the bottom of the star's ring to its top.
    for (int i = 0; i < 9; ++i) {
      const double a = 0.35 + i * 0.3;
      for (int side : {-1, 1})
        picture.FillEllipse(88 + side * 38 * std::sin(a), 68 + 34 * std::cos(a), 5, 3.5, Rgb(70, 150, 60));
    }
    std::vector<CanvasPoint> star;
    for (int i = 0; i < 10; ++i) {
      const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 == 0 ? 24 : 10;
      star.push_back({88 + r * std::cos(a), 68 + r * std::sin(a)});
    }
    picture.FillPolygon(star, gold);
    DrawPixelTextCentred(picture, 0, 8, 176, 20, "VICTORY", gold, 3);
  } else {
    for (int i = 0; i < 6; ++i) picture.FillEllipse(50 + 16 * i, 84 - 6 * (i % 2), 14, 9, Rgb(90, 84, 82));
    picture.Line(52, 100, 86, 62, Rgb(190, 190, 196), 5);
    picture.Line(94, 56, 122, 26, Rgb(190, 190, 196), 5);
    picture.Line(44, 90, 62, 108, Rgb(120, 90, 40), 4);
    picture.FillEllipse(40, 112, 4, 4, Rgb(120, 90, 40));
    DrawPixelTextCentred(picture, 0, 8, 176, 20, "DEFEAT", Rgb(220, 70, 60), 3);
  }
  picture.FillRect(32, 112, 112, 34, victory ? Rgb(28, 44, 80) : Rgb(30, 18, 18));
  picture.Frame(0, 0, 176, 153, gold, 2);
  return picture;
}

}  // namespace

std::string WriteInterfacePictures(const std::string& target) {
  constexpr int kButtons = static_cast<int>(sizeof(kButtonCaptions) / sizeof(kButtonCaptions[0]));
  DemoPicture buttons(108, 24 * kButtons);
  for (int b = 0; b < kButtons; ++b)
    for (int state = 0; state < 3; ++state)
      DrawButtonFace(buttons, 36 * state, 24 * b, 36, 24, kButtonCaptions[b], state, 1);
  DemoPicture help(72, 24), ok(92, 48), cancel(92, 48), yes(92, 48), no(92, 48);
  for (int state = 0; state < 2; ++state) {
    DrawButtonFace(help, 36 * state, 0, 36, 24, "?", state, 2);
    DrawButtonFace(ok, 0, 24 * state, 92, 24, "OK", state, 2);
    DrawButtonFace(cancel, 0, 24 * state, 92, 24, "CANCEL", state, 2);
    DrawButtonFace(yes, 0, 24 * state, 92, 24, "YES", state, 2);
    DrawButtonFace(no, 0, 24 * state, 92, 24, "NO", state, 2);
  }
  // The hangar deck's pictures: the lit slot behind a chosen aircraft, and its two buttons, each a
  // 40 x 20 face lit at the top and at rest 30 pixels below.
  DemoPicture slot(kCellWidth, kCellHeight), done(40, 50), launch(40, 50);
  slot.FillRect(0, 0, kCellWidth, kCellHeight, Shade(kPanel, 0.25));
  slot.Frame(0, 0, kCellWidth, kCellHeight, kYellow, 1);
  for (int lit = 0; lit < 2; ++lit) {
    DrawButtonFace(done, 0, lit == 1 ? 0 : 30, 40, 20, "DONE", lit == 1 ? 1 : 0, 1);
    DrawButtonFace(launch, 0, lit == 1 ? 0 : 30, 40, 20, "LAUNCH", lit == 1 ? 1 : 0, 1);
  }
  const std::vector<Sheet> masked = {
      {"/bmp/fx2", DrawMarkerSheet()},  {"/bmp/x101", DrawExplosions(false)}, {"/bmp/x104", DrawExplosions(true)},
      {"/bmp/rain", DrawWeather(0)},    {"/bmp/snow", DrawWeather(1)},        {"/bmp/cloud", DrawWeather(2)},
  };
  struct Picture { std::string path; DemoPicture picture; };
  std::vector<Picture> pictures = {
      {"/graphics/buttons.bmp", buttons}, {"/graphics/help.bmp", help},         {"/graphics/ok.bmp", ok},
      {"/graphics/cancel.bmp", cancel},   {"/bmp/casualties.bmp", DrawCasualtySheet()},
      {"/graphics/yesbn.bmp", yes},       {"/graphics/nobn.bmp", no},
      {"/graphics/bg01.bmp", slot},       {"/graphics/donebn.bmp", done},       {"/graphics/launchbn.bmp", launch},
  };
  for (const Sheet& sheet : masked) {
    pictures.push_back({sheet.name + ".bmp", sheet.picture});
    pictures.push_back({sheet.name + "m.bmp", MaskOf(sheet.picture)});
  }
  pictures.push_back({"/graphics/carrier.bmp", DrawHangarDeckBackground()});
  pictures.push_back({"/graphics/victory.bmp", DrawEndOfGamePicture(true)});
  pictures.push_back({"/graphics/defeat.bmp", DrawEndOfGamePicture(false)});
  for (const Picture& entry : pictures)
    if (!entry.picture.SaveBmp(target + entry.path)) return target + entry.path + ": could not be written";
  if (!DrawMessageBackground().SaveGif(target + "/graphics/122x113.gif"))
    return target + "/graphics/122x113.gif: could not be written";
  if (!DrawNameUnitBackground().SaveGif(target + "/graphics/namegroup.gif"))
    return target + "/graphics/namegroup.gif: could not be written";
  if (!DrawCombatResultsBackground().SaveGif(target + "/graphics/312x213.gif"))
    return target + "/graphics/312x213.gif: could not be written";
  if (!DrawPurchaseBackground().SaveGif(target + "/graphics/purchase.gif"))
    return target + "/graphics/purchase.gif: could not be written";
  return {};
}
