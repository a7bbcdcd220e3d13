#!/usr/bin/env bash
# Runs orca_speech_test.py with the Orca screen reader listening: on an X
# server (Xvfb) with a window manager, which gives the game's window the
# keyboard as a desktop does, in a D-Bus session of its own, with Qt's
# accessibility bridge on. Orca needs no sound device: its debug file records every
# utterance. Exits 77 (skipped) when the tools are not installed: orca,
# openbox, xvfb-run, dbus-run-session, the AT-SPI bus and python3-pyatspi.
# Usage: orca_speech_test.sh <soribe program>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ "${1:-}" = --inside ]; then
  program="$2"
  home="$(mktemp -d)"
  trap 'kill "$orca" "$wm" 2> /dev/null || true; rm -rf "$home"' EXIT
  mkdir -m 700 "$home/run"
  HOME="$home" openbox > /dev/null 2>&1 &
  wm=$!
  # Orca in its own English, with preferences of its own. Orca buffers its
  # debug file; the test reads it line by line as Orca speaks. No speech
  # server is started: the debug file is all the test reads. Orca looks
  # for other Orcas of the same user anywhere on the machine (pgrep), to
  # refuse to start beside them or, with --replace, to kill them: this one
  # keeps its Python name and looks for none, so that a developer's own
  # screen reader or another test's Orca neither stops nor is stopped by it.
  HOME="$home" XDG_RUNTIME_DIR="$home/run" LANG=C.UTF-8 LANGUAGE= LC_ALL= SPEECHD_CMD=/bin/false \
    /usr/bin/python3 - "$home/orca.log" > "$home/orca.out" 2>&1 <<'PYTHON' &
import builtins, runpy, sys
log = sys.argv[1]
plain_open = builtins.open
def open_log_by_lines(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_log_by_lines
sys.argv = ["orca", "--debug-file=" + log]
main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
main.__globals__["setProcessName"] = lambda name: None
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
PYTHON
  orca=$!
  for _ in $(seq 300); do
    grep -q "Startup complete" "$home/orca.log" 2> /dev/null && break
    sleep 0.1
  done
  grep -q "Startup complete" "$home/orca.log" ||
    { echo "Orca did not start"; tail -n 5 "$home/orca.log" "$home/orca.out"; exit 1; }
  status=0
  for language in ${SORIBE_LANGS:-ja en}; do
    /usr/bin/python3 "$here/orca_speech_test.py" "$program" "$home/orca.log" "$language" ||
      status=1
  done
  exit $status
fi
for tool in orca openbox xvfb-run dbus-run-session; do
  command -v "$tool" > /dev/null || { echo "skipped: no $tool"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2> /dev/null || { echo "skipped: no python3-pyatspi"; exit 77; }
[ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] ||
  { echo "skipped: no AT-SPI bus (at-spi2-core)"; exit 77; }
# The D-Bus session inside the X server's: the AT-SPI registry types the
# test's keys into the display it finds there.
. "$here/../support/own_runtime_dir.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" --inside "$(realpath "$1")"
