#pragma once
// What every fuzz target shares: the toolkit without a display or sound, a program folder of its own
// where each input is written as the file a reader reads, and the check that every refusal names its
// file. Each target defines only LLVMFuzzerTestOneInput; the start-up is here.

#include <cstddef>
#include <cstdint>
#include <string>

// The name of the target this program is ("classes", "saved_game"): its program's file name without the
// "_fuzz" the build adds, so that one compiled source serves every target built from it.
const char* FuzzTargetName();
#define DRAVEX_FUZZ_TARGET (FuzzTargetName())

// The program folder the readers see while fuzzing: a temporary folder, removed when the run ends.
const std::string& FuzzFolder();
// Writes the input as the file at `relative` ("data/classes.txt") below the fuzzing program folder and
// returns its full path.
std::string WriteInputFile(const std::string& relative, const uint8_t* data, size_t size);
// Forgets the message boxes shown so far, so each input starts with none (and memory stays flat).
void ForgetShownMessages();
// The damaged files a target knows found faults once, written into `corpus` as seeds of its own beside
// those of the game folder. A target defines it when it has such files; by default there are none.
// The run writes them by starting the target with DRAVEX_FUZZ_SEEDS_TO set to the corpus folder; the
// toolkit is started by then.
void WriteKnownCases(const std::string& corpus);
// Writes `bytes` into `corpus` as the seed file `name`.
void WriteSeed(const std::string& corpus, const std::string& name, const std::string& bytes);
// Stops the run as a crash does, saying why; the input is kept as the crash's.
[[noreturn]] void StopFuzzing(const std::string& why);
// Stops the run when a message about a file does not name that file.
void RequireNamesFile(const std::string& message, const std::string& path);
// Stops the run when a message box shown since the last ForgetShownMessages names no file of the
// fuzzing folder.
void RequireShownMessagesNameTheirFiles();
// The message boxes shown since the last ForgetShownMessages, for targets whose windows stay open from
// one input to the next (forgetting the boxes closes every window).
size_t ShownMessageCount();
// Stops the run when a message box shown since the `first` one names no file of the fuzzing folder.
void RequireShownMessagesNameTheirFiles(size_t first);
