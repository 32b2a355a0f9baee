#pragma once
// The unity batches of a target as the build made them (CMake's unity sources, one per batch, each
// including its source files in order), and the file-local names that two files of one batch share.

#include <functional>
#include <string>
#include <vector>

// One batch: its unity source and the source files it includes, in order.
struct UnityBatch {
  std::string file;                  // the unity source
  std::vector<std::string> sources;  // the files it includes
};

// Reads the unity source `text` of `file`: every `#include "..."` of it, in order.
UnityBatch ReadUnityBatch(const std::string& file, const std::string& text);

// One message for each file-local name (file_local_names.h) that two or more files of `batch` define,
// naming the files, their lines and the name. `read` gives a source's text.
std::vector<std::string> BatchClashes(const UnityBatch& batch, const std::function<std::string(const std::string&)>& read);
