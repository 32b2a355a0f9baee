// The operator new and delete of the suites' programs: malloc's, filled with kBlockFill, with the note
// of tests/support/block_sizes.h before each block. Every library of the program, the standard
// library's and the toolkit's too, takes its blocks from these once the program is linked with them.

#include "tests/support/block_sizes.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Filled, so that what its owner leaves unwritten (a member it never sets, the bytes a map's entry
// leaves between its key and its value) is the same wherever the block lies, as the check compares the
// bytes it follows, and is not the zero a member set to zero would hold.
void* TakeBlock(std::size_t size) noexcept {
  if (size > SIZE_MAX - kBlockNote) return nullptr;
  auto* note = static_cast<unsigned char*>(std::malloc(size + kBlockNote));
  if (!note) return nullptr;
  unsigned char* block = note + kBlockNote;
  std::memset(block, kBlockFill, size);
  const std::uintptr_t seal = reinterpret_cast<std::uintptr_t>(block) ^ kBlockSeal;
  std::memcpy(note, &size, sizeof size);
  std::memcpy(note + sizeof size, &seal, sizeof seal);
  return block;
}

// As the standard asks of operator new: the new-handler is called until a block is taken or there is
// none to call.
void* TakeBlockOrThrow(std::size_t size) {
  for (;;) {
    if (void* block = TakeBlock(size)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* TakeBlockOrNull(std::size_t size) noexcept {
  try {
    return TakeBlockOrThrow(size);
  } catch (...) {
    return nullptr;
  }
}

void GiveBack(void* block) noexcept {
  if (block) std::free(static_cast<unsigned char*>(block) - kBlockNote);
}

}  // namespace

void* operator new(std::size_t size) { return TakeBlockOrThrow(size); }
void* operator new[](std::size_t size) { return TakeBlockOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return TakeBlockOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return TakeBlockOrNull(size); }
void operator delete(void* block) noexcept { GiveBack(block); }
void operator delete[](void* block) noexcept { GiveBack(block); }
void operator delete(void* block, std::size_t) noexcept { GiveBack(block); }
void operator delete[](void* block, std::size_t) noexcept { GiveBack(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { GiveBack(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { GiveBack(block); }
