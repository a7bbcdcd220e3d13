#!/usr/bin/env bash
# Checks for what building needs, installs what is missing on Debian 12,
# then configures and builds into build/. Sourced by run.sh ("game": only
# what the game needs) and test.sh ("all": the tests and benchmarks too);
# .ci/run runs it with "ci" (also the checked builds, the other display
# servers and the package build).
# SORIBE_SKIP_SETUP=1 skips the check for people who keep their own tools;
# SORIBE_WERROR=ON turns compiler warnings into errors.
#
# Run, not sourced, it also answers without installing or building:
#   tools/setup.sh --plan MODE < list   the Debian packages it would install,
#       one a line, on a machine that has the packages named in the list
#       (one a line) and nothing else
#   tools/setup.sh --needs MODE         its table for MODE
set -euo pipefail

soribe_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Every need, one a line: the mode that first needs it, what it is, the
# Debian packages that give it and the probe that looks for it. Each mode
# needs what the modes before it need; "tools" is what the other probes
# need, so it is looked for and installed first. The probes:
#   compiler             the C++ compiler CMake takes: $CXX, else c++
#   cmake VERSION        CMake, that version or later
#   program NAME         a program on the PATH
#   font FAMILY FILE     a font of that family; without fontconfig's
#                        fc-list, the file that holds it
#   python MODULE        a module of the system Python
#   file PATH            a file
#   package NAME [X...]  a package found by CMake as the build finds it, with
#                        each component X, or each target X when it has "::"
#   qt-plugin PATH       a plugin of the Qt that CMake finds
#   links FLAG...        clang++ links a fuzz target with these flags
soribe_needs=(
  "tools|C++ compiler|g++|compiler"
  "tools|CMake 3.25 or later|cmake|cmake 3.25"
  "tools|make|make|program make"
  "game|Qt 6 Widgets for CMake|qt6-base-dev libgl-dev|package Qt6 Gui Widgets"
  "game|Qt 6 Linguist tools for CMake|qt6-tools-dev qt6-l10n-tools|package Qt6 LinguistTools"
  "game|font IPAPGothic|fonts-ipafont-gothic|font IPAPGothic ipagp.ttf"
  "all|Qt 6 Test for CMake|qt6-base-dev|package Qt6 Test"
  "all|GoogleTest for CMake|libgtest-dev|package GTest GTest::gtest GTest::gtest_main"
  "all|Google Benchmark for CMake|libbenchmark-dev|package benchmark"
  "all|clang-format|clang-format|program clang-format"
  "all|desktop-file-validate|desktop-file-utils|program desktop-file-validate"
  "all|appstreamcli|appstream|program appstreamcli"
  "all|man|man-db|program man"
  "all|xvfb-run|xvfb|program xvfb-run"
  "all|xauth|xauth|program xauth"
  "all|xprop|x11-utils|program xprop"
  "all|dbus-run-session|dbus-daemon|program dbus-run-session"
  "all|AT-SPI for Python|python3-pyatspi|python pyatspi"
  "all|the AT-SPI bus|at-spi2-core|file /usr/share/dbus-1/services/org.a11y.Bus.service"
  "all|Orca with a window manager|orca openbox|program orca"
  "all|xdg-mime and xdg-open|xdg-utils|program xdg-mime"
  "all|mimetype, which xdg-mime asks|libfile-mimeinfo-perl|program mimetype"
  "all|update-mime-database|shared-mime-info|program update-mime-database"
  "ci|clang with its sanitizers and libFuzzer|clang libclang-rt-14-dev|links -fsanitize=fuzzer,address,undefined"
  "ci|weston|weston|program weston"
  "ci|Qt 6 on Wayland|qt6-wayland|qt-plugin platforms/libqwayland-generic.so"
  "ci|dpkg-buildpackage|dpkg-dev|program dpkg-buildpackage"
  "ci|debhelper|debhelper|program dh"
  "ci|lintian|lintian|program lintian"
  "ci|ccache|ccache|program ccache"
)
soribe_modes=(tools game all ci)

# The modes a caller names; "tools" is the set-up's own first step.
soribe_check_mode() {
  case $1 in
    game | all | ci) ;;
    *)
      echo "soribe: no set-up mode '$1'; the modes are game, all and ci" >&2
      return 2
      ;;
  esac
}

# The place of a mode among the modes.
soribe_rank() {
  local i
  for i in "${!soribe_modes[@]}"; do
    if [ "${soribe_modes[$i]}" = "$1" ]; then echo "$i"; fi
  done
}

# The rows of the table that a mode needs.
soribe_needs_of() {
  local wanted row mode
  wanted="$(soribe_rank "$1")"
  for row in "${soribe_needs[@]}"; do
    mode="${row%%|*}"
    if [ "$(soribe_rank "$mode")" -le "$wanted" ]; then echo "$row"; fi
  done
}

soribe_probe_dir="$soribe_root/build/setup-probe"

# Whether a probe other than CMake's finds what it looks for.
soribe_probe() {
  local kind=$1
  shift
  case $kind in
    compiler) command -v "${CXX:-c++}" > /dev/null ;;
    cmake)
      command -v cmake > /dev/null &&
        printf '%s\n%s\n' "$1" "$(cmake --version | sed -n 's/^cmake version //p')" | sort -VC
      ;;
    program) command -v "$1" > /dev/null ;;
    font)
      if command -v fc-list > /dev/null; then
        [ -n "$(fc-list "$1" family)" ]
      else
        [ -n "$(find /usr/share/fonts /usr/local/share/fonts "$HOME/.local/share/fonts" \
                  "$HOME/.fonts" -name "$2" -print -quit 2> /dev/null || true)" ]
      fi
      ;;
    # Debian's bindings are the system Python's, which another python3 on
    # the PATH may hide.
    python) /usr/bin/python3 -c "import $1" 2> /dev/null ;;
    file) [ -e "$1" ] ;;
    links)
      mkdir -p "$soribe_probe_dir"
      command -v clang++ > /dev/null &&
        echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
        clang++ "$@" -x c++ - -o "$soribe_probe_dir/links" 2> /dev/null
      ;;
  esac
}

# Asks CMake itself, the way the build will, for the needs given as
# "need|probe"; prints those it does not find.
soribe_missing_for_cmake() {
  local row need kind name args arg missing components
  mkdir -p "$soribe_probe_dir/src"
  {
    echo 'cmake_minimum_required(VERSION 3.25)'
    echo 'project(soribe_probe LANGUAGES CXX)'
    for row in "$@"; do
      need="${row%%|*}"
      read -r kind name args <<< "${row#*|}"
      if [ "$kind" = qt-plugin ]; then
        echo 'find_package(Qt6 QUIET COMPONENTS Core)'
        missing="NOT EXISTS \"\${QT6_INSTALL_PREFIX}/\${QT6_INSTALL_PLUGINS}/$name\""
      else
        components=()
        missing="NOT ${name}_FOUND"
        for arg in $args; do
          case $arg in
            *::*) missing+=" OR NOT TARGET $arg" ;;
            *)
              components+=("$arg")
              missing+=" OR NOT ${name}${arg}_FOUND"
              ;;
          esac
        done
        echo "find_package($name QUIET${components[*]:+ COMPONENTS ${components[*]}})"
      fi
      printf 'if(%s)\n  message(STATUS "missing: %s")\nendif()\n' "$missing" "$need"
    done
  } > "$soribe_probe_dir/src/CMakeLists.txt"
  { cmake -S "$soribe_probe_dir/src" -B "$soribe_probe_dir/build" 2> /dev/null || true; } |
    sed -n 's/^-- missing: //p'
}

# The needs of a mode that are missing here, one a line. CMake can only be
# asked once the tools are there.
soribe_missing() {
  local row mode need packages probe tools_found=1 for_cmake=()
  while IFS= read -r row; do
    IFS='|' read -r mode need packages probe <<< "$row"
    case $probe in
      package\ * | qt-plugin\ *) for_cmake+=("$need|$probe") ;;
      *)
        if ! soribe_probe $probe; then
          echo "$need"
          if [ "$mode" = tools ]; then tools_found=0; fi
        fi
        ;;
    esac
  done < <(soribe_needs_of "$1")
  if [ "$tools_found" = 1 ] && [ ${#for_cmake[@]} -gt 0 ]; then
    soribe_missing_for_cmake "${for_cmake[@]}"
  fi
}

# The Debian packages for the needs named on standard input.
soribe_packages() {
  local need row name packages all=()
  while IFS= read -r need; do
    for row in "${soribe_needs[@]}"; do
      IFS='|' read -r _ name packages _ <<< "$row"
      if [ "$name" = "$need" ]; then all+=($packages); fi
    done
  done
  echo "${all[*]}"
}

# The packages a mode's needs name that the list on standard input (one
# package a line, an architecture after ":" ignored) lacks, each once.
soribe_plan() {
  local needs row packages package
  needs="$(soribe_needs_of "$1")"
  declare -A installed=()
  while IFS=: read -r package _; do
    package="${package//[[:space:]]/}"
    if [ -n "$package" ]; then installed[$package]=1; fi
  done
  while IFS= read -r row; do
    IFS='|' read -r _ _ packages _ <<< "$row"
    for package in $packages; do
      if [ -z "${installed[$package]:-}" ]; then
        echo "$package"
        installed[$package]=1
      fi
    done
  done <<< "$needs"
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

# First the tools that the other probes need, then everything else that is
# missing in one go.
soribe_set_up() {
  local missing
  missing="$(soribe_missing tools)"
  if [ -z "$missing" ] || soribe_install <<< "$missing"; then
    missing="$(soribe_missing "$soribe_mode")"
    [ -z "$missing" ] && return
    soribe_install <<< "$missing" || true
  fi
  missing="$(soribe_missing "$soribe_mode")"
  [ -z "$missing" ] && return
  echo "soribe: missing $(paste -sd, <<< "$missing" | sed 's/,/, /g');" \
       "install with 'sudo apt-get install $(soribe_packages <<< "$missing")'" \
       "or set SORIBE_SKIP_SETUP=1 to build with your own tools" >&2
  exit 1
}

case "${1:-all}" in
  --plan)
    soribe_check_mode "${2:-}" || exit 2
    soribe_plan "$2"
    exit
    ;;
  --needs)
    soribe_check_mode "${2:-}" || exit 2
    soribe_needs_of "$2"
    exit
    ;;
esac
soribe_mode="${1:-all}"
soribe_check_mode "$soribe_mode" || exit 2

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
