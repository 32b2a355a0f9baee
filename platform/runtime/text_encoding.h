#pragma once
// The game's text is bytes of the Windows-1252 code page; the toolkit speaks UTF-8. Conversions between them.

#include <string>

// Windows-1252 bytes as UTF-8 (the five unused byte values become U+FFFD).
std::string Windows1252ToUtf8(const std::string& bytes);
// UTF-8 as Windows-1252 bytes; a character the code page lacks, or a malformed sequence, becomes "?".
std::string Utf8ToWindows1252(const std::string& text);
