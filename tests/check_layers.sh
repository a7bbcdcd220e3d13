#!/usr/bin/env bash
# Holds every project include against the floors: a folder may include its
# own files and those of the floors below it, never one above.
# Usage: check_layers.sh <source root>
set -euo pipefail
cd "$1"

declare -A allowed=(
  [game]="game"
  [platform]="game platform"
  [res]="game platform res"
  [settings]="game platform res settings"
  [render]="game platform res settings render"
  [options]="game platform res settings render options"
  [play]="game platform res settings render options play"
  [shell]="game platform res settings render options play shell"
  [engine]="game platform res settings render options play shell engine"
  [tools]="game platform res settings render options play shell engine tools"
  [bench]="game platform res settings render options play bench"
  [tests]="game platform res settings render options play shell engine tools tests"
)

status=0
while IFS=: read -r file line text; do
  from=${file%%/*}
  target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
  [[ $target == */* ]] || continue
  to=${target%%/*}
  [[ -n ${allowed[$to]+x} ]] || continue
  if [[ " ${allowed[$from]} " != *" $to "* ]]; then
    echo "$file:$line: $from/ may not include $target"
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
           --include='*.h' --include='*.cpp' "${!allowed[@]}" 2>/dev/null || true)
exit $status
