#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game. Without a display it plays a short headless demo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: playing a 20-second headless demo instead of opening a window."
  SDL_AUDIODRIVER=dummy exec build/flakstorm --headless --frames 1200 "$@"
fi
exec build/flakstorm "$@"
