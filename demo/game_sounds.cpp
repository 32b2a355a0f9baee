#include "demo/game_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/sound/wav.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// One note: a tone with a few overtones, sounding `length` seconds and dying away, added into `samples`
// from `start` seconds on.
void AddNote(std::vector<double>& samples, double start, double length, double frequency, double loudness) {
  const int first = static_cast<int>(start * kRate), count = static_cast<int>(length * kRate);
  if (samples.size() < static_cast<size_t>(first + count)) samples.resize(static_cast<size_t>(first + count));
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double envelope = std::min(1.0, t * 200) * std::exp(-3.0 * t / length);
    const double tone = std::sin(2 * kPi * frequency * t) + 0.35 * std::sin(4 * kPi * frequency * t) +
                        0.15 * std::sin(6 * kPi * frequency * t);
    samples[static_cast<size_t>(first + i)] += loudness * envelope * tone;
  }
}

// A drum stroke: noise from a fixed generator under a falling low tone.
void AddDrum(std::vector<double>& samples, double start, double loudness, uint32_t& seed) {
  const int first = static_cast<int>(start * kRate), count = kRate / 4;
  if (samples.size() < static_cast<size_t>(first + count)) samples.resize(static_cast<size_t>(first + count));
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    seed = seed * 1664525u + 1013904223u;
    const double noise = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;
    const double envelope = std::exp(-18.0 * t);
    samples[static_cast<size_t>(first + i)] +=
        loudness * envelope * (0.5 * noise + std::sin(2 * kPi * (90 - 120 * t) * t));
  }
}

std::vector<int16_t> ToSamples(const std::vector<double>& values) {
  std::vector<int16_t> samples(values.size());
  for (size_t i = 0; i < values.size(); ++i)
    samples[i] = static_cast<int16_t>(std::clamp(values[i], -1.0, 1.0) * 30000);
  return samples;
}

}  // namespace

std::string WriteGameSounds(const std::string& target) {
  std::vector<double> message, win, cover, lose, yourturn;
  AddNote(message, 0.0, 0.25, 880, 0.3);
  AddNote(message, 0.08, 0.3, 1320, 0.2);
  // The call to a player's turn: two rising notes, a fourth apart, the second held.
  AddNote(yourturn, 0.0, 0.22, 587.33, 0.25);
  AddNote(yourturn, 0.18, 0.6, 783.99, 0.25);
  // A rising fanfare on the major chord, its last note held.
  const double fanfare[] = {523.25, 659.25, 783.99, 1046.5};
  for (int i = 0; i < 4; ++i) AddNote(win, 0.16 * i, i == 3 ? 1.2 : 0.3, fanfare[i], 0.22);
  AddNote(win, 0.48, 1.2, 659.25, 0.12);
  // A muffled roll of drums, then a slow falling minor line.
  uint32_t seed = 12345;
  for (int i = 0; i < 8; ++i) AddDrum(cover, 0.09 * i, 0.3 + 0.05 * i, seed);
  const double lament[] = {440.0, 392.0, 349.23, 329.63};
  for (int i = 0; i < 4; ++i) AddNote(lose, 0.35 * i, i == 3 ? 1.0 : 0.45, lament[i] / 2, 0.28);
  const struct {
    const char* name;
    const std::vector<double>& values;
  } sounds[] = {{"message.wav", message}, {"win.wav", win},   {"cover.wav", cover},
                {"lose.wav", lose},       {"yourturn.wav", yourturn}};
  for (const auto& sound : sounds) {
    const std::string path = target + "/sounds/" + sound.name;
    if (!WriteWav(path, ToSamples(sound.values), kRate)) return path + ": could not be written";
  }
  return {};
}
