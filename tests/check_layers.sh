#!/usr/bin/env bash
# Holds every project include against the floors: a folder may include its
# own files and those of the floors below it, never one above.
# Usage: check_layers.sh <source root>
set -euo pipefail
cd "$1"

# The floors from the bottom up, one a line.
floors=(
  game
  platform
  res
  settings
  render
  options
  play
  shell
  engine
  tools
  tests
)
# Folders beside the floors, each with the highest floor it may include.
declare -A beside=(
  [bench]=tests
)

declare -A rank=()
for i in "${!floors[@]}"; do rank[${floors[$i]}]=$i; done
for dir in "${!beside[@]}"; do rank[$dir]=${rank[${beside[$dir]}]}; done

# One grep for the whole tree; each line is taken apart by the shell itself.
include='^([^/]+)/[^:]*:([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*"(([^/"]+)/[^"]*)"'
status=0
while IFS= read -r hit; do
  [[ $hit =~ $include ]] || continue
  from=${BASH_REMATCH[1]} line=${BASH_REMATCH[2]} target=${BASH_REMATCH[3]} to=${BASH_REMATCH[4]}
  # Folders outside the floors (system headers with a slash, say) are not ours.
  [[ -n ${rank[$to]+x} && $to != "$from" ]] || continue
  if [[ -n ${beside[$to]+x} || ${rank[$to]} -gt ${rank[$from]} ]]; then
    echo "${hit%%:*}:$line: $from/ may not include $target"
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
           --include='*.h' --include='*.cpp' "${floors[@]}" "${!beside[@]}" 2>/dev/null || true)
exit $status
