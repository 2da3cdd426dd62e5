#!/usr/bin/env bash
# Installs what is missing, builds the players' build (Release, in build-release/), and plays the game. Without a display it plays a short headless demo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: instead of opening a window, the autoplay bot plays mission 1 headless, from a"
  echo "fresh start through the tutorial's skip and the briefing to the boss and the shop (about a minute)."
  demo_data=$(mktemp -d)
  trap 'rm -rf "$demo_data"' EXIT
  SDL_AUDIODRIVER=dummy build-release/flakstorm --headless --autoplay --missions 1 --frames 36000 --data-dir "$demo_data" "$@" 2>/dev/null
  exit $?
fi
exec build-release/flakstorm "$@"
