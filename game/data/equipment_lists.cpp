/*
 * Reads an equipment list in one forward pass, the outer loop taking a class heading and the inner
 * loop its numbers, with one running total across the classes.
 */
#include "game/data/equipment_lists.h"

#include "game/data/reference_reader.h"
#include "platform/runtime/numbers.h"

std::vector<EquipmentListClass> ReadEquipmentListFile(const std::string& path) {
  ReferenceReader file(path);
  std::vector<EquipmentListClass> classes;
  if (file.AtEnd()) return classes;
  file.SkipLabel();  // the title
  int listed_in_all = 0;
  while (!file.AtEnd()) {
    EquipmentListClass listed;
    listed.heading = file.Text();
    while (!file.AtEnd()) {
      // Rounding comes before the end test, so -0.6 also ends the class, while -0.5 becomes 0 and
      // is listed.
      const long long number = RoundHalfEven(Val(file.Text()));
      if (number == -1) break;
      if (number < -32768 || number > 32767) file.Fail("an equipment number is " + std::to_string(number));
      // The closing -1 is not counted; the 32767th number passes and the next one fails.
      if (++listed_in_all > kMostListedEquipment)
        file.Fail("the list names more than " + std::to_string(kMostListedEquipment) +
                  " pieces of equipment, the most a purchase list holds");
      listed.numbers.push_back(static_cast<int16_t>(number));
    }
    classes.push_back(std::move(listed));
  }
  return classes;
}
