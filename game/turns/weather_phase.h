#pragma once
// The weather of each turn.

// Generates the turn's weather by the weather rules; under the per-hex rules it fills `weather_map`.
void RunWeatherPhase();
