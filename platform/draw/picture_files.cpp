// Loading pictures into surfaces and saving surfaces as picture files.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <array>

#include "platform/draw/gif_encoder.h"
#include "platform/draw/picture_check.h"
#include "platform/draw/surface.h"
#include "platform/draw/surface_qt.h"

namespace {

bool Fail(std::string& error, const std::string& message) {
  error = message;
  return false;
}

// Writes through a temporary file beside the target, renamed over it only once fully written, so a
// failed save leaves the old file whole.
template <typename WriteTo>
bool SaveAtomically(const std::string& path, std::string& error, WriteTo write_to) {
  QSaveFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    return Fail(error, path + ": cannot write (" + file.errorString().toStdString() + ")");
  }
  if (!write_to(file)) {
    file.cancelWriting();
    return Fail(error, path + ": cannot write the picture");
  }
  if (!file.commit()) {
    return Fail(error, path + ": cannot write (" + file.errorString().toStdString() + ")");
  }
  error.clear();
  return true;
}

}  // namespace

namespace {

// Reads a picture file whole into `bytes`, with its header checked; false with the reason in `error`.
bool ReadPictureBytes(const std::string& path, std::string& error, QByteArray& bytes) {
  const QString name = QString::fromStdString(path);
  if (!QFile::exists(name)) return Fail(error, path + " not found.");
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
    return Fail(error, path + ": not a readable picture (" + file.errorString().toStdString() + ")");
  bytes = file.readAll();
  // The header is checked before the decoder sees it: a decoder makes a picture of whatever size the
  // header claims and leaves black what the file does not hold.
  const std::string fault = PictureFileFault(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (!fault.empty()) return Fail(error, path + ": not a readable picture: " + fault + ".");
  return true;
}

// Decodes the bytes of a picture file read from `path` into `image` (Format_RGB32); false with the
// reason in `error`.
bool DecodePicture(const std::string& path, QByteArray& bytes, std::string& error, QImage& image) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The content decides, not the extension: data sets hold pictures under mismatched names.
  reader.setDecideFormatFromContent(true);
  QImage loaded = reader.read();
  if (loaded.isNull())
    return Fail(error, path + ": not a readable picture (" + reader.errorString().toStdString() + ")");
  image = loaded.convertToFormat(QImage::Format_RGB32);
  error.clear();
  return true;
}

// The pictures LoadShared decoded last, most recent first, each with the file bytes it came from.
struct DecodedPicture {
  QByteArray bytes;
  QImage image;
};
constexpr size_t kKeptPictures = 4;
// A picture larger than this (in pixels) is not kept.
constexpr qsizetype kLargestKeptPicture = qsizetype{1} << 21;
std::array<DecodedPicture, kKeptPictures> kept_pictures;

}  // namespace

bool Surface::Load(const std::string& path) {
  Impl& impl = Internal();
  QByteArray bytes;
  return ReadPictureBytes(path, impl.last_error, bytes) && DecodePicture(path, bytes, impl.last_error, impl.image);
}

bool Surface::LoadShared(const std::string& path) {
  Impl& impl = Internal();
  QByteArray bytes;
  if (!ReadPictureBytes(path, impl.last_error, bytes)) return false;
  for (size_t k = 0; k < kept_pictures.size(); ++k) {
    if (kept_pictures[k].image.isNull() || kept_pictures[k].bytes != bytes) continue;
    std::rotate(kept_pictures.begin(), kept_pictures.begin() + static_cast<ptrdiff_t>(k),
                kept_pictures.begin() + static_cast<ptrdiff_t>(k) + 1);
    impl.image = kept_pictures[0].image;
    impl.last_error.clear();
    return true;
  }
  if (!DecodePicture(path, bytes, impl.last_error, impl.image)) return false;
  if (static_cast<qsizetype>(impl.image.width()) * impl.image.height() <= kLargestKeptPicture) {
    std::rotate(kept_pictures.begin(), kept_pictures.end() - 1, kept_pictures.end());
    kept_pictures[0] = {std::move(bytes), impl.image};
  }
  return true;
}

void Surface::ForgetSharedLoads() { kept_pictures = {}; }

bool Surface::LoadMonochrome(const std::string& path) {
  if (!Load(path)) return false;
  QImage& image = Internal().image;
  image = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly)
              .convertToFormat(QImage::Format_RGB32);
  return true;
}

bool Surface::SaveBmp(const std::string& path) const {
  std::string& error = Internal().last_error;
  const QImage& image = Internal().image;
  if (image.isNull()) return Fail(error, path + ": cannot save an empty picture");
  // An opaque RGB image is written as 24 bits a pixel.
  return SaveAtomically(path, error, [&](QSaveFile& file) { return image.save(&file, "BMP"); });
}

bool Surface::SaveGif(const std::string& path) const {
  std::string& error = Internal().last_error;
  if (Empty()) return Fail(error, path + ": cannot save an empty picture");
  const std::vector<uint8_t> bytes = EncodeGif(*this);
  return SaveAtomically(path, error, [&](QSaveFile& file) {
    return file.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
  });
}

bool Surface::SaveJpg(const std::string& path, int quality) const {
  std::string& error = Internal().last_error;
  const QImage& image = Internal().image;
  if (image.isNull()) return Fail(error, path + ": cannot save an empty picture");
  return SaveAtomically(path, error, [&](QSaveFile& file) {
    QImageWriter writer(&file, "JPG");
    writer.setQuality(std::clamp(quality, 0, 100));
    return writer.write(image);
  });
}
