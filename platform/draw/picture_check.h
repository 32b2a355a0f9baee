#pragma once
// Checks of a picture file's bytes before any pixel is made: the size its header claims must be sane and
// the file must hold what that size needs, so a damaged or hostile file is refused instead of loading
// as a huge black picture or a half-drawn one.

#include <cstdint>
#include <string>
#include <string_view>

// The largest picture accepted, across or down, in pixels.
inline constexpr int64_t kLargestPictureSide = 16384;
// The largest picture accepted, in pixels all told (128 MB as a surface's 32-bit pixels).
inline constexpr int64_t kLargestPicturePixels = int64_t{32} * 1024 * 1024;

// What is wrong with the bytes of a .bmp, .gif or .jpg file (recognised by their content), in words
// that follow "<file>: "; "" when nothing is, or when the bytes are of another kind (the decoder then
// decides). Checked: the header is whole, the size is within the limits above, an uncompressed bitmap
// holds every row its size needs, and a .gif or .jpg runs to its end mark.
std::string PictureFileFault(std::string_view bytes);
