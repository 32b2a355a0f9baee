#include "demo/effect_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/sound/wav.h"

namespace {

constexpr int kRate = 11025;
constexpr double kPi = 3.14159265358979323846;

// A fixed noise generator, so the folder comes out the same on every build.
struct Noise {
  uint32_t seed;
  double Next() {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
  }
};

std::vector<int16_t> ToSamples(const std::vector<double>& values) {
  std::vector<int16_t> samples(values.size());
  for (size_t i = 0; i < values.size(); ++i)
    samples[i] = static_cast<int16_t>(std::clamp(values[i], -1.0, 1.0) * 28000);
  return samples;
}

// A blast: low-passed noise under a falling rumble, dying away over `length` seconds.
std::vector<double> Blast(double length, double pitch, uint32_t seed) {
  Noise noise{seed};
  std::vector<double> values(static_cast<size_t>(length * kRate));
  double smooth = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    smooth += 0.25 * (noise.Next() - smooth);
    const double envelope = std::min(1.0, t * 400) * std::exp(-5.0 * t / length);
    values[i] = envelope * (0.8 * smooth * 2 + 0.4 * std::sin(2 * kPi * pitch * (1 - 0.5 * t / length) * t));
  }
  return values;
}

// A burst of `shots` short cracks, `gap` seconds apart.
std::vector<double> Burst(int shots, double gap, double pitch, uint32_t seed) {
  Noise noise{seed};
  std::vector<double> values(static_cast<size_t>((shots * gap + 0.08) * kRate));
  for (int s = 0; s < shots; ++s) {
    const size_t first = static_cast<size_t>(s * gap * kRate);
    for (size_t i = 0; i < static_cast<size_t>(0.06 * kRate) && first + i < values.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      values[first + i] += std::exp(-60 * t) * (noise.Next() * 0.7 + 0.3 * std::sin(2 * kPi * pitch * t));
    }
  }
  return values;
}

// A motor: a buzzing tone of `pitch` with a slow wobble, for `length` seconds.
std::vector<double> Motor(double length, double pitch, double roughness, uint32_t seed) {
  Noise noise{seed};
  std::vector<double> values(static_cast<size_t>(length * kRate));
  for (size_t i = 0; i < values.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double envelope = std::min({1.0, t * 20, (length - t) * 20});
    const double tone = std::sin(2 * kPi * pitch * t + 2 * std::sin(2 * kPi * 7 * t));
    values[i] = 0.5 * envelope * (tone + roughness * noise.Next());
  }
  return values;
}

// A sonar ping: a clear tone that rings away, and its fainter echo.
std::vector<double> Ping(double length, double pitch) {
  std::vector<double> values(static_cast<size_t>(length * kRate));
  for (size_t i = 0; i < values.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double echo_t = t - length / 2;
    double value = std::min(1.0, t * 200) * std::exp(-6 * t) * std::sin(2 * kPi * pitch * t);
    if (echo_t > 0) value += 0.35 * std::exp(-8 * echo_t) * std::sin(2 * kPi * pitch * echo_t);
    values[i] = 0.7 * value;
  }
  return values;
}

bool Write(const std::string& path, const std::vector<double>& values) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  return !error && WriteWav(path, ToSamples(values), kRate);
}

}  // namespace

std::string WriteEffectSounds(const std::string& target) {
  const std::string sounds = target + "/sounds/";
  if (!Write(sounds + "explode.wav", Blast(0.7, 70, 7))) return sounds + "explode.wav";
  // The unit sounds by number: motors and marching for movement, guns for the ground attack sounds.
  for (int n = 1; n <= 15; ++n) {
    const uint32_t seed = static_cast<uint32_t>(100 + n);
    const std::vector<double> sound = n % 2 == 1 ? Motor(0.4, 60.0 + 12 * n, 0.1 * (n % 5), seed)
                                                 : Burst(1 + n % 4, 0.09, 300.0 + 20 * n, seed);
    const std::string path = sounds + std::to_string(n) + ".wav";
    if (!Write(path, sound)) return path;
  }
  for (int n = 0; n <= 20; ++n) {
    const std::string path = sounds + "explosions/AEXPLO" + std::to_string(n) + ".wav";
    if (!Write(path, Blast(0.35 + 0.02 * n, 50.0 + 3 * n, static_cast<uint32_t>(200 + n)))) return path;
  }
  for (int n = 0; n <= 19; ++n) {
    const std::string path = sounds + "thwips/IEXPLO" + std::to_string(n) + ".wav";
    if (!Write(path, Burst(1 + n % 3, 0.07, 900.0 + 15 * n, static_cast<uint32_t>(300 + n)))) return path;
  }
  if (!Write(sounds + "hmg/hmg01.wav", Burst(6, 0.06, 500, 400))) return sounds + "hmg/hmg01.wav";
  // A submarine slipping away from its hunter.
  if (!Write(sounds + "1223.wav", Ping(1.2, 1100))) return sounds + "1223.wav";
  return {};
}
