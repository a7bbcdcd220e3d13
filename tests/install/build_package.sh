#!/usr/bin/env bash
# Builds the Debian package as the README tells a packager to,
# dpkg-buildpackage -us -uc -b, from a copy of the source tree as git would
# commit it, and checks from the build that the package build ran the whole
# suite and passed it, or, with "nocheck" in DEB_BUILD_OPTIONS, that it
# built no test, ran none and made the same package.
# The packages, the log and the rest of dpkg-buildpackage's output go to
# <work>/tested or <work>/nocheck. The compiler runs through ccache (its
# cache in <work>/ccache) when it is installed, so that the second build and
# the next run compile only what changed.
# Usage: build_package.sh tested|nocheck <source> <work> <developers' build folder>
set -euo pipefail
# dpkg-buildpackage sets this for the build it runs: a package build whose
# suite builds the package again would never end.
if [ -n "${DEB_RULES_REQUIRES_ROOT:-}" ]; then
  echo "a package build inside a package build: debian/rules must leave the label \"package\" out"
  exit 1
fi
kind=$1 source=$2 build=$4
case $kind in
  tested | nocheck) ;;
  *)
    echo "usage: build_package.sh tested|nocheck <source> <work> <developers' build folder>"
    exit 2
    ;;
esac
mkdir -p "$3"
work=$(cd "$3" && pwd)
copy=$work/source/soribe out=$work/$kind

# Both builds in one folder, so that ccache finds the first one's objects.
cmake -E remove_directory "$work/source"
cmake -E remove_directory "$out"
mkdir -p "$copy" "$out"
(cd "$source" && git ls-files -z --cached --others --exclude-standard) |
  tar -C "$source" --null -T - --ignore-failed-read -cf - 2> /dev/null | tar -C "$copy" -xf -

if command -v ccache > /dev/null; then
  export CCACHE_DIR=$work/ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
options=
[ "$kind" = nocheck ] && options=nocheck
status=0
(cd "$copy" && DEB_BUILD_OPTIONS=$options dpkg-buildpackage -us -uc -b -j2) > "$out/build.log" 2>&1 ||
  status=$?
mv "$work"/source/*.deb "$work"/source/*.ddeb "$work"/source/*.changes "$work"/source/*.buildinfo \
  "$out" 2> /dev/null || true
if [ "$status" -ne 0 ]; then
  tail -n 40 "$out/build.log"
  echo "dpkg-buildpackage failed ($status); the whole log is $out/build.log"
  exit 1
fi

# ctest's last line, as dh_auto_test ran it.
summary=$(sed -n '/^ *dh_auto_test\b/,$p' "$out/build.log" |
            grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+$' || true)
if [ "$kind" = nocheck ]; then
  [ -z "$summary" ] || { echo "the suite ran although nocheck: $summary"; exit 1; }
  if [ -e "$copy"/obj-*/CTestTestfile.cmake ]; then
    echo "the tests were built although nocheck"
    exit 1
  fi
  cmp "$work"/tested/soribe_*.deb "$out"/soribe_*.deb ||
    { echo "the package built with nocheck differs from the tested one"; exit 1; }
  exit 0
fi
# The developers' build holds every test but the package build's own and
# the slow ones, which debian/rules leaves out.
expected=$(ctest --test-dir "$build" -N -LE 'package|slow' | sed -n 's/^Total Tests: //p')
if [ "$summary" != "100% tests passed, 0 tests failed out of $expected" ]; then
  echo "the package build ran '${summary:-no tests}', not all $expected tests passed"
  echo "the whole log is $out/build.log"
  exit 1
fi
echo "$summary"
