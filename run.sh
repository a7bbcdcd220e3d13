#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds, and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
if [ -x build/soribe ]; then
  exec build/soribe "$@"
fi
echo "The window is not built yet. Ask the computer for a move instead:"
echo "  build/soribe-engine think --level 4 < position.txt"
build/soribe-engine --help
