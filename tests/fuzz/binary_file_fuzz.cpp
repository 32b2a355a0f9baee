// Binary files under any bytes, read as the game reads its records and tables: values one after the
// other, texts behind a length that may claim more than the file holds, tables sized by the file, and
// positions taken from the file itself. Past the end reads give zeros; a bad position is refused.

#include <string>

#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  const std::string path = WriteInputFile("fuzz/records.bin", data, size);
  BinaryFile file(path);
  const int64_t length = file.Length();
  if (length != static_cast<int64_t>(size)) StopFuzzing("The binary file's length is not the file's.");
  for (int read = 0; file.NextPosition() <= length && read < 4096; ++read) {
    try {
      switch (read % 10) {
        case 0: file.GetInt16(); break;
        case 1: file.GetInt32(); break;
        case 2: file.GetFloat(); break;
        case 3: file.GetDouble(); break;
        case 4: file.GetText16(); break;
        case 5: file.GetText8(); break;
        case 6: file.GetFixedText(file.NextPosition(), file.GetByte()); break;
        case 7: {
          VbTable<std::string> names(file.GetByte() % 16);
          file.GetTable(kCurrentPosition, names);
          break;
        }
        case 8: {
          VbTable<int16_t> values(file.GetByte() % 16, file.GetByte() % 16);
          file.GetTable(kCurrentPosition, values);
          break;
        }
        default:
          // A position read from the file, as a saved game's offsets are.
          file.GetInt16(file.GetInt32());
          file.GetBytes(file.NextPosition(), file.GetByte());
          break;
      }
    } catch (const DataFileError& error) {
      RequireNamesFile(error.what(), path);
      break;  // a refused position leaves the next one unknown
    }
  }
  return 0;
}
