#pragma once
// Every block a suite's program takes with `new` (the standard library's texts, lists and maps take
// theirs so) carries, in the 16 bytes before it, the size it was asked for and a seal made from its
// address. The check of the state a test leaves behind (program_globals.h) knows by them a block for one
// and how many of its bytes its owner holds: malloc rounds a request up by as many as 39 bytes that
// nobody writes, and a map's node says nowhere how large its entry is. Each block is handed out filled
// with kBlockFill, never zeros: a member its owner leaves unset reads as that fill in a test as it would
// read as garbage in the program, where zeros would pass for a value set; and the bytes an entry leaves
// unused between its members are the same in whichever block it lies. The suites' programs link
// block_sizes.cpp (tests/CMakeLists.txt); the benchmarks, which measure time and memory, do not.

#include <cstddef>
#include <cstdint>

// The bytes before a block: the size asked for, then the block's address under the seal.
inline constexpr std::size_t kBlockNote = 16;
inline constexpr std::uintptr_t kBlockSeal = 0x5eb1c4d2a97f3e61;
// The byte every block holds when it is handed out: not zero, no small number, and as a word no address.
inline constexpr unsigned char kBlockFill = 0xa5;
