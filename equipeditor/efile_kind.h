#pragma once
// What a file given to the editor as an equipment file (e-file) is, judged by its name and its first
// bytes before it is opened: the store reads records from it and writes names beside it, so a picture,
// a text or another set's equipment file must be turned away while it is still untouched.

#include <string>

// Why the file at `path` is not an e-file, in words fit to follow its path in a message ("a picture
// (BMP), not an equipment file"); empty when it may be one. By content, when the file exists: a picture
// (a BMP by its headers, whatever its length; a GIF, JPEG or PNG of a length that is also whole records,
// only when more than its head is a picture's: PictureKindOf), a foreign set's equipment file (its
// 16-bit head counts its units, and it is 2 + 50 bytes a unit long, whatever that count; of a length
// that is also whole records, only when its units' names read as text), a converted foreign text (its
// head 0xBF 0x01, then 80 bytes a unit), a text (no NUL and no control byte but tab and line ends). By
// name, for a file that passes: a name that does not end in ".eqp" (in any case), the kind File Open
// lists for e-files.
std::string NotAnEquipmentFile(const std::string& path);
