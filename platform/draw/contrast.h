#pragma once
// How well two screen colours read against each other, and the nearest shade of a colour that reads on
// a background. Colours are 0x00BBGGRR values.

#include <cstdint>

// Text needs this much contrast with its background to be read.
inline constexpr double kLeastTextContrast = 3.0;

// The relative luminance of a colour, from 0 (black) to 1 (white), as screen colours' contrast counts it.
double RelativeLuminance(int32_t colour);
// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(int32_t a, int32_t b);
// The nearest shade of `colour`, darker or lighter, that contrasts at least `least` with `background`;
// `colour` itself where it does already.
int32_t ReadableShade(int32_t colour, int32_t background, double least = kLeastTextContrast);
