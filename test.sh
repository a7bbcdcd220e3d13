#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and runs every test headlessly
# but the package builds (.ci/run runs those).
set -euo pipefail
cd "$(dirname "$0")"
SORIBE_WERROR=ON source tools/setup.sh all
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --label-exclude package
