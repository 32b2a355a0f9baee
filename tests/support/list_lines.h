#pragma once
// The entries of a list box as a test reads them.

#include <string>
#include <vector>

#include "platform/forms/list_box.h"

// Every entry of `list`, top to bottom.
inline std::vector<std::string> ListLines(const ListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
  return lines;
}
