#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game. Without a display it plays a short headless demo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running a headless demo that walks the screens (menu, tutorial, briefing, play, shop) instead of opening a window."
  demo_data=$(mktemp -d)
  trap 'rm -rf "$demo_data"' EXIT
  SDL_AUDIODRIVER=dummy build/flakstorm --headless --frames 3000 --data-dir "$demo_data" --script scripts/demo.txt "$@"
  exit $?
fi
exec build/flakstorm "$@"
