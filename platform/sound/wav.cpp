/*
 * Reads uncompressed PCM .wav files into memory and writes 16-bit mono ones. Reading loads the
 * whole file, checks its header and walks the chunks up to the sample data. Writing builds the
 * complete file in memory, a 44-byte header and then the samples, before saving it. Small helpers
 * join and split the little-endian numbers, so the machine's own byte order does not matter.
 */
#include "platform/sound/wav.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"

namespace {

uint32_t Read32(const uint8_t* bytes) {
  // The top byte is made unsigned first; as an int, 0x80 or more would be shifted into the sign
  // bit.
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}
uint16_t Read16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

int64_t WavSound::FrameCount() const {
  const int frame_bytes = channels * bits_per_sample / 8;
  // A sound not yet filled has no channels, so the division needs this guard.
  return frame_bytes > 0 ? static_cast<int64_t>(data.size()) / frame_bytes : 0;
}

int64_t WavSound::DurationMilliseconds() const {
  if (sample_rate <= 0) return 0;
  // Adding the rate less one rounds up: one frame at 44100 gives 45099 / 44100 = 1 ms, not 0.
  return (FrameCount() * 1000 + sample_rate - 1) / sample_rate;
}

bool ReadWav(const std::string& path, WavSound& sound, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + " not found.";
    return false;
  }
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  const auto fail = [&](const std::string& fault) {
    error = path + ": " + fault;
    return false;
  };
  if (bytes.size() < 12 || Read32(bytes.data()) != 0x46464952u /* RIFF */ ||
      Read32(bytes.data() + 8) != 0x45564157u /* WAVE */) {
    return fail("not a .wav file");
  }

  WavSound read;
  bool have_format = false, have_data = false;
  size_t position = 12;
  // A chunk needs its full 8-byte header to be looked at, so a few stray bytes at the end are
  // ignored.
  while (position + 8 <= bytes.size() && !have_data) {
    const uint32_t id = Read32(bytes.data() + position);
    const uint64_t size = Read32(bytes.data() + position + 4);
    const size_t body = position + 8;
    const size_t available = bytes.size() - body;
    if (id == 0x20746D66u /* "fmt " */) {
      // Both the claimed size and the bytes really there must reach 16, as the fields below are
      // read up to that offset.
      if (size < 16 || available < 16) return fail("format chunk is too short");
      const uint16_t tag = Read16(bytes.data() + body);
      read.channels = Read16(bytes.data() + body + 2);
      read.sample_rate = static_cast<int>(Read32(bytes.data() + body + 4) & 0x7FFFFFFF);
      read.bits_per_sample = Read16(bytes.data() + body + 14);
      if (tag != kFormatPcm && tag != kFormatExtensible) {
        return fail("not uncompressed PCM (format " + std::to_string(tag) + ")");
      }
      // These limits also keep the frame size at 1 byte or more, which the division for the data
      // chunk relies on.
      if (read.channels < 1 || read.channels > 8 || read.sample_rate < 1 ||
          (read.bits_per_sample != 8 && read.bits_per_sample != 16 &&
           read.bits_per_sample != 24 && read.bits_per_sample != 32)) {
        return fail("unsupported sound format");
      }
      have_format = true;
    } else if (id == 0x61746164u /* "data" */) {
      if (!have_format) return fail("sound data comes before its format");
      // A data chunk that claims more than the file holds keeps the frames that are there.
      const size_t length = static_cast<size_t>(std::min<uint64_t>(size, available));
      const size_t frame_bytes = static_cast<size_t>(read.channels * read.bits_per_sample / 8);
      // The integer division drops a partial last frame: 1003 bytes of 16-bit stereo keep 250
      // frames, 1000 bytes.
      read.data.assign(bytes.begin() + body, bytes.begin() + body + length / frame_bytes * frame_bytes);
      have_data = true;
    }
    // Chunks start at even offsets, so one of 5 bytes is followed by a pad byte and takes 6.
    // Chunks of other kinds are stepped over here too.
    position = body + static_cast<size_t>(size) + (size & 1);
  }
  if (!have_format) return fail("no format chunk");
  if (!have_data) return fail("no sound data");
  // The caller's sound changes only here, so a failed read leaves it as it was.
  sound = std::move(read);
  error.clear();
  return true;
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sample_rate) {
  if (sample_rate <= 0) return false;
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + data_bytes);
  Put32(out, 0x46464952u);  // RIFF
  // This size counts what follows its own field: the 44 header bytes less the first 8, plus the
  // samples.
  Put32(out, 36 + data_bytes);
  Put32(out, 0x45564157u);  // WAVE
  Put32(out, 0x20746D66u);  // "fmt "
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(sample_rate));
  Put32(out, static_cast<uint32_t>(sample_rate) * 2);
  Put16(out, 2);   // bytes a frame
  Put16(out, 16);  // bits a sample
  Put32(out, 0x61746164u);  // "data"
  Put32(out, data_bytes);
  for (const int16_t sample : samples) Put16(out, static_cast<uint16_t>(sample));

  try {
    SaveFileAtomically(path, std::string(out.begin(), out.end()));
  } catch (const DataFileError&) {
    return false;
  }
  return true;
}
