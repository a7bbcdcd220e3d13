#!/usr/bin/env bash
# What tools/setup.sh would install, asked with --plan for machines that
# have given packages: on a bare Debian 12 everything the README and the
# build need for the mode, on a machine that has it all nothing, and only
# what is missing in between. The expected packages are written out here,
# need by need, apart from the set-up's table.
# Usage: setup_plan_test.sh <setup.sh>
set -uo pipefail
setup=$1

# A bare Debian 12: what every installation has.
bare="apt base-files bash coreutils dpkg gzip libc6 perl-base sed tar"
game="g++ cmake make
      qt6-base-dev libgl-dev
      qt6-tools-dev qt6-l10n-tools
      fonts-ipafont-gothic"
all="$game
     libgtest-dev
     libbenchmark-dev
     clang-format desktop-file-utils appstream man-db
     xvfb xauth x11-utils
     dbus-daemon python3-pyatspi at-spi2-core
     orca openbox
     xdg-utils libfile-mimeinfo-perl shared-mime-info"
ci="$all
    clang libclang-rt-14-dev
    weston qt6-wayland
    dpkg-dev debhelper lintian ccache"

# One line each, for the table below.
game=$(echo $game) all=$(echo $all) ci=$(echo $ci)

# name | mode | installed packages | expected plan
cases=(
  "a bare machine, the game|game|$bare|$game"
  "a bare machine, everything|all|$bare|$all"
  "a bare machine, the checks beyond|ci|$bare|$ci"
  "everything there, the game|game|$bare $ci|"
  "everything there, everything|all|$bare $ci|"
  "everything there, the checks beyond|ci|$bare $ci|"
  "the game's packages, everything|all|$bare $game|${all#"$game"}"
  "all but GoogleTest, the game|game|$bare ${all/libgtest-dev/}|"
  "all but GoogleTest, everything|all|$bare ${all/libgtest-dev/}|libgtest-dev"
  "names as dpkg-query gives them|game|$(sed 's/\([^ ]\) /\1:amd64 /g' <<< "$bare ${game/ make / }")|make"
)

sorted() {
  tr ' ' '\n' <<< "$1" | sed '/^$/d' | sort
}

status=0
for row in "${cases[@]}"; do
  IFS='|' read -r name mode installed expected <<< "$row"
  plan=$(sorted "$installed" | "$setup" --plan "$mode") || {
    echo "FAILED: $name: --plan $mode failed"
    status=1
    continue
  }
  if [ "$(sorted "$plan")" != "$(sorted "$expected")" ]; then
    echo "FAILED: $name (--plan $mode):"
    diff <(sorted "$expected") <(sorted "$plan") | sed -n 's/^</  not named:/p; s/^>/  named:/p'
    status=1
  fi
done

message=$("$setup" --plan everything < /dev/null 2>&1)
if [ $? -ne 2 ] || [[ "$message" != *"no set-up mode 'everything'"* ]]; then
  echo "FAILED: an unknown mode is not refused with status 2: $message"
  status=1
fi
exit $status
