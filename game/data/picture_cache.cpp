#include "game/data/picture_cache.h"

#include <map>

#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// Kept pictures by program folder and game path; a missing file is kept as an empty surface, so that
// it is not looked for again at every slot drawn.
std::map<std::string, Surface>& Cache() {
  static std::map<std::string, Surface> cache;
  return cache;
}

}  // namespace

const Surface& CachedPicture(const std::string& game_path) {
  const std::string key = ProgramFolder() + '\n' + game_path;
  auto found = Cache().find(key);
  if (found != Cache().end()) return found->second;
  Surface picture;
  if (!picture.Load(GamePath(game_path))) picture = Surface();
  return Cache().emplace(key, std::move(picture)).first->second;
}

const Surface& BigIconPicture(int16_t number) {
  const Surface& picture = CachedPicture("\\icons\\" + Format(number, "0000") + ".bmp");
  return picture.Empty() ? CachedPicture("\\icons\\none.bmp") : picture;
}

void ClearPictureCache() { Cache().clear(); }
