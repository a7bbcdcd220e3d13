#!/usr/bin/env bash
# The set-up's probes look for what the build uses: the font family the game
# names, the CMake version the project asks for, and the packages, Qt
# components and targets the project's CMake files find and link.
# Usage: setup_probes_test.sh <setup.sh> <source root>
set -uo pipefail
export LC_ALL=C
setup=$1 root=$2
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

probes=$("$setup" --needs ci | cut -d'|' -f4)
probe_words() {
  sed -n "s/^$1 //p" <<< "$probes" | tr ' ' '\n' | sort -u
}
# The project's CMake files, not those of build folders or a package build.
project_cmake=$(find "$root" \( -path "$root/build*" -o -path "$root/obj-*" -o -path "$root/debian" \) \
                  -prune -o -name CMakeLists.txt -exec cat {} + | sed 's/#.*//')

probed_family=$(sed -n 's/^font \([^ ]*\).*/\1/p' <<< "$probes")
for constant in kFontFamily kDialogFontFace; do
  family=$(sed -n "s/.*$constant\[\] = \"\(.*\)\";/\1/p" "$root"/res/*.h)
  [ "$probed_family" = "$family" ] ||
    fail "the font probe looks for '$probed_family', the game's $constant is '$family'"
done

minimum=$(sed -n 's/^cmake_minimum_required(VERSION \([0-9.]*\)).*/\1/p' "$root/CMakeLists.txt")
[ "$(probe_words cmake)" = "$minimum" ] ||
  fail "the CMake probe asks for $(probe_words cmake), the project for $minimum"

# find_package(<name> [REQUIRED] [COMPONENTS <component>...]), one a line.
found=$(tr '\n' ' ' <<< "$project_cmake" | grep -o 'find_package([^)]*)' |
          sed 's/find_package(\(.*\))/\1/; s/ REQUIRED//; s/ COMPONENTS//')
wanted_qt=$(grep '^Qt6 ' <<< "$found" | cut -d' ' -f2- | tr ' ' '\n' | sort -u)
probed_qt=$(grep '^package Qt6 ' <<< "$probes" | cut -d' ' -f3- | tr ' ' '\n' | sort -u)
[ "$probed_qt" = "$wanted_qt" ] ||
  fail "the probes look for Qt's $(echo $probed_qt), the project finds $(echo $wanted_qt)"
wanted_packages=$(cut -d' ' -f1 <<< "$found" | sort -u)
probed_packages=$(grep '^package ' <<< "$probes" | cut -d' ' -f2 | sort -u)
[ "$probed_packages" = "$wanted_packages" ] ||
  fail "the probes look for the packages $(echo $probed_packages)," \
       "the project finds $(echo $wanted_packages)"
for target in $(grep '^package ' <<< "$probes" | tr ' ' '\n' | grep '::'); do
  grep -qw -- "$target" <<< "$project_cmake" ||
    fail "the probes look for the target $target, which the project does not link"
done
exit $status
