#include "platform/draw/picture_check.h"

#include <cstdlib>

namespace {

uint32_t Byte(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }
uint32_t Little16(std::string_view bytes, size_t at) { return Byte(bytes, at) | Byte(bytes, at + 1) << 8; }
uint32_t Little32(std::string_view bytes, size_t at) { return Little16(bytes, at) | Little16(bytes, at + 2) << 16; }
uint32_t Big16(std::string_view bytes, size_t at) { return Byte(bytes, at) << 8 | Byte(bytes, at + 1); }

std::string Size(int64_t width, int64_t height) { return std::to_string(width) + " x " + std::to_string(height); }

// Why a claimed size cannot be a picture of the game, or "".
std::string SizeFault(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return "its header claims " + Size(width, height) + " pixels, which is no picture";
  if (width > kLargestPictureSide || height > kLargestPictureSide || width * height > kLargestPicturePixels)
    return "its header claims " + Size(width, height) + " pixels, more than a picture may have (" +
           std::to_string(kLargestPictureSide) + " a side and " + std::to_string(kLargestPicturePixels / (1024 * 1024)) +
           " million in all)";
  return "";
}

// Run-length rows must reach their end-of-picture code; a file that stops before it leaves rows unmade.
std::string RunLengthFault(std::string_view bytes, int64_t start, uint32_t bits) {
  auto at = static_cast<size_t>(start);
  while (at + 2 <= bytes.size()) {
    const uint32_t count = Byte(bytes, at), code = Byte(bytes, at + 1);
    at += 2;
    if (count > 0) continue;  // a run of one colour
    if (code == 1) return "";  // the end of the picture
    if (code == 2) {
      at += 2;  // a jump across and down
    } else if (code >= 3) {
      // `code` pixels given one by one, padded to a whole 16-bit word.
      const size_t pixel_bytes = bits == 8 ? code : (code + 1) / 2;
      at += (pixel_bytes + 1) / 2 * 2;
    }
  }
  return "it is cut short before the end of its run-length rows";
}

std::string BitmapFault(std::string_view bytes) {
  constexpr size_t kFileHeader = 14;
  if (bytes.size() < kFileHeader + 4) return "it is cut short inside its header";
  const uint32_t info_size = Little32(bytes, kFileHeader);
  // The old core header has 16-bit sizes; every later header starts with the same 32-bit fields.
  const bool core = info_size == 12;
  if (!core && info_size < 40) return "its header is of an unknown kind";
  if (bytes.size() < kFileHeader + (core ? 12 : 40)) return "it is cut short inside its header";
  const int64_t width = core ? int64_t{Little16(bytes, 18)} : int64_t{static_cast<int32_t>(Little32(bytes, 18))};
  const int64_t signed_height =
      core ? int64_t{Little16(bytes, 20)} : int64_t{static_cast<int32_t>(Little32(bytes, 22))};
  const int64_t height = std::llabs(signed_height);  // a negative height is a picture stored top row first
  const uint32_t bits = Little16(bytes, core ? 24 : 28);
  const uint32_t compression = core ? 0 : Little32(bytes, 30);
  if (std::string fault = SizeFault(width, height); !fault.empty()) return fault;
  const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
  const bool run_lengths = (compression == 1 && bits == 8) || (compression == 2 && bits == 4);
  // Other compressions (a picture of another format inside) are left to the decoder.
  if (!run_lengths && (!uncompressed || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)))
    return "";
  const int64_t palette = bits <= 8 ? (core ? 3 : 4) * (int64_t{1} << bits) : 0;
  const int64_t header_end = static_cast<int64_t>(kFileHeader + info_size);
  // Some writers leave the start of the pixels at 0; the pixels then follow the header and palette.
  int64_t start = Little32(bytes, 10);
  if (start < header_end) start = header_end + (core || Little32(bytes, 46) == 0 ? palette : 4 * int64_t{Little32(bytes, 46)});
  if (run_lengths) return RunLengthFault(bytes, start, bits);
  // Each row is padded to whole 4-byte words, the last one too: the decoder reads rows whole.
  const int64_t needed = start + (width * bits + 31) / 32 * 4 * height;
  if (static_cast<int64_t>(bytes.size()) < needed)
    return "its header claims " + Size(width, height) + " pixels of " + std::to_string(bits) + " bits, which need " +
           std::to_string(needed) + " bytes, but the file holds only " + std::to_string(bytes.size());
  return "";
}

// Passes a chain of sub-blocks (a length byte, that many bytes, ..., a 0); false when the file ends first.
bool SkipSubBlocks(std::string_view bytes, size_t& at) {
  while (at < bytes.size()) {
    const size_t length = Byte(bytes, at);
    ++at;
    if (length == 0) return true;
    at += length;
  }
  return false;
}

std::string GifFault(std::string_view bytes) {
  constexpr size_t kScreenDescriptorEnd = 13;
  if (bytes.size() < kScreenDescriptorEnd) return "it is cut short inside its header";
  if (std::string fault = SizeFault(Little16(bytes, 6), Little16(bytes, 8)); !fault.empty()) return fault;
  const uint32_t flags = Byte(bytes, 10);
  size_t at = kScreenDescriptorEnd + ((flags & 0x80) ? 3 * (size_t{2} << (flags & 7)) : 0);
  bool image_read = false;
  for (;;) {
    // A file may stop after a whole picture without its end mark; anywhere else it is cut short.
    if (at >= bytes.size()) return image_read && at == bytes.size() ? "" : "it is cut short";
    const uint32_t block = Byte(bytes, at);
    if (block == 0x3B) return image_read ? "" : "it ends without a picture";
    if (block == 0x21) {
      at += 2;  // the extension's kind
      if (!SkipSubBlocks(bytes, at)) return "it is cut short";
    } else if (block == 0x2C) {
      if (at + 10 > bytes.size()) return "it is cut short";
      if (std::string fault = SizeFault(Little16(bytes, at + 5), Little16(bytes, at + 7)); !fault.empty()) return fault;
      const uint32_t image_flags = Byte(bytes, at + 9);
      at += 10 + ((image_flags & 0x80) ? 3 * (size_t{2} << (image_flags & 7)) : 0);
      ++at;  // the code size of the compressed pixels
      if (!SkipSubBlocks(bytes, at)) return "it is cut short";
      image_read = true;
    } else {
      return "it is damaged: an unknown block at byte " + std::to_string(at);
    }
  }
}

std::string JpegFault(std::string_view bytes) {
  size_t at = 2;  // after the start mark
  bool size_read = false;
  for (;;) {
    // Marks may be preceded by fill bytes 0xFF.
    while (at < bytes.size() && Byte(bytes, at) != 0xFF) ++at;
    while (at < bytes.size() && Byte(bytes, at) == 0xFF) ++at;
    if (at >= bytes.size()) return "it is cut short";
    const uint32_t mark = Byte(bytes, at);
    ++at;
    if (mark == 0xD9) return size_read ? "" : "it ends without a picture";
    if (mark == 0x01 || (mark >= 0xD0 && mark <= 0xD7)) continue;  // marks without a segment
    if (at + 2 > bytes.size()) return "it is cut short";
    const size_t length = Big16(bytes, at);
    if (length < 2) return "it is damaged: a segment of length " + std::to_string(length) + " at byte " + std::to_string(at);
    const bool frame = mark >= 0xC0 && mark <= 0xCF && mark != 0xC4 && mark != 0xC8 && mark != 0xCC;
    if (frame) {
      if (at + 7 > bytes.size()) return "it is cut short";
      const int64_t height = Big16(bytes, at + 3), width = Big16(bytes, at + 5);
      // A height of 0 is given later in the file; only the width can be checked here then.
      if (std::string fault = SizeFault(width, height == 0 ? 1 : height); !fault.empty()) return fault;
      size_read = true;
    }
    at += length;
    if (at > bytes.size()) return "it is cut short";
    if (mark == 0xDA) {
      // The compressed pixels follow the scan header; inside them a 0xFF is followed by 0 or a restart
      // mark, so the next real mark ends them.
      while (at + 1 < bytes.size() &&
             !(Byte(bytes, at) == 0xFF && Byte(bytes, at + 1) != 0 && (Byte(bytes, at + 1) < 0xD0 || Byte(bytes, at + 1) > 0xD7)))
        ++at;
      if (at + 1 >= bytes.size()) return "it is cut short";
    }
  }
}

}  // namespace

std::string PictureFileFault(std::string_view bytes) {
  if (bytes.substr(0, 2) == "BM") return BitmapFault(bytes);
  if (bytes.substr(0, 6) == "GIF87a" || bytes.substr(0, 6) == "GIF89a") return GifFault(bytes);
  if (bytes.size() >= 2 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8) return JpegFault(bytes);
  return "";
}
