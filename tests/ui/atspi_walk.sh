#!/usr/bin/env bash
# The window under a screen reader's eyes: starts the program on a virtual display with its own
# session bus and accessibility bus, and lets atspi_walk.py walk the tree. Skipped (exit 77)
# with the reason when the display, the buses or the Python bindings are not there.
# Usage: atspi_walk.sh PROGRAM
set -uo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIPPED: $*"
  exit 77
}

command -v xvfb-run >/dev/null || skip "xvfb-run is missing (Debian: xvfb, xauth)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (Debian: dbus)"
python=""
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || skip "no Python with pyatspi (Debian: python3-pyatspi, at-spi2-core)"

if [ "${1:-}" != "--inside" ]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data
  export XDG_RUNTIME_DIR=$home/run
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  exec xvfb-run -a -s "-screen 0 1024x768x24" \
    dbus-run-session -- "$0" --inside "$program" "$python"
fi

program=$2
python=$3
# Qt speaks to the accessibility bus only when asked to, or when a screen reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
export NO_AT_BRIDGE=0 LANG=C.UTF-8 LC_ALL=C.UTF-8
# The accessibility bus starts on first request; ask now, so a machine without it skips.
if ! timeout 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress >/dev/null 2>&1; then
  skip "the accessibility bus (org.a11y.Bus) cannot start"
fi

# The virtual display must answer before the window can show on it.
for _ in 1 2 3 4 5 6 7 8 9 10; do xdpyinfo >/dev/null 2>&1 && break; sleep 1; done
xdpyinfo >/dev/null 2>&1 || skip "the virtual display $DISPLAY cannot be reached"

"$program" --lang en &
app=$!
timeout 90 "$python" "$here/atspi_walk.py"
status=$?
kill "$app" 2>/dev/null
wait "$app" 2>/dev/null
exit $status
