#!/usr/bin/env bash
# Runs atspi_board_test.py as a screen reader would see the game: on an X
# server (Xvfb) in a D-Bus session of its own, with Qt's accessibility
# bridge on. Exits 77 (skipped) when the tools are not installed:
# xvfb-run, dbus-run-session, the AT-SPI bus and python3-pyatspi.
# Usage: atspi_board_test.sh <soribe program>
set -euo pipefail
for tool in xvfb-run dbus-run-session; do
  command -v "$tool" > /dev/null || { echo "skipped: no $tool"; exit 77; }
done
# Debian's bindings are the system Python's, which another python3 on the
# PATH may hide.
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2> /dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || { echo "skipped: no python3-pyatspi"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  { echo "skipped: no AT-SPI bus (at-spi2-core)"; exit 77; }
. "$(dirname "$0")/../support/own_runtime_dir.sh"
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$python" "$(dirname "$0")/atspi_board_test.py" "$1"
