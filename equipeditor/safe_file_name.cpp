/*
 * Turns a record name into a file name by replacing dots and slashes, and separately tests whether
 * a name is fit to use.
 */
#include "equipeditor/safe_file_name.h"

#include <algorithm>
#include <string_view>

#include "editorcommon/name_helpers.h"

std::string MakeSafeFileName(std::string& text) {
  TrimTrailingNullsAndSpaces(text);
  std::string safe = text;
  std::replace_if(safe.begin(), safe.end(), [](char c) { return c == '.' || c == '/' || c == '\\'; }, '-');
  return safe;
}

bool IsPortableFileName(const std::string& name) {
  if (name.find_first_not_of(' ') == std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, letters above 0x7F would be negative where char is signed and count as
    // control characters.
    return static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"|?*").find(c) != std::string_view::npos;
  });
}
