#pragma once
// A record of the computer's steps that have run, kept only while a test asks for it: the war turn's
// steps and phases note themselves here as they begin, so a test of the war turn can see which of them
// ran, and in what order, and act in the middle of the turn.

#include <functional>
#include <string>
#include <vector>

// Starts (true, emptying the record) or stops (false) the recording.
void RecordAiSteps(bool on);
// Adds the step's name to the record while recording is on.
void NoteAiStep(const char* name);
// The steps noted since the recording started, in the order they ran.
const std::vector<std::string>& RecordedAiSteps();
// Runs `hook` with each step's name as the step notes itself while recording, so that a test can act in
// the middle of a step; an empty function removes it (RecordAiSteps(false) does too).
void OnAiStepNoted(std::function<void(const std::string&)> hook);
