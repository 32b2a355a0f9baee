#!/bin/sh
# Runs a test program on a desktop of its own, as a person's: a virtual X server with one screen of the
# given size and a window manager on it (openbox, or the program given), both started here and stopped
# when the program ends, however it ends. Each run takes a display number the server finds free, so runs
# go side by side.
#   desktop_run.sh [--window-manager=PROGRAM] WIDTHxHEIGHT program [arguments...]
# Exits 77 (ctest's "skipped") when the X virtual frame buffer or the window manager is not installed.
set -u
window_manager=openbox
case $1 in
  --window-manager=*)
    window_manager=${1#--window-manager=}
    shift
    ;;
esac
screen=$1
shift
for tool in Xvfb "$window_manager"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (./test's package step installs xvfb and openbox)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/dravex-desktop.XXXXXX") || exit 1
server=""
manager=""
stop() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM HUP

# The server writes the display number it took once it accepts connections.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
tries=0
while [ ! -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "the X virtual frame buffer did not start:"
    cat "$work/server.log"
    exit 1
  fi
  sleep 0.1
done
DISPLAY=":$(tr -d '\n' <"$work/display")"
export DISPLAY
unset WAYLAND_DISPLAY
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM

# The window manager keeps its settings and log away from the person's own.
if [ "$window_manager" = openbox ]; then
  XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
    openbox --sm-disable >"$work/manager.log" 2>&1 &
else
  "$window_manager" >"$work/manager.log" 2>&1 &
fi
manager=$!

# Killed outright (a timeout), the script runs no trap: a watcher stops the two once the script is gone.
script=$$
(
  while kill -0 "$script" 2>/dev/null; do sleep 1; done
  kill "$manager" "$server" 2>/dev/null
) >/dev/null 2>&1 &

# The program waits for the window manager to take the screen before its first test.
"$@"
status=$?
if ! kill -0 "$manager" 2>/dev/null; then
  echo "the window manager stopped during the run:"
  cat "$work/manager.log"
  [ $status -eq 0 ] && status=1
fi
exit $status
