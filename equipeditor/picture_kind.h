#pragma once
// Whether a file handed to the equipment editor is a picture (BMP, GIF, JPEG, PNG). A picture's head is a
// few bytes that the first fields of an e-file record may hold as well (19778 in field 0 is "BM"), so a
// bitmap, and any picture whose length is also whole records, is taken for one only where what follows
// the head is a picture's too.

#include <cstdint>
#include <string>

class BinaryFile;

// The kind of picture `file` (of `length` bytes) is: "BMP", "GIF", "JPEG" or "PNG"; "" for none. A BMP by
// its headers at any length (the sizes of its info header, one plane, a bitmap's bit count, its pixels
// starting past the headers inside the file, or 0 for that start), whatever its size field says; the
// others by their heads alone, unless `whole_records`; then also: a PNG's whole signature is followed by
// its 13-byte header chunk, a GIF's blocks run whole through its first image, a JPEG's segments run whole
// past a frame header to the start of its scan.
std::string PictureKindOf(BinaryFile& file, int64_t length, bool whole_records);
