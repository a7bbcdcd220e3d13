#!/usr/bin/env bash
# The Debian package holds what "cmake --install" installs from its build,
# file for file; the files other than the programs (which the package
# holds stripped) byte for byte. Runs after build_package.sh tested.
# Usage: check_package.sh <work folder of build_package.sh>
set -euo pipefail
export LC_ALL=C
work=$1
debs=("$work"/tested/soribe_*.deb)
builds=("$work"/source/soribe/obj-*)
check=$work/check
cmake -E remove_directory "$check"
mkdir -p "$check"
dpkg-deb -x "${debs[0]}" "$check/package"
cmake --install "${builds[0]}" --prefix "$check/tree/usr" > /dev/null

files() {
  (cd "$1" && find . -type f -o -type l | sort)
}
if [ "$(files "$check/package")" != "$(files "$check/tree")" ]; then
  echo "the package's files differ from the install tree's (<: package, >: tree):"
  diff <(files "$check/package") <(files "$check/tree") | grep '^[<>]'
  exit 1
fi
status=0
while IFS= read -r file; do
  head -c 4 "$check/tree/$file" | cmp -s - <(printf '\177ELF') && continue
  cmp -s "$check/package/$file" "$check/tree/$file" || {
    echo "$file differs between the package and the install tree"
    status=1
  }
done < <(files "$check/tree")
exit $status
