#include "equipeditor/efile_kind.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "equipeditor/equipment_record.h"
#include "equipeditor/foreign_text_import.h"
#include "equipeditor/picture_kind.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace {

// Bytes of the head that both foreign layouts begin with.
constexpr int64_t kHeadBytes = 2;
// Bytes of one unit of a foreign set's equipment file: a 20-character name and 30 one-byte values.
constexpr int64_t kForeignUnitBytes = kNameLength + 30;
// Bytes looked at to tell a text: enough for any text's first lines, little for a long file.
constexpr int64_t kSampleBytes = 4096;

bool StartsWith(const std::string& bytes, const std::string& head) { return bytes.compare(0, head.size(), head) == 0; }

// A text holds no NUL and no control byte other than tab, line feed and carriage return; the records of
// an e-file hold NULs in every one of them (the high bytes of small numbers).
bool IsText(const std::string& sample) {
  return !sample.empty() && std::all_of(sample.begin(), sample.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
  });
}

std::string Units(int64_t count) { return PlainNumber(count) + (count == 1 ? " unit" : " units"); }

// Whether the 20-byte names of the `units` units of a foreign set's equipment file, in `bytes`, read as
// text: each is characters (none below a blank) padded with NULs or blanks, and one at least holds a
// character. The same bytes of an e-file are its 16-bit fields, whose small numbers put NULs and
// control bytes among them, so a name of a few letters is read where an e-file holds its values.
bool ForeignNamesAreText(const std::string& bytes, int64_t units) {
  bool any = false;
  for (int64_t k = 0; k < units; ++k) {
    const std::string name = bytes.substr(static_cast<size_t>(kHeadBytes + kForeignUnitBytes * k), kNameLength);
    const size_t end = name.find_last_not_of(std::string("\0 ", 2));
    if (end == std::string::npos) continue;
    if (std::any_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(end) + 1,
                    [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
      return false;
    any = true;
  }
  return any;
}

std::string ByContent(BinaryFile& file, int64_t length, const std::string& sample) {
  const std::string not_ours = ", not an equipment file of " + PlainNumber(EquipmentRecord::kByteSize) + "-byte records";
  // A file of whole records may be an e-file whose first field holds a picture's or a foreign file's
  // head; it is judged by more than that head, so an e-file opens whatever its first field holds.
  const bool whole_records = length % EquipmentRecord::kByteSize == 0;
  if (const std::string picture = PictureKindOf(file, length, whole_records); !picture.empty())
    return "a picture (" + picture + ")" + not_ours;
  if (length >= kHeadBytes) {
    const auto low = static_cast<unsigned char>(sample[0]), high = static_cast<unsigned char>(sample[1]);
    const int64_t head = low + 256 * high;
    // One length in 25 of whole records is also the length of a foreign file whose head is the first
    // record's field 0 (one record with 3 there, 26 records with 79); such a file is judged by its names.
    if (length == kHeadBytes + kForeignUnitBytes * head &&
        (!whole_records || ForeignNamesAreText(file.GetBytes(1, length), head)))
      return "a foreign equipment file of " + Units(head) + " (a 2-byte head counting them, then a name and 30 "
             "one-byte values a unit)" + not_ours;
    if (StartsWith(sample, std::string(kForeignEquipmentHeader, kHeadBytes)) &&
        (length - kHeadBytes) % kForeignEquipmentUnitSize == 0)
      return "a converted foreign text of " + Units((length - kHeadBytes) / kForeignEquipmentUnitSize) +
             " (the head 0xBF 0x01, then a name and 30 values of 16 bits a unit)" + not_ours;
  }
  if (IsText(sample)) return "a text" + not_ours;
  return "";
}

// The file name's extension after its last dot, lower case; empty when the name has none.
std::string Extension(const std::string& path) {
  const size_t separator = path.find_last_of("/\\");
  const std::string name = separator == std::string::npos ? path : path.substr(separator + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : LCase(name.substr(dot + 1));
}

std::string ByName(const std::string& path) {
  const std::string extension = Extension(path);
  if (extension == "eqp") return "";
  if (extension.empty()) return "a name without the .eqp ending of an equipment file";
  return "the name of a ." + extension + " file, not of an equipment file (.eqp)";
}

}  // namespace

std::string NotAnEquipmentFile(const std::string& path) {
  if (FileExists(path)) {
    BinaryFile file(path);
    const int64_t length = file.Length();
    if (length > 0) {
      const std::string sample = file.GetBytes(1, std::min(length, kSampleBytes));
      if (std::string what = ByContent(file, length, sample); !what.empty()) return what;
    }
  }
  return ByName(path);
}
