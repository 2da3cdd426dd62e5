#!/usr/bin/env bash
# Measures the game side by side with a comparable open-source shooter (Debian package chromium-bsu),
# each run as a plain process in a window under Xvfb on Mesa's llvmpipe, in alternated runs:
#   - launch to first shown window (ms, wall time, polled every 5 ms) and, for the game, launch to its
#     first drawn frame (from the time the game logs with that frame),
#   - CPU-seconds per wall-second at the menu and in play (utime + stime of the process from
#     /proc/PID/stat over a fixed wall-clock window: other work on the machine's cores does not count,
#     whereas wall time alone would),
#   - frames per second (Mesa's heads-up display, kept invisible and dumped to a file by the driver),
#   - peak resident memory (VmHWM).
# The game plays through its own bot (--autoplay); the peer is driven with xdotool (Enter starts a game,
# the mouse button is held to fire while the pointer sweeps). Prints one line per run and the medians.
#
#   bench/compare_peer.sh [GAME_BINARY] [RUNS]     (default build-release/flakstorm, 3 runs)
#   PIN=4-7 bench/compare_peer.sh ...              (both programs kept to those cores, with taskset)
# Needs: xvfb xdotool chromium-bsu (apt-get install them).
set -euo pipefail
cd "$(dirname "$0")/.."
GAME=${1:-build-release/flakstorm}
RUNS=${2:-3}
PEER=/usr/games/chromium-bsu
PIN=${PIN:-}
pin=()
if [ -n "$PIN" ]; then
  command -v taskset >/dev/null || { echo "missing: taskset" >&2; exit 2; }
  pin=(taskset -c "$PIN")
fi
MENU_SECONDS=8
PLAY_SECONDS=10
for tool in Xvfb xdotool "$PEER" "$GAME"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
display=":$((90 + RANDOM % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_mb() { awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
now_ms() { date +%s%3N; }

# CPU-s per wall-s of process $1 over $2 seconds, and the mean fps the driver printed meanwhile.
measure() {
  local pid=$1 seconds=$2 log=$3
  local lines_before c0 t0 c1 t1
  lines_before=$(wc -l <"$log" 2>/dev/null || echo 0)
  c0=$(cpu_ticks "$pid"); t0=$(now_ms)
  sleep "$seconds"
  c1=$(cpu_ticks "$pid"); t1=$(now_ms)
  local fps
  fps=$(tail -n +"$((lines_before + 1))" "$log" 2>/dev/null | awk '{s += $1; n++} END {if (n) printf "%.1f", s / n; else print "?"}')
  awk -v c=$((c1 - c0)) -v hz="$ticks" -v w=$((t1 - t0)) -v f="$fps" 'BEGIN {printf "%.3f %s", c / hz / (w / 1000), f}'
}

# Starts "$@" (its output in $log, the driver's fps in $log.hud/fps); sets app_pid, and launch_ms to the
# ms until its first window shows.
launch() {
  local log=$1; shift
  rm -rf "$log.hud"; mkdir -p "$log.hud"
  local t0; t0=$(now_ms)
  launch_t0=$t0
  GALLIUM_HUD=fps GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_DUMP_DIR="$log.hud" SDL_AUDIODRIVER=dummy \
    ALSOFT_DRIVERS=null "${pin[@]}" "$@" >"$log" 2>&1 &
  app_pid=$!
  until xdotool search --onlyvisible --pid "$app_pid" >/dev/null 2>&1; do
    sleep 0.005
    kill -0 "$app_pid" 2>/dev/null || { echo "the program ended before it showed a window: $*" >&2; cat "$log" >&2; exit 1; }
  done
  launch_ms=$(( $(now_ms) - t0 ))
}

stop() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

game_run() {
  local data="$work/game-data-$1" log="$work/game-$1.log"
  rm -rf "$data"
  # At the menu (a first start shows it at once).
  local menu peak_menu first
  launch "$log" "$GAME" --windowed --data-dir "$data"
  first=$launch_ms
  sleep 2
  local drawn
  drawn=$(grep -a -o 'first frame is drawn .* at Unix time [0-9]*' "$log" | grep -o '[0-9]*$' || true)
  drawn=${drawn:+$((drawn - launch_t0))}
  menu=$(measure "$app_pid" "$MENU_SECONDS" "$log.hud/fps")
  peak_menu=$(peak_mb "$app_pid")
  stop
  # In play: the bot skips the tutorial and plays mission 1; measured once the mission is under way.
  rm -rf "$data"
  launch "$log" "$GAME" --windowed --autoplay --missions 1 --data-dir "$data"
  sleep 16
  local play peak
  play=$(measure "$app_pid" "$PLAY_SECONDS" "$log.hud/fps")
  peak=$(peak_mb "$app_pid")
  stop
  echo "game $first ${drawn:-?} $menu $play $peak_menu $peak"
}

peer_run() {
  local log="$work/peer-$1.log"
  export HOME="$work/peer-home-$1"
  mkdir -p "$HOME"
  local menu play peak_menu peak wid
  launch "$log" "$PEER" --window --vidmode 2 --noaudio
  sleep 2
  menu=$(measure "$app_pid" "$MENU_SECONDS" "$log.hud/fps")
  peak_menu=$(peak_mb "$app_pid")
  wid=$(xdotool search --onlyvisible --pid "$app_pid" | head -1)
  xdotool windowfocus --sync "$wid" key Return 2>/dev/null || xdotool key Return
  sleep 2
  xdotool mousemove --window "$wid" 200 300 mousedown 1
  ( for _ in $(seq 1 60); do xdotool mousemove_relative -- 40 0; sleep 0.1; xdotool mousemove_relative -- -40 0; sleep 0.1; done ) &
  local sweeper=$!
  play=$(measure "$app_pid" "$PLAY_SECONDS" "$log.hud/fps")
  peak=$(peak_mb "$app_pid")
  kill "$sweeper" 2>/dev/null || true
  xdotool mouseup 1 || true
  stop
  echo "peer $launch_ms - $menu $play $peak_menu $peak"
}

results="$work/results"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores${PIN:+; both kept to cores $PIN}"
echo "who  window_ms first_frame_ms  menu_cpu menu_fps  play_cpu play_fps  peak_menu_MB peak_MB"
for run in $(seq 1 "$RUNS"); do
  game_run "$run" | tee -a "$results"
  peer_run "$run" | tee -a "$results"
done
echo "medians of $RUNS runs (CPU in CPU-seconds per wall-second of the process); load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
for who in game peer; do
  grep "^$who " "$results" | awk -v who="$who" '
    { for (i = 2; i <= NF; i++) v[i, NR] = $i; n = NR; nf = NF }
    END {
      printf "%s", who
      for (i = 2; i <= nf; i++) {
        m = 0; for (r = 1; r <= n; r++) a[r] = v[i, r]
        for (r = 1; r <= n; r++) for (s = r + 1; s <= n; s++) if (a[s] + 0 < a[r] + 0) { t = a[r]; a[r] = a[s]; a[s] = t }
        printf "  %s", a[int((n + 1) / 2)]
      }
      printf "\n"
    }'
done
