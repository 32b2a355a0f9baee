#include "editorcommon/name_helpers.h"

namespace {

// The text without the trailing run of `character`; a text made of nothing else is left whole.
void CutTrailing(std::string& text, char character) {
  const size_t last_other = text.find_last_not_of(character);
  if (last_other != std::string::npos) text.erase(last_other + 1);
}

}  // namespace

std::string TrimTrailingNullsAndSpaces(std::string& text) {
  // Two separate passes: a slot padded with blanks and then NULs loses both runs, while a NUL that
  // stands before trailing blanks stays (the second pass stops at it).
  CutTrailing(text, '\0');
  CutTrailing(text, ' ');
  return text;
}

void OrderNationsByName(int16_t nation_count, const VbTable<std::string>& nation_names,
                        VbTable<int16_t>& nation_order) {
  const int count = nation_count > 0 ? nation_count : 0;
  nation_order.Redim(count);
  // waiting(k) is k while nation k is still to be placed, 0 once it has its position.
  VbTable<int16_t> waiting(count);
  for (int k = 1; k <= count; ++k) waiting(k) = static_cast<int16_t>(k);
  int16_t chosen = 0;
  for (int position = 1; position <= count; ++position) {
    std::string best;
    for (int j = 1; j <= count; ++j) {
      if (waiting(j) <= 0) continue;
      // std::string compares by unsigned character code, as the lists have always sorted. An empty best
      // name gives way to any candidate, and an empty candidate sorts before any other name.
      if (nation_names(j) < best || best.empty()) {
        best = nation_names(j);
        chosen = static_cast<int16_t>(j);
      }
    }
    nation_order(position) = chosen;
    waiting(chosen) = 0;
  }
}
