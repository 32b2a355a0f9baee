#include "platform/forms/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "platform/forms/form.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/peer.h"

namespace {
// Lives until the process ends: destroying it during static destruction would outlive Qt itself.
QApplication* application = nullptr;
std::string program_title = "dravex";
bool main_loop_running = false;
bool ending = false;
QtMessageHandler previous_handler = nullptr;
}  // namespace

void StartApplication(int& argc, char** argv, const std::string& title) {
  program_title = title;
  if (!application) {
    application = new QApplication(argc, argv);
    // The program ends when its last window unloads, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
  }
}

// The offscreen platform reports every window feature it lacks (stacking, size hints); those
// notes say nothing about the program, so they are kept out of the test output.
static void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (previous_handler) {
    previous_handler(type, context, message);
  } else {
    fprintf(stderr, "%s\n", qPrintable(message));
  }
}

void StartHeadlessApplication(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  previous_handler = qInstallMessageHandler(QuietOffscreenNotes);
  StartApplication(argc, argv, program_title);
}

bool DisplayMissing() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && std::string(platform) == "offscreen") return false;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (!display || !*display) && (!wayland || !*wayland);
}

int RunApplication() {
  if (!application || ending) return 0;
  main_loop_running = true;
  EndWhenNoWindowIsLeft();
  const int code = application->exec();
  main_loop_running = false;
  return code;
}

void EndProgram() {
  ending = true;
  for (Form* form : LoadedForms()) form->Peer().window->hide();
  if (application) application->exit(0);
}

const std::string& ProgramTitle() { return program_title; }

bool ProgramEnding() { return ending; }

bool Headless() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

void EndWhenNoWindowIsLeft() {
  // Checked once the current event is done, so that code unloading one window and showing
  // the next does not end the program between the two.
  QTimer::singleShot(0, qApp, [] {
    if (main_loop_running && LoadedForms().empty()) EndProgram();
  });
}
