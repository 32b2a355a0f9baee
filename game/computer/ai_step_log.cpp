#include "game/computer/ai_step_log.h"

namespace {
bool recording = false;
std::vector<std::string>& Record() {
  static std::vector<std::string> steps;
  return steps;
}
}  // namespace

void RecordAiSteps(bool on) {
  recording = on;
  Record().clear();
}

void NoteAiStep(const char* name) {
  if (recording) Record().emplace_back(name);
}

const std::vector<std::string>& RecordedAiSteps() { return Record(); }
