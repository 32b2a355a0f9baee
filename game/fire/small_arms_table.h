#pragma once
// The small-arms table: fire against soft targets. The fire power picks a column, two dice and a
// modifier pick a row, and the cell is a `SmallArmsResult` that the fire results spread over the hex.

#include <cstdint>
#include <string>

// `SmallArmsResult`: 0 no effect, 1..9 that many killed, 10..19 one casualty then a morale check with
// the code less 10, 20..29 a morale check with the code less 20, 30 a pin task check.
namespace SmallArmsResult {
enum : int16_t { no_effect = 0, first_kill = 1, last_kill = 9, first_casualty = 10, first_morale = 20, pin_check = 30 };
}

// The table column of a fire power: the highest whose threshold (2, 4, 6, 8, 12, 16, 20, 24, 30, 36)
// it reaches; below 2, fractions and negatives included, column 0.
int SmallArmsColumn(double fire_power);
// The table row of a modified dice total: 15 above 15, and 0 below 0.
int SmallArmsRow(int total);
// The text a result code writes after the table line ("2KIA", "K/1", "0MC", "PTC", " -No Effect-");
// "" for a value no code has.
std::string SmallArmsResultText(int16_t result);

// A fire power as the report lines write it: the shortest text that reads back as the same number
// ("4", "2.5", "0.75").
std::string FirePowerText(float fire_power);

// The small-arms fire power of a gun of `calibre` mm (0 below 20 mm, 36 from 200 mm).
int16_t CalibreToFirepower(int16_t calibre);

// Rolls on the small-arms table: the fire power (from the calibre when it is 0 and the calibre above 0)
// times the multiplier picks the column, two dice plus the modifier the row. dice := the dice sum,
// result := the cell. The line ("4 FP: UMDR=7: 1MC") replaces message_text and is added to Form21's list.
void RollInfantryFireTable(float multiplier, float fire_power, int16_t calibre, int16_t modifier, int16_t& dice,
                           int16_t& result);

// Adds the target's standard to-hit modifiers to `modifier` and appends a line to message_text for
// each: moving on foot or towed in the open (FFNAM, FFMO), the terrain (TEM) and the line of sight (LOS).
void AddFireModifiers(int16_t& modifier, int16_t target);

// hq := the first leader of the side to move in good order, on the map, with strength and arrived, in
// the ground stack of the unit's hex; 0 when none.
void FindFriendlyHqInHex(int16_t unit, int16_t& hq);
