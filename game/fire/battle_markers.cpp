#include "game/fire/battle_markers.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

VbTable<int16_t> map_markers;

namespace {

// The entries of each hex, oldest first, keyed by column and row; with the list's shape at the time
// the index was built, so that a list written directly is indexed again before use.
struct MarkerIndex {
  std::unordered_map<int32_t, std::vector<int16_t>> entries_by_hex;
  const int16_t* data = nullptr;
  std::size_t size = 0;
  int count = -1;
  int next_reused = 1;  // the oldest entry, replaced first once the list is full
};

MarkerIndex& Index() {
  static MarkerIndex index;
  return index;
}

int32_t HexKey(int x, int y) { return (static_cast<int32_t>(static_cast<uint16_t>(x)) << 16) | static_cast<uint16_t>(y); }

bool ListUsable() { return map_markers.Dimensions() == 2 && map_markers.Upper(1) >= 2; }

int MarkerCount() { return ListUsable() ? std::clamp<int>(map_markers(0, 0), 0, map_markers.Upper(2)) : 0; }

void NoteShape(MarkerIndex& index) {
  index.data = map_markers.data();
  index.size = map_markers.size();
  index.count = MarkerCount();
}

MarkerIndex& CurrentIndex() {
  MarkerIndex& index = Index();
  if (index.data != map_markers.data() || index.size != map_markers.size() || index.count != MarkerCount())
    RebuildBattleMarkerIndex();
  return index;
}

}  // namespace

void RebuildBattleMarkerIndex() {
  MarkerIndex& index = Index();
  index.entries_by_hex.clear();
  index.next_reused = 1;
  const int count = MarkerCount();
  for (int i = 1; i <= count; ++i)
    index.entries_by_hex[HexKey(map_markers(1, i), map_markers(2, i))].push_back(static_cast<int16_t>(i));
  NoteShape(index);
}

void ClearBattleMarkers() {
  map_markers.Redim(2, 0);
  // The index goes with the wrecks, its room too; the next use builds it for the list then.
  Index() = MarkerIndex{};
}

void AddBattleMarker(int16_t& kind, int16_t x, int16_t y) {
  if (!ListUsable()) map_markers.Redim(2, 0);
  MarkerIndex& index = CurrentIndex();
  std::vector<int16_t>& here = index.entries_by_hex[HexKey(x, y)];
  for (int16_t i : here)
    if (IntegerDivide(map_markers(0, i), 10) == IntegerDivide(kind, 10)) return;
  if (kind == kAnyWreckMarker) {
    kind = static_cast<int16_t>(Int(Rnd() * 6));
    // The same picture twice on one hex would draw as one: only another picture is added.
    for (int16_t i : here)
      if (map_markers(0, i) == kind) return;
  }
  int entry = MarkerCount() + 1;
  if (entry > kBattleMarkerLimit) {
    entry = index.next_reused;
    index.next_reused = index.next_reused % kBattleMarkerLimit + 1;
    std::vector<int16_t>& old = index.entries_by_hex[HexKey(map_markers(1, entry), map_markers(2, entry))];
    old.erase(std::remove(old.begin(), old.end(), entry), old.end());
  } else {
    if (entry > map_markers.Upper(2)) map_markers.RedimPreserve(2, std::min(kBattleMarkerLimit, 2 * entry));
    map_markers(0, 0) = static_cast<int16_t>(entry);
  }
  map_markers(0, entry) = kind;
  map_markers(1, entry) = x;
  map_markers(2, entry) = y;
  index.entries_by_hex[HexKey(x, y)].push_back(static_cast<int16_t>(entry));
  NoteShape(index);
}

void ForEachBattleMarkerAt(int16_t x, int16_t y, const std::function<void(int16_t kind)>& draw) {
  if (!ListUsable()) return;
  MarkerIndex& index = CurrentIndex();
  const auto found = index.entries_by_hex.find(HexKey(x, y));
  if (found == index.entries_by_hex.end()) return;
  std::vector<int16_t> entries = found->second;
  std::sort(entries.begin(), entries.end());
  for (int16_t i : entries) draw(map_markers(0, i));
}
