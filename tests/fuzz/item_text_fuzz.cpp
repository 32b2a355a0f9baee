// The item-text reader under any bytes: every read either gives an item or refuses with a message
// naming the file, and the reader always moves on, so reading to the end never hangs. The line it looks
// at ahead of a read is the one the read takes.

#include <string>

#include "platform/runtime/data_file_error.h"
#include "platform/runtime/item_text_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the kind of each read in turn (two bits a read), the rest is the file, so
  // the fuzzer explores numbers, texts and lines read in any order.
  const uint8_t kinds = data[0];
  const std::string path = "fuzz/items.txt";
  ItemReader reader(path, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  for (int read = 0; !reader.AtEnd(); ++read) {
    const int kind = (kinds >> (2 * (read % 4))) & 3;
    // The line looked at ahead is the one the read then takes its item from.
    const ItemReader::LineAhead ahead = reader.PeekLine(kind == 1 || kind == 2);
    if (ahead.items < 1) StopFuzzing("The line ahead holds no item though the file goes on.");
    try {
      switch (kind) {
        case 0: reader.ReadText(); break;
        case 1: reader.ReadNumber(); break;
        case 2: reader.ReadDouble(); break;
        default: reader.ReadLine(); break;
      }
      if (reader.LineOfLastItem() != ahead.line) StopFuzzing("The item read is not on the line looked at ahead.");
    } catch (const DataFileError& error) {
      RequireNamesFile(error.what(), path);
      // A refused number is still passed: the next read starts after it.
    }
    if (read > 2 * static_cast<int>(size) + 4) StopFuzzing("The item reader does not move on.");
  }
  return 0;
}
