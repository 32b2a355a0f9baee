#pragma once
// Whether a file handed to the equipment editor is a picture (BMP, GIF, JPEG, PNG). A picture's head is a
// few bytes that the first fields of an e-file record may hold as well (19778 in field 0 is "BM"), so a
// file whose length is also whole records is taken for a picture only where what follows the head is a
// picture's too.

#include <cstdint>
#include <string>

class BinaryFile;

// The kind of picture `file` (of `length` bytes) is: "BMP", "GIF", "JPEG" or "PNG"; "" for none. By its
// head alone, unless `whole_records`; then also: a BMP's size field is the file's length and its header
// sizes are sound, a PNG's whole signature is followed by its 13-byte header chunk, a GIF's blocks run
// whole through its first image, a JPEG's segments run whole past a frame header to the start of its scan.
std::string PictureKindOf(BinaryFile& file, int64_t length, bool whole_records);
