# shellcheck shell=bash
# Sourced by the tests that start a D-Bus session of their own with the
# AT-SPI bus. The bus's launcher makes its socket in $XDG_RUNTIME_DIR/at-spi
# (without that variable, in ~/.cache/at-spi) under a name that tells one
# session from another only by the X display, if it knows one: two such
# tests at once would share an accessibility bus and miss their programs.
# Each test gets a runtime folder of its own, removed as the script exits,
# so the caller runs its session as a child, not by exec.
own_runtime_dir=$(mktemp -d)
trap 'rm -rf "$own_runtime_dir"' EXIT
export XDG_RUNTIME_DIR=$own_runtime_dir
