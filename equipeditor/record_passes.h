#pragma once
// Passes that rewrite fields of every record of the open e-file in place: default sounds, the cavalry
// icons of "Check Stuff", a nation number replaced by another, and icon numbers moved up by 256. Each
// reads the file once, changes the records in memory and writes back only the records it changed.

#include <cstdint>
#include <optional>
#include <string>

#include "equipeditor/equipment_record.h"
#include "equipeditor/stored_records.h"

// Icons of class-0 records (riders): the mounted icon of the nations that ride, and everyone else's.
inline constexpr int16_t kRidingNationsCavalryIcon = 211;
inline constexpr int16_t kOtherCavalryIcon = 192;
// What F10 adds to every icon number.
inline constexpr int kIconNumberShift = 256;

// Sets fields 31 to 34 from the record's move mode and class.
void SetDefaultSounds(EquipmentRecord& record);
// The cavalry icon of a class-0 record whose nation (field 44) is `nation`.
int16_t CavalryIcon(int16_t nation);
// Field 41 of a class-0 record set to its cavalry icon; other classes are left alone. True when it changed.
bool SetCavalryIcon(EquipmentRecord& record);
// Fields 44 and 45 that hold `old_nation` become `new_nation`, each on its own. True when one changed.
bool ReplaceNationNumber(EquipmentRecord& record, int16_t old_nation, int16_t new_nation);
// The number a person typed as a nation number: a whole number (blanks around it allowed) within 16 bits;
// nothing for any other answer.
std::optional<int16_t> NationNumberOfAnswer(const std::string& answer);

// Default sounds for records 0..last_record, once `may_go` lets them replace other sounds. False when no
// pair is open, `may_go` said no or a write was refused (reported).
bool AssignDefaultSoundsToFile(const ChangesMayGo& may_go = nullptr);
// Cavalry icons for the class-0 records among 0..last_record; false as above.
bool SetCavalryIconsInFile(const ChangesMayGo& may_go = nullptr);
// `old_nation` replaced by `new_nation` in fields 44 and 45 of records 1..last_record; false as above.
bool SwapNationNumbersInFile(int16_t old_nation, int16_t new_nation);
// Field 23 of records 0..last_record raised by 256. When a record's icon would pass 32767 nothing is
// written and the records are named in a message; false then, as above.
bool RaiseIconNumbersInFile();
