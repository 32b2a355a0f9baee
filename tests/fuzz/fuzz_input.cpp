#include "tests/fuzz/fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "platform/sound/sound.h"
#include "tests/support/temporary_folder.h"

namespace {

std::unique_ptr<TemporaryFolder> folder;
std::string target_name;

}  // namespace

// The system's font library keeps its caches until the process ends: what the leak check finds of it
// at the end of a run that drew text (a map window's labels) is no leak of the readers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

__attribute__((weak)) void WriteKnownCases(const std::string&) {}

void WriteSeed(const std::string& corpus, const std::string& name, const std::string& bytes) {
  std::ofstream(std::filesystem::path(corpus) / name, std::ios::binary | std::ios::trunc) << bytes;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  target_name = std::filesystem::path(*argc > 0 ? (*argv)[0] : "").filename().string();
  if (target_name.ends_with("_fuzz")) target_name.resize(target_name.size() - 5);
  StartHeadlessApplication(*argc, *argv);
  SetSoundSilentForTests(true);
  // Asked for its known cases, a target writes them and ends before any fuzzing (a case may be a game
  // played to the point it is saved at, in windows of its own).
  if (const char* corpus = std::getenv("DRAVEX_FUZZ_SEEDS_TO")) {
    WriteKnownCases(corpus);
    std::exit(0);
  }
  // Each input is written to a file: in memory, where the system has such a folder, a file system on
  // disk flushes a file rewritten in place at each close, which would slow the runs tenfold.
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
  folder = std::make_unique<TemporaryFolder>();
  SetProgramFolder(folder->Path());
  // The folder goes when the run ends, whether it ends well or not at all.
  std::atexit([] { folder.reset(); });
  return 0;
}

const char* FuzzTargetName() { return target_name.c_str(); }

void StopFuzzing(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  std::abort();
}

const std::string& FuzzFolder() { return folder->Path(); }

std::string WriteInputFile(const std::string& relative, const uint8_t* data, size_t size) {
  const std::filesystem::path path = std::filesystem::path(FuzzFolder()) / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path.string();
}

void ForgetShownMessages() { ResetTestHooks(); }

void RequireNamesFile(const std::string& message, const std::string& path) {
  if (message.find(path) == std::string::npos) StopFuzzing("A message does not name its file " + path + ":\n" + message);
}

void RequireShownMessagesNameTheirFiles() { RequireShownMessagesNameTheirFiles(0); }

size_t ShownMessageCount() { return ShownBoxes().size(); }

void RequireShownMessagesNameTheirFiles(size_t first) {
  for (size_t i = first; i < ShownBoxes().size(); ++i) RequireNamesFile(ShownBoxes()[i].prompt, FuzzFolder());
}
