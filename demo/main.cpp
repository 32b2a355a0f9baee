#include <cstdio>

#include "demo/game_folder.h"
#include "platform/forms/application.h"

// demo_builder SOURCES TARGET: assembles the demo game folder at TARGET.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: demo_builder SOURCES TARGET\n");
    return 2;
  }
  StartHeadlessApplication(argc, argv);
  const std::string failure = AssembleGameFolder(argv[1], argv[2]);
  if (!failure.empty()) {
    std::fprintf(stderr, "demo_builder: %s\n", failure.c_str());
    return 1;
  }
  return 0;
}
