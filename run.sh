#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the game alone, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh game
exec build/soribe "$@"
