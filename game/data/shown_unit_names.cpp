/*
 * Keeps an in-memory table of order texts, indexed by unit number, which ShownUnitName prefers to
 * the name file's record while debug_mode is 13; nothing here writes to that file.
 */
#include "game/data/shown_unit_names.h"

#include <vector>

#include "game/data/game_state.h"
#include "game/data/side_files.h"

namespace {

constexpr size_t kNameLength = 20;

// Indexed by unit; an empty optional entry is a unit without an order text.
struct OrderText {
  bool set = false;
  std::string text;
};
std::vector<OrderText>& Texts() {
  static std::vector<OrderText> texts;
  return texts;
}

}  // namespace

void SetOrderText(int16_t u, const std::string& text) {
  if (u <= 0) return;
  auto& texts = Texts();
  // Grows only when needed, to u + 1 entries: unit 5 in an empty table makes six, with 0 to 4
  // unset.
  if (texts.size() <= static_cast<size_t>(u)) texts.resize(static_cast<size_t>(u) + 1);
  texts[static_cast<size_t>(u)] = {true, (text + std::string(kNameLength, ' ')).substr(0, kNameLength)};
}

void ClearOrderTexts() { Texts().clear(); }

std::string ShownUnitName(int16_t u) {
  const auto& texts = Texts();
  if (debug_mode == kOrderDisplayDebugMode && u > 0 && static_cast<size_t>(u) < texts.size() &&
      texts[static_cast<size_t>(u)].set)
    return texts[static_cast<size_t>(u)].text;
  return ReadUnitName(u);
}
