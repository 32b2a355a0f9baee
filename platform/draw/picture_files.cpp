// Loading pictures into surfaces and saving surfaces as picture files.

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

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

bool Surface::Load(const std::string& path) {
  Impl& impl = Internal();
  const QString name = QString::fromStdString(path);
  if (!QFile::exists(name)) return Fail(impl.last_error, path + " not found.");
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly))
    return Fail(impl.last_error, path + ": not a readable picture (" + file.errorString().toStdString() + ")");
  QByteArray bytes = file.readAll();
  // The header is checked before the decoder sees it: a decoder makes a picture of whatever size the
  // header claims and leaves black what the file does not hold.
  const std::string fault = PictureFileFault(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (!fault.empty()) return Fail(impl.last_error, path + ": not a readable picture: " + fault + ".");
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The content decides, not the extension: data sets hold pictures under mismatched names.
  reader.setDecideFormatFromContent(true);
  QImage loaded = reader.read();
  if (loaded.isNull()) {
    return Fail(impl.last_error,
                path + ": not a readable picture (" + reader.errorString().toStdString() + ")");
  }
  impl.image = loaded.convertToFormat(QImage::Format_RGB32);
  impl.last_error.clear();
  return true;
}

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
