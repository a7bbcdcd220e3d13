#!/usr/bin/env bash
# The installed game, started from / as a menu may start it, with a home and
# XDG folders of its own, makes its settings folder under XDG_CONFIG_HOME at
# once and writes nothing anywhere else. Offscreen unless QT_QPA_PLATFORM
# names a display server.
# Usage: offscreen_start.sh <installed soribe> <work folder>
set -euo pipefail
game=$1 work=$2
cmake -E remove_directory "$work"
folders=(home config data cache state runtime)
for folder in "${folders[@]}"; do mkdir -p -m 700 "$work/$folder"; done
# The test's own runtime folder hides the compositor's socket; a display
# named by its full path is still found.
if [ -n "${WAYLAND_DISPLAY:-}" ] && [ "${WAYLAND_DISPLAY#/}" = "$WAYLAND_DISPLAY" ]; then
  export WAYLAND_DISPLAY=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$WAYLAND_DISPLAY
fi
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
  XDG_CACHE_HOME=$work/cache XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/runtime \
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
root_before=$(ls -A /)

# It waits at the message about the missing settings file until stopped.
(cd / && exec "$game") & pid=$!
for _ in $(seq 300); do
  [ -d "$work/config/soribe" ] && break
  sleep 0.1
done
kill "$pid"
wait "$pid" || true
status=0
if [ ! -d "$work/config/soribe" ]; then
  echo "the installed game made no folder $work/config/soribe"
  status=1
fi
extra=$(comm -23 <(cd "$work" && find . -mindepth 1 | sort) \
                <(printf './%s\n' "${folders[@]}" config/soribe | sort))
if [ -n "$extra" ]; then
  echo "the installed game wrote besides its settings folder:" $extra
  status=1
fi
if [ "$(ls -A /)" != "$root_before" ]; then
  echo "the installed game wrote into /, the folder it was started from"
  status=1
fi
exit $status
