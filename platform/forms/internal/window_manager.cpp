#include "platform/forms/internal/window_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#if DRAVEX_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include "platform/forms/application.h"

#if DRAVEX_HAVE_XCB
namespace {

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

// The frame the window manager has put round the shown window (left, right, top, bottom), none before it
// has framed it.
std::vector<uint32_t> FrameExtents(xcb_connection_t* connection, const QWidget* window) {
  const xcb_window_t system = SystemWindow(window);
  if (!system || !window->windowHandle()->isExposed()) return {};
  std::vector<uint32_t> extents =
      Property(connection, system, Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
  if (extents.size() != 4) extents.clear();
  return extents;
}

// True when the window manager has framed the shown window (it tells the frame's size).
bool Framed(xcb_connection_t* connection, const QWidget* window) { return !FrameExtents(connection, window).empty(); }

// True when the toolkit's frame round the window is the one the window manager reports.
bool ToolkitKnows(const QWidget* window, const std::vector<uint32_t>& extents) {
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  const int known[4] = {inner.left() - outer.left(), outer.right() - inner.right(), inner.top() - outer.top(),
                        outer.bottom() - inner.bottom()};
  return std::equal(extents.begin(), extents.end(), known, [](uint32_t a, int b) { return static_cast<int>(a) == b; });
}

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

void TellToolWindowKindOnDesktop(const QWidget* window) {
  if (window->windowType() != Qt::Tool ||
      window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint))
    return;
  xcb_connection_t* connection = Connection();
  const xcb_window_t system = connection ? SystemWindow(window) : 0;
  if (!system) return;
  // The toolkit names it a utility window, which a window manager may give both boxes whatever the
  // window asks (a narrow window's caption then shrinks to its first letter). A detached toolbar has
  // neither and is kept in front of its owner alike; the utility kind stays second, for a manager that
  // knows no toolbars. Set before the window maps, as the window manager reads it when it takes it in.
  const xcb_atom_t kinds[] = {Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                              Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, system, Atom(connection, "_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, 32, 2, kinds);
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

namespace {

// Sends the window manager a request about a window: the client message `request` with its first two
// words, as a pager or a person's command does.
void AskWindowManager(const QWidget* window, const char* request, uint32_t first, uint32_t second) {
  xcb_connection_t* connection = Connection();
  const xcb_window_t system = connection ? SystemWindow(window) : 0;
  if (!system) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = system;
  message.type = Atom(connection, request);
  message.data.data32[0] = first;
  message.data.data32[1] = second;
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

}  // namespace

void ActivateOnDesktop(const QWidget* window) {
  // Source 2 tells the window manager that a person asked for it, as a click does: it raises the window
  // without the checks it makes of a program that asks for itself.
  AskWindowManager(window, "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME);
}

void CloseOnDesktop(const QWidget* window) {
  // Source 2, a person's request, as above.
  AskWindowManager(window, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
}

void WaitUntilFramedOnDesktop(const QWidget* window, int timeout_ms) {
  xcb_connection_t* connection = Connection();
  if (!connection || !WindowManagerRuns()) return;
  QElapsedTimer clock;
  clock.start();
  // The window manager frames a window only after it shows, and the toolkit learns of it from events
  // later still: both are waited for.
  while (window->isVisible() && clock.elapsed() < timeout_ms) {
    const std::vector<uint32_t> extents = FrameExtents(connection, window);
    if (!extents.empty() && ToolkitKnows(window, extents)) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(5);
  }
}

void WaitForWindowManagerNow() {
  xcb_connection_t* connection = Connection();
  if (!connection || !WindowManagerRuns()) return;
  QElapsedTimer clock;
  clock.start();
  // Settled once every shown window is framed and none has moved or changed places in the stacking for a
  // few rounds; a round trip each
  // round makes sure the window manager has seen every request, its answers coming as events.
  std::vector<QRect> last;
  std::vector<uint32_t> last_order;
  for (int settled = 0; settled < 4 && clock.elapsed() < 3000;) {
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(20);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    bool framed = true;
    std::vector<QRect> now;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || window->isMinimized()) continue;
      if (!Framed(connection, window)) framed = false;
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
void TellToolWindowKindOnDesktop(const QWidget*) {}
bool MinimiseOrMaximiseOfferedOnDesktop(const QWidget*) { return false; }
std::vector<uint32_t> StackingOnDesktop() { return {}; }
void ActivateOnDesktop(const QWidget*) {}
void CloseOnDesktop(const QWidget*) {}
void WaitUntilFramedOnDesktop(const QWidget*, int) {}
void WaitForWindowManagerNow() {}

#endif
