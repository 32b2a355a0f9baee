#include "platform/forms/internal/text_codec.h"

#include "platform/draw/ansi_text_qt.h"

QString ToQt(const std::string& bytes, bool lines) {
  if (!lines) return QStringFromAnsi(bytes);
  std::string joined;
  joined.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r') {
      joined.push_back('\n');
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      joined.push_back(bytes[i]);
    }
  }
  return QStringFromAnsi(joined);
}

std::string FromQt(const QString& text) { return AnsiFromQString(text); }
