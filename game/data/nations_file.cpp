#include "game/data/nations_file.h"

#include <algorithm>
#include <numeric>

#include "game/data/equipment_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/reference_reader.h"
#include "game/data/save_names.h"
#include "game/data/tables.h"
#include "platform/forms/list_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/paths.h"

NationsFile ReadNationsFile(const std::string& path) {
  ReferenceReader file(path);
  NationsFile nations;
  // A set without nations could open no game: every side is made of them.
  nations.count = static_cast<uint8_t>(file.Number("the number of nations", 1, 255));
  nations.names.assign(nations.count + 1u, std::string());
  nations.tile_ids.assign(nations.count + 1u, 0);
  for (int i = 1; i <= nations.count; ++i) {
    nations.names[static_cast<size_t>(i)] = file.Text();
    // A nation's name names its flag pictures and its lists, and travels in every saved game: the one
    // rule for names that become files, as the order of battle's nation lines and the saved games keep it.
    if (const std::string fault = PlainFileNameFault(nations.names[static_cast<size_t>(i)], "a nation's name"); !fault.empty())
      file.Fail(fault);
    // The row kept is the tile number less one, so the number must leave room below it in 16 bits.
    nations.tile_ids[static_cast<size_t>(i)] = static_cast<int16_t>(file.Number("a tile number", -32767, 32767) - 1);
  }
  return nations;
}

std::vector<int16_t> ReadMedalsFile(const std::string& path, int count) {
  ReferenceReader file(path);
  file.SkipLabel();
  std::vector<int16_t> medals(static_cast<size_t>(count) + 1, 0);
  for (int i = 1; i <= count; ++i) {
    file.SkipLabel();
    medals[static_cast<size_t>(i)] = file.Int16("a medal number");
  }
  return medals;
}

std::string LoadNationsFile(std::string& set) {
  if (set.empty()) set = "default";
  NationsFile nations;
  std::vector<int16_t> medals;
  try {
    // The set's name comes from a scenario or a saved game: it may not lead outside the program folder.
    nations = ReadNationsFile(CheckedGamePath("\\" + set + "\\nations\\nations.txt", "the equipment set"));
    medals = ReadMedalsFile(CheckedGamePath("\\" + set + "\\nations\\medals.txt", "the equipment set"), nations.count);
  } catch (const DataFileError& error) {
    return error.what();
  }
  nation_count = nations.count;
  CreateNationsFileArrays();
  for (int i = 1; i <= nation_count; ++i) {
    NationRecord.name(i) = nations.names[static_cast<size_t>(i)];
    NationRecord.tile_id(i) = nations.tile_ids[static_cast<size_t>(i)];
    NationRecord.medal_value(i) = medals[static_cast<size_t>(i)];
  }
  OrderNationsByName();
  LoadNationFlags();
  LoadEquipmentIcons();
  LoadGenericEquipmentIds();
  WarnIfEquipmentFilesDamaged();
  return {};
}

void OrderNationsByName() {
  std::vector<int16_t> order(nation_count);
  std::iota(order.begin(), order.end(), int16_t{1});
  std::stable_sort(order.begin(), order.end(),
                   [](int16_t a, int16_t b) { return NationRecord.name(a) < NationRecord.name(b); });
  NationRecord.display_order.Redim(nation_count);
  for (int i = 1; i <= nation_count; ++i) NationRecord.display_order(i) = order[static_cast<size_t>(i - 1)];
}

std::vector<int16_t> FillNationList(ListBox& list) {
  list.Clear();
  std::vector<int16_t> rows;
  for (int i = 1; i <= nation_count && i <= NationRecord.display_order.Upper(); ++i) {
    const int n = NationRecord.display_order(i);
    if (n < 1 || n > nation_count || n > NationRecord.side.Upper() || NationRecord.side(n) == 0) continue;
    rows.push_back(static_cast<int16_t>(n));
    const int side = NationRecord.side(n);
    const std::string side_name = side <= SideRecord.name.Upper() ? SideRecord.name(side) : std::string();
    const std::string& name = NationRecord.name(n);
    list.AddItem(name == side_name ? name : name + " (" + side_name + ")");
  }
  list.Refresh();
  return rows;
}

int16_t NationOfRow(const std::vector<int16_t>& rows, int row) {
  return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)] : int16_t{0};
}
