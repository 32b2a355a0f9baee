#pragma once
// The icon list "iconlist.txt": for every cell of the icon sheet the records that use it, then every
// record's big icon, nation of origin and dates. Made from the records in memory in one pass.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "equipeditor/equipment_store.h"
#include "platform/runtime/vb_table.h"

// "\iconlist.txt" below the program folder.
std::string IconListPath();
// The nations a list names: nation k (1..count) is names(k); other numbers have no name.
struct ListedNations {
  int16_t count = 0;                      // nations loaded
  const VbTable<std::string>* names = nullptr;  // their names, entry k for nation k
  // The name of nation k, or "" when k is 0 or not among the loaded nations.
  std::string NameOf(int k) const;
};
// The section-3 line of a record: big icon of at least four digits, ": ", the name slot as stored, the
// origin nation's name and ": " (or "Any Nation :"), then " dates " month/year-last year.
std::string BigIconLine(const StoredRecord& stored, const ListedNations& nations);
// The whole list for cells 0..highest_cell, of records 1 onwards (entry n is record n; record 0, the
// averages record, is left out), every line ended by CR LF. `progress` (when given) hears each cell
// number before its lines are made.
std::string BuildIconList(const std::vector<StoredRecord>& records, long long highest_cell, const ListedNations& nations,
                          const std::function<void(long long cell)>& progress = {});
