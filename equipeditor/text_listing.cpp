#include "equipeditor/text_listing.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {
// The text of one listed line as the file holds it.
std::string QuotedLine(const std::string& text) { return "\"" + text + "\"\r\n"; }
}  // namespace

std::string TextListingPath() { return GamePath("\\mordelix.txt"); }

std::string FixedWidthNumber(long long value, int width) {
  // Every column keeps its width, so the columns of all lines stand one under another.
  return LastCharacters("      " + Str(value), width);
}

std::string TextListingHeader() {
  return " rec: name                :clss:sa: ha: aa: na: gd: ad: cd: tt:bmb: x1:ini: wr:rcn:s/a:mvm:mva:mfl:mxa:"
         " x2: x3:cst:img1:img2: x5: rm: ry: ly:pass:";
}

std::string TextListingLine(int n, const StoredRecord& stored) {
  std::string line = FixedWidthNumber(n, 5) + ":" + stored.name + ":";
  const EquipmentRecord& record = stored.record;
  for (int k = 1; k <= 22; ++k) line += FixedWidthNumber(record.Field(k), 3) + ":";
  // Computed wide: 24 x 255 + 23 is beyond 16 bits.
  line += FixedWidthNumber(static_cast<long long>(record.spare) * 255 + record.img1, 5) + ":";
  for (int k = 25; k <= 30; ++k) line += FixedWidthNumber(record.Field(k), 3) + ":";
  return line;
}

std::string BuildTextListing(const std::vector<StoredRecord>& records, int class_filter) {
  std::string text = QuotedLine(TextListingHeader());
  for (size_t n = 1; n < records.size(); ++n) {
    if (class_filter != -1 && records[n].record.class_ != class_filter) continue;
    text += QuotedLine(TextListingLine(static_cast<int>(n), records[n]));
  }
  return text;
}
