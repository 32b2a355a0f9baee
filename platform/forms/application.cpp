#include "platform/forms/application.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdlib>

namespace {
// Lives until the process ends: destroying it during static destruction would outlive Qt itself.
QApplication* application = nullptr;
std::string program_title = "dravex";
}  // namespace

void StartApplication(int& argc, char** argv, const std::string& title) {
  program_title = title;
  if (!application) application = new QApplication(argc, argv);
}

void StartHeadlessApplication(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  StartApplication(argc, argv, program_title);
}

bool DisplayMissing() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && std::string(platform) == "offscreen") return false;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (!display || !*display) && (!wayland || !*wayland);
}

int RunApplication() { return application ? application->exec() : 0; }

void EndProgram() {
  if (application) application->exit(0);
}

const std::string& ProgramTitle() { return program_title; }
