/*
 * Composes the icon list as text and leaves saving it to the caller. BuildIconList first sorts
 * record numbers into one bucket per cell by img1, then writes the cell sections from the buckets
 * and the big icon lines straight from the records. Both sections take their nation names from
 * ListedNations.
 */
#include "equipeditor/icon_list.h"

#include <algorithm>

#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {
constexpr const char* kLineEnd = "\r\n";
}  // namespace

std::string IconListPath() { return GamePath("\\iconlist.txt"); }

std::string ListedNations::NameOf(int k) const {
  // Checked against the count and the table's upper index, so a count larger than the table cannot
  // index past its end.
  if (names == nullptr || k < 1 || k > count || k > names->Upper()) return {};
  return (*names)(k);
}

std::string BigIconLine(const StoredRecord& stored, const ListedNations& nations) {
  const EquipmentRecord& record = stored.record;
  const std::string origin = nations.NameOf(record.N2);
  return Format(record.BigIcon, "0000") + ": " + stored.name + (origin.empty() ? "Any Nation :" : origin + ": ") +
         " dates " + PlainNumber(record.rel_Month) + "/" + PlainNumber(record.rel_Year) + "-" +
         PlainNumber(record.last_Year);
}

std::string BuildIconList(const std::vector<StoredRecord>& records, long long highest_cell, const ListedNations& nations,
                          const std::function<void(long long cell)>& progress) {
  // The records of each cell, in record order: one pass over the records instead of one per cell.
  std::vector<std::vector<size_t>> users(static_cast<size_t>(std::max<long long>(highest_cell + 1, 0)));
  for (size_t n = 1; n < records.size(); ++n) {
    const int cell = records[n].record.img1;
    // A record whose img1 lies off the sheet is listed under no cell but still gets its big icon
    // line. With highest_cell -1 there are no buckets, and this test turns every record away.
    if (cell >= 0 && cell <= highest_cell) users[static_cast<size_t>(cell)].push_back(n);
  }
  std::string text;
  for (long long cell = 0; cell <= highest_cell; ++cell) {
    if (progress) progress(cell);
    text += "Units using icon #" + Str(cell) + kLineEnd;
    for (const size_t n : users[static_cast<size_t>(cell)]) {
      text += records[n].name + nations.NameOf(records[n].record.N1) + kLineEnd;
    }
  }
  text += std::string("Big Icons") + kLineEnd;
  for (size_t n = 1; n < records.size(); ++n) text += BigIconLine(records[n], nations) + kLineEnd;
  return text;
}
