#!/usr/bin/env bash
# Builds the project with clang under AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer into build-asan/ and runs the whole suite
# there; any report fails its test. The "asan" presets hold the options.
# The Orca test is left out: what it checks is what Orca says, the longest
# wait of the suite, while the keyboard and shell tests drive the same
# code under the sanitizers.
# Usage: tests/run_sanitized.sh   (after tools/setup.sh and with clang)
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset asan "${launcher[@]}" > /dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)" -E '^Shell\.OrcaSpeaks'
