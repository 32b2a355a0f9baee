// A stand-in window manager for the desktop runs (tests/support/desktop_run.sh): it announces itself as
// a window manager does (the root window's _NET_SUPPORTING_WM_CHECK names a window of its own) and
// grants every window's asks to show, move and resize, but puts no frame round any window and reports
// no frame sizes. Programs that wait for a frame wait for ever on such a desktop. It ends with its
// display, or when it is stopped.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Grants a window's ask to move, resize or restack as it asked.
void Grant(xcb_connection_t* connection, const xcb_configure_request_event_t& request) {
  uint32_t values[7];
  int count = 0;
  const uint16_t mask = request.value_mask;
  if (mask & XCB_CONFIG_WINDOW_X) values[count++] = static_cast<uint32_t>(request.x);
  if (mask & XCB_CONFIG_WINDOW_Y) values[count++] = static_cast<uint32_t>(request.y);
  if (mask & XCB_CONFIG_WINDOW_WIDTH) values[count++] = request.width;
  if (mask & XCB_CONFIG_WINDOW_HEIGHT) values[count++] = request.height;
  if (mask & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[count++] = request.border_width;
  if (mask & XCB_CONFIG_WINDOW_SIBLING) values[count++] = request.sibling;
  if (mask & XCB_CONFIG_WINDOW_STACK_MODE) values[count++] = request.stack_mode;
  xcb_configure_window(connection, request.window, mask, values);
}

}  // namespace

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "frameless_window_manager: no display\n");
    return 1;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t root = screen->root;
  // The window manager is the one client that may redirect the root window's children's requests.
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (xcb_generic_error_t* error =
          xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &events))) {
    std::free(error);
    std::fprintf(stderr, "frameless_window_manager: another window manager runs\n");
    return 1;
  }
  const xcb_window_t check = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, check, root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t supporting = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  for (const xcb_window_t window : {root, check})
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, supporting, XCB_ATOM_WINDOW, 32, 1, &check);
  const char name[] = "frameless stand-in";
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, check, Atom(connection, "_NET_WM_NAME"),
                      Atom(connection, "UTF8_STRING"), 8, sizeof name - 1, name);
  // What it supports: announcing itself, and nothing of frames or stacking.
  const xcb_atom_t supported[] = {supporting};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                      1, supported);
  xcb_flush(connection);

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    switch (event->response_type & 0x7f) {
      case XCB_MAP_REQUEST:
        xcb_map_window(connection, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
        break;
      case XCB_CONFIGURE_REQUEST:
        Grant(connection, *reinterpret_cast<xcb_configure_request_event_t*>(event));
        break;
      default:
        break;
    }
    std::free(event);
    xcb_flush(connection);
  }
  xcb_disconnect(connection);
  return 0;
}
