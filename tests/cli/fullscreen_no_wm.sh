#!/usr/bin/env bash
# Full screen and back under a bare X server (no window manager): F11 must cover the display with the
# window, and a second F11 must give the window its place and size back. Skips (77) without Xvfb or
# xdotool. Usage: fullscreen_no_wm.sh GAME WORKDIR
set -u
game=$1 work=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool: skipped"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=
cleanup() { [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
"$game" --windowed --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!
window=
for _ in $(seq 100); do window=$(xdotool search --name '^Flakstorm$' 2>/dev/null | head -1); [ -n "$window" ] && break; sleep 0.1; done
[ -n "$window" ] || { echo "the window never opened"; cat "$work/game.log"; exit 1; }
geometry() { xdotool getwindowgeometry --shell "$window" | tr '\n' ' '; }
size() { echo "$1" | grep -o 'WIDTH=[0-9]* HEIGHT=[0-9]*'; }
# Waits (up to 20 s: a loaded machine starts and answers slowly) until the window's size is or is not $2.
wait_size() {
  for _ in $(seq 200); do
    local now; now=$(size "$(geometry)")
    if [ "$1" = is ] && [ "$now" = "$2" ]; then return 0; fi
    if [ "$1" = not ] && [ -n "$now" ] && [ "$now" != "$2" ]; then return 0; fi
    sleep 0.1
  done
}
# The game takes keys once it draws: wait for its first frame.
for _ in $(seq 200); do grep -q "first frame is drawn" "$work/game.log" && break; sleep 0.1; done
sleep 0.5
before=$(geometry)
xdotool key --window "$window" F11
wait_size is "WIDTH=1280 HEIGHT=1024"
full=$(geometry)
xdotool key --window "$window" F11
wait_size not "WIDTH=1280 HEIGHT=1024"
sleep 0.5
after=$(geometry)
echo "windowed: $before"; echo "full screen: $full"; echo "back: $after"
case "$full" in *"WIDTH=1280 HEIGHT=1024"*) ;; *) echo "F11 did not cover the display"; exit 1 ;; esac
[ "$(size "$before")" = "$(size "$after")" ] || { echo "the window did not get its size back"; exit 1; }
echo "full screen and back: ok"
