/*
 * Holds the arithmetic and wording behind the purchase window. Prices pass from the age factor to
 * the rounded unit price and the total, which is then weighed against the nation's points. The
 * text functions read weapon tables, equipment words and the engineer tests, and a row or word
 * outside a table counts as 0. No function here changes game data, so calls may come in whatever
 * order suits the window.
 */
#include "game/purchase/purchase_rules.h"

#include <algorithm>

#include "game/data/reference_files.h"
#include "game/purchase/engineer_abilities.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kInfantryClass = 0;
// weapons_table columns.
constexpr int kCalibreColumn = 2;
constexpr int kBarrelColumn = 3;
constexpr int kMountColumn = 4;
// The largest calibre still called a machine gun, and the heavy machine gun's.
constexpr int kLargestMachineGun = 12;
constexpr int kHeavyMachineGun = 13;

int WeaponWord(int column, int row) {
  if (weapons_table.Dimensions() != 2 || row < 0 || row > weapons_table.Upper(2) || column > weapons_table.Upper(1)) return 0;
  return weapons_table(column, row);
}

int RecordWord(const VbTable<int16_t>& record, int word) {
  return record.Dimensions() == 1 && word >= 0 && word <= record.Upper() ? record(word) : 0;
}

}  // namespace

// Released in November and bought the next February, equipment is (2 - 11) + 12 = 3 months old and
// gets 1.9 - 0.3 = 1.6. From ten months on it stays at 0.9; a release still ahead stays at 1.9.
double ReleaseFactor(int clss, int month, int year, int rel_month, int rel_year) {
  if (clss == kInfantryClass) return 1.0;
  const int age = (month - rel_month) + 12 * (year - rel_year);
  return std::clamp(1.9 - age / 10.0, 0.9, 1.9);
}

int32_t AgedPrice(int base_cost, double factor) { return ClampToInt32(RoundHalfEven(base_cost * factor)); }

std::string ArmamentText(int row) {
  const int calibre = WeaponWord(kCalibreColumn, row);
  if (calibre <= 0) return "";
  std::string text = calibre <= kLargestMachineGun ? "MG" : calibre == kHeavyMachineGun ? "HMG" : PlainWhole(calibre);
  switch (WeaponWord(kBarrelColumn, row)) {
    case -1: text += "*"; break;
    case 1: text += "L"; break;
    case 2: text += "LL"; break;
    default: break;
  }
  switch (WeaponWord(kMountColumn, row)) {
    case 1: text += " Fast Turret"; break;
    case 2: text += " Slow Turret"; break;
    case 3: text += " Non-Turreted"; break;
    default: break;
  }
  return text;
}

std::string MachineGunText(const VbTable<int16_t>& record) {
  static const char* const kTags[] = {"BMG:", " HRMG:", " CMG:", " TRMG:", " AAMG:"};
  std::string text = "MG's: ";
  for (int i = 0; i < 5; ++i) {
    const int power = RecordWord(record, 60 + i);
    if (power > 0) text += kTags[i] + Str(power);
  }
  return text;
}

std::string EngineerAbilitiesText(int16_t u) {
  std::string text;
  auto add = [&text](const char* ability) {
    if (!text.empty()) text += "/";
    text += ability;
  };
  if (IsConstructionEngineer(u) != 0) add("Const");
  if (IsCombatEngineer(u) != 0) add("Combat Eng");
  if (HasAssaultBoats(u) != 0) add("Bridging Eng");
  return text;
}

int DefaultStrength(int size, int clss) {
  switch (size) {
    case UnitSize::squad: return clss == kInfantryClass ? 2 : 1;
    case UnitSize::platoon: return clss == kInfantryClass ? 6 : clss <= 2 ? 5 : 4;
    default: return 10;
  }
}

std::string MiddleSizeCaption(int clss) { return clss >= 3 && clss <= 6 ? "Battery (1-8)" : "Platoon (3-9)"; }

// The number is compared before rounding, so "20.4" becomes "20". An empty text counts as 0 and is
// left alone, which lets a person clear the box while typing.
std::string HeldStrengthText(const std::string& text) {
  const double typed = Val(text);
  if (typed < 0) return "1";
  if (typed > kMostPurchaseStrength) return std::to_string(kMostPurchaseStrength);
  return text;
}

int64_t PurchaseTotal(int strength, int unit_price, int transport_price) {
  return static_cast<int64_t>(strength) * (static_cast<int64_t>(unit_price) + transport_price);
}

// Neither sum covers the other: at factor 0.9, ten factors of price 100 show 900 but charge 1000,
// so 950 points are refused.
bool PurchaseApproved(int64_t total, int64_t charge, int64_t points, bool free) {
  return free || (total <= points && charge <= points);
}
