#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says;
# lists the files. One clang-format for the whole tree.
# Usage: check_format.sh <source root>
set -euo pipefail
cd "$1"
command -v clang-format > /dev/null || { echo "clang-format is not installed"; exit 1; }
mapfile -t files < <(find game platform res settings render options play shell engine tools tests bench \
                       \( -name '*.h' -o -name '*.cpp' \) -print | sort)
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  # Each finding starts "<file>:<line>:<column>: error:".
  sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error: .*/\1: not formatted (clang-format -i fixes it)/p' \
    <<<"$report" | sort -u
  exit 1
fi
