#!/usr/bin/env bash
# Runs exit_latency.py on an X server (Xvfb) in a D-Bus session of its own,
# with Qt's accessibility bridge on, as tests/shell/atspi_board_test.sh does.
# Usage: bench/exit_latency.sh <soribe program> [runs]
set -euo pipefail
. "$(dirname "$0")/../tests/support/own_runtime_dir.sh"
dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  /usr/bin/python3 "$(dirname "$0")/exit_latency.py" "$@"
