// The check of the state a test leaves behind (tests/support/state_left_behind.h): a test that leaves a
// variable of the program changed fails on its own, naming itself and the variable, while a text or list
// emptied again, whatever room it kept, counts as never used. What a text, list or map holds counts, not
// where in the heap it holds it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/sound.h"
#include "tests/support/block_sizes.h"
#include "tests/support/program_globals.h"

namespace {

// A variable of the tests' own code: the check leaves it to the tests.
int tests_own_counter = 0;

constexpr char kLongText[] = "a text too long to be held inside the variable itself";

// What a run of this program prints and whether it passed, for the one test `filter` names, with
// `environment` set.
struct ChildRun {
  std::string output;
  bool passed = false;
};
ChildRun RunThisProgram(const std::string& filter, const std::string& environment) {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string command = "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX " + environment +
                              " QT_QPA_PLATFORM=offscreen '" + program + "' --gtest_filter=" + filter + " 2>&1";
  ChildRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer;
  for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.output.append(buffer.data(), n);
  run.passed = ::pclose(pipe) == 0;
  return run;
}

// Run alone, in a process of its own, a test that leaves the sound on (the test main silences it for
// every test, and no reset turns it off again) fails, naming itself and the variable that holds it.
TEST(StateLeftBehind, ATestThatLeavesAVariableChangedFailsOnItsOwnNamingItAndTheVariable) {
  if (std::getenv("DRAVEX_LEAVE_STATE_ON_PURPOSE")) {
    SetSoundSilentForTests(false);
    return;
  }
  const ChildRun run = RunThisProgram(
      "StateLeftBehind.ATestThatLeavesAVariableChangedFailsOnItsOwnNamingItAndTheVariable", "DRAVEX_LEAVE_STATE_ON_PURPOSE=1");
  EXPECT_FALSE(run.passed) << run.output;
  EXPECT_NE(run.output.find("StateLeftBehind.ATestThatLeavesAVariableChangedFailsOnItsOwnNamingItAndTheVariable leaves "
                            "state behind"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("silent_for_tests"), std::string::npos) << run.output;
}

// The list holds the program's variables, the platform's file-local ones too, and not the tests' own.
TEST(ProgramGlobals, ListsTheProgramsVariablesAndNotTheTestsOwn) {
  std::string problem;
  const std::vector<ProgramGlobal> globals = ListProgramGlobals(OwnSymbolsOfTheTests(), problem);
  ASSERT_FALSE(globals.empty()) << problem;
  const auto listed = [&](const std::string& name) {
    return std::any_of(globals.begin(), globals.end(), [&](const ProgramGlobal& g) { return g.name == name; });
  };
  EXPECT_TRUE(listed("(anonymous namespace)::silent_for_tests"));
  EXPECT_FALSE(listed("(anonymous namespace)::tests_own_counter"));
  ++tests_own_counter;
}

// Texts, lists and maps emptied again, keeping their room or the characters of a longer text, are the
// same as never used; any other change is seen.
TEST(ProgramGlobals, EmptiedTextsAndListsAreAsNeverUsedAndAnyOtherChangeIsSeen) {
  static std::string text;
  static std::vector<int> list;
  static int number = 0;
  static std::map<int, int> table;
  const std::vector<ProgramGlobal> watched = {
      {"text", "", reinterpret_cast<const unsigned char*>(&text), sizeof text},
      {"list", "", reinterpret_cast<const unsigned char*>(&list), sizeof list},
      {"number", "", reinterpret_cast<const unsigned char*>(&number), sizeof number},
      {"table", "", reinterpret_cast<const unsigned char*>(&table), sizeof table}};
  const GlobalsSnapshot clean(watched);
  text = "short";
  text.clear();
  EXPECT_TRUE(clean.Differing(GlobalsSnapshot(watched)).empty()) << "a short text emptied";
  text = kLongText;
  text.clear();
  list.assign(100, 7);
  list.clear();
  table = {{1, 2}, {3, 4}};
  table.clear();
  EXPECT_TRUE(clean.Differing(GlobalsSnapshot(watched)).empty()) << "a long text, a list and a map emptied";
  text = "kept";
  list.push_back(1);
  number = 3;
  table[1] = 2;
  EXPECT_EQ(clean.Differing(GlobalsSnapshot(watched)), (std::vector<size_t>{0, 1, 2, 3}));
  std::string().swap(text);
  std::vector<int>().swap(list);
  number = 0;
  std::map<int, int>().swap(table);
}

// Hands the heap `count` blocks of `size` bytes back with `byte` in every byte malloc gave them, so that
// the next blocks of about that size taken (a map's nodes) hold it where their owner writes nothing.
void LeaveInFreedBlocks(size_t size, int count, unsigned char byte) {
  std::vector<void*> blocks;
  for (int k = 0; k < count; ++k) {
    blocks.push_back(std::malloc(size));
    std::memset(blocks.back(), byte, malloc_usable_size(blocks.back()));
  }
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) std::free(*block);
}

// Every block `new` hands out holds the same fill, not zeros, whatever the heap's block held before: a
// member its constructor leaves unset reads as that fill, so a test that expects what the code should
// have set there fails, as the program reads there whatever the block held.
TEST(NewBlocks, AMemberLeftUnsetHoldsTheSameFillNotZeroWhateverTheBlockHeldBefore) {
  struct Record {
    int64_t first = 1;
    int64_t second = 2;
    int32_t set = 3;
    int32_t left_unset;  // past the words malloc writes into a block it holds free
  };
  for (const unsigned char before : {0x00, 0x11, 0xff}) {
    SCOPED_TRACE("a block that held " + std::to_string(before));
    LeaveInFreedBlocks(sizeof(Record) + kBlockNote, 3, before);
    const std::unique_ptr<Record> record(new Record);
    std::array<unsigned char, sizeof(Record)> bytes;
    std::memcpy(bytes.data(), record.get(), bytes.size());
    int32_t unset = 0;
    std::memcpy(&unset, bytes.data() + offsetof(Record, left_unset), sizeof unset);
    EXPECT_NE(unset, 0);
    for (size_t k = offsetof(Record, left_unset); k < sizeof(Record); ++k) EXPECT_EQ(bytes[k], kBlockFill) << "byte " << k;
    EXPECT_EQ(record->set, 3);
  }
}

// A text, list or map changed inside, keeping its length and its room, is seen; the same contents
// written again, or held elsewhere in the heap (copied, or emptied and filled again), are not; emptied, it
// is as never used.
TEST(ProgramGlobals, WhatTextsListsAndMapsHoldCountsNotWhereTheyHoldIt) {
  struct Record {
    std::string name;
    std::vector<int> numbers;
  };
  static std::vector<int> numbers;
  static std::string text;
  static std::vector<std::string> texts;
  static std::vector<std::vector<int>> rows;
  static std::vector<Record> records;
  static std::map<int, int> table;
  static std::map<std::string, std::string> names;
  static std::map<long, long> sums;  // nodes of 48 bytes, in blocks of malloc's that hold 8 or 24 more
  static std::map<int, long> padded;  // 4 bytes unused between each key and its value
  struct Case {
    const char* what;
    const void* variable;
    size_t size;
    std::function<void()> fill, change_inside, hold_elsewhere, empty;
    std::function<const void*()> where;  // where the contents lie, to show that they moved
  };
  const Case cases[] = {
      {"a list of numbers", &numbers, sizeof numbers, [] { numbers.assign({1, 2, 3, 4, 5, 6, 7, 8}); },
       [] { numbers[3] = 9; },
       [] {
         numbers.shrink_to_fit();
         numbers = std::vector<int>(numbers);
       },
       [] { std::vector<int>().swap(numbers); }, [] { return static_cast<const void*>(numbers.data()); }},
      {"a long text", &text, sizeof text, [] { text.assign(kLongText); }, [] { text[20] = 'X'; },
       [] { text = std::string(text); }, [] { std::string().swap(text); },
       [] { return static_cast<const void*>(text.data()); }},
      {"a list of texts", &texts, sizeof texts, [] { texts.assign({kLongText, "short", std::string(kLongText) + "!"}); },
       [] { texts[2][5] = 'X'; }, [] { texts = std::vector<std::string>(texts); },
       [] { std::vector<std::string>().swap(texts); }, [] { return static_cast<const void*>(texts[2].data()); }},
      {"a list of lists", &rows, sizeof rows, [] { rows.assign({{1, 2, 3}, {4, 5, 6}}); }, [] { rows[1][0] = 7; },
       [] { rows = std::vector<std::vector<int>>(rows); }, [] { std::vector<std::vector<int>>().swap(rows); },
       [] { return static_cast<const void*>(rows[1].data()); }},
      {"a list of records holding texts and lists", &records, sizeof records,
       [] { records.assign({{"short", {1, 2}}, {kLongText, {3, 4, 5}}}); }, [] { records[1].numbers[2] = 6; },
       [] { records = std::vector<Record>(records); }, [] { std::vector<Record>().swap(records); },
       [] { return static_cast<const void*>(records[1].name.data()); }},
      {"a map of numbers", &table, sizeof table, [] { table = {{1, 10}, {2, 20}, {3, 30}}; }, [] { table[2] = 21; },
       [] {
         std::map<int, int> copy = table;
         table.swap(copy);
       },
       [] { std::map<int, int>().swap(table); }, [] { return static_cast<const void*>(&*table.find(2)); }},
      {"a map of texts", &names, sizeof names,
       [] {
         names.clear();
         names.emplace("short", kLongText);
         names.emplace(kLongText, "short");
       },
       [] { names["short"][7] = 'X'; },
       [] {
         std::map<std::string, std::string> copy = names;
         names.swap(copy);
       },
       [] { std::map<std::string, std::string>().swap(names); },
       [] { return static_cast<const void*>(names["short"].data()); }},
      {"a map filled again in blocks that held other bytes", &sums, sizeof sums,
       [] {
         sums.clear();
         LeaveInFreedBlocks(64, 3, 0x11);
         sums = {{1, 100}, {2, 200}, {3, 300}};
       },
       [] { sums[2] = 201; },
       [] {
         LeaveInFreedBlocks(64, 3, 0xab);
         std::map<long, long> copy = sums;
         sums.swap(copy);
       },
       [] { std::map<long, long>().swap(sums); }, [] { return static_cast<const void*>(&*sums.find(2)); }},
      {"a map whose entries leave bytes unused after their key, built anew in blocks that held other bytes",
       &padded, sizeof padded,
       [] {
         padded.clear();
         LeaveInFreedBlocks(64, 3, 0x11);
         for (int key : {1, 2, 3}) padded.emplace(key, key * 100);
       },
       [] { padded[2] = 201; },
       [] {
         LeaveInFreedBlocks(64, 3, 0xab);
         std::map<int, long> other;
         for (int key : {1, 2, 3}) other.emplace(key, key * 100);
         padded.swap(other);
       },
       [] { std::map<int, long>().swap(padded); }, [] { return static_cast<const void*>(&*padded.find(2)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<ProgramGlobal> watched = {{c.what, "", reinterpret_cast<const unsigned char*>(c.variable), c.size}};
    const GlobalsSnapshot never_used(watched);
    c.fill();
    const GlobalsSnapshot clean(watched);
    c.change_inside();
    EXPECT_EQ(clean.Differing(GlobalsSnapshot(watched)), std::vector<size_t>{0}) << "changed inside";
    c.fill();
    EXPECT_TRUE(clean.Differing(GlobalsSnapshot(watched)).empty()) << "written again";
    const void* before = c.where();
    c.hold_elsewhere();
    EXPECT_NE(c.where(), before) << "the case moves nothing";
    EXPECT_TRUE(clean.Differing(GlobalsSnapshot(watched)).empty()) << "held elsewhere";
    c.empty();
    EXPECT_TRUE(never_used.Differing(GlobalsSnapshot(watched)).empty()) << "emptied";
  }
}

// Lists of numbers whose words take the shape of an empty text or an empty list that keeps its room (a
// large word, then a zero and a word of 15 or more; two equal large words and a larger one), as the
// game's tables hold them: a number changed in place is seen, any of them; the same numbers held
// elsewhere in the heap, or the list emptied, are not a change. So with a table of numbers held in the
// variable itself.
template <typename Number>
void ExpectEveryNumberCounted(const std::vector<Number>& values) {
  static std::vector<Number> list;
  const std::vector<ProgramGlobal> watched = {{"list", "", reinterpret_cast<const unsigned char*>(&list), sizeof list}};
  const GlobalsSnapshot never_used(watched);
  list = values;
  const GlobalsSnapshot clean(watched);
  for (size_t k = 0; k < list.size(); ++k) {
    SCOPED_TRACE("element " + std::to_string(k));
    const Number was = list[k];
    list[k] = static_cast<Number>(was + 1);
    EXPECT_EQ(clean.Differing(GlobalsSnapshot(watched)), std::vector<size_t>{0}) << "changed in place";
    list[k] = was;
  }
  const void* before = list.data();
  std::vector<Number> elsewhere(values);
  list.swap(elsewhere);
  EXPECT_NE(static_cast<const void*>(list.data()), before);
  EXPECT_TRUE(clean.Differing(GlobalsSnapshot(watched)).empty()) << "held elsewhere";
  list.clear();
  EXPECT_TRUE(never_used.Differing(GlobalsSnapshot(watched)).empty()) << "emptied";
  std::vector<Number>().swap(list);
}

// A list of `count` numbers all `from`, whose words are all equal and large, filled with `to`: seen.
template <typename Number>
void ExpectRefillSeen(size_t count, Number from, Number to) {
  static std::vector<Number> list;
  const std::vector<ProgramGlobal> watched = {{"list", "", reinterpret_cast<const unsigned char*>(&list), sizeof list}};
  list.assign(count, from);
  const GlobalsSnapshot clean(watched);
  std::fill(list.begin(), list.end(), to);
  EXPECT_EQ(clean.Differing(GlobalsSnapshot(watched)), std::vector<size_t>{0}) << count << " numbers " << from << " filled with " << to;
  std::vector<Number>().swap(list);
}

TEST(ProgramGlobals, NumbersShapedLikeAnEmptyTextOrListAreNumbers) {
  {
    SCOPED_TRACE("ints with zeros");
    ExpectEveryNumberCounted<int>({3, 1, 0, 0, 40, 0, 0, 0});
  }
  {
    SCOPED_TRACE("ints without zeros");
    ExpectEveryNumberCounted<int>({70000, 1, 70000, 1, 70001, 1});
  }
  {
    SCOPED_TRACE("16-bit numbers with zeros around a 20");
    ExpectEveryNumberCounted<int16_t>({1, 2, 3, 4, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0});
  }
  {
    SCOPED_TRACE("64-bit numbers without zeros");
    ExpectEveryNumberCounted<long>({70000, 70000, 70001});
  }
  {
    SCOPED_TRACE("64-bit numbers with zeros");
    ExpectEveryNumberCounted<long>({70000, 0, 40, 0});
  }
  {
    // Three equal words are no empty list's pointers (an empty list's room lies past its start), but a
    // list of one number filled in whole has them: filled again with another, it is seen.
    SCOPED_TRACE("lists of one large number, filled again with another");
    ExpectRefillSeen<long>(3, 70000, 80000);
    ExpectRefillSeen<int16_t>(12, -1, 5);
    ExpectRefillSeen<int32_t>(6, 0x10000, 0x20000);
  }
  {
    SCOPED_TRACE("lists of lists of numbers");
    static std::vector<std::vector<int>> rows;
    const std::vector<ProgramGlobal> watched = {{"rows", "", reinterpret_cast<const unsigned char*>(&rows), sizeof rows}};
    rows = {{3, 1, 0, 0, 40, 0, 0, 0}, {70000, 1, 70000, 1, 70001, 1}};
    const GlobalsSnapshot clean(watched);
    rows[0][4] = 41;
    EXPECT_EQ(clean.Differing(GlobalsSnapshot(watched)), std::vector<size_t>{0});
    rows[0][4] = 40;
    rows[1][0] = 70002;
    EXPECT_EQ(clean.Differing(GlobalsSnapshot(watched)), std::vector<size_t>{0});
    rows[1][0] = 70000;
    EXPECT_TRUE(clean.Differing(GlobalsSnapshot(watched)).empty());
    std::vector<std::vector<int>>().swap(rows);
  }
  {
    SCOPED_TRACE("a table held in the variable itself");
    static std::array<int, 8> table;
    const std::vector<ProgramGlobal> watched = {{"table", "", reinterpret_cast<const unsigned char*>(&table), sizeof table}};
    table = {3, 1, 0, 0, 40, 0, 0, 0};
    const GlobalsSnapshot clean(watched);
    for (size_t k : {0, 4}) {
      ++table[k];
      EXPECT_EQ(clean.Differing(GlobalsSnapshot(watched)), std::vector<size_t>{0}) << "element " << k;
      --table[k];
    }
    table.fill(0);
  }
}

// A list whose block lies in a mapping of no name that begins where a file's mapping ends, as one of
// malloc's arenas or large blocks does when a font or an image shared with the window system is mapped
// into the gap just below it, is followed as one anywhere in the heap: emptied, it is as never used;
// holding numbers, it holds what the same numbers in a list of the main heap hold; a number changed in
// place is seen.
TEST(ProgramGlobals, AListWhoseBlockLiesJustPastAFilesMappingIsFollowed) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  // The program's own file in the first page, the mapping of no name in the next two, and a page that
  // stays closed after them, so that it joins no mapping of no name beyond.
  void* const reserved = mmap(nullptr, 4 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(reserved, MAP_FAILED);
  auto* const file_page = static_cast<unsigned char*>(reserved);
  const int program = open("/proc/self/exe", O_RDONLY);
  ASSERT_GE(program, 0);
  const void* const file = mmap(file_page, page, PROT_READ, MAP_PRIVATE | MAP_FIXED, program, 0);
  close(program);
  void* const past_the_file =
      mmap(file_page + page, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
  ASSERT_TRUE(file == file_page && past_the_file == file_page + page);
  // A block as malloc lays one out in an arena: its chunk's size (flags in the low bits: another arena's,
  // the chunk before in use), the note of the suites' operator new, then room for 8 numbers.
  auto* const chunk = static_cast<uintptr_t*>(past_the_file);
  chunk[1] = 64 | 4 | 1;
  auto* const numbers = reinterpret_cast<int*>(&chunk[4]);
  chunk[2] = 8 * sizeof(int);
  chunk[3] = reinterpret_cast<uintptr_t>(numbers) ^ kBlockSeal;
  static std::array<uintptr_t, 3> list;  // a list's three words: its first element, past its last, past its room
  static std::vector<int> in_the_main_heap;
  const auto watched = [](const void* variable) {
    return std::vector<ProgramGlobal>{{"list", "", static_cast<const unsigned char*>(variable), sizeof list}};
  };
  const GlobalsSnapshot never_used(watched(&list));
  const auto word = [](const int* at) { return reinterpret_cast<uintptr_t>(at); };
  list = {word(numbers), word(numbers), word(numbers + 8)};
  EXPECT_TRUE(never_used.Differing(GlobalsSnapshot(watched(&list))).empty()) << "emptied, keeping its room";
  for (int k = 0; k < 4; ++k) numbers[k] = k + 1;
  list[1] = word(numbers + 4);
  in_the_main_heap = {1, 2, 3, 4};
  const GlobalsSnapshot holding(watched(&list));
  EXPECT_TRUE(GlobalsSnapshot(watched(&in_the_main_heap)).Differing(holding).empty()) << "the same numbers";
  numbers[2] = 7;
  EXPECT_EQ(holding.Differing(GlobalsSnapshot(watched(&list))), std::vector<size_t>{0}) << "a number changed";
  list.fill(0);
  std::vector<int>().swap(in_the_main_heap);
  munmap(reserved, 4 * page);
}

// A table of numbers whose words look like a list's three pointers, or a map's, is compared by its own
// bytes: what they seem to point to is never read, be it memory that is not mapped, memory that is not
// the heap (though the words before it look like a block's), a block of the heap of another size than
// they claim, or a block whose parent is not the map.
TEST(ProgramGlobals, NumbersThatLookLikePointersAreNotFollowed) {
  static std::array<uintptr_t, 18> numbers;
  // Larger than a page: its end lies in the mapping of no name that holds the program's zero-filled
  // variables past its file, as the heap's blocks lie in mappings of no name.
  alignas(16) static std::array<uintptr_t, 4096> not_heap;
  const auto block = std::make_unique<uintptr_t[]>(32);
  const auto in_heap = reinterpret_cast<uintptr_t>(block.get());
  uintptr_t* const end = &not_heap[not_heap.size() - 8];
  const auto outside = reinterpret_cast<uintptr_t>(end);
  end[-3] = 64 | 1;                  // the size of malloc's chunk for the block and its note
  end[-2] = 32;                      // the note: the size asked for,
  end[-1] = outside ^ kBlockSeal;    // and the seal
  numbers = {0x10000, 0x10010,      0x10040,        // not mapped
             outside, outside + 16, outside + 32,   // not the heap
             in_heap, in_heap + 16, in_heap + 32,   // a block of the heap of 256 bytes
             in_heap, outside + 8,  outside + 16,   // not one block
             0,       0,            in_heap,        in_heap, in_heap, 1};  // a root that is no node of it
  block[1] = reinterpret_cast<uintptr_t>(&numbers[13]) + 8;  // the parent: close to the header, not it
  const std::vector<ProgramGlobal> watched = {{"numbers", "", reinterpret_cast<const unsigned char*>(&numbers), sizeof numbers}};
  const GlobalsSnapshot before(watched);
  block[0] = 5;
  block[4] = 5;
  end[0] = 5;
  EXPECT_TRUE(before.Differing(GlobalsSnapshot(watched)).empty());
  numbers.fill(0);
  not_heap.fill(0);
}

}  // namespace
