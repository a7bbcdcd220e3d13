#!/usr/bin/env bash
# Fails when a C++ file of the project is not formatted as .clang-format says;
# lists the files. Usage: check_format.sh <source root>
set -euo pipefail
cd "$1"
command -v clang-format > /dev/null || { echo "clang-format is not installed"; exit 1; }
mapfile -t files < <(find game platform res settings render options play shell engine tools tests bench \
                       \( -name '*.h' -o -name '*.cpp' \) -print | sort)
unformatted=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" > /dev/null 2>&1 || unformatted+=("$f")
done
if [ ${#unformatted[@]} -gt 0 ]; then
  printf '%s: not formatted (clang-format -i fixes it)\n' "${unformatted[@]}"
  exit 1
fi
