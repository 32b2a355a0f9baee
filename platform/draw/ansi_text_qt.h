#pragma once
// Text as the data files hold it (Windows-1252 bytes) turned into the toolkit's strings and back.

#include <QString>

#include <string>

// The toolkit string of a Windows-1252 text.
QString QStringFromAnsi(const std::string& text);
// The Windows-1252 bytes of a toolkit string; characters the code page lacks become '?'.
std::string AnsiFromQString(const QString& text);
