#!/usr/bin/env bash
# The installed game, started in another folder, makes its settings folder
# under XDG_CONFIG_HOME at once and writes nothing where it was started.
# Usage: installed_start.sh <installed soribe> <work folder>
set -euo pipefail
game=$1 work=$2
cmake -E remove_directory "$work"
mkdir -p "$work/start" "$work/config"
cd "$work/start"
export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# It waits at the message about the missing settings file until stopped.
"$game" & pid=$!
for _ in $(seq 300); do
  [ -d "$work/config/soribe" ] && break
  sleep 0.1
done
kill "$pid"
wait "$pid" || true
if [ ! -d "$work/config/soribe" ]; then
  echo "the installed game made no folder $work/config/soribe"
  exit 1
fi
if [ -n "$(ls -A "$work/start")" ]; then
  echo "the installed game wrote into the folder it was started in"
  exit 1
fi
