#pragma once
// The colour rules of the Bitmap Utility's channel operations, colour reduction and extreme contrast,
// applied to every pixel of a buffer (a fourth byte of a pixel is never touched).

#include <cstdint>

#include "mapeditor/tools/pixel_buffer.h"

// The colour reduction value: the step that colour reduction rounds every channel down to.
extern int16_t colour_divisor;
// The colour reduction value an operation starts with: a value of 0 is replaced by 4 (in place).
int16_t EffectiveColourDivisor(int16_t& divisor);

// Every pixel keeps only its strongest channel; ties go to blue, then green (a grey pixel turns blue).
void KeepStrongestChannelRule(PixelBuffer& pixels);
// Every channel rounded down to a multiple of `divisor` ((value \ divisor) * divisor); 1 changes
// nothing, a value above 255 makes every channel 0, a negative one acts as its size. Not 0.
void ReduceColoursRule(PixelBuffer& pixels, int divisor);
// Every channel becomes 0 below 127 and 255 from 127 up (at most eight colours).
void ExtremeContrastRule(PixelBuffer& pixels);
