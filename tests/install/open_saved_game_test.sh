#!/usr/bin/env bash
# Runs open_saved_game_test.py on an X server (Xvfb) in a D-Bus session of
# its own, with Qt's accessibility bridge on, after laying out a desktop of
# the test's own with the installed files (scratch_desktop.sh). The bus and
# the X server start with the machine's folders, where the AT-SPI bus is
# found; only xdg-open and the game it starts see the test's desktop. Exits
# 77 (skipped) when the tools are not installed: xdg-utils and the MIME
# tools, xvfb-run, xauth, dbus-run-session, the AT-SPI bus and
# python3-pyatspi.
# Usage: open_saved_game_test.sh <prefix> <commands folder under it> <work folder>
set -euo pipefail
prefix=$1 games=$2 work=$3
for tool in xdg-open xvfb-run xauth dbus-run-session; do
  command -v "$tool" > /dev/null || { echo "skipped: no $tool"; exit 77; }
done
# Debian's bindings are the system Python's, which another python3 on the
# PATH may hide.
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  { echo "skipped: no AT-SPI bus (at-spi2-core)"; exit 77; }
source "$(dirname "$0")/scratch_desktop.sh" "$prefix" "$games" "$work"
. "$(dirname "$0")/../support/own_runtime_dir.sh"
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  /usr/bin/python3 "$(dirname "$0")/open_saved_game_test.py" "$prefix" "$games" "$work" \
  "${desktop_env[@]}"
