#include "game/purchase/purchase_lists.h"

#include <algorithm>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/purchase_weights.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/equipment_lists.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/turns/game_date.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"

VbTable<int16_t> purchase_list(kPurchaseColumnMax, 0);
VbTable<std::string> purchase_names(0);
int16_t purchase_count = 0;
VbTable<int16_t> class_allowance_copy;
VbTable<int16_t> captured_equipment_nations;
int16_t free_purchase = 0;

namespace {

// Equipment words the list reads.
namespace Word {
enum : int {
  clss = 1,
  cost = 22,
  surface_or_air = 15,
  max_fuel = 18,
  rel_month = 27,
  rel_year = 28,
  last_year = 29,
  deck_capacity = 41,
  n1 = 44,
  n2 = 45,
};
}
// The list reads the first 46 words of a record (its nations are the last of them).
constexpr int kListedWordMax = 45;
constexpr int kRecordBytes = EquipmentRecord::kByteSize;
constexpr int kNameBytes = 20;
constexpr int kCarrierClass = 14;
// The research slots of the improvable columns: cost and maximum fuel have rules of their own.
constexpr int kCostSlot = 13;
constexpr int kFuelSlot = 14;
constexpr int kMostFuelSteps = 5;

int ResearchSlot(int column) {
  switch (column) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    case 6: return 5;
    case 7: return 6;
    case 8: return 7;
    case 10: return 8;
    case 12: return 9;
    case 13: return 10;
    case 14: return 11;
    case 17: return 12;
    case 22: return kCostSlot;
    case 18: return kFuelSlot;
    default: return 0;
  }
}

// A value of a table that may be smaller than the numbers that index it: 0 outside.
int16_t At(const VbTable<int16_t>& table, int i) { return i >= 0 && i <= table.Upper(1) ? table(i) : int16_t{0}; }
int16_t At(const VbTable<int16_t>& table, int i, int j) {
  return i >= 0 && j >= 0 && i <= table.Upper(1) && j <= table.Upper(2) ? table(i, j) : int16_t{0};
}
int16_t At(const VbTable<int16_t>& table, int i, int j, int k) {
  return i >= 0 && j >= 0 && k >= 0 && i <= table.Upper(1) && j <= table.Upper(2) && k <= table.Upper(3)
             ? table(i, j, k)
             : int16_t{0};
}
int Matrix(const VbTable<uint8_t>& matrix, int a, int b) {
  return a >= 0 && b >= 0 && a <= matrix.Upper(1) && b <= matrix.Upper(2) ? matrix(a, b) : 0;
}
int SideOf(int nation) { return nation >= 0 && nation <= NationRecord.side.Upper() ? NationRecord.side(nation) : 0; }
std::string NameOf(int nation) {
  return nation >= 0 && nation <= NationRecord.name.Upper() ? NationRecord.name(nation) : std::string();
}

// Gives `year` and `month` back on every way out of a list's reading.
class DateKeeper {
 public:
  DateKeeper() : year_(year), month_(month) {}
  ~DateKeeper() {
    year = year_;
    month = month_;
  }
  DateKeeper(const DateKeeper&) = delete;
  DateKeeper& operator=(const DateKeeper&) = delete;

 private:
  int16_t year_;
  int16_t month_;
};

// value x tenths / 10, rounded half to even, held to the 16-bit columns.
int16_t ScaleByTenths(long long value, long long tenths) {
  const long long scaled = value * tenths;
  long long whole = scaled / 10, rest = scaled % 10;
  if (rest < 0) {
    rest += 10;
    --whole;
  }
  if (rest > 5 || (rest == 5 && whole % 2 != 0)) ++whole;
  return ClampToInt16(whole);
}

// The equipment file and its names file of the set, read whole once for a list.
class EquipmentSetFiles {
 public:
  EquipmentSetFiles() {
    records_ = ReadIfPresent(EquipmentFilePath());
    names_ = ReadIfPresent(EquipmentNamesPath());
  }
  // True when record n lies whole in the equipment file and its name in the names file.
  bool Holds(int n) const {
    return n >= 0 && (static_cast<size_t>(n) + 1) * kRecordBytes <= records_.size() &&
           (static_cast<size_t>(n) + 1) * kNameBytes <= names_.size();
  }
  // Loads words 0..45 of record n into `equipment_record` and its name into `equipment_name`.
  void Load(int n) const {
    equipment_record.Redim(kListedWordMax);
    const size_t base = static_cast<size_t>(n) * kRecordBytes;
    for (int w = 0; w <= kListedWordMax; ++w) {
      const size_t at = base + 2 * static_cast<size_t>(w);
      equipment_record(w) = static_cast<int16_t>(static_cast<uint8_t>(records_[at]) |
                                                 static_cast<uint8_t>(records_[at + 1]) << 8);
    }
    equipment_name = names_.substr(static_cast<size_t>(n) * kNameBytes, kNameBytes);
  }

 private:
  static std::string ReadIfPresent(const std::string& path) {
    if (path.empty() || !FileExists(path)) return std::string();
    try {
      return ReadWholeFile(path);
    } catch (const DataFileError&) {
      return std::string();  // a file that cannot be read offers nothing, as a missing one
    }
  }
  std::string records_;
  std::string names_;
};

// The main window's phase caption, when the window is open.
void ShowListCaption(const std::string& caption) {
  if (Form1.Loaded()) Form1->Label3->SetCaption(caption);
}

// The list file of `nation` and its tech level t (step 5): a tech-level file for t 0..4 when it
// exists, else the nation's own list, else "basic.eqs". "" when the set's folder cannot be named.
std::string ChooseListFile(int mode, int nation, int& t) {
  if (t <= 4) {
    const std::string digits = "0" + std::to_string(t);
    if (mode == PurchaseListMode::own) ShowListCaption(t == 0 ? "Tech Level 0" : "Tech Level " + digits);
    const std::string path = EquipmentSetPath("\\equipment\\basic" + digits + ".eqs");
    if (!path.empty() && FileExists(path)) return path;
    t = 6;
  }
  if (mode == PurchaseListMode::own) ShowListCaption("Tech Level 6");
  const std::string own = EquipmentSetPath("\\equipment\\" + NationListFileName(NameOf(nation)));
  if (!own.empty() && FileExists(own)) return own;
  return EquipmentSetPath("\\equipment\\basic.eqs");
}

// What every record of one list is judged by.
struct ListRules {
  int mode = 0;
  int nation = 0;
  int release_year = 0;  // Y: the year the release dates are compared with
  int fixed_ally = 0;    // a nation not in play that the side's name makes an ally for this list
};

// The nation, date and class tests of record n, read into `equipment_record`; a record that passes
// the nation and date tests is priced on the way.
bool Accepts(const ListRules& rules, int n) {
  const int n1 = equipment_record(Word::n1);
  const bool nation_ok = n1 == equipment_record(Word::n2) || Matrix(alliance_matrix, current_nation, n1) == 1 ||
                         (rules.fixed_ally != 0 && n1 == rules.fixed_ally) || At(captured_equipment_nations, n1) == 1;
  if (!nation_ok) return false;
  const int rel_year = equipment_record(Word::rel_year), rel_month = equipment_record(Word::rel_month);
  const bool date_ok = year <= equipment_record(Word::last_year) &&
                       (rules.release_year > rel_year || (rules.release_year == rel_year && month >= rel_month));
  if (!date_ok) return false;
  const int clss = equipment_record(Word::clss);
  if (Prestige_Production >= 1 && clss != 0) {
    int16_t& cost = equipment_record(Word::cost);
    if (rules.mode == PurchaseListMode::captured) cost = ScaleByTenths(cost, 15);
    if (year - rel_year >= 0) {
      const int age = (year - rel_year) * 12 + (month - rel_month);
      // New equipment costs 1.9 times its price, 0.1 less each month, down to 0.9 times.
      if (age >= 0) cost = ScaleByTenths(cost, std::max(9, 19 - age));
    }
  }
  if (rules.mode == PurchaseListMode::own) return true;
  const bool foreign_class = (clss >= 1 && clss <= 6) || (clss >= 8 && clss <= 13) || clss == 15 || clss == 16;
  if (!foreign_class) return false;
  if (!(Allied_Equipment_Purchase == 2 || (Allied_Equipment_Purchase == 1 && At(class_allowance_copy, clss) == 0)))
    return false;
  // A foreign list never adds what the list already offers.
  for (int r = 1; r <= purchase_count; ++r)
    if (purchase_list(kPurchaseColumnMax, r) == n) return false;
  return true;
}

// Appends record n, read into `equipment_record` and priced, as the next row, improved by the
// research of current_nation. Columns are computed wide and held to 16 bits.
void AppendRow(int n) {
  // The rows are counted in 16 bits: lists that together offer more end where the table does.
  if (purchase_count >= kMostListedEquipment) return;
  const int clss = equipment_record(Word::clss);
  if (current_nation >= 0 && current_nation <= purchase_weights.Upper(1) && clss >= 0 && clss <= purchase_weights.Upper(2))
    purchase_weights(current_nation, clss) = ClampToInt16(purchase_weights(current_nation, clss) + 1);
  const int r = purchase_count + 1;
  purchase_list.RedimPreserve(kPurchaseColumnMax, r);
  purchase_names.RedimPreserve(r);
  purchase_count = static_cast<int16_t>(r);
  purchase_names(r) = equipment_name;
  long long research_total = 0;
  for (int f = 1; f <= 30; ++f) {
    long long column = equipment_record(f);
    const int points = At(NationRecord.rd_points, current_nation, clss, f);
    if (points > 0) {
      research_total += points;
      const int slot = ResearchSlot(f);
      const int step_points = slot > 0 ? At(research_table, clss, slot) : 0;
      if (step_points > 0) {
        const long long steps = std::max(1, points / step_points);
        if (slot == kCostSlot) {
          // Research never takes more than half the price off.
          column -= std::min(steps, std::max(0LL, column / 2));
        } else if (slot == kFuelSlot) {
          // Nor adds more than half the fuel.
          column += ScaleByTenths(column, std::min<long long>(steps, kMostFuelSteps));
        } else {
          column += steps;
        }
      }
    }
    purchase_list(f, r) = ClampToInt16(column);
  }
  if (purchase_list(Word::clss, r) == kCarrierClass) purchase_list(10, r) = equipment_record(Word::deck_capacity);
  if (research_total >= 1) {
    std::string name = equipment_name;
    purchase_names(r) = TrimTrailingNullsAndSpaces(name) + " Mk-" + std::to_string(research_total);
  }
  purchase_list(kPurchaseColumnMax, r) = static_cast<int16_t>(n);
}

// The nation that a side named "Allies" or "Axis" counts as allied while it is not in play: a nation
// the set has and no side plays; 0 for none.
int FixedAlly() {
  const int side = SideOf(current_nation);
  const std::string side_name = side >= 0 && side <= SideRecord.name.Upper() ? SideRecord.name(side) : std::string();
  const int fixed = side_name == "Allies" ? 23 : side_name == "Axis" ? 8 : 0;
  return fixed != 0 && fixed <= nation_count && SideOf(fixed) == 0 ? fixed : 0;
}

}  // namespace

std::string NationListFileName(const std::string& nation_name) {
  std::string name = nation_name;
  for (char& c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || std::string("\\/:*?\"<>|").find(c) != std::string::npos) c = '_';
  }
  return name + ".eqs";
}

void ClearPurchaseEquipmentList() {
  purchase_count = 0;
  for (int c = 0; c <= last_class_index; ++c)
    if (current_nation >= 0 && current_nation <= purchase_weights.Upper(1) && c <= purchase_weights.Upper(2))
      purchase_weights(current_nation, c) = 0;
  purchase_list.Redim(kPurchaseColumnMax, 0);
  purchase_names.Redim(0);
}

void FlagCapturedEquipmentNations() {
  captured_equipment_nations.Redim(nation_count);
  const int me = current_nation;
  // One pass over the objectives gathers each home nation's count, the count of those current_nation
  // owns, and the own-side and hostile units standing on them.
  std::vector<int> home(nation_count + 1u), mine(nation_count + 1u), friendly(nation_count + 1u), hostile(nation_count + 1u);
  for (int a = 1; a <= objective_count && a <= objectives.Upper(1); ++a) {
    const int i = objectives(a, ObjectiveField::home_nation);
    if (i < 1 || i > nation_count) continue;
    ++home[static_cast<size_t>(i)];
    if (objectives(a, ObjectiveField::owner) == me) ++mine[static_cast<size_t>(i)];
    const int x = objectives(a, ObjectiveField::x), y = objectives(a, ObjectiveField::y);
    if (x < 0 || y < 0 || x > ground_stack.Upper(1) || y > ground_stack.Upper(2)) continue;
    AnyUnitInChain(ground_stack(x, y), [&](int u) {
      const int nation = unit_table(u, UnitField::nation);
      if (Matrix(war_matrix, me, nation) == 1) ++hostile[static_cast<size_t>(i)];
      if (SideOf(nation) == SideOf(me)) ++friendly[static_cast<size_t>(i)];
      return false;
    });
  }
  for (int i = 1; i <= nation_count; ++i) {
    if (i == me || Matrix(alliance_matrix, me, i) != 0) continue;
    const size_t k = static_cast<size_t>(i);
    const int j = home[k];
    if (j >= 1 && (mine[k] == j || (mine[k] > j / 2.0 && friendly[k] >= hostile[k]))) captured_equipment_nations(i) = 1;
  }
}

void LoadPurchaseEquipmentList(int16_t mode, int16_t nation) {
  FlagCapturedEquipmentNations();
  const DateKeeper keep_date;
  const int level = nation >= 0 && nation <= NationRecord.rd_level.Upper() ? NationRecord.rd_level(nation) : 0;
  if (mode != PurchaseListMode::captured && level > 0) {
    // Research shows equipment before its time: so many months ahead.
    const long long months = RoundHalfEven(level * turn_length) / 30;
    const long long moved = std::max(0LL, month - 1 + months);
    month = static_cast<int16_t>(moved % 12 + 1);
    year = ClampToInt16(year + moved / 12);
  }
  ListRules rules;
  rules.mode = mode;
  rules.nation = nation;
  rules.release_year = year;
  if (nation != current_nation) {
    if (mode == PurchaseListMode::allied && SideOf(nation) != SideOf(current_nation)) rules.release_year -= 1;
    if (mode == PurchaseListMode::captured) rules.release_year -= 2;
  }
  if (year > year_cap) year = year_cap;

  int tech = 5;
  if (Prestige_Production == 2) {
    tech = 0;
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::nation) == nation && unit_table(u, UnitField::clss) == 19) ++tech;
  }
  const std::string path = ChooseListFile(mode, nation, tech);
  const bool own_of_current = mode == PurchaseListMode::own && nation == current_nation;
  if (mode != PurchaseListMode::own && tech < 3) return;

  if (!path.empty() && FileExists(path)) {
    std::vector<EquipmentListClass> classes;
    try {
      classes = ReadEquipmentListFile(path);
    } catch (const DataFileError& error) {
      MsgBox(error.what(), vbOKOnly);
    }
    if (Form1.Loaded()) Form1->Label3->Refresh();
    rules.fixed_ally = FixedAlly();
    const EquipmentSetFiles files;
    const std::string suffix = " (" + NameOf(nation).substr(0, 2) + ")";
    for (const EquipmentListClass& listed : classes)
      for (const int16_t n : listed.numbers) {
        // A number that names no record of the set offers nothing.
        if (!files.Holds(n)) continue;
        files.Load(n);
        if (mode != PurchaseListMode::own) {
          std::string name = equipment_name;
          equipment_name = TrimTrailingNullsAndSpaces(name) + suffix;
        }
        if (equipment_record(Word::surface_or_air) == 1)
          equipment_record(Word::max_fuel) = static_cast<int16_t>(equipment_record(Word::max_fuel) / (hex_scale == 0 ? 1 : hex_scale));
        if (Accepts(rules, n)) AppendRow(n);
      }
  }
  if (own_of_current) {
    class_allowance_copy.Redim(last_class_index);
    for (int c = 0; c <= last_class_index; ++c)
      class_allowance_copy(c) = At(purchase_weights, current_nation, c);
  }
}

void AiLoadNationEquipmentLists() {
  const int16_t kept_year = year;
  FlagCapturedEquipmentNations();
  if (Allied_Equipment_Purchase > 0) {
    for (int i = 1; i <= nation_count; ++i) {
      if (i == current_nation || Matrix(alliance_matrix, i, current_nation) != 1) continue;
      const std::string path = EquipmentSetPath("\\equipment\\" + NationListFileName(NameOf(i)));
      if (!path.empty() && FileExists(path)) LoadPurchaseEquipmentList(PurchaseListMode::allied, static_cast<int16_t>(i));
    }
  }
  for (int i = 1; i <= nation_count; ++i)
    if (captured_equipment_nations(i) == 1) LoadPurchaseEquipmentList(PurchaseListMode::captured, static_cast<int16_t>(i));
  year = kept_year;
}
