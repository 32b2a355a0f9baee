#include "platform/forms/application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <unistd.h>

#include "platform/forms/form.h"
#include "platform/forms/internal/loops.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/stacking.h"

namespace {

// True for the events a person's input makes: the code they run is the code of the window they reach.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// The toolkit's application, serving each input event as an event of the window it reaches: a window
// the event's code opens belongs to that window, whichever window the system has made active (a click
// reaches a window before the window manager activates it).
class FormsApplication : public QApplication {
 public:
  FormsApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override {
    if (!IsInput(event->type())) return QApplication::notify(receiver, event);
    const ServedFor served(receiver);
    return QApplication::notify(receiver, event);
  }
};

// Lives until the process ends: destroying it during static destruction would outlive Qt itself.
QApplication* application = nullptr;
std::string program_title = "dravex";
bool main_loop_running = false;
bool driven_by_tests = false;  // tests drive the windows shown on a desktop
bool ending = false;
int exit_code = 0;
QtMessageHandler previous_handler = nullptr;

}  // namespace

void StartApplication(int& argc, char** argv, const std::string& title) {
  program_title = title;
  if (!application) {
    application = new FormsApplication(argc, argv);
    // The program ends when its last window unloads, not when the last one is hidden.
    QApplication::setQuitOnLastWindowClosed(false);
    // The toolkit takes the user's locale for every category; data files write numbers with a
    // decimal point whatever the machine, so number reading and writing stay in the plain form.
    std::setlocale(LC_NUMERIC, "C");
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

void StartHeadlessApplication(int& argc, char** argv, int screen_width, int screen_height) {
  previous_handler = qInstallMessageHandler(QuietOffscreenNotes);
  if (screen_width <= 0 || screen_height <= 0 || application) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    StartApplication(argc, argv, program_title);
    return;
  }
  // The offscreen platform reads its screens from a configuration file as it starts.
  std::error_code error;
  const std::filesystem::path file = std::filesystem::temp_directory_path(error) /
                                     ("dravex-screen-" + std::to_string(getpid()) + ".json");
  std::ofstream(file) << "{\"screens\": [{\"name\": \"Screen\", \"x\": 0, \"y\": 0, \"width\": " << screen_width
                      << ", \"height\": " << screen_height
                      << ", \"logicalDpi\": 96, \"logicalBpi\": 96, \"dpr\": 1}]}\n";
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(file.string()));
  StartApplication(argc, argv, program_title);
  std::filesystem::remove(file, error);
}

void StartTestApplication(int& argc, char** argv, int screen_width, int screen_height) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.startsWith("xcb")) {
    StartHeadlessApplication(argc, argv, screen_width, screen_height);
    return;
  }
  driven_by_tests = true;
  StartApplication(argc, argv, program_title);
}

bool OnDesktop() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

bool DisplayMissing() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && std::string(platform).starts_with("offscreen")) return false;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (!display || !*display) && (!wayland || !*wayland);
}

int RunApplication() {
  // A program that ended before its loop began (a fatal fault while its first window loaded) still
  // tells the system how it ended.
  if (!application || ending) return exit_code;
  main_loop_running = true;
  EndWhenNoWindowIsLeft();
  const int code = application->exec();
  main_loop_running = false;
  return code;
}

void EndProgram(int code) {
  ending = true;
  exit_code = code;
  for (Form* form : LoadedForms()) {
    form->Peer().window->hide();
    if (form->Peer().modal_loop) form->Peer().modal_loop->quit();
  }
  // Only the program's own loop is told to quit: the toolkit would otherwise refuse every event
  // loop started afterwards, and a test run goes on after a window ended the program.
  if (application && main_loop_running) application->exit(code);
}

const std::string& ProgramTitle() { return program_title; }

bool ProgramEnding() { return ending; }

void ForgetProgramEnding() {
  ending = false;
  exit_code = 0;
}

bool Headless() { return driven_by_tests || !OnDesktop(); }

bool WindowSystemStacks() { return OnDesktop(); }

void EndWhenNoWindowIsLeft() {
  // Checked once the current event is done, so that code unloading one window and showing
  // the next does not end the program between the two.
  QTimer::singleShot(0, qApp, [] {
    // A program already ending keeps the exit code it was ended with.
    if (main_loop_running && LoadedForms().empty() && !ending) EndProgram();
  });
}
