// Fails the build when two files of one unity batch define the same file-local name (batch_clashes.h).
// Usage: unity_names OBJECTS_LIST STAMP, where OBJECTS_LIST holds a target's object files, one a line
// (CMake's $<TARGET_OBJECTS>), of which those of its unity sources name the batches; STAMP is touched
// when every batch is clean.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/unity_names/batch_clashes.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OBJECTS_LIST STAMP\n", argv[0]);
    return 2;
  }
  std::ifstream list(argv[1]);
  if (!list) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 2;
  }
  int clashes = 0, batches = 0;
  std::string object;
  while (std::getline(list, object)) {
    // A unity batch's object is its unity source's name with the object suffix added.
    const std::string suffix = object.ends_with(".obj") ? ".obj" : ".o";
    if (!object.ends_with("_cxx.cxx" + suffix)) continue;
    const std::string unity = object.substr(0, object.size() - suffix.size());
    std::ifstream probe(unity);
    if (!probe) {
      std::fprintf(stderr, "%s: the unity source %s is missing\n", argv[0], unity.c_str());
      return 2;
    }
    ++batches;
    for (const std::string& message : BatchClashes(ReadUnityBatch(unity, ReadFile(unity)), ReadFile)) {
      std::fprintf(stderr, "%s\n", message.c_str());
      ++clashes;
    }
  }
  // A list in which no batch was found checked nothing: a build that named its batches otherwise would
  // pass unseen.
  if (batches == 0) {
    std::fprintf(stderr, "%s: %s names no unity batch: nothing was checked\n", argv[0], argv[1]);
    return 2;
  }
  if (clashes > 0) return 1;
  std::ofstream(argv[2]) << "every unity batch clean\n";
  return 0;
}
