#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each
# for the given number of seconds (default 5), starting from its seeds in
# tests/fuzz/corpus/<name>. New inputs go to build-fuzz/, never the tree.
# The "fuzz" presets hold the options.
# Usage: tests/run_fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz -Dfuzz_seconds="$seconds" "${launcher[@]}" > /dev/null
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz
