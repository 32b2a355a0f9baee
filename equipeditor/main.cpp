#include <cstdio>

// The equipment editor's windows come with its own subsystems; until then it says so instead of
// starting and ending without a word.
int main() {
  std::fprintf(stderr, "dravex_editor: the equipment editor has no window yet.\n");
  return 0;
}
