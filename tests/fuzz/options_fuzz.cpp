// opt_set.txt under any bytes: every fault names the file, and whatever was taken is a value the
// options can mean, so the file the game writes back from them reads again without a fault.

#include <string>

#include "game/data/options_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  const std::string path = WriteInputFile("opt_set.txt", data, size);
  for (const std::string& fault : ReadOptionsFile().faults) RequireNamesFile(fault, path);
  const std::string written = OptionsFileText();
  WriteInputFile("opt_set.txt", reinterpret_cast<const uint8_t*>(written.data()), written.size());
  for (const std::string& fault : ReadOptionsFile().faults)
    StopFuzzing("The options the game took do not read back:\n" + fault + "\nfrom:\n" + written);
  return 0;
}
