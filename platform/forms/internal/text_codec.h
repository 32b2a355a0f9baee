#pragma once
// Conversion between the game's Windows-1252 byte strings and the toolkit's text (layer-internal).

#include <QString>

#include <string>

// The toolkit text of Windows-1252 bytes; CR LF and CR alone become line breaks when `lines` is set.
QString ToQt(const std::string& bytes, bool lines = false);
// The Windows-1252 bytes of a toolkit text; characters outside the code page become '?'.
std::string FromQt(const QString& text);
