#!/usr/bin/env bash
# Checks for what building needs, installs what is missing on Debian 12,
# then configures and builds into build/. Sourced by run.sh ("game": only
# what the game needs) and test.sh ("all": the tests and benchmarks too).
# SORIBE_SKIP_SETUP=1 skips the check for people who keep their own tools;
# SORIBE_WERROR=ON turns compiler warnings into errors.
set -euo pipefail

soribe_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
soribe_mode="${1:-all}"

# Each need: a description, the Debian packages that give it. One line per
# need; a new need also gets its check in soribe_missing_tools or
# soribe_missing below.
declare -A soribe_debian=(
  ["C++ compiler"]="g++"
  ["CMake 3.25 or later"]="cmake"
  ["make"]="make"
  ["Qt 6 Widgets for CMake"]="qt6-base-dev libgl-dev"
  ["Qt 6 Linguist tools for CMake"]="qt6-tools-dev qt6-l10n-tools"
  ["GoogleTest for CMake"]="libgtest-dev libgmock-dev"
  ["Google Benchmark for CMake"]="libbenchmark-dev"
  ["font IPAPGothic"]="fonts-ipafont-gothic"
  ["clang-format"]="clang-format"
  ["desktop-file-validate"]="desktop-file-utils"
  ["appstreamcli"]="appstream"
  ["man"]="man-db"
  ["xvfb-run"]="xvfb xauth"
  ["dbus-run-session"]="dbus"
  ["AT-SPI for Python"]="python3-pyatspi at-spi2-core"
  ["Orca and a window manager"]="orca openbox"
)

# What every later check needs: the libraries can only be asked for once
# a compiler, CMake and make are there.
soribe_missing_tools() {
  command -v "${CXX:-c++}" > /dev/null || echo "C++ compiler"
  if ! command -v cmake > /dev/null ||
     ! printf '3.25\n%s\n' "$(cmake --version | sed -n 's/^cmake version //p')" | sort -VC; then
    echo "CMake 3.25 or later"
  fi
  command -v make > /dev/null || echo "make"
}

# Asks CMake itself, the way the build will, for the libraries.
soribe_missing_libraries() {
  local probe="$soribe_root/build/setup-probe"
  mkdir -p "$probe/src"
  cat > "$probe/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(soribe_probe LANGUAGES CXX)
find_package(Qt6 QUIET COMPONENTS Gui Widgets)
if(NOT Qt6_FOUND)
  message(STATUS "missing: Qt 6 Widgets for CMake")
endif()
# The translation catalogues are compiled into the game.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(NOT Qt6LinguistTools_FOUND)
  message(STATUS "missing: Qt 6 Linguist tools for CMake")
endif()
if(SORIBE_MODE STREQUAL "all")
  find_package(GTest QUIET)
  if(NOT GTest_FOUND OR NOT TARGET GTest::gmock)
    message(STATUS "missing: GoogleTest for CMake")
  endif()
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    message(STATUS "missing: Google Benchmark for CMake")
  endif()
endif()
CMAKE
  { cmake -S "$probe/src" -B "$probe/build" -DSORIBE_MODE="$soribe_mode" 2>/dev/null || true; } |
    sed -n 's/^-- missing: //p'
}

# Everything missing; the libraries only when the tools are there to ask.
soribe_missing() {
  local tools
  tools="$(soribe_missing_tools)"
  [ -n "$tools" ] && echo "$tools"
  # The tests check that the tree is formatted and that the menu entry, the
  # metainfo and the manual pages validate.
  if [ "$soribe_mode" = all ]; then
    local tool
    for tool in clang-format desktop-file-validate appstreamcli man; do
      command -v "$tool" > /dev/null || echo "$tool"
    done
    # The screen-reader test reads the game over AT-SPI on an X server of
    # its own, with Debian's bindings for the system Python.
    for tool in xvfb-run dbus-run-session; do
      command -v "$tool" > /dev/null || echo "$tool"
    done
    { [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2> /dev/null &&
        [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ]; } || echo "AT-SPI for Python"
    { command -v orca && command -v openbox; } > /dev/null || echo "Orca and a window manager"
  fi
  local font
  if command -v fc-list > /dev/null; then
    font="$(fc-list IPAPGothic family)"
  else
    font="$(find /usr/share/fonts /usr/local/share/fonts "$HOME/.local/share/fonts" \
              "$HOME/.fonts" -name ipagp.ttf -print -quit 2>/dev/null || true)"
  fi
  [ -n "$font" ] || echo "font IPAPGothic"
  [ -n "$tools" ] || soribe_missing_libraries
}

# The Debian packages for the needs named on standard input.
soribe_packages() {
  local need packages=()
  while IFS= read -r need; do packages+=(${soribe_debian[$need]}); done
  echo "${packages[*]}"
}

# Installs the packages for the needs named on standard input with apt-get,
# reading the package lists once per run. Fails when apt-get cannot run.
soribe_updated=0
soribe_install() {
  local sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && command -v sudo > /dev/null && sudo_cmd=(sudo)
  command -v apt-get > /dev/null && { [ "$(id -u)" -eq 0 ] || [ ${#sudo_cmd[@]} -gt 0 ]; } ||
    return 1
  local packages
  packages="$(soribe_packages)"
  echo "Installing: $packages"
  if [ "$soribe_updated" = 0 ]; then
    "${sudo_cmd[@]}" apt-get update -q || return 1
    soribe_updated=1
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q $packages || true
}

# First the tools that the library checks need, then everything else that is
# missing in one go.
soribe_set_up() {
  local missing
  missing="$(soribe_missing_tools)"
  if [ -z "$missing" ] || soribe_install <<< "$missing"; then
    missing="$(soribe_missing)"
    [ -z "$missing" ] && return
    soribe_install <<< "$missing" || true
  fi
  missing="$(soribe_missing)"
  [ -z "$missing" ] && return
  echo "soribe: missing $(paste -sd, <<< "$missing" | sed 's/,/, /g');" \
       "install with 'sudo apt-get install $(soribe_packages <<< "$missing")'" \
       "or set SORIBE_SKIP_SETUP=1 to build with your own tools" >&2
  exit 1
}

[ "${SORIBE_SKIP_SETUP:-0}" = 1 ] || soribe_set_up

# Options given only when asked for, so that switching between ./run.sh and
# ./test.sh does not rebuild everything.
soribe_options=()
[ -n "${SORIBE_WERROR:-}" ] && soribe_options+=(-DSORIBE_WERROR="$SORIBE_WERROR")
if [ "$soribe_mode" = game ]; then
  # The game alone; a build folder that the tests have configured keeps them.
  [ -f "$soribe_root/build/CMakeCache.txt" ] ||
    soribe_options+=(-DSORIBE_BUILD_TESTS=OFF -DSORIBE_BUILD_BENCH=OFF)
  cmake -S "$soribe_root" -B "$soribe_root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "${soribe_options[@]}" > /dev/null
  cmake --build "$soribe_root/build" -j"$(nproc)" --target soribe
else
  # The "dev" preset: build/ with the tests and the benchmarks.
  (cd "$soribe_root" && cmake --preset dev "${soribe_options[@]}" > /dev/null)
  cmake --build "$soribe_root/build" -j"$(nproc)"
fi
