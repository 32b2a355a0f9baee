#pragma once
// The texts that describe a unit: the unit info window's full description, the hovered-unit label
// (Label4), the active-unit label (Label1) and the combat information label. Built from the unit table
// and the unit's own equipment copy; each line ends with a carriage return (CR) unless said otherwise.
// The main map window's procedures that show them (ShowUnitInfoWindow, uLabel4, ShowActiveUnitLabel,
// uCmbtInfoLabel, Label11_Click, Label12_Click) are defined in unit_labels.cpp.

#include <cstdint>
#include <string>

// The unit info window's text for unit u: nation and side, number and commander, name, class, morale,
// fire values, the three lines of each gun, machine guns, armour, ammunition, fuel, move mode, movement,
// load, supply and formation.
std::string UnitInfoText(int16_t u);
// The three gun lines of weapon row w (calibre, barrel and mount; armour-piercing; high explosive); ""
// for a row the weapons table does not hold.
std::string WeaponLines(int16_t w);
// The hovered-unit label's three lines for unit u (the third without CR): number, name and strength or
// a leader's morale and leadership; ammunition, fuel and altitude, production or entrenchment; the name
// of its equipment.
std::string HoveredUnitText(int16_t u);
// Under Supply_Rules 4 a supply depot's supply word follows its fuel (1 with fuel, -1 without), as the
// hovered-unit label shows it; other units and rules are left alone.
void KeepDepotSupplyMark(int16_t u);
// True when the hovered-unit label shows unit u in red: broken, immobilized, or of the side to move and
// out of supply.
bool HoveredUnitInTrouble(int16_t u);
// The active-unit label's three lines for unit u shown as unit number `number` (the third without CR).
std::string ActiveUnitText(int16_t number, int16_t u);
// The combat information label's text for unit u: fire values and main gun, morale, heat of battle and
// the units it carries.
std::string CombatInfoText(int16_t u);

// The 20-character name of equipment record n, as the equipment names file holds it, from a copy of the
// file read once per program folder and equipment set; the labels are rebuilt at every move of the
// mouse and open no file for it.
std::string CachedEquipmentName(int16_t n);
// Forgets the copy of the equipment names file, as when the program started.
void ForgetCachedEquipmentNames();
// Forgets the copy of the equipment names (the next name is read from the file again).
void ForgetEquipmentNames();
