/*
 * Paints the demo's unit pictures from simple shapes and saves them as bitmaps. WriteBigIcons asks
 * DrawBigIcon for each number in turn; that picks a sky, sea or field backdrop and lays the unit
 * over it, through helpers for shapes that several kinds share and with bare rectangles, ellipses
 * and polygons for the rest. Later shapes cover earlier ones, so the order of the drawing calls is
 * part of each picture. Saving stops at the first file that fails.
 */
#include "demo/big_icons.h"

#include <cmath>

#include "demo/pixel_font.h"
#include "platform/runtime/numbers.h"

namespace {

// The helpers and cases below use fixed positions chosen within this size (ground at row 42, water
// at row 36), so changing it would not move or scale the shapes.
constexpr int kWidth = 60;
constexpr int kHeight = 50;
// The top band stays light, so that the stack panel's black size symbol reads on it.
constexpr int kSkyBand = 16;
constexpr uint32_t kSteel = Rgb(58, 62, 58);
constexpr uint32_t kDark = Rgb(30, 32, 30);

enum class Backdrop { kField, kSea, kSky };

// Paints row by row so that the colours can shade downwards. The frame belongs to the backdrop, so
// a shape that a case draws out to the edge covers it.
DemoPicture DrawBackdrop(Backdrop kind) {
  DemoPicture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    // How far down the row lies, from 0 to 49 / 50 = 0.98. Row 25 gives 0.5, and a sky colour of
    // Rgb(180, 199, 230).
    const double t = static_cast<double>(y) / kHeight;
    uint32_t colour;
    // Tested before the sea, so that rows 0 to 29 are sky on every backdrop and the horizon of sea
    // and field falls at row 30.
    if (kind == Backdrop::kSky || y < 30) {
      colour = Rgb(200 - static_cast<int>(40 * t), 214 - static_cast<int>(30 * t), 230);
    } else if (kind == Backdrop::kSea) {
      // The blue fades with depth: at row 40 t is 0.8 and the blue is 120 - 24 = 96.
      colour = Rgb(40, 74, 120 - static_cast<int>(30 * t));
    } else {
      colour = Rgb(118 - static_cast<int>(20 * t), 128 - static_cast<int>(24 * t), 70);
    }
    picture.FillRect(0, y, kWidth, 1, colour);
  }
  if (kind == Backdrop::kSky) {
    // The clouds sit low, on about rows 35 to 44, which leaves the light band at the top plain.
    picture.FillEllipse(14, 38, 9, 3, Rgb(236, 238, 240));
    picture.FillEllipse(46, 42, 7, 2.5, Rgb(236, 238, 240));
  }
  picture.Frame(0, 0, kWidth, kHeight, Rgb(20, 22, 26), 1);
  return picture;
}

// A soldier standing, seen from the side, with his rifle.
void Soldier(DemoPicture& p, double x, double ground, uint32_t colour) {
  // All heights count up from ground, so one figure serves on foot and on horseback. With ground
  // at 44 the body fills rows 29 to 36 and the legs start at row 37, right below it.
  p.FillEllipse(x, ground - 17, 2.2, 2.2, colour);            // head
  p.FillRect(static_cast<int>(x - 2), static_cast<int>(ground - 15), 4, 8, colour);  // body
  p.Line(x - 1, ground - 7, x - 3, ground, colour, 1.6);      // legs
  p.Line(x + 1, ground - 7, x + 3, ground, colour, 1.6);
  p.Line(x + 2, ground - 13, x + 7, ground - 19, kDark, 1.0);  // rifle
}

void Wheels(DemoPicture& p, std::initializer_list<double> xs, double y, double r) {
  for (double x : xs) p.FillEllipse(x, y, r, r, kDark);
}

// The length is half the length of the tracks, while the turret is one length wide. The light tank
// (15, 6, 8) has tracks from x 15 to 45, a hull on rows 32 to 37 and a turret on rows 27 to 31
// that rests on it.
void Tank(DemoPicture& p, double length, double height, double gun, uint32_t colour) {
  const double ground = 42, cx = 30;
  p.FillPolygon({{cx - length, ground - 4}, {cx + length, ground - 4}, {cx + length - 4, ground},
                 {cx - length + 4, ground}}, kDark);                                            // tracks
  p.FillRect(static_cast<int>(cx - length + 1), static_cast<int>(ground - 4 - height), static_cast<int>(2 * length - 2),
             static_cast<int>(height), colour);                                                 // hull
  p.FillRect(static_cast<int>(cx - length / 2), static_cast<int>(ground - 9 - height), static_cast<int>(length),
             5, Shade(colour, -0.15));                                                          // turret
  // The barrel starts at the turret's front edge, two rows below its top, and gun is the part that
  // sticks out.
  p.Line(cx + length / 2, ground - 7 - height, cx + length / 2 + gun, ground - 7 - height, kDark, 1.6);
}

// The elevation is in radians, and its sine is subtracted because rows grow downwards. The
// howitzer (22, 0.55, 6) turns about (26, 36) and its muzzle ends near (44.8, 24.5). The wheel
// comes last to cover the joint of barrel and trail.
void Gun(DemoPicture& p, double barrel, double elevation, double wheel) {
  const double ground = 42, cx = 26;
  p.Line(cx, ground - wheel, cx + barrel * std::cos(elevation), ground - wheel - barrel * std::sin(elevation),
         kSteel, 2.4);
  p.Line(cx, ground - wheel, cx - 14, ground, kSteel, 1.6);
  p.FillEllipse(cx, ground - wheel, wheel, wheel, kDark);
}

// The length is half the body's length, and the wing hangs down by a third of span: the fighter's
// body runs from x 16 to 44 and its wing reaches row 33.
void Plane(DemoPicture& p, double cx, double cy, double span, double length, uint32_t colour, int engines) {
  p.FillEllipse(cx, cy, length, 2.6, colour);
  p.FillPolygon({{cx - 2, cy - 1}, {cx + 4, cy - 1}, {cx + 1, cy + span / 3}, {cx - 6, cy + span / 3}}, colour);
  p.FillPolygon({{cx - length, cy}, {cx - length + 3, cy - 7}, {cx - length + 6, cy - 7}, {cx - length + 5, cy}},
                colour);
  // Engines are set one behind the other, 5 pixels apart, starting just ahead of the centre.
  for (int e = 0; e < engines; ++e) p.FillEllipse(cx + 1 - e * 5, cy + 3, 2, 1.4, kDark);
}

// The deck lies height rows above the water line, and the hull goes 3 rows below it. What a case
// puts on the ship must end at that deck: the freighter's is at row 36 - 7 = 29, where its cargo,
// 5 rows from row 24, stops.
void Hull(DemoPicture& p, double length, double height, uint32_t colour) {
  const double water = 36, cx = 30;
  p.FillPolygon({{cx - length, water - height}, {cx + length + 3, water - height}, {cx + length - 2, water + 3},
                 {cx - length + 2, water + 3}}, colour);
}

void Building(DemoPicture& p, int x, int y, int w, int h, uint32_t colour) {
  p.FillRect(x, y, w, h, colour);
  p.FillPolygon({{x - 1.0, y + 0.0}, {x + w / 2.0, y - 6.0}, {x + w + 1.0, y + 0.0}}, Shade(colour, -0.3));
}

}  // namespace

// The switch has no default, so a number without a case gives the bare field backdrop. A new kind
// needs its case here, and an entry in one of the two lists below if it flies or sails.
DemoPicture DrawBigIcon(int number) {
  const BigIcon kind = static_cast<BigIcon>(number);
  const bool air = kind == BigIcon::kFighter || kind == BigIcon::kDiveBomber || kind == BigIcon::kBomber ||
                   kind == BigIcon::kTransportPlane;
  const bool sea = kind == BigIcon::kSubmarine || kind == BigIcon::kDestroyer || kind == BigIcon::kCruiser ||
                   kind == BigIcon::kCarrier || kind == BigIcon::kFreighter;
  DemoPicture p = DrawBackdrop(air ? Backdrop::kSky : sea ? Backdrop::kSea : Backdrop::kField);
  const uint32_t olive = Rgb(84, 92, 52), grey = Rgb(110, 116, 122), navy = Rgb(96, 104, 112);
  switch (kind) {
    case BigIcon::kRiflemen:
      for (double x : {16.0, 29.0, 42.0}) Soldier(p, x, 44, olive);
      break;
    case BigIcon::kCavalry:
      // The horse is drawn before its rider, whose ground of 30 puts his feet inside the horse's
      // body.
      p.FillEllipse(28, 33, 11, 5, Rgb(110, 74, 44));
      p.FillPolygon({{36, 31}, {44, 21}, {47, 24}, {40, 34}}, Rgb(110, 74, 44));
      for (int leg : {20, 25, 32, 36}) p.FillRect(leg, 37, 2, 8, Rgb(90, 60, 36));
      Soldier(p, 28, 30, olive);
      break;
    case BigIcon::kLightTank: Tank(p, 15, 6, 8, olive); break;
    case BigIcon::kMediumTank: Tank(p, 18, 7, 12, olive); break;
    case BigIcon::kHeavyTank: Tank(p, 21, 9, 14, Rgb(76, 80, 70)); break;
    case BigIcon::kArmouredCar:
      p.FillPolygon({{12, 36}, {46, 36}, {48, 30}, {40, 25}, {18, 25}, {10, 30}}, olive);
      p.Line(38, 27, 50, 27, kDark, 1.4);
      Wheels(p, {18, 30, 41}, 39, 4);
      break;
    case BigIcon::kAntiTankGun: Gun(p, 24, 0.08, 4); p.FillRect(24, 30, 6, 8, kSteel); break;
    case BigIcon::kHowitzer: Gun(p, 22, 0.55, 6); break;
    // Two guns on the same spot at slightly different elevations make a twin mount; their trails
    // and wheels coincide.
    case BigIcon::kFlak: Gun(p, 18, 1.1, 4); Gun(p, 18, 1.0, 4); break;
    case BigIcon::kHeavyFlak: Gun(p, 26, 0.95, 6); p.FillRect(14, 38, 26, 4, kSteel); break;
    case BigIcon::kBunker:
      // The ground painted from row 40 down hides the lower half of the ellipse and leaves a dome.
      p.FillEllipse(30, 40, 22, 12, Rgb(150, 150, 140));
      p.FillRect(0, 40, kWidth, 10, Rgb(100, 110, 64));
      p.FillRect(22, 33, 16, 3, kDark);
      break;
    case BigIcon::kFighter: Plane(p, 30, 26, 22, 14, grey, 1); break;
    case BigIcon::kDiveBomber: Plane(p, 30, 26, 24, 16, Rgb(90, 100, 90), 1); p.FillRect(28, 30, 5, 3, kDark); break;
    case BigIcon::kBomber: Plane(p, 30, 26, 30, 21, Rgb(80, 86, 96), 2); break;
    case BigIcon::kTransportPlane: Plane(p, 30, 26, 30, 20, Rgb(150, 150, 140), 2); break;
    case BigIcon::kSubmarine:
      p.FillEllipse(30, 37, 22, 3.5, navy);
      p.FillRect(26, 29, 7, 6, navy);
      break;
    case BigIcon::kDestroyer: Hull(p, 20, 5, navy); p.FillRect(26, 24, 8, 7, navy); p.FillRect(29, 19, 2, 5, kDark); break;
    case BigIcon::kCruiser:
      Hull(p, 24, 6, navy);
      p.FillRect(24, 22, 12, 8, navy);
      for (int t : {12, 42}) p.FillRect(t, 27, 6, 3, kSteel);
      break;
    case BigIcon::kCarrier:
      Hull(p, 25, 5, navy);
      p.FillRect(3, 27, 54, 3, Shade(navy, 0.25));
      p.FillRect(40, 21, 6, 6, navy);
      break;
    case BigIcon::kTruck:
      p.FillRect(14, 27, 22, 11, olive);
      p.FillPolygon({{36, 38}, {36, 30}, {43, 30}, {47, 34}, {47, 38}}, Shade(olive, -0.15));
      Wheels(p, {20, 41}, 40, 4);
      break;
    case BigIcon::kHorses:
      for (double x : {20.0, 36.0}) {
        p.FillEllipse(x, 33, 8, 4, Rgb(120, 84, 50));
        p.FillPolygon({{x + 5, 31}, {x + 11, 24}, {x + 13, 26}, {x + 8, 34}}, Rgb(120, 84, 50));
        for (double leg : {x - 5, x + 4}) p.FillRect(static_cast<int>(leg), 36, 2, 8, Rgb(96, 66, 40));
      }
      break;
    case BigIcon::kFreighter:
      Hull(p, 22, 7, Rgb(120, 84, 60));
      p.FillRect(12, 24, 8, 5, Rgb(150, 120, 80));
      p.FillRect(22, 24, 8, 5, Rgb(150, 120, 80));
      p.FillRect(38, 20, 7, 9, Rgb(210, 210, 200));
      break;
    case BigIcon::kDepot:
      // The middle stack is 4 rows taller and starts 4 rows higher (row 30, 14 rows), so that all
      // three end on the same row.
      for (int i = 0; i < 3; ++i) p.FillRect(10 + 14 * i, 34 - 4 * (i % 2), 12, 10 + 4 * (i % 2), Rgb(120, 96, 60));
      p.FillRect(12, 30, 8, 4, kDark);
      break;
    case BigIcon::kTrain:
      p.FillRect(8, 27, 30, 11, Rgb(70, 72, 76));
      p.FillRect(38, 23, 12, 15, Rgb(70, 72, 76));
      p.FillRect(12, 22, 5, 5, Rgb(70, 72, 76));
      Wheels(p, {14, 24, 34, 44}, 40, 3.5);
      p.FillRect(0, 44, kWidth, 1, kDark);
      break;
    case BigIcon::kHeadquarters:
      Building(p, 14, 28, 32, 14, Rgb(168, 150, 120));
      p.FillRect(29, 10, 1, 18, kDark);
      p.FillRect(30, 10, 9, 6, Rgb(200, 40, 40));
      break;
    case BigIcon::kCommander:
      Soldier(p, 30, 44, Rgb(70, 74, 48));
      p.FillRect(27, 24, 7, 2, Rgb(230, 196, 70));
      break;
    case BigIcon::kBridge:
      p.FillRect(0, 36, kWidth, 14, Rgb(50, 86, 130));
      // The arch tops out at row 44 - 12 = 32, where the deck, drawn after it, covers its crown.
      p.Ellipse(30, 44, 24, 12, kSteel, 2.5);
      p.FillRect(4, 31, 52, 3, kSteel);
      break;
    case BigIcon::kWorks:
      for (int i = 0; i < 3; ++i) p.FillEllipse(16 + 14 * i, 40, 6, 4, Rgb(140, 120, 80));
      p.Line(8, 34, 52, 34, Rgb(90, 70, 40), 1.0);
      break;
    case BigIcon::kAirstrip:
      p.FillPolygon({{4, 44}, {44, 30}, {56, 32}, {16, 47}}, Rgb(140, 140, 132));
      p.Line(12, 44, 48, 32, kWhite, 0.8);
      break;
    case BigIcon::kMinefield:
      for (int i = 0; i < 4; ++i) p.FillEllipse(12 + 12 * i, 38 + 3 * (i % 2), 3.5, 2, kDark);
      DrawPixelText(p, 20, 22, "MINES", Rgb(200, 40, 40));
      break;
  }
  return p;
}

std::string WriteBigIcons(const std::string& target) {
  for (int number = 1; number <= kLastBigIcon; ++number) {
    const std::string path = target + "/icons/" + Format(number, "0000") + ".bmp";
    if (!DrawBigIcon(number).SaveBmp(path)) return path + ": could not be written";
  }
  DemoPicture none = DrawBackdrop(Backdrop::kField);
  // Covers all of the backdrop but its one-pixel frame, so only the frame is left of it.
  none.FillRect(1, 1, kWidth - 2, kHeight - 2, Rgb(96, 96, 100));
  DrawPixelTextCentred(none, 0, 16, kWidth, 30, "?", Rgb(220, 220, 220), 3);
  // The deck grid uses the top-left 9 x 9 pixels: an aircraft seen from above on every cell.
  DemoPicture plane(kWidth, kHeight);
  plane.FillRect(0, 0, kWidth, kHeight, Rgb(40, 46, 60));
  // The step of 10 leaves a one-pixel gap after each 9 x 9 aircraft, so the top-left cell holds
  // one whole aircraft and nothing of its neighbours.
  for (int y = 0; y < kHeight; y += 10)
    for (int x = 0; x < kWidth; x += 10) {
      plane.FillRect(x + 4, y, 1, 9, Rgb(220, 220, 210));
      plane.FillRect(x, y + 3, 9, 2, Rgb(220, 220, 210));
      plane.FillRect(x + 2, y + 7, 5, 1, Rgb(220, 220, 210));
    }
  if (!none.SaveBmp(target + "/icons/none.bmp")) return target + "/icons/none.bmp: could not be written";
  if (!plane.SaveBmp(target + "/bmp/plane.bmp")) return target + "/bmp/plane.bmp: could not be written";
  return {};
}
