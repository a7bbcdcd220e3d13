#!/usr/bin/env bash
# debian/control's Build-Depends and tools/setup.sh name the same packages
# where both cover a need: what the build needs unmarked, what only the
# tests need (the game's font among them, which the package depends on)
# marked <!nocheck>, CMake in the same version, and nothing the set-up
# does not know.
# Usage: build_depends_test.sh <setup.sh> <debian/control>
set -uo pipefail
export LC_ALL=C
setup=$1 control=$2
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

# dpkg-buildpackage needs build-essential, which holds these; the package
# builds no benchmarks.
implied="g++ make dpkg-dev"
not_packaged="libbenchmark-dev"

# "name|version|profile" for each entry of a field of debian/control.
field() {
  sed -n "/^$1:/,/^[^ #]/{/^$1:/d;/^[^ ]/d;p}" "$control" | sed 's/#.*//' | tr '\n' ' ' | tr ',' '\n' |
    sed -n 's/^ *\([^ (<$]\+\) *\((\([^)]*\))\)\? *\(<\([^>]*\)>\)\? *$/\1|\3|\5/p'
}
entries=$(field Build-Depends)
# What the game needs to run the package depends on; its build needs it
# only for the tests.
runs_with=$(field Depends | cut -d'|' -f1)
plan() {
  "$setup" --plan "$1" < /dev/null
}
game=$(plan game) all=$(plan all) ci=$(plan ci)

while IFS='|' read -r name version profile; do
  [ "$name" = debhelper-compat ] && name=debhelper
  grep -qxF "$name" <<< "$ci" || fail "Build-Depends has $name, which the set-up does not name"
done <<< "$entries"

entry() {
  grep "^$1|" <<< "$entries"
}
for package in $all; do
  [[ " $implied $not_packaged " == *" $package "* ]] && continue
  found=$(entry "$package")
  if [ -z "$found" ]; then
    fail "the set-up installs $package, Build-Depends lacks it"
  elif grep -qxF "$package" <<< "$game" && ! grep -qxF "$package" <<< "$runs_with"; then
    [ -z "$(cut -d'|' -f3 <<< "$found")" ] || fail "the build needs $package; Build-Depends marks it"
  else
    [ "$(cut -d'|' -f3 <<< "$found")" = "!nocheck" ] ||
      fail "the build needs $package only for the tests; Build-Depends does not mark it <!nocheck>"
  fi
done

probed=$("$setup" --needs game | cut -d'|' -f4 | sed -n 's/^cmake //p')
[ "$(entry cmake | cut -d'|' -f2)" = ">= $probed" ] ||
  fail "Build-Depends asks for cmake ($(entry cmake | cut -d'|' -f2)), the set-up for $probed or later"
exit $status
