#!/usr/bin/env bash
# Runs menu_start_test.py on an X server (Xvfb) in a D-Bus session of its
# own, with Qt's accessibility bridge on, so that it can answer the game's
# first question and read its windows' class. Exits 77 (skipped) when the
# tools are not installed: xvfb-run, xauth, xprop, dbus-run-session, the
# AT-SPI bus and python3-pyatspi.
# Usage: menu_start_test.sh <prefix> <commands folder under it> <work folder>
set -euo pipefail
for tool in xvfb-run xauth xprop xwininfo dbus-run-session; do
  command -v "$tool" > /dev/null || { echo "skipped: no $tool"; exit 77; }
done
# Debian's bindings are the system Python's, which another python3 on the
# PATH may hide.
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  { echo "skipped: no AT-SPI bus (at-spi2-core)"; exit 77; }
. "$(dirname "$0")/../support/own_runtime_dir.sh"
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  /usr/bin/python3 "$(dirname "$0")/menu_start_test.py" "$@"
