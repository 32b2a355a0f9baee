#include "platform/draw/gif_encoder.h"

#include <algorithm>
#include <unordered_map>

#include "platform/draw/surface.h"

namespace {

void Put16(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// The palette and every pixel's index into it, rows from the top.
struct IndexedPicture {
  std::vector<int32_t> palette;
  std::vector<uint8_t> indexes;
};

IndexedPicture IndexColours(const Surface& surface) {
  IndexedPicture picture;
  const int width = surface.Width(), height = surface.Height();
  picture.indexes.resize(static_cast<size_t>(width) * height);
  std::unordered_map<int32_t, int> index_of;
  bool too_many = false;
  for (int y = 0; y < height && !too_many; ++y) {
    for (int x = 0; x < width && !too_many; ++x) {
      const int32_t colour = surface.GetPixel(x, y);
      auto found = index_of.find(colour);
      if (found == index_of.end()) {
        if (picture.palette.size() == 256) {
          too_many = true;
          break;
        }
        found = index_of.emplace(colour, static_cast<int>(picture.palette.size())).first;
        picture.palette.push_back(colour);
      }
      picture.indexes[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(found->second);
    }
  }
  if (!too_many) return picture;

  // A fixed palette of evenly spaced levels; green gets one more level, as the eye sees it best.
  constexpr int kReds = 6, kGreens = 7, kBlues = 6;
  picture.palette.clear();
  for (int r = 0; r < kReds; ++r)
    for (int g = 0; g < kGreens; ++g)
      for (int b = 0; b < kBlues; ++b)
        picture.palette.push_back(RGB(r * 255 / (kReds - 1), g * 255 / (kGreens - 1),
                                      b * 255 / (kBlues - 1)));
  const auto level = [](int value, int levels) { return (value * (levels - 1) + 127) / 255; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int32_t colour = surface.GetPixel(x, y);
      const int index = (level(RedOf(colour), kReds) * kGreens + level(GreenOf(colour), kGreens)) *
                            kBlues + level(BlueOf(colour), kBlues);
      picture.indexes[static_cast<size_t>(y) * width + x] = static_cast<uint8_t>(index);
    }
  }
  return picture;
}

// Packs variable-width codes low bit first into 255-byte sub-blocks.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
  void Write(int code, int width) {
    bits_ |= static_cast<uint32_t>(code) << bit_count_;
    bit_count_ += width;
    while (bit_count_ >= 8) {
      PutByte(static_cast<uint8_t>(bits_ & 0xFF));
      bits_ >>= 8;
      bit_count_ -= 8;
    }
  }
  void Finish() {
    if (bit_count_ > 0) PutByte(static_cast<uint8_t>(bits_ & 0xFF));
    FlushBlock();
    out_.push_back(0);  // block terminator
  }

 private:
  void PutByte(uint8_t byte) {
    block_.push_back(byte);
    if (block_.size() == 255) FlushBlock();
  }
  void FlushBlock() {
    if (block_.empty()) return;
    out_.push_back(static_cast<uint8_t>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }
  std::vector<uint8_t>& out_;
  std::vector<uint8_t> block_;
  uint32_t bits_ = 0;
  int bit_count_ = 0;
};

// LZW compression with 8-bit roots, as the format prescribes.
void CompressIndexes(const std::vector<uint8_t>& indexes, std::vector<uint8_t>& out) {
  constexpr int kRootBits = 8, kClear = 256, kEnd = 257, kFirstFree = 258, kLastCode = 4095;
  out.push_back(kRootBits);
  CodeWriter writer(out);
  std::unordered_map<uint32_t, int> table;  // (prefix code << 8 | next index) -> code
  int width = kRootBits + 1, next = kFirstFree;
  writer.Write(kClear, width);
  if (indexes.empty()) {
    writer.Write(kEnd, width);
    writer.Finish();
    return;
  }
  int prefix = indexes[0];
  for (size_t i = 1; i < indexes.size(); ++i) {
    const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | indexes[i];
    const auto found = table.find(key);
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    writer.Write(prefix, width);
    if (next < kLastCode) {
      table.emplace(key, next++);
      // The reader adds its entries one code later than the writer, hence the widening one later.
      if (next > (1 << width) && width < 12) ++width;
    } else {
      // The table is full: start afresh so later codes still compress.
      writer.Write(kClear, width);
      table.clear();
      next = kFirstFree;
      width = kRootBits + 1;
    }
    prefix = indexes[i];
  }
  writer.Write(prefix, width);
  writer.Write(kEnd, width);
  writer.Finish();
}

}  // namespace

std::vector<uint8_t> EncodeGif(const Surface& surface) {
  const IndexedPicture picture = IndexColours(surface);
  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
  Put16(out, surface.Width());
  Put16(out, surface.Height());
  out.push_back(0xF7);  // a global table of 256 colours, 8 bits of colour resolution
  out.push_back(0);     // background colour index
  out.push_back(0);     // no aspect ratio
  for (int i = 0; i < 256; ++i) {
    const int32_t colour = i < static_cast<int>(picture.palette.size()) ? picture.palette[i] : 0;
    out.push_back(static_cast<uint8_t>(RedOf(colour)));
    out.push_back(static_cast<uint8_t>(GreenOf(colour)));
    out.push_back(static_cast<uint8_t>(BlueOf(colour)));
  }
  out.push_back(0x2C);  // image descriptor
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, surface.Width());
  Put16(out, surface.Height());
  out.push_back(0);  // no local table, not interlaced
  CompressIndexes(picture.indexes, out);
  out.push_back(0x3B);  // trailer
  return out;
}
