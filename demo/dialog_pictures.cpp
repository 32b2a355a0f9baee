/*
 * Paints three small scenes from fixed numbers and saves each as a bitmap. Every scene starts from
 * Landscape, which fills the whole picture with sky and ground, and then adds its shapes from back
 * to front, since later shapes cover earlier ones. WriteDialogPictures draws all three before it
 * saves the first, and stops at the first that cannot be written.
 */
#include "demo/dialog_pictures.h"

#include <cmath>
#include <vector>

#include "demo/demo_picture.h"

namespace {

// The scenes place their shapes by absolute pixels, so another size would crop them or leave bare
// ground, not scale them.
constexpr int kSceneWidth = 167;
constexpr int kSceneHeight = 120;

// Sky from `top` at the upper edge to `bottom` at the horizon, ground below it with a little texture.
DemoPicture Landscape(uint32_t top, uint32_t bottom, uint32_t ground, int horizon, int seed) {
  DemoPicture scene(kSceneWidth, kSceneHeight);
  for (int y = 0; y < kSceneHeight; ++y)
    for (int x = 0; x < kSceneWidth; ++x) {
      if (y < horizon) {
        // t starts at 0 and stays just short of 1: with horizon 72 the last sky row has 71/72.
        const double t = static_cast<double>(y) / horizon;
        scene.SetPixel(x, y, Rgb(static_cast<int>(RedPart(top) * (1 - t) + RedPart(bottom) * t),
                                 static_cast<int>(GreenPart(top) * (1 - t) + GreenPart(bottom) * t),
                                 static_cast<int>(BluePart(top) * (1 - t) + BluePart(bottom) * t)));
      } else {
        // Noise of 0..1 becomes a shade of -0.15..0.15. Dividing x by more than y stretches the
        // 4-pixel noise cells to 24 x 16 pixels, so the ground looks drawn out sideways.
        scene.SetPixel(x, y, Shade(ground, 0.3 * TextureNoise(x / 6.0, y / 4.0, seed) - 0.15));
      }
    }
  return scene;
}

// A tank on a rolling field at dusk.
DemoPicture Armour() {
  DemoPicture scene = Landscape(Rgb(70, 60, 96), Rgb(214, 150, 96), Rgb(88, 96, 52), 72, 3);
  scene.FillPolygon({{0, 76}, {40, 66}, {90, 72}, {130, 62}, {167, 70}, {167, 80}, {0, 80}}, Rgb(70, 78, 44));
  const uint32_t hull = Rgb(46, 50, 38);
  scene.FillPolygon({{48, 94}, {54, 84}, {112, 84}, {120, 94}}, hull);
  scene.FillRect(50, 94, 68, 8, Rgb(34, 36, 30));
  // The wheels go on after the track they lie on; their centres run from 56 to 113.5, which keeps
  // them within its 50 to 118.
  for (int wheel = 0; wheel < 6; ++wheel) scene.FillEllipse(56 + 11.5 * wheel, 98, 4, 4, Rgb(58, 60, 52));
  scene.FillEllipse(80, 80, 15, 7, hull);
  // The barrel starts inside the turret ellipse, so no gap shows between them.
  scene.Line(92, 78, 132, 74, hull, 3);
  return scene;
}

// A destroyer under way on a grey sea.
DemoPicture Destroyer() {
  DemoPicture scene = Landscape(Rgb(96, 112, 130), Rgb(180, 188, 196), Rgb(52, 74, 92), 64, 5);
  // The start column changes from row to row (4, 15, 6 for the first three), so the wave strokes
  // do not line up. They come before the hull, which must cover them.
  for (int y = 68; y < kSceneHeight; y += 7)
    for (int x = (y * 13) % 20; x < kSceneWidth; x += 22) scene.Line(x, y, x + 8, y, Rgb(120, 140, 156), 1);
  const uint32_t grey = Rgb(74, 78, 84);
  scene.FillPolygon({{20, 74}, {146, 74}, {134, 86}, {30, 86}}, grey);
  scene.FillRect(62, 62, 30, 12, grey);
  scene.FillRect(74, 50, 6, 12, grey);
  scene.FillRect(98, 66, 12, 8, grey);
  scene.Line(110, 68, 128, 64, grey, 2);
  scene.Line(40, 70, 28, 66, grey, 2);
  // Each puff is larger, further left and higher than the last, so the smoke trails away from the
  // funnel.
  for (int puff = 0; puff < 4; ++puff) scene.FillEllipse(70 - 12 * puff, 44 - 3 * puff, 5 + puff, 4 + puff, Rgb(150, 150, 150));
  return scene;
}

// Three fighters climbing over a field of clouds.
DemoPicture Fighters() {
  DemoPicture scene = Landscape(Rgb(40, 80, 150), Rgb(150, 190, 230), Rgb(90, 120, 70), 100, 9);
  // Centres 25 apart with half-width 18 overlap into one bank across the whole picture, and the
  // sine moves each up or down by at most 5 pixels.
  for (int cloud = 0; cloud < 7; ++cloud)
    scene.FillEllipse(12 + 25 * cloud, 92 + 5 * std::sin(cloud * 1.7), 18, 7, Rgb(236, 238, 242));
  const uint32_t plane = Rgb(52, 60, 58);
  for (int f = 0; f < 3; ++f) {
    // Each aircraft is drawn relative to (x, y), stepping 30 right and 18 up: (50, 62), (80, 44),
    // (110, 26).
    const double x = 50 + 30 * f, y = 62 - 18 * f;
    scene.Line(x - 14, y + 6, x + 14, y - 6, plane, 4);
    scene.FillPolygon({{x - 3, y - 1}, {x + 4, y - 4}, {x - 2, y + 16}, {x - 8, y + 14}}, plane);
    scene.FillPolygon({{x - 12, y + 3}, {x - 14, y - 4}, {x - 9, y + 2}}, plane);
  }
  return scene;
}

}  // namespace

std::string WriteDialogPictures(const std::string& target) {
  struct Scene { const char* name; DemoPicture picture; };
  const std::vector<Scene> scenes = {{"armour.bmp", Armour()}, {"destroyer.bmp", Destroyer()}, {"fighters.bmp", Fighters()}};
  for (const Scene& scene : scenes) {
    const std::string path = target + "/graphics/pics/" + scene.name;
    if (!scene.picture.SaveBmp(path)) return path + ": could not be written";
  }
  return {};
}
