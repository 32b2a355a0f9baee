#include "platform/runtime/random.h"

#include <array>
#include <chrono>

#include "platform/runtime/clock.h"

namespace {

// A small, fast generator of good quality (256 bits of state, xoshiro256** scheme).
struct Generator {
  std::array<std::uint64_t, 4> state{};

  static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  std::uint64_t Next() {
    const std::uint64_t result = Rotate(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotate(state[3], 45);
    return result;
  }

  // Fills the state from one number, so nearby seeds give unrelated sequences (the state is never all zero).
  void Seed(std::uint64_t seed) {
    for (std::uint64_t& word : state) {
      seed += 0x9E3779B97F4A7C15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
      word = z ^ (z >> 31);
    }
  }
};

Generator& TheGenerator() {
  static Generator generator = [] {
    Generator g;
    g.Seed(0);
    return g;
  }();
  return generator;
}

}  // namespace

double Rnd() {
  // The top 53 bits give every double of [0, 1) on an even grid; 1 itself never comes.
  return static_cast<double>(TheGenerator().Next() >> 11) * 0x1.0p-53;
}

void RandomizeWithClockReading(std::uint64_t clock_reading) {
  Generator& generator = TheGenerator();
  generator.Seed(clock_reading ^ generator.Next());
}

namespace {
bool randomize_clock_pinned = false;
// Any fixed number serves: it only has to be the same in every run.
constexpr std::uint64_t kPinnedClockReading = 0x5EED;
}  // namespace

void PinRandomizeClock(bool on) { randomize_clock_pinned = on; }

void Randomize() {
  if (randomize_clock_pinned) {
    RandomizeWithClockReading(kPinnedClockReading);
    return;
  }
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  const auto wall_ns = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count());
  RandomizeWithClockReading(wall_ns ^ (static_cast<std::uint64_t>(GetTickCount()) << 32));
}

void SeedRandom(std::uint64_t seed) { TheGenerator().Seed(seed); }
