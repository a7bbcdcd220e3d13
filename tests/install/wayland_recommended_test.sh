#!/usr/bin/env bash
# The game's package recommends qt6-wayland: Qt draws on Wayland only
# through that package's platform plugin, and without it the game on a
# Wayland session falls back to XWayland, or does not start where there is
# none. A recommendation, not a dependency, so that X11 desktops need not
# install it.
# Usage: wayland_recommended_test.sh <debian/control>
set -euo pipefail
export LC_ALL=C
control=$1

# The named field of the package "soribe", its continuation lines joined,
# one entry a line without version or architecture.
package_field() {
  awk -v field="$1" '
    /^Package:/ { in_package = ($2 == "soribe") }
    /^$/ { in_package = 0 }
    in_package && /^[^ #]/ { in_field = (index($0, field ":") == 1) }
    in_package && in_field { print }
  ' "$control" | sed "s/^$1://;s/[,|]/\n/g" | sed 's/[(\[].*//;s/^ *//;s/ *$//;/^$/d'
}

if ! package_field Recommends | grep -qxF qt6-wayland; then
  echo "FAILED: the package soribe does not recommend qt6-wayland: Recommends:" \
    "$(package_field Recommends | paste -sd, -)"
  exit 1
fi
