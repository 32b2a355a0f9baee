#include "platform/forms/internal/window_manager.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#if DRAVEX_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "platform/forms/application.h"

#if DRAVEX_HAVE_XCB
namespace {

// How long the tests' wait for a window manager that never settles serves events before it gives up.
constexpr int kSettleGiveUpMs = 3000;

xcb_connection_t* Connection() {
  if (!OnDesktop() || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// The 32-bit values of a window's property (windows or cardinals).
std::vector<uint32_t> Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  std::vector<uint32_t> values;
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr);
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    values.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return values;
}

// The system window of a widget's top-level window, 0 before it has one.
xcb_window_t SystemWindow(const QWidget* window) {
  return window->windowHandle() && window->windowHandle()->handle() ? static_cast<xcb_window_t>(window->winId()) : 0;
}

// The frame extents the window manager has told for the system window: left, right, top and bottom;
// none before it tells them.
std::vector<uint32_t> FrameExtents(xcb_connection_t* connection, xcb_window_t system) {
  std::vector<uint32_t> frame = Property(connection, system, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (frame.size() != 4) frame.clear();
  return frame;
}

// True when the window manager has framed the shown window: it tells the frame's size.
bool Framed(xcb_connection_t* connection, const QWidget* window) {
  const xcb_window_t system = SystemWindow(window);
  return system && window->windowHandle()->isExposed() && !FrameExtents(connection, system).empty();
}

// True when the window manager says it supports the desktop convention `name` (some announce themselves
// and tell no frames, for one).
bool Supported(xcb_connection_t* connection, const char* name) {
  const std::vector<uint32_t> supported =
      Property(connection, Root(connection), Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  return std::find(supported.begin(), supported.end(), Atom(connection, name)) != supported.end();
}

// Sends the window manager a message of kind `type` about the system window `system`, with its first
// values: to the root window, where the window manager takes such messages.
void SendToWindowManager(xcb_connection_t* connection, xcb_window_t system, const char* type,
                         std::initializer_list<uint32_t> values) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = system;
  message.type = Atom(connection, type);
  std::copy(values.begin(), values.end(), message.data.data32);
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// The top-level widget whose system window is `system`, none when it is not one of the program's.
QWidget* TopLevelOf(xcb_window_t system) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (SystemWindow(window) == system) return window;
  return nullptr;
}

// Watches the window manager's reports of the frames it puts round the program's windows: each change of
// a window's _NET_FRAME_EXTENTS is told to `framed` once the toolkit has read the report too.
class FrameWatch : public QAbstractNativeEventFilter {
 public:
  explicit FrameWatch(xcb_atom_t extents) : extents_(extents) {}
  std::function<void(QWidget*)> framed;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->atom != extents_) return false;
    // The toolkit reads the report after this filter: the window is told on the loop's next turn.
    const xcb_window_t system = change->window;
    QTimer::singleShot(0, qApp, [this, system] {
      QWidget* window = TopLevelOf(system);
      if (window && framed) framed(window);
    });
    return false;
  }

 private:
  xcb_atom_t extents_;
};

}  // namespace

bool WindowManagerRuns() {
  xcb_connection_t* connection = Connection();
  return connection &&
         !Property(connection, Root(connection), Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
}

uint32_t TransientForOnDesktop(const QWidget* window) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t system = connection ? SystemWindow(window) : 0;
  if (!system) return 0;
  const std::vector<uint32_t> owner = Property(connection, system, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
  return owner.empty() ? 0 : owner[0];
}

void TellWindowKindOnDesktop(const QWidget* window) {
  const Qt::WindowFlags flags = window->windowFlags();
  if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) return;
  const Qt::WindowType type = window->windowType();
  if (type == Qt::Dialog && (flags & Qt::FramelessWindowHint || !(flags & Qt::WindowTitleHint))) return;
  if (type != Qt::Tool && type != Qt::Dialog) return;
  xcb_connection_t* connection = Connection();
  const xcb_window_t system = connection ? SystemWindow(window) : 0;
  if (!system) return;
  // The toolkit names a tool window a utility window and a window another owns a dialog, both of which a
  // window manager may give a minimise box whatever the window asks (the toolkit's Motif hints ask for
  // none, but they may be read for the frame and title alone), and a utility window a maximise box too
  // (a narrow window's caption then shrinks to its first letter). A detached toolbar has neither and is
  // kept in front of its owner alike; the toolkit's own kinds follow, for a manager that knows no
  // toolbars. A task bar lists neither kind apart from its owner. Set before the window maps, as the
  // window manager reads it when it takes the window in.
  const xcb_atom_t kind = Atom(connection, "_NET_WM_WINDOW_TYPE");
  const xcb_atom_t toolbar = Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
  std::vector<xcb_atom_t> kinds = {toolbar};
  for (const uint32_t own : Property(connection, system, kind, XCB_ATOM_ATOM))
    if (own != toolbar) kinds.push_back(own);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, system, kind, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(kinds.size()), kinds.data());
}

bool MinimiseOrMaximiseOfferedOnDesktop(const QWidget* window) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t system = connection ? SystemWindow(window) : 0;
  if (!system) return false;
  const std::vector<uint32_t> offered =
      Property(connection, system, Atom(connection, "_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM);
  for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"})
    if (std::find(offered.begin(), offered.end(), Atom(connection, action)) != offered.end()) return true;
  return false;
}

std::vector<uint32_t> StackingOnDesktop() {
  xcb_connection_t* connection = Connection();
  if (!connection) return {};
  return Property(connection, Root(connection), Atom(connection, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
}

void ActivateOnDesktop(const QWidget* window) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t system = connection ? SystemWindow(window) : 0;
  if (!system) return;
  // Source 2 tells the window manager that a person asked for it, as a click does: it raises the window
  // without the checks it makes of a program that asks for itself.
  SendToWindowManager(connection, system, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME});
}

void CloseOnDesktop(const QWidget* window) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t system = connection ? SystemWindow(window) : 0;
  if (!system) return;
  // Source 2, a person's request, as above: the window manager asks the program to close the window.
  SendToWindowManager(connection, system, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
}

std::vector<uint32_t> FrameForeseenOnDesktop(QWidget* window, int timeout_ms) {
  xcb_connection_t* connection = Connection();
  if (!connection || !Supported(connection, "_NET_REQUEST_FRAME_EXTENTS")) return {};
  // The window manager answers for the window as the toolkit has made it: its system window is made now,
  // with the kind it tells the window manager as it shows.
  const auto system = static_cast<xcb_window_t>(window->winId());
  TellWindowKindOnDesktop(window);
  SendToWindowManager(connection, system, "_NET_REQUEST_FRAME_EXTENTS", {});
  // The answer is a property of the window: read from the server itself, so that no event is served.
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    std::vector<uint32_t> frame = FrameExtents(connection, system);
    if (!frame.empty()) return frame;
    if (clock.elapsed() >= timeout_ms) return {};
    QThread::usleep(500);
  }
}

std::vector<uint32_t> FrameReportedOnDesktop(const QWidget* window) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t system = SystemWindow(window);
  if (!connection || !system) return {};
  return FrameExtents(connection, system);
}

void WatchFramingOnDesktop(const std::function<void(QWidget*)>& framed) {
  xcb_connection_t* connection = Connection();
  if (!connection) return;
  // One watch for the program's life, installed as it is first asked for.
  static FrameWatch* const watch = [connection] {
    auto* made = new FrameWatch(Atom(connection, "_NET_FRAME_EXTENTS"));
    qApp->installNativeEventFilter(made);
    return made;
  }();
  watch->framed = framed;
}

void WaitForWindowManagerNow() {
  xcb_connection_t* connection = Connection();
  if (!connection || !WindowManagerRuns()) return;
  const bool frames_reported = Supported(connection, "_NET_FRAME_EXTENTS");
  QElapsedTimer clock;
  clock.start();
  // Settled once every shown window is framed (where the window manager tells frames at all) and none
  // has moved or changed places in the stacking for a few rounds; a round trip each round makes sure the
  // window manager has seen every request, its answers coming as events.
  std::vector<QRect> last;
  std::vector<uint32_t> last_order;
  for (int settled = 0; settled < 4 && clock.elapsed() < kSettleGiveUpMs;) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    bool framed = true;
    std::vector<QRect> now;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || window->isMinimized()) continue;
      if (frames_reported && !Framed(connection, window)) framed = false;
      now.push_back(window->frameGeometry());
    }
    std::vector<uint32_t> order = StackingOnDesktop();
    settled = framed && now == last && order == last_order ? settled + 1 : 0;
    last = std::move(now);
    last_order = std::move(order);
  }
}

#else

bool WindowManagerRuns() { return false; }
uint32_t TransientForOnDesktop(const QWidget*) { return 0; }
void TellWindowKindOnDesktop(const QWidget*) {}
bool MinimiseOrMaximiseOfferedOnDesktop(const QWidget*) { return false; }
std::vector<uint32_t> StackingOnDesktop() { return {}; }
void ActivateOnDesktop(const QWidget*) {}
void CloseOnDesktop(const QWidget*) {}
std::vector<uint32_t> FrameForeseenOnDesktop(QWidget*, int) { return {}; }
std::vector<uint32_t> FrameReportedOnDesktop(const QWidget*) { return {}; }
void WatchFramingOnDesktop(const std::function<void(QWidget*)>&) {}
void WaitForWindowManagerNow() {}

#endif
