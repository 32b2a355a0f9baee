#include "equipeditor/picture_kind.h"

#include <algorithm>
#include <string_view>

#include "platform/runtime/binary_file.h"

namespace {

// The bytes of a file at 0-based offsets, read a page at a time as the checks ask for them (zeros past
// its end): a GIF's first image or a JPEG's metadata may run far beyond the first page.
class PagedBytes {
 public:
  explicit PagedBytes(BinaryFile& file) : file_(file) {}
  uint32_t Byte(int64_t at) {
    if (at / kPage != page_) {
      page_ = at / kPage;
      bytes_ = file_.GetBytes(page_ * kPage + 1, kPage);
    }
    return static_cast<uint8_t>(bytes_[static_cast<size_t>(at % kPage)]);
  }
  uint32_t Little16(int64_t at) { return Byte(at) | Byte(at + 1) << 8; }
  uint32_t Little32(int64_t at) { return Little16(at) | Little16(at + 2) << 16; }
  uint32_t Big16(int64_t at) { return Byte(at) << 8 | Byte(at + 1); }
  uint32_t Big32(int64_t at) { return Big16(at) << 16 | Big16(at + 2); }
  // True when the bytes from `at` on are `text`.
  bool Hold(int64_t at, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
      if (Byte(at + static_cast<int64_t>(i)) != static_cast<uint8_t>(text[i])) return false;
    return true;
  }

 private:
  static constexpr int64_t kPage = 4096;
  BinaryFile& file_;
  int64_t page_ = -1;
  std::string bytes_;
};

// True when `value` is one of `values`.
template <size_t N>
bool Among(const uint32_t (&values)[N], uint32_t value) {
  return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// What every bitmap holds: an info header of a size that writers use, within the file, for one plane of
// pixels of a bit count that bitmaps have, and the start of its pixels past the headers and inside the
// file, or 0 there: some writers leave the start out, the pixels then following the headers and the
// colour table. The file header's size field is not asked: writers may leave 0 there too, and a bitmap
// padded or cut keeps the length it was written with.
bool SoundBitmap(PagedBytes& bytes, int64_t length) {
  constexpr int64_t kFileHeader = 14;
  constexpr uint32_t kInfoSizes[] = {12, 16, 40, 52, 56, 64, 108, 124};
  constexpr uint32_t kBitCounts[] = {1, 4, 8, 16, 24, 32};
  const uint32_t info = bytes.Little32(kFileHeader);
  if (!Among(kInfoSizes, info)) return false;
  // The old core header gives its width and height in 16 bits each, every later one in 32.
  const int64_t planes_at = kFileHeader + (info == 12 ? 8 : 12);
  const int64_t header_end = kFileHeader + info, pixels = bytes.Little32(10);
  const bool pixels_placed = pixels == 0 ? header_end <= length : pixels >= header_end && pixels < length;
  return bytes.Little16(planes_at) == 1 && Among(kBitCounts, bytes.Little16(planes_at + 2)) && pixels_placed;
}

// The eight bytes of the signature, then the header chunk: its length 13, its kind, its data and its
// check word within the file.
bool SoundPng(PagedBytes& bytes, int64_t length) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
  return length >= 33 && bytes.Hold(0, kSignature) && bytes.Big32(8) == 13 && bytes.Hold(12, "IHDR");
}

// Steps past a chain of sub-blocks (a length byte and that many bytes, until a length of 0); false when
// the file ends inside it.
bool PassSubBlocks(PagedBytes& bytes, int64_t length, int64_t& at) {
  for (; at < length; at += bytes.Byte(at) + 1) {
    if (bytes.Byte(at) == 0) {
      ++at;
      return true;
    }
  }
  return false;
}

// Bytes of the colour table that a GIF's flags byte announces (none when its top bit is clear).
int64_t GifColourTable(uint32_t flags) { return (flags & 0x80) ? 3 * (int64_t{2} << (flags & 7)) : 0; }

// After the screen descriptor and its colour table, extensions (a kind byte and sub-blocks) until the
// first image: its descriptor and colour table, a code size a GIF can have (2 to 8 bits), and its data
// in sub-blocks, all within the file.
bool SoundGif(PagedBytes& bytes, int64_t length) {
  constexpr int64_t kScreenDescriptorEnd = 13;
  int64_t at = kScreenDescriptorEnd + GifColourTable(bytes.Byte(10));
  while (at < length && bytes.Byte(at) == 0x21) {
    at += 2;
    if (!PassSubBlocks(bytes, length, at)) return false;
  }
  if (at >= length || bytes.Byte(at) != 0x2C) return false;
  at += 10 + GifColourTable(bytes.Byte(at + 9));
  if (at >= length) return false;
  const uint32_t code_size = bytes.Byte(at++);
  return code_size >= 2 && code_size <= 8 && PassSubBlocks(bytes, length, at);
}

// From the start mark on, whole segments (a mark 0xFF after any fill bytes 0xFF, a kind that has a
// length, and that length) up to the start of the scan, a frame header among them.
bool SoundJpeg(PagedBytes& bytes, int64_t length) {
  int64_t at = 2;
  bool frame = false;
  while (at < length && bytes.Byte(at) == 0xFF) {
    while (at < length && bytes.Byte(at) == 0xFF) ++at;
    const uint32_t kind = bytes.Byte(at);
    // Kinds below 0xC0, the restart marks and the start and end marks have no length and no place here.
    if (kind < 0xC0 || (kind >= 0xD0 && kind <= 0xD9)) return false;
    const int64_t size = bytes.Big16(at + 1);
    if (size < 2 || at + 1 + size > length) return false;
    if (kind == 0xDA) return frame;
    // The frame headers are 0xC0 to 0xCF but for the tables and the arithmetic coding's kinds.
    frame = frame || (kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC);
    at += 1 + size;
  }
  return false;
}

}  // namespace

std::string PictureKindOf(BinaryFile& file, int64_t length, bool whole_records) {
  PagedBytes bytes(file);
  auto is = [&](std::string_view head, bool (*sound)(PagedBytes&, int64_t)) {
    return length >= static_cast<int64_t>(head.size()) && bytes.Hold(0, head) &&
           (!whole_records || sound(bytes, length));
  };
  // A bitmap is told by its headers at any length: a cut e-file may begin "BM" as well as a whole one.
  if (length >= 2 && bytes.Hold(0, "BM") && SoundBitmap(bytes, length)) return "BMP";
  if (is("GIF87a", SoundGif) || is("GIF89a", SoundGif)) return "GIF";
  if (is("\xFF\xD8\xFF", SoundJpeg)) return "JPEG";
  if (is("\x89PNG", SoundPng)) return "PNG";
  return "";
}
