#pragma once
// The rules behind the purchase window, apart from the window so that they can be used and tested
// alone: what a unit costs per factor for its age, the texts of its statistics, the default strength of
// a size, the total and whether the nation can pay it.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// Unit sizes of the size buttons.
namespace UnitSize {
enum : int { squad = 0, platoon = 1, company = 2 };
}

// The most strength factors the strength box takes.
inline constexpr int kMostPurchaseStrength = 20;

// How much an equipment's price is raised for its age: 1.0 for infantry (class 0); otherwise 1.9 for
// equipment of this month, 0.1 less for each month since its release, never below 0.9 nor above 1.9.
double ReleaseFactor(int clss, int month, int year, int rel_month, int rel_year);
// The price per factor the window asks: the base price times the release factor, rounded (halves to even).
int32_t AgedPrice(int base_cost, double factor);

// "MG", "HMG" or the calibre, with the barrel's "*", "L" or "LL" and the mount's turret text, for weapon
// row `row` of weapons_table; "" when the row names no gun.
std::string ArmamentText(int row);
// "MG's: " and each machine gun of `record` (equipment words 60..64) that fires, with its tag.
std::string MachineGunText(const VbTable<int16_t>& record);
// "Const", "Combat Eng", "Bridging Eng" joined by "/" for what unit u's engineers can do; "" for none.
std::string EngineerAbilitiesText(int16_t u);

// The strength a size gives a unit of `clss`: squad 2 for infantry and 1 for the rest, platoon 6, 5 or 4,
// company 10.
int DefaultStrength(int size, int clss);
// The caption of the middle size button: "Battery (1-8)" for the gun classes 3 to 6, else "Platoon (3-9)".
std::string MiddleSizeCaption(int clss);
// The strength box's text after a person typed `text`: below 0 it becomes "1", above 20 "20"; else it
// is left as it is.
std::string HeldStrengthText(const std::string& text);

// strength x (unit price + transport price), computed wide: what the window shows as the total.
int64_t PurchaseTotal(int strength, int unit_price, int transport_price);
// Whether a purchase may go ahead: free purchases always; otherwise the shown total and what placing
// the unit will charge (the records' own prices times the strength) must both be covered by `points`.
bool PurchaseApproved(int64_t total, int64_t charge, int64_t points, bool free);
