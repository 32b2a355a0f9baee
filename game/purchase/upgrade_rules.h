#pragma once
// The rules behind the upgrade window, apart from the window so that they can be used and tested alone:
// what a unit's present equipment values are, how many of them a candidate improves, what the change
// costs, and how the unit takes the new equipment.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// The equipment word that no candidate improves: it never counts for a refit's price.
inline constexpr int kWordNeverImproved = 21;
// The price word: the list prices equipment for its age, so a higher list price is no improvement, and
// the unit's copy keeps the record's own price, as placing a unit keeps it.
inline constexpr int kPriceWord = 22;

// Unit u's present value of equipment word w (1..30). Its range, layer, move mode, movement and
// capacities live in its own fields (31 + ...), which the game changes as the unit moves; the others
// are read from its equipment copy, since the loaders do not keep the rest of those fields filled.
int PresentEquipmentValue(int16_t u, int w);
// True for the words of a unit's equipment copy that hold the unit's own state and no equipment value:
// its morale (10), its spotting reach (14). An upgrade keeps them and never counts them as improved.
bool IsUnitStateWord(int w);
// How many words 1..30 of `candidate` (a row of chosen_equipment) are above unit u's present values,
// leaving out word 21, the price and the unit's own state words.
int CountImprovedWords(int16_t u, const VbTable<int16_t>& candidate);

// The price of giving a unit of `full_strength` a candidate listed at `price`. New equipment costs half
// the price; a refit (the unit's own equipment) a tenth of half the price for each improved word, 0 with
// none; a unit of full strength 5 pays half again. Halves go to the even whole number.
int UpgradeShare(int price, bool refit, int improved_words, int full_strength);

// True while unit u still bears the name of its equipment.
bool BearsEquipmentName(int16_t u);

// Gives unit u the equipment of `candidate` (words 1..30 the row's values, 31 the equipment number):
// the unit fields that copy equipment words take the new values and its equipment number changes; its
// equipment copy is filled from the new record as placing a unit fills it, with the row's values (its
// research gains) on words 1..30 but the price. The unit's own state stays: strength, experience, position, orders,
// links, morale and spotting reach, and its engineers keep what they could do (with what the new
// equipment brings). Tech value, counter row and anti-aircraft value follow the new record.
void GiveUnitEquipment(int16_t u, const VbTable<int16_t>& candidate);
