/*
 * Keeps a list of step names while recording is on, and hands each name to an optional hook once
 * it is in the list.
 */
#include "game/computer/ai_step_log.h"

namespace {
bool recording = false;
std::function<void(const std::string&)> step_hook;
std::vector<std::string>& Record() {
  static std::vector<std::string> steps;
  return steps;
}
}  // namespace

void RecordAiSteps(bool on) {
  recording = on;
  // Stopping empties the list too, so read it before turning recording off.
  Record().clear();
  if (!on) step_hook = std::function<void(const std::string&)>();
}

void NoteAiStep(const char* name) {
  if (!recording) return;
  Record().emplace_back(name);
  if (step_hook) step_hook(Record().back());
}

void OnAiStepNoted(std::function<void(const std::string&)> hook) { step_hook = std::move(hook); }

const std::vector<std::string>& RecordedAiSteps() { return Record(); }
