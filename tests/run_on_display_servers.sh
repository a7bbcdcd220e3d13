#!/usr/bin/env bash
# Runs the tests that drive the real window (ctest label "window") on an X
# server (Xvfb) and on a headless Wayland compositor (weston), as they run
# offscreen in the whole suite. The two runs go side by side, each on its
# own server, so that no window takes another's focus; their reports follow
# one another. Needs xvfb, xauth, weston and qt6-wayland.
# Usage: run_on_display_servers.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
status=0
# A window test that hangs waiting on the display server fails after two
# minutes instead of holding the run; one that fails is tried once more,
# since a compositor may be slow to give a box its focus.
ctest_args=(--test-dir "$build" -L window --output-on-failure --timeout 120 --repeat until-pass:2)
runtime=$(mktemp -d)
weston=
trap '[ -z "$weston" ] || { kill "$weston" 2> /dev/null; wait "$weston" 2> /dev/null; } || true
      rm -rf "$runtime"' EXIT

xvfb-run -a -s "-screen 0 1280x1024x24" \
  env QT_QPA_PLATFORM=xcb ctest "${ctest_args[@]}" > "$runtime/x11.log" 2>&1 &
x11=$!

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=soribe-test
weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
  --width=1280 --height=1024 > "$runtime/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do
  [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
  sleep 0.1
done
if [ -S "$runtime/$WAYLAND_DISPLAY" ]; then
  QT_QPA_PLATFORM=wayland ctest "${ctest_args[@]}" > "$runtime/wayland.log" 2>&1 || status=1
else
  cp "$runtime/weston.log" "$runtime/wayland.log"
  status=1
fi
wait "$x11" || status=1

echo "== window tests on X11 (Xvfb)"
cat "$runtime/x11.log"
echo "== window tests on Wayland (weston, headless)"
cat "$runtime/wayland.log"
exit $status
