#include "game/turns/weather_phase.h"

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/turns/game_date.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

VbTable<int16_t> weather_bands;

namespace {

constexpr int kWeatherStates = 24;
// The terrain kind whose hexes always take the roll of 1.
constexpr int kAlwaysRollTerrain = 18;
// A seed draw at most this makes a hex band 1; at most kSeedDraw a seed.
constexpr int kBandOneDraw = 20;
constexpr int kSeedDraw = 1;
constexpr int16_t kSeed = 3;

bool GridFitsMap(const VbTable<uint8_t>& grid) {
  return grid.Dimensions() == 2 && grid.Upper(1) == map_max_x && grid.Upper(2) == map_max_y;
}

// The next state of a hex; states and table entries outside the 24 states count as state 0.
uint8_t NextWeatherState(int state, int band, int roll) {
  if (state >= kWeatherStates) state = 0;
  if (weather_transitions.Dimensions() != 3 || state > weather_transitions.Upper(1) ||
      band > weather_transitions.Upper(2) || roll > weather_transitions.Upper(3))
    return 0;
  const uint8_t next = weather_transitions(state, band, roll);
  return next < kWeatherStates ? next : uint8_t{0};
}

}  // namespace

WeatherSeason SeasonOfMonth(int month) {
  switch (month) {
    case 12:
    case 1:
    case 2:
      return {-1, -3};
    case 6:
    case 7:
    case 8:
      return {0, 2};
    default:
      return {-2, 1};
  }
}

int WeatherRowFactor(int y, int scale) {
  // A map of one row has no north and south: every row counts as the northernmost.
  if (map_max_y <= 0) return 0;
  return static_cast<int>(RoundHalfEven(static_cast<double>(y) / map_max_y * scale));
}

void SeedWeatherCells(int seed_bias) {
  weather_bands.Redim(map_max_x, map_max_y);
  for (int y = 0; y <= map_max_y; ++y) {
    const int row_factor = WeatherRowFactor(y, 3);
    for (int x = 0; x <= map_max_x; ++x) {
      const long long h = Int(Rnd() * 10000 + 1) + row_factor + seed_bias;
      if (h <= kBandOneDraw) weather_bands(x, y) = 1;
      if (h <= kSeedDraw) weather_bands(x, y) = kSeed;
    }
  }
}

void GrowWeatherCells() {
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      if (weather_bands(x, y) != kSeed) continue;
      weather_bands(x, y) = 2;
      for (int ring = 1;; ++ring) {
        WalkHexRing(static_cast<int16_t>(x), static_cast<int16_t>(y), ring, RingOrder::kStepThenVisit,
                    [ring](int16_t rx, int16_t ry) {
                      // The patch never reaches the map's outermost rows and columns.
                      if (rx <= 0 || rx >= map_max_x || ry <= 0 || ry >= map_max_y) return false;
                      const long long m = Int(Rnd() * 100 + 1) + ring;
                      if (m < 100) weather_bands(rx, ry) = 1;
                      if (m < 90) weather_bands(rx, ry) = 2;
                      return false;
                    });
        if (Int(Rnd() * 100 + 1) <= 5) break;
      }
    }
}

void ApplyWeatherTransitions(int roll_bias) {
  for (int y = 0; y <= map_max_y; ++y) {
    const int row_factor = WeatherRowFactor(y, 6);
    for (int x = 0; x <= map_max_x; ++x) {
      // The die is drawn for every hex, also where the terrain decides the roll.
      const long long die = Int(Rnd() * 6 + 1);
      const int roll = roll_bias + row_factor + die < 4 || terrain_map(x, y, 0) == kAlwaysRollTerrain ? 1 : 0;
      weather_map(x, y) = NextWeatherState(weather_map(x, y), weather_bands(x, y), roll);
    }
  }
}

void RunWeatherPhase() {
  if (Form1.Loaded()) Form1->Label3->SetCaption("Weather Phase");
  const bool per_hex = Weather_Rules == 1;
  if (!per_hex || scenario_type == 0 || scenario_type == 2) {
    weather_map.Redim(map_max_x, map_max_y);
    return;
  }
  if (scenario_type != 1) return;
  if (!GridFitsMap(weather_map)) weather_map.Redim(map_max_x, map_max_y);
  const WeatherSeason season = SeasonOfMonth(month);
  SeedWeatherCells(season.seed_bias);
  GrowWeatherCells();
  ApplyWeatherTransitions(season.roll_bias);
}
