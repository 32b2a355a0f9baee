#pragma once
// Reading and writing .wav sound files (uncompressed PCM).

#include <cstdint>
#include <string>
#include <vector>

// A sound as a .wav file holds it: its format and its sample bytes, frames one after the other.
struct WavSound {
  int sample_rate = 0;       // frames a second
  int channels = 0;          // 1 mono, 2 stereo, ...
  int bits_per_sample = 0;   // 8 (unsigned), 16, 24 or 32 (signed, little-endian)
  std::vector<uint8_t> data; // whole frames only

  // Number of frames (one sample for every channel).
  int64_t FrameCount() const;
  // Length in milliseconds, rounded up.
  int64_t DurationMilliseconds() const;
};

// Reads a .wav file; false with `error` naming the file and the fault when it is missing, short or
// not uncompressed PCM.
bool ReadWav(const std::string& path, WavSound& sound, std::string& error);

// Writes 16-bit mono samples as a .wav file through a temporary file renamed over `path`; false
// when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sample_rate);
