#pragma once
// The fixed-width text listing "mordelix.txt": fields 1 to 30 of every record, one quoted line each, in
// columns after the foreign equipment layout.

#include <cstdint>
#include <string>
#include <vector>

#include "equipeditor/equipment_store.h"

// "\mordelix.txt" below the program folder.
std::string TextListingPath();
// The last `width` characters of a number's signed form (" 7", "-5") with six blanks before it: right-
// aligned, and a number too wide for its column loses its leading characters (1944 in 3 is "944"), so
// every line keeps the foreign layout's columns.
std::string FixedWidthNumber(long long value, int width);
// The listing's first line, without its quotes.
std::string TextListingHeader();
// The line of record n, without its quotes: number, name slot as stored, fields 1 to 22, the combined
// icon number (field 24 x 255 + field 23), fields 25 to 30, each column followed by ":".
std::string TextListingLine(int n, const StoredRecord& stored);
// The whole listing of records 1 onwards (entry n is record n) whose class is `class_filter`, or of all
// of them when it is -1: each line quoted and ended by CR LF.
std::string BuildTextListing(const std::vector<StoredRecord>& records, int class_filter);
