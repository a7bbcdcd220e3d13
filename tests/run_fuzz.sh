#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each
# for the given number of seconds (default 5), starting from its seeds in
# tests/fuzz/corpus/<name>. New inputs go to build-fuzz/, never the tree.
# Usage: tests/run_fuzz.sh [seconds]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-5}"
launcher=()
command -v ccache > /dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DSORIBE_FUZZ=ON -Dfuzz_seconds="$seconds" \
      "${launcher[@]}" > /dev/null
targets=(fuzz_settings fuzz_bmp fuzz_position)
cmake --build "$root/build-fuzz" -j"$(nproc)" --target "${targets[@]}"
export LSAN_OPTIONS=suppressions="$root/tests/sanitizer/lsan.supp":print_suppressions=0
ctest --test-dir "$root/build-fuzz" -R '^Fuzz\.' --output-on-failure
