/*
 * Converts text between Windows-1252 bytes and QString, with UTF-8 as the step between.
 */
#include "platform/forms/internal/text_codec.h"

#include "platform/runtime/text_encoding.h"

QString ToQt(const std::string& bytes, bool lines) {
  if (!lines) return QString::fromStdString(Windows1252ToUtf8(bytes));
  std::string joined;
  joined.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A CR LF pair gives one break, so "a\r\nb\rc" becomes "a\nb\nc"; a lone LF passes unchanged.
    if (bytes[i] == '\r') {
      joined.push_back('\n');
      if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      joined.push_back(bytes[i]);
    }
  }
  return QString::fromStdString(Windows1252ToUtf8(joined));
}

std::string FromQt(const QString& text) { return Utf8ToWindows1252(text.toStdString()); }
