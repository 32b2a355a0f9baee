#pragma once
// The purchase list: the equipment a nation may buy at the current date. It is read from the equipment
// lists (.eqs) of the equipment set, which name record numbers class by class; each record named is
// tested for nation, date and class, priced for its age and for captured use, improved by the research
// of the nation buying, and appended as one row. The purchase and upgrade windows, the computer's turns
// and its equipment choice read the rows; whoever builds the list clears it and loads the nation's own
// list first.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// `PurchaseListMode`: whose list LoadPurchaseEquipmentList reads.
namespace PurchaseListMode {
enum : int16_t {
  own = 0,       // the nation's own list, for the nation buying
  allied = 1,    // the list of an allied nation
  captured = 2,  // the list of a nation whose equipment was captured
};
}

// The last column of a purchase-list row: columns 1..30 hold equipment words 1..30, column 31 the
// equipment record number.
inline constexpr int kPurchaseColumnMax = 31;

// (column 0..31, row 0..purchase_count): columns 1..30 of row r are equipment words 1..30 of its record
// as priced and improved (1 class, 22 cost, 23 icon ...), column 31 the record number; column 0 and
// row 0 stay 0, so a chooser that finds nothing reads price and record 0.
extern VbTable<int16_t> purchase_list;
// (row 0..purchase_count): the name each row shows.
extern VbTable<std::string> purchase_names;
// Number of rows of the purchase list; while command_state is 12 it names the battalion offered for
// combining instead (every builder of the list sets it again).
extern int16_t purchase_count;
// (class 0..last_class_index): current_nation's rows of each class once its own list was loaded; a
// class at 0 has no equipment of the nation's own, which opens it to allied equipment.
extern VbTable<int16_t> class_allowance_copy;
// (nation 0..nation_count): 1 when current_nation may buy that nation's equipment as captured.
extern VbTable<int16_t> captured_equipment_nations;
// The debug toggle of free purchases: -1 places a bought unit on any hex its move mode can use, ready
// to move and fire, under a commander of its hex; every side's end of turn switches it off (0).
extern int16_t free_purchase;

// The file name of a nation's list as the equipment editor writes it: the nation's name with every
// character barred from file names (\ / : * ? " < > | and control characters) made "_", and ".eqs".
std::string NationListFileName(const std::string& nation_name);

// Empties the purchase list (row 0 alone, 32 columns) and current_nation's purchase weights.
void ClearPurchaseEquipmentList();
// Appends the rows of one list of `nation` for current_nation to buy from (`PurchaseListMode`); never
// clears. The own list (mode 0) names its tech level in the main window's Label3 and, for
// current_nation, refreshes class_allowance_copy. `year` and `month` are moved by the research lead
// while it reads and are always given back.
void LoadPurchaseEquipmentList(int16_t mode, int16_t nation);
// Appends for the computer the lists of current_nation's allies (when allied purchases are allowed)
// and of the nations whose equipment it has captured.
void AiLoadNationEquipmentLists();
// Rebuilds captured_equipment_nations for current_nation: a nation not allied with it whose home
// objectives it owns all of, or more than half of while its side's units on them are no fewer than
// the hostile ones.
void FlagCapturedEquipmentNations();
