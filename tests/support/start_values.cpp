/*
 * Remembers, by address alone, which globals the reset restores, for later lookup.
 */
#include "tests/support/start_values.h"

#include <set>

namespace {

// Built on first call, so use during static initialisation is sound.
std::set<const void*>& GivenBack() {
  static std::set<const void*> given_back;
  return given_back;
}

}  // namespace

bool GivenBackByTheReset(const void* global) { return GivenBack().count(global) != 0; }

void NoteGivenBackByTheReset(const void* global) { GivenBack().insert(global); }
