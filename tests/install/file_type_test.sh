#!/usr/bin/env bash
# Saved games as a desktop sees them once the game is installed: xdg-mime
# gives a file named *.soribe the saved games' type, though its text reads
# as plain text, and the game's menu entry as the program that opens that
# type. Exits 77 (skipped) when xdg-utils or the MIME tools are not
# installed.
# Usage: file_type_test.sh <prefix> <commands folder under it> <work folder>
set -euo pipefail
prefix=$1 games=$2 work=$3
source "$(dirname "$0")/scratch_desktop.sh" "$prefix" "$games" "$work"
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

type=application/x-soribe-game
entry=$(basename "$prefix"/share/applications/*.desktop)
mkdir -p "$work/home/棋譜"
file="$work/home/棋譜/first game.soribe"
printf 'f5d6c3d3c4\n# soribe computer none\n' > "$file"
found=$(env "${desktop_env[@]}" xdg-mime query filetype "$file")
[ "$found" = "$type" ] || fail "xdg-mime query filetype '$(basename "$file")' gives '$found', not $type"
found=$(env "${desktop_env[@]}" xdg-mime query default "$type")
[ "$found" = "$entry" ] || fail "xdg-mime query default $type gives '$found', not $entry"
exit $status
