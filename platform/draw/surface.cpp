#include "platform/draw/surface.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include <sys/mman.h>

#include "platform/draw/surface_qt.h"

namespace {

// A picture at least this large asks for its memory in large pages.
constexpr qsizetype kLargePageImageBytes = qsizetype{8} << 20;

// Asks the system to back the whole large pages inside a fresh image's pixels with large pages before
// they are first touched: a picture of tens of megabytes then costs a few dozen page faults instead of
// thousands, which is most of the time its first drawing takes (the map editor's section picture is
// one). Only advice: where the system has no large pages free it keeps small ones.
void AdviseLargePages(QImage& image) {
#ifdef MADV_HUGEPAGE
  if (image.sizeInBytes() < kLargePageImageBytes) return;
  constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
  const auto first = reinterpret_cast<uintptr_t>(image.bits());
  const uintptr_t begin = (first + kLargePage - 1) & ~(kLargePage - 1);
  const uintptr_t end = (first + static_cast<uintptr_t>(image.sizeInBytes())) & ~(kLargePage - 1);
  if (begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)image;
#endif
}

QImage BlackImage(int width, int height) {
  if (width <= 0 || height <= 0) return QImage();
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  AdviseLargePages(image);
  image.fill(qRgb(0, 0, 0));
  return image;
}

}  // namespace

// An empty surface holds nothing until it is first used (Internal makes its Impl then), so that a
// surface emptied again is the same as one never used.
Surface::Surface() = default;

Surface::Surface(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->image = BlackImage(width, height);
}

Surface::~Surface() = default;

Surface::Surface(const Surface& other) : impl_(other.impl_ ? std::make_unique<Impl>(*other.impl_) : nullptr) {}

Surface& Surface::operator=(const Surface& other) {
  if (this != &other) Internal() = other.Internal();
  return *this;
}

Surface::Surface(Surface&& other) noexcept = default;
Surface& Surface::operator=(Surface&& other) noexcept = default;

Surface::Impl& Surface::Internal() {
  if (!impl_) impl_ = std::make_unique<Impl>();
  return *impl_;
}

const Surface::Impl& Surface::Internal() const {
  if (!impl_) impl_ = std::make_unique<Impl>();
  return *impl_;
}

QImage& SurfaceImage(Surface& surface) { return surface.Internal().image; }
const QImage& SurfaceImage(const Surface& surface) { return surface.Internal().image; }

int Surface::Width() const { return Internal().image.width(); }
int Surface::Height() const { return Internal().image.height(); }
bool Surface::Empty() const { return Internal().image.isNull(); }

BitmapDescription Surface::Description() const {
  BitmapDescription description;
  description.width = Width();
  description.height = Height();
  description.bits_per_pixel = 32;
  description.width_bytes = 4 * description.width;
  return description;
}

void Surface::Create(int width, int height) { Internal().image = BlackImage(width, height); }

void Surface::Resize(int width, int height) {
  QImage resized = BlackImage(width, height);
  const QImage& old = Internal().image;
  const int rows = std::min(resized.height(), old.height());
  const int bytes = 4 * std::min(resized.width(), old.width());
  for (int y = 0; y < rows; ++y) std::memcpy(resized.scanLine(y), old.constScanLine(y), bytes);
  Internal().image = std::move(resized);
}

Surface Surface::CompatibleWith(const Surface&, int width, int height) {
  // Every surface has the same pixel format, so a compatible one is simply a new one.
  return Surface(width, height);
}

const std::string& Surface::LastError() const { return Internal().last_error; }

int32_t Surface::GetPixel(int x, int y) const {
  const QImage& image = Internal().image;
  if (!image.valid(x, y)) return kInvalidColour;
  return ColourOfPixel(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

void Surface::SetPixel(int x, int y, int32_t colour) {
  QImage& image = Internal().image;
  if (!image.valid(x, y)) return;
  reinterpret_cast<QRgb*>(image.scanLine(y))[x] = PixelOfColour(colour);
}

void Surface::Clear(int32_t colour) {
  QImage& image = Internal().image;
  if (!image.isNull()) image.fill(PixelOfColour(colour));
}

std::vector<uint8_t> Surface::GetBitmapBits(int bytes_per_pixel) const {
  std::vector<uint8_t> bits;
  GetBitmapBits(bits, bytes_per_pixel);
  return bits;
}

void Surface::GetBitmapBits(std::vector<uint8_t>& bits, int bytes_per_pixel) const {
  if (bytes_per_pixel != 3 && bytes_per_pixel != 4) {
    bits.clear();
    return;
  }
  const QImage& image = Internal().image;
  const int width = image.width();
  bits.resize(static_cast<size_t>(bytes_per_pixel) * width * image.height());
  uint8_t* out = bits.data();
  if (bytes_per_pixel == 4 && std::endian::native == std::endian::little) {
    // A pixel of the image is 0xffRRGGBB, on this little-endian layout the bytes blue, green, red,
    // 0xff: each row is copied whole and the unused byte cleared.
    for (int y = 0; y < image.height(); ++y, out += 4 * static_cast<size_t>(width)) {
      std::memcpy(out, image.constScanLine(y), 4 * static_cast<size_t>(width));
      for (int x = 0; x < width; ++x) out[4 * x + 3] = 0;
    }
    return;
  }
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      *out++ = static_cast<uint8_t>(qBlue(row[x]));
      *out++ = static_cast<uint8_t>(qGreen(row[x]));
      *out++ = static_cast<uint8_t>(qRed(row[x]));
      if (bytes_per_pixel == 4) *out++ = 0;
    }
  }
}

bool Surface::SetBitmapBits(const std::vector<uint8_t>& bits, int bytes_per_pixel) {
  if (bytes_per_pixel != 3 && bytes_per_pixel != 4) return false;
  QImage& image = Internal().image;
  const size_t pixels = bits.size() / bytes_per_pixel;
  const int width = image.width();
  if (width <= 0) return true;
  const uint8_t* in = bits.data();
  // Row by row, so a whole picture written back costs no division per pixel.
  for (int y = 0; y < image.height() && static_cast<size_t>(y) * width < pixels; ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    const int count = static_cast<int>(std::min<size_t>(width, pixels - static_cast<size_t>(y) * width));
    if (bytes_per_pixel == 4 && std::endian::native == std::endian::little) {
      uchar* bytes = reinterpret_cast<uchar*>(row);
      std::memcpy(bytes, in, 4 * static_cast<size_t>(count));
      for (int x = 0; x < count; ++x) bytes[4 * x + 3] = 0xff;
      in += 4 * static_cast<size_t>(count);
      continue;
    }
    for (int x = 0; x < count; ++x, in += bytes_per_pixel) row[x] = qRgb(in[2], in[1], in[0]);
  }
  return true;
}
