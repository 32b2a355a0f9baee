// .wav files under any bytes: a sound is read with whole frames of a format the player can play, or
// refused naming the file.

#include <string>

#include "platform/sound/wav.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("sounds/fuzz.wav", data, size);
  WavSound sound;
  std::string error;
  if (!ReadWav(path, sound, error)) {
    RequireNamesFile(error, path);
    return 0;
  }
  const size_t frame_bytes = static_cast<size_t>(sound.channels * sound.bits_per_sample / 8);
  if (frame_bytes == 0 || sound.data.size() % frame_bytes != 0 || sound.data.size() > size || sound.DurationMilliseconds() < 0)
    StopFuzzing("A sound was read with broken frames.");
  return 0;
}
